#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>
#include <optional>

class QLabel;
class SymbolView;

// The centred placeholder of an empty list or pane: a large faint symbol, a short title and
// an optional explanation, as wide as its container, with 40 pt above and below.
class ChromeEmptyState : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double symbolPoints = 26;
    static constexpr double spacing = 6;
    static constexpr double symbolGap = 4; // extra, below the symbol
    static constexpr double verticalMargin = 40;

    ChromeEmptyState(const QString &symbol, const QString &title, std::optional<QString> message = std::nullopt,
                     const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_title; }
    QLabel *messageLabel() const { return m_message; }
    SymbolView *symbolView() const { return m_symbol; }

    void setEnvironment(const ViewEnvironment &env) override;

private:
    SymbolView *m_symbol;
    QLabel *m_title;
    QLabel *m_message = nullptr;
};

// A small capsule label for a short status word, in a tint or the palette's neutral ink.
class ChromeBadge : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Look
    {
        QColor text;
        QColor fill;
    };
    static Look look(const std::optional<QColor> &tint, const ChromePalette &palette);

    ChromeBadge(const QString &text, std::optional<QColor> tint = std::nullopt, const ViewEnvironment &env = {},
                QWidget *parent = nullptr);

    QString text() const { return m_text; }
    const std::optional<QColor> &tint() const { return m_tint; }
    // A palette colour as tint follows the palette through its owner.
    void setTint(std::optional<QColor> tint);
    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    std::optional<QColor> m_tint;
    ViewEnvironment m_env;
};
