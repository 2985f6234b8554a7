/*
 * Makes a snapshot of a resolved colour table as QColor values, from the live theme or from the
 * default appearance. The snapshot keeps no link to the theme, so a later publish needs a new one.
 */
#include "ConsoleKit/Views/ConsoleColors.h"

#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"

namespace ConsoleColorsTable {
namespace {
ConsoleColors fromValues(const QMap<QString, QString> &values, bool isDark)
{
    ConsoleColors colors;
    colors.isDark = isDark;
    // Text that is no colour is stored as gray here, while a missing key turns gray only in
    // color().
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
        colors.values[entry.key()] = ConsoleThemeColors::qColor(ConsoleColor::fromHex(entry.value()).value_or(ConsoleColor::gray()));
    return colors;
}
}
}

QColor ConsoleColors::fallback()
{
    return ConsoleThemeColors::qColor(ConsoleColor::gray());
}

QColor ConsoleColors::color(const QString &key) const
{
    const auto found = values.find(key);
    return found == values.end() ? fallback() : found->second;
}

ConsoleColors ConsoleColors::of(const ConsoleTheme &theme)
{
    return ConsoleColorsTable::fromValues(theme.values(), theme.isDark());
}

ConsoleColors ConsoleColors::preview(bool dark)
{
    AppearanceSettings settings = AppearanceSettings::defaults();
    // The mode and the desktop state passed below agree.
    settings.mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    return ConsoleColorsTable::fromValues(settings.variables(dark).values, dark);
}
