#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeButtonBase.h"

// A square button showing one symbol, drawn with ChromeIconButtonStyle: a plain action, an
// active (toggled-on) look and a role. The help text is its tooltip and accessible name.
class ChromeIconButton : public ChromeButtonBase
{
    Q_OBJECT
public:
    ChromeIconButton(const QString &help, const QString &systemImage, double size = 24,
                     ButtonRole role = ButtonRole::none, bool isActive = false, const ViewEnvironment &env = {},
                     QWidget *parent = nullptr);

    QString help() const { return m_help; }
    void setHelp(const QString &help);
    QString systemImage() const { return m_systemImage; }
    void setSystemImage(const QString &name);
    double size() const { return m_style.size; }
    bool isActive() const { return m_style.isActive; }
    void setActive(bool active);

    ChromeButtonLook presentedLook() const;
    // An opacity over the whole button, for one that fades in and out with its surroundings.
    void setFade(double opacity);
    double fade() const { return m_fade; }
    // The size of the glyph drawn: the style's, unless a subclass sets its own.
    virtual double glyphPoints() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    // Turns the glyph about its centre, in degrees clockwise.
    virtual double glyphRotation() const { return 0; }

private:
    QString m_help;
    QString m_systemImage;
    ChromeIconButtonStyle m_style;
    ChromeButtonLook m_target;
    Animated<QColor> m_fill;
    Animated<QColor> m_foreground;
    Animated<double> m_scale{1.0};
    double m_fade = 1;
};
