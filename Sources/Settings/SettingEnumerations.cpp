/*
 * Turns setting choices into display text by finding the choice's row in its EnumTable and handing
 * the English source to L10n at call time. The overloads are thin wrappers over two templates, one
 * for titles and one for explanations. Accent colours take their own path, and seconds() maps a
 * peek choice to a length without the table.
 */
#include "Settings/SettingEnumerations.h"

#include "L10n.h"


namespace {
template <typename E>
QString localisedTitle(E value)
{
    // A row may leave its title null; the check below then gives a null QString without calling
    // L10n::t.
    const char *text = enumCase(value).title;
    return text ? L10n::t(text, L10n::locale()) : QString();
}

template <typename E>
QString localisedExplanation(E value)
{
    const char *text = enumCase(value).explanation;
    return text ? L10n::t(text, L10n::locale()) : QString();
}
}

QString title(AccentColorChoice choice)
{
    // Only system has a title to translate; the others are codes such as "#FF33E1".
    if (choice == AccentColorChoice::system)
        return localisedTitle(choice);
    return QString::fromUtf8(enumCase(choice).title);
}

QString title(AntigravityHeadlineLimit choice) { return localisedTitle(choice); }
QString explanation(AntigravityHeadlineModel choice) { return localisedExplanation(choice); }
QString title(AppPresence choice) { return localisedTitle(choice); }
QString explanation(AppPresence choice) { return localisedExplanation(choice); }
QString title(NotchScreenScope choice) { return localisedTitle(choice); }
QString explanation(NotchScreenScope choice) { return localisedExplanation(choice); }
QString title(NotchSize choice) { return localisedTitle(choice); }
QString explanation(NotchSize choice) { return localisedExplanation(choice); }
QString title(NotchVisibility choice) { return localisedTitle(choice); }
QString explanation(NotchVisibility choice) { return localisedExplanation(choice); }
QString title(PeekDuration choice) { return localisedTitle(choice); }
QString explanation(PeekDuration choice) { return localisedExplanation(choice); }
QString title(WeeklyRing choice) { return localisedTitle(choice); }
QString explanation(WeeklyRing choice) { return localisedExplanation(choice); }

double seconds(PeekDuration duration)
{
    switch (duration) {
    case PeekDuration::brief:
        return 3.0;
    case PeekDuration::standard:
        return 5.0;
    case PeekDuration::long_:
        return 10.0;
    }
    // Reached only for a value outside the enumerators, which gets the same length as standard.
    return 5.0;
}
