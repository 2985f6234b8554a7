#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/ChromeButtonStyles.h"
#include "DesignSystem/ChromePalette.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "DesignSystem/Views/ToolTips.h"
#include "Git/GitRecords.h"

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class ChromeIconButton;
class QDrag;
class QLabel;

// The text colours every git panel view shares.
namespace GitInk {
// Primary row text: ink at 0.95.
QColor primary(const ChromePalette &palette);
// Secondary text: ink at 0.6 in a light palette, 0.5 in a dark one.
QColor secondary(const ChromePalette &palette);
// Labels that still need reading: ink at 0.72 light, 0.6 dark.
QColor label(const ChromePalette &palette);
}

// The colour of a changed file's status, from the console theme.
struct GitColors
{
    ConsoleColors theme{};

    // The theme key: a conflict is "diff-remove" whatever its letters; then "M" warning,
    // "D" diff-remove, "R"/"C" info, anything else diff-add. Whole-string comparisons.
    static QString statusKey(const GitFile &file);
    QColor status(const GitFile &file) const { return theme.color(statusKey(file)); }
};

// A file's added and removed line counts, "+5 −3" in the mono font.
struct GitLineCounts
{
    static constexpr double spacing = 4;

    struct Piece
    {
        QString text;
        QString colorKey;

        bool operator==(const Piece &) const = default;
    };

    Git::LineCounts lines{};

    bool operator==(const GitLineCounts &) const = default;

    // The added count shows when it is above 0 or nothing was removed (so "+0" for a file
    // without counted lines); the removed one, with a minus sign, only above 0.
    std::vector<Piece> pieces() const;
    QString accessibilityLabel() const;

    struct Look
    {
        QFont font;
        std::vector<std::pair<QString, QColor>> texts;

        QSizeF size() const;
        // The texts left to right from `origin`, vertically centred in `height`.
        void paint(QPainter &painter, QPointF origin, double height) const;
    };
    Look look(const ConsoleColors &theme) const;
};

class GitLineCountsView : public QWidget
{
    Q_OBJECT
public:
    GitLineCountsView(GitLineCounts value, const ConsoleColors &theme, QWidget *parent = nullptr);

    const GitLineCounts &value() const { return m_value; }
    void setValue(GitLineCounts value, const ConsoleColors &theme);
    // An opacity over the whole view, for cross-fades with what shares its place.
    void setFade(double opacity);
    double fade() const { return m_fade; }
    GitLineCounts::Look look() const { return m_look; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    GitLineCounts m_value;
    GitLineCounts::Look m_look;
    double m_fade = 1;
};

// A small secondary text of the panel, one line, elided where the caller says.
class GitCaption : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit GitCaption(const QString &text, const ViewEnvironment &env = {},
                        Qt::TextElideMode elide = Qt::ElideRight, QWidget *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    // The text as drawn at the current width.
    QString shownText() const;
    QColor color() const;
    // Draws in the stronger label ink instead of the secondary one.
    void setLabelInk(bool label);
    // A colour of its own (a row's primary text), instead of either ink.
    void setColor(std::optional<QColor> color);
    // Left and vertically centred unless set.
    void setAlignment(Qt::Alignment alignment);

    void setEnvironment(const ViewEnvironment &env) override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_text;
    ViewEnvironment m_env;
    Qt::TextElideMode m_elide;
    bool m_labelInk = false;
    std::optional<QColor> m_color;
    Qt::Alignment m_alignment = Qt::AlignLeft | Qt::AlignVCenter;
};

// The placeholder while something loads: a small spinner over a title, 40 pt above and below.
class GitLoading : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double spinnerSide = 16;
    static constexpr double spacing = 10;
    static constexpr double verticalMargin = 40;

    explicit GitLoading(const QString &title, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QString title() const;
    QLabel *titleLabel() const { return m_title; }
    QColor titleColor() const;

    void setEnvironment(const ViewEnvironment &env) override;

private:
    ViewEnvironment m_env;
    QWidget *m_spinner;
    QLabel *m_title;
};

// The panel's small icon buttons: only the symbol shows, in the icon button style at 22 pt,
// not active; the title is the tooltip and the accessible name.
namespace GitIconButtons {
inline constexpr double size = 22;
inline constexpr int spacing = 2;
ChromeIconButton *make(const QString &title, const QString &symbol, ButtonRole role = ButtonRole::none,
                       const ViewEnvironment &env = {}, QWidget *parent = nullptr);
}

// Tooltips that show outside text (file, branch and commit names).
namespace GitTips {
using ToolTips::plain;
}

// Runs the drags of rows and cards. The desktop's drag runs an event loop of its own until the
// drop; the offscreen platform's returns at once, so tests put a loop of theirs in its place.
namespace GitDrags {
using Runner = std::function<Qt::DropAction(QDrag *drag, Qt::DropActions actions, Qt::DropAction preferred)>;
// None: QDrag::exec.
void setRunner(Runner runner);
Qt::DropAction run(QDrag *drag, Qt::DropActions actions, Qt::DropAction preferred);
}

// Rows outlive a rebuild of their list while something of theirs runs: a click whose handler
// asks a modal question, a drag. Those run nested event loops, in which the poller may rebuild
// the list and even a deleteLater() would be carried out under the running handler.
namespace GitRetire {
// Keeps `widget` (and the block it belongs to) alive for the holder's lifetime.
class Hold
{
public:
    explicit Hold(QWidget *widget);
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

private:
    QPointer<QWidget> m_widget;
};

// Deletes `block` now, or hides it and deletes it once nothing inside it is held.
void retire(QWidget *block);
// Whether something inside `block` (or the block itself) is held.
bool isHeld(const QWidget *block);
}
