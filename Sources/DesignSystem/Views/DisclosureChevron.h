#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

// A small round button with a chevron that points right, and down while the section it
// controls is expanded. The expanded state is the caller's: the chevron reports a click through
// toggled(), turns with a spring when it toggles itself and at once when the caller sets it.
class DisclosureChevron : public ChromeButtonBase
{
    Q_OBJECT
public:
    static constexpr double side = 18;
    static inline const Motion toggleMotion = Motion::spring(0.3, 0.75);

    explicit DisclosureChevron(bool isExpanded = false, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    bool isExpanded() const { return m_expanded; }
    void setExpanded(bool expanded, const Motion &motion = Motion::none());

    struct Look
    {
        QColor symbol;
        QColor background;
        double rotation = 0; // degrees clockwise
        double scale = 1;
    };
    static Look look(bool isExpanded, bool isHovered, bool isPressed, const ViewEnvironment &env);
    Look presentedLook() const;

    QSize sizeHint() const override { return QSize(int(side), int(side)); }

signals:
    void expandedChanged(bool expanded);

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    bool m_expanded;
    Look m_target;
    Animated<QColor> m_symbol;
    Animated<QColor> m_background;
    Animated<double> m_rotation{0.0};
    Animated<double> m_scale{1.0};
};
