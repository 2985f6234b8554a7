#pragma once

#include "Console/State/AITool.h"
#include "DesignSystem/ChromePalette.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Locale.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class ChromeButton;
class ChromeField;
class QLabel;
class QTextEdit;

// The card laid over the bottom of a terminal whose shell could not find an agent's command:
// what is missing, how to install it, the install command ready to copy, the agent's setup
// guide, and a way to dismiss it. It installs, checks and retries nothing itself.
struct MissingToolCard
{
    static constexpr int spacing = 8;       // between the card's rows
    static constexpr int buttonSpacing = 6; // between its buttons
    static constexpr int padding = 12;      // around the rows, inside the surface
    static constexpr int margin = 12;       // around the surface, inside the terminal cell

    AITool tool;

    // What the card's buttons do. The console window fills `dismiss` (it clears the session's
    // missing tool); copying and opening default to the clipboard and the desktop's opener.
    struct Actions
    {
        std::function<void()> dismiss = {};
        std::function<void(const QString &text)> copyText = {};
        std::function<void(const QUrl &link)> openLink = {};
    };

    struct Texts
    {
        QString title;
        QString explanation;
        QString installCommand; // shown as it stands, never translated
        QString copyInstallCommand;
        QString setupGuide;
        QString dismiss;
        QString accessibleName;

        bool operator==(const Texts &) const = default;
    };
    Texts texts(const Locale &locale) const;

    // The setup guide's address, when the catalog's text is a valid one.
    std::optional<QUrl> setupGuide() const;

    struct Look
    {
        QFont titleFont;
        QColor title;
        QFont bodyFont;
        QColor body;
        QFont commandFont;
        QColor command;
    };
    static Look look(const ChromePalette &palette);

    // The catalog entry a session's missing tool names; none for an id the catalog does not
    // know, so no card is shown for it.
    static std::optional<AITool> toolFor(const std::optional<QString> &missingTool);

    // Puts exactly `text` on the clipboard, replacing what was there.
    static void copyToClipboard(const QString &text);
};

// The card's host. Its width follows the terminal cell it is laid over; its height is what the
// texts need at that width (heightForWidth). Only the card itself takes the pointer: the margin
// around it lets clicks through to the terminal.
class MissingToolCardView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    MissingToolCardView(MissingToolCard card, MissingToolCard::Actions actions, const ViewEnvironment &env = {},
                        QWidget *parent = nullptr);

    const MissingToolCard &card() const { return m_card; }
    void setEnvironment(const ViewEnvironment &env) override;

    // Where the card sits in a cell: its full width, at the bottom.
    QRect geometryIn(const QRect &cell) const;
    // The surface, in the view's coordinates.
    QRect surfaceRect() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLabel *titleLabel() const { return m_title; }
    QLabel *explanationLabel() const { return m_explanation; }
    QTextEdit *commandText() const { return m_command; }
    ChromeField *commandField() const { return m_field; }
    ChromeButton *copyButton() const { return m_copy; }
    ChromeButton *guideButton() const { return m_guide; }
    ChromeButton *dismissButton() const { return m_dismiss; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyTexts();
    void applyLook();
    void copyInstallCommand();
    void openSetupGuide();

    MissingToolCard m_card;
    MissingToolCard::Actions m_actions;
    ViewEnvironment m_env;
    QLabel *m_title = nullptr;
    QLabel *m_explanation = nullptr;
    QTextEdit *m_command = nullptr;
    ChromeField *m_field = nullptr;
    ChromeButton *m_copy = nullptr;
    ChromeButton *m_guide = nullptr;
    ChromeButton *m_dismiss = nullptr;
};
