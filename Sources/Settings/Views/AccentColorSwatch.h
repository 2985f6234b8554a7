#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"
#include "Settings/SettingEnumerations.h"

// One colour circle of the accent row: the choice's colour with a faint rim, a ring when it
// is the current accent, a little larger under the pointer when it is not. Only the circle
// takes clicks. The caller stores the choice (the swatch's action).
class AccentColorSwatch : public ChromeButtonBase
{
    Q_OBJECT
public:
    static constexpr double side = 22;
    static constexpr double discSide = 16;
    static inline const Motion hoverMotion = Motion::easeOut(0.12);

    struct Look
    {
        QColor fill;
        double discScale = 1;
        QColor rim;        // 1 pt inside the disc
        QColor ring;       // 1.5 pt inside the 22 pt circle; transparent when not selected
    };
    static Look look(AccentColorChoice choice, bool isSelected, bool isHovered, const ViewEnvironment &env);

    AccentColorSwatch(AccentColorChoice choice, bool isSelected, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    AccentColorChoice choice() const { return m_choice; }
    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);
    Look presentedLook() const;

    QSize sizeHint() const override { return QSize(int(side), int(side)); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    void describe();

    AccentColorChoice m_choice;
    bool m_selected;
    Look m_target;
    Animated<double> m_scale{1.0};
};
