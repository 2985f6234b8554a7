#pragma once

#include <QColor>
#include <QString>
#include <map>

class ConsoleTheme;

// The console theme's colours as the console's controls draw them: one colour per key of the
// resolved colour set ("bg-primary", "accent-shadow"…) and whether the resolved mode is dark.
// The console window fills it from the console theme every time the theme publishes and hands
// it to its controls (setColors), so they follow theme and light or dark changes at once.
// A key it lacks draws gray, as the theme's own lookup does.
struct ConsoleColors
{
    std::map<QString, QColor> values{};
    bool isDark = true;

    QColor color(const QString &key) const;
    static QColor fallback();
    // The theme's colours now; the console window calls it whenever the theme publishes.
    static ConsoleColors of(const ConsoleTheme &theme);
    // The default dark or light appearance, for previews and tests.
    static ConsoleColors preview(bool dark);

    bool operator==(const ConsoleColors &) const = default;
};
