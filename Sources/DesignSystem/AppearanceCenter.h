#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QObject>
#include <functional>
#include <optional>

// Where the environment's desktop values come from: the colour scheme, the animations switch
// and reduced transparency, and the host theme's colours. Each desktop value comes from a
// source the application installs (the desktop portal's readers); a colour scheme source that
// says nothing falls back to the lightness of the application palette. Whoever learns of a
// change calls announceChange() (setHostColors() does it itself); windows then rebuild their
// environment and redraw. Main thread.
class AppearanceCenter : public QObject
{
    Q_OBJECT
public:
    using ColorSchemeSource = std::function<std::optional<ColorScheme>()>;
    using SwitchSource = std::function<bool()>;

    static AppearanceCenter &shared();

    void setColorSchemeSource(ColorSchemeSource source);
    void setReduceMotionSource(SwitchSource source);
    void setReduceTransparencySource(SwitchSource source);

    ColorScheme colorScheme() const;
    bool reduceMotion() const;
    bool reduceTransparency() const;

    // A host theme's colours (none by default); a change is announced.
    void setHostColors(const HostColors &colors);
    const HostColors &hostColors() const { return m_hostColors; }

    // A fresh environment with the desktop's values and every other value at its default.
    ViewEnvironment environment() const;
    // `env` with the desktop's values replaced by the current ones.
    ViewEnvironment updated(ViewEnvironment env) const;

    // Dark when the application palette's window colour is dark.
    static ColorScheme paletteColorScheme();

public slots:
    void announceChange();

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppearanceCenter();

    ColorSchemeSource m_colorScheme;
    SwitchSource m_reduceMotion;
    SwitchSource m_reduceTransparency;
    HostColors m_hostColors;
};
