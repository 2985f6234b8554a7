#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QFont>
#include <QRectF>
#include <QWidget>
#include <functional>
#include <optional>

class ChromeIconButton;
class QPainter;

// The count badge of a toolbar button: a small capsule over the button's top-trailing corner.
struct ToolbarBadge
{
    static constexpr double minimumSide = 13;
    static constexpr double horizontalPadding = 3;
    // How far the capsule sits past the button's corner: to the right and up.
    static constexpr double shiftRight = 3;
    static constexpr double shiftUp = 1;

    // The count as shown: none below 1, the number below 100, else "99+".
    static std::optional<QString> text(int count);
    static QFont font();
    // Digits are set in cells of one width, the widest digit's, so that a count keeps its
    // width as it changes (the font's digits are proportional and Qt sets no OpenType
    // features): where each character of `text` starts, from the text's left edge, and the
    // text's whole width.
    static QList<double> characterOffsets(const QString &text);
    static double textWidth(const QString &text);
    // Draws `text` centred in `frame` with those cells.
    static void drawText(QPainter &painter, const QRectF &frame, const QString &text);
    // The capsule's frame for `text` on a button of `side` points, in the button's coordinates.
    static QRectF frame(const QString &text, double side);
};

// An icon button of the console's toolbar (and the settings window's): the kit's icon button
// at 28 points, its help as tooltip, an on state and a count badge. The widget is a little
// larger than the button, so the badge past its corner is drawn; frameRect() is the button.
class ToolbarButton : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double side = 28;
    static constexpr double bleed = 4;

    ToolbarButton(const QString &help, const QString &symbol, bool active, int badge, std::function<void()> action,
                  const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // What assistive technologies read: the help, and with a badge its count of changes.
    static QString accessibleLabel(const QString &help, int badge);

    QString help() const { return m_help; }
    void setHelp(const QString &help);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    int badge() const { return m_badge; }
    void setBadge(int badge);
    // The badge as drawn, if any.
    std::optional<QString> badgeText() const { return ToolbarBadge::text(m_badge); }

    ChromeIconButton *button() const { return m_button; }
    QRectF frameRect() const { return {bleed, bleed, side, side}; }

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLabel();

    QString m_help;
    bool m_active;
    int m_badge;
    ViewEnvironment m_env;
    ChromeIconButton *m_button;
    QWidget *m_badgeView;
};
