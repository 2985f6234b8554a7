#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

// An on/off toggle drawn as a small switch after its label. The label's font is the caller's
// (setFont); by default the body font. toggled() reports a change.
class ChromeSwitch : public ChromeButtonBase
{
    Q_OBJECT
public:
    static constexpr QSizeF trackSize{32, 18};
    static constexpr double knobInset = 1.5;
    static constexpr double labelSpacing = 8;
    static inline const Motion toggleMotion = Motion::easeOut(0.18);

    struct Look
    {
        QColor track;
        QColor knob;
        QColor label;
        double knobPosition = 0; // 0 off, 1 on
        double opacity = 1;
    };
    static Look look(bool isOn, bool isPressed, bool isEnabled, const ViewEnvironment &env);

    explicit ChromeSwitch(const QString &label, bool isOn = false, const ViewEnvironment &env = {},
                          QWidget *parent = nullptr);

    Look presentedLook() const;
    QRectF trackRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override { return rect().contains(pos); }

private:
    Look m_target;
    Animated<QColor> m_track;
    Animated<double> m_knob{0.0};
    // The tooltip is the whole label, set here because the label is cut.
    bool m_labelTip = false;
};
