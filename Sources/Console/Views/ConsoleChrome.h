#pragma once

#include "DesignSystem/ViewEnvironment.h"

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

class ConsoleTheme;

// How the console window looks for the theme: dark or light, glass or opaque, and its
// background. Glass needs the theme's glass setting, transparency not reduced, and a
// compositing manager: without one a see-through window shows black, so it stays opaque.
struct ConsoleChromeLook
{
    ColorScheme colorScheme = ColorScheme::dark;
    bool translucent = false;
    // Fully clear under glass, else the theme's "bg-primary".
    QColor background{};
    // Under glass, the material painted behind the content (the stand-in for the blur).
    QColor material{};
    QColor accent{};

    bool operator==(const ConsoleChromeLook &) const = default;

    // Whether the window may be see-through at all.
    static bool allowsGlass(bool glass, bool reduceTransparency, bool compositorRuns)
    {
        return glass && !reduceTransparency && compositorRuns;
    }
};

// The root of the console window: hands the theme's palette, colour scheme and accent down to
// the content, and keeps the window's palette, opacity and background in step with the theme,
// the glass setting, reduced transparency and the desktop's appearance.
class ConsoleChrome : public QWidget
{
    Q_OBJECT
public:
    // Whether a compositing manager runs now; X11's answer unless a test gives its own.
    using CompositorTest = std::function<bool()>;

    static ConsoleChromeLook look(const ConsoleTheme &theme, const ViewEnvironment &desktop, bool compositorRuns);
    // What the content is given: the desktop's values with the console's palette and scheme.
    // Without glass the palette is opaque too, so no surface paints see-through.
    static ViewEnvironment environment(const ConsoleTheme &theme, ViewEnvironment desktop, bool compositorRuns);

    ConsoleChrome(ConsoleTheme &theme, QWidget *content, CompositorTest compositorRuns = {}, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    const ConsoleChromeLook &currentLook() const { return m_look; }
    const ViewEnvironment &environment() const { return m_env; }

    // Reads the theme and the desktop again and pushes the result onto the window and content.
    void apply();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    ConsoleTheme &m_theme;
    QPointer<QWidget> m_content;
    CompositorTest m_compositorRuns;
    ConsoleChromeLook m_look;
    ViewEnvironment m_env;
};
