/*
 * Defines the setting choices and, for each, an EnumTable specialisation whose rows tie an
 * enumerator to its stored raw string and, where it has them, to its English texts. The title and
 * explanation functions look their text up in these rows, and SettingStorage takes the raw strings
 * from them. Enumerators and texts can therefore be renamed freely, but a changed raw string makes
 * values already stored under the old one read as absent.
 */
#pragma once

#include "Platform/RawEnum.h"

#include <QString>

// The closed choices of the settings window, with their stored raw values. Titles and
// explanations are English sources, localised on every access so they follow a language
// switch; the hexadecimal colour titles are fixed.

enum class AccentColorChoice { system, pink, red, orange, yellow, green, teal, blue, indigo, purple, offWhite };

// The raw value is the title's code in lower case without the hash: pink is stored as "ff33e1" and
// shown as "#FF33E1".
template <>
struct EnumTable<AccentColorChoice>
{
    // Only system wraps its title in L10N_NOOP, which matches title(AccentColorChoice): that
    // function translates this one title and converts the rest unchanged.
    static constexpr EnumCase<AccentColorChoice> cases[] = {
        {AccentColorChoice::system, "system", L10N_NOOP("Device accent color")},
        {AccentColorChoice::pink, "ff33e1", "#FF33E1"},
        {AccentColorChoice::red, "eb4236", "#EB4236"},
        {AccentColorChoice::orange, "eb8436", "#EB8436"},
        {AccentColorChoice::yellow, "ffd400", "#FFD400"},
        {AccentColorChoice::green, "00ff88", "#00FF88"},
        {AccentColorChoice::teal, "00e5cc", "#00E5CC"},
        {AccentColorChoice::blue, "36a8eb", "#36A8EB"},
        {AccentColorChoice::indigo, "6c5ce7", "#6C5CE7"},
        {AccentColorChoice::purple, "b026ff", "#B026FF"},
        {AccentColorChoice::offWhite, "f7f6f5", "#F7F6F5"},
    };
};

enum class AntigravityHeadlineLimit { automatic, fiveHour, weekly };

template <>
struct EnumTable<AntigravityHeadlineLimit>
{
    // Raw strings need not follow the enumerator names: fiveHour is stored as "5h".
    static constexpr EnumCase<AntigravityHeadlineLimit> cases[] = {
        {AntigravityHeadlineLimit::automatic, "automatic", L10N_NOOP("Automatic")},
        {AntigravityHeadlineLimit::fiveHour, "5h", L10N_NOOP("5-Hour Limit")},
        {AntigravityHeadlineLimit::weekly, "weekly", L10N_NOOP("Weekly Limit")},
    };
};

// Has an explanation and no title: the picker shows the explanation as the option's label.
enum class AntigravityHeadlineModel { gemini, thirdParty };

template <>
struct EnumTable<AntigravityHeadlineModel>
{
    // The null fills the title's place so that the text lands in the explanation. Without it the
    // text would become the title, and explanation() would return an empty string.
    static constexpr EnumCase<AntigravityHeadlineModel> cases[] = {
        {AntigravityHeadlineModel::gemini, "gemini", nullptr, L10N_NOOP("Gemini Models")},
        {AntigravityHeadlineModel::thirdParty, "3p", nullptr, L10N_NOOP("Claude and GPT models")},
    };
};

enum class AppPresence { taskbar, tray, hidden };

template <>
struct EnumTable<AppPresence>
{
    // The stored names differ from the enumerators: taskbar is kept as "dock" and tray as
    // "menuBar". Aligning them with the enumerators would lose the choice in existing settings
    // files.
    static constexpr EnumCase<AppPresence> cases[] = {
        {AppPresence::taskbar, "dock", L10N_NOOP("Taskbar"),
         L10N_NOOP("A normal app icon in the taskbar while Quibcrest is running.")},
        {AppPresence::tray, "menuBar", L10N_NOOP("Tray"),
         L10N_NOOP("A small icon in the tray instead, and nothing in the taskbar.")},
        {AppPresence::hidden, "hidden", L10N_NOOP("Neither"),
         L10N_NOOP("No icon anywhere. Open Quibcrest again from the applications menu to bring these settings back.")},
    };
};

enum class NotchScreenScope { mainDisplay, allDisplays };

template <>
struct EnumTable<NotchScreenScope>
{
    // The raw strings happen to equal the enumerator names, but they are separate literals, so
    // renaming an enumerator does not rename the stored value.
    static constexpr EnumCase<NotchScreenScope> cases[] = {
        {NotchScreenScope::mainDisplay, "mainDisplay", L10N_NOOP("Main display"),
         L10N_NOOP("The notch appears on one display only.")},
        {NotchScreenScope::allDisplays, "allDisplays", L10N_NOOP("All displays"),
         L10N_NOOP("Each display gets its own notch, and hovering one opens only that one.")},
    };
};

enum class NotchSize { small, medium, large };

template <>
struct EnumTable<NotchSize>
{
    // The rows carry names and texts but no dimensions, so a size added here can be stored and
    // shown in a picker without yet having any measurements.
    static constexpr EnumCase<NotchSize> cases[] = {
        {NotchSize::small, "small", L10N_NOOP("Small"),
         L10N_NOOP("Takes the least room on the edge. Readable, but not from across the desk.")},
        {NotchSize::medium, "medium", L10N_NOOP("Medium"), L10N_NOOP("The size the notch was drawn at.")},
        {NotchSize::large, "large", L10N_NOOP("Large"), L10N_NOOP("Easier to read at a glance, and harder to ignore.")},
    };
};

// Stored only, so a settings file that holds a style keeps it: Linux has no glass material,
// every style draws the same opaque notch and no pane offers the choice.
enum class NotchSurfaceStyle { glass, darkGlass, solid };

template <>
struct EnumTable<NotchSurfaceStyle>
{
    // The rows end after the raw value because no title() or explanation() overload takes this
    // type; storage needs only the raw string.
    static constexpr EnumCase<NotchSurfaceStyle> cases[] = {
        {NotchSurfaceStyle::glass, "glass"},
        {NotchSurfaceStyle::darkGlass, "darkGlass"},
        {NotchSurfaceStyle::solid, "solid"},
    };
};

enum class NotchVisibility { alwaysShow, onHover, hidden };

template <>
struct EnumTable<NotchVisibility>
{
    // The text for hidden quotes the title "Tray" from the AppPresence table, so renaming that
    // title means changing this sentence too.
    static constexpr EnumCase<NotchVisibility> cases[] = {
        {NotchVisibility::alwaysShow, "alwaysShow", L10N_NOOP("Always show"),
         L10N_NOOP("The notch stays open with every reading visible.")},
        {NotchVisibility::onHover, "onHover", L10N_NOOP("Show on hover"),
         L10N_NOOP("A small pill at the screen edge that opens when you reach it.")},
        {NotchVisibility::hidden, "hidden", L10N_NOOP("Hide"),
         L10N_NOOP("Nothing on screen. The readings stay in the tray menu when App icon is Tray. Otherwise, open Quibcrest again from the applications menu to bring these settings back.")},
    };
};

// The underscore in long_ is needed because long is a C++ keyword; the stored value is plain
// "long".
enum class PeekDuration { brief, standard, long_ };

template <>
struct EnumTable<PeekDuration>
{
    // The titles spell out the lengths that seconds() returns (3.0, 5.0 and 10.0). Nothing links
    // the two places, so a new length has to be entered in both.
    static constexpr EnumCase<PeekDuration> cases[] = {
        {PeekDuration::brief, "brief", L10N_NOOP("3 seconds"), L10N_NOOP("Long enough to notice, short enough to ignore.")},
        {PeekDuration::standard, "standard", L10N_NOOP("5 seconds"),
         L10N_NOOP("Long enough to read the session's name and reach for it.")},
        {PeekDuration::long_, "long", L10N_NOOP("10 seconds"), L10N_NOOP("Stays until you have had a chance to look up.")},
    };
};

enum class WeeklyRing { off, inside, outside };

template <>
struct EnumTable<WeeklyRing>
{
    // Off has a raw string of its own, so storage writes it like the other choices and a chosen
    // "off" differs from a key that was never written.
    static constexpr EnumCase<WeeklyRing> cases[] = {
        {WeeklyRing::off, "off", L10N_NOOP("Off"),
         L10N_NOOP("One ring per provider, showing the headline limit. The weekly allowance stays in the hover card.")},
        {WeeklyRing::inside, "inside", L10N_NOOP("Inside"),
         L10N_NOOP("A thinner ring for the weekly limit, drawn inside the main one. It shares the gap with the working indicator.")},
        {WeeklyRing::outside, "outside", L10N_NOOP("Outside"),
         L10N_NOOP("A thinner ring for the weekly limit, drawn around the main one, in the margin between the ring and the notch edge.")},
    };
};

// Localised title and explanation of a choice; empty where the choice has none. The accent
// colours' hexadecimal titles stay as they are.
QString title(AccentColorChoice choice);
// This type has no explanation() overload, as its rows hold none.
QString title(AntigravityHeadlineLimit choice);
// With no title() overload for this type, asking for one fails to compile instead of giving an
// empty label.
QString explanation(AntigravityHeadlineModel choice);
QString title(AppPresence choice);
QString explanation(AppPresence choice);
QString title(NotchScreenScope choice);
QString explanation(NotchScreenScope choice);
QString title(NotchSize choice);
QString explanation(NotchSize choice);
QString title(NotchVisibility choice);
QString explanation(NotchVisibility choice);
QString title(PeekDuration choice);
QString explanation(PeekDuration choice);
QString title(WeeklyRing choice);
QString explanation(WeeklyRing choice);

// How long the notch peeks, in seconds.
double seconds(PeekDuration duration);
