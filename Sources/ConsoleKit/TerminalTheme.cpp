/*
 * Builds the fixed terminal colours on the first call and returns a reference to that same
 * constant object from then on.
 */
#include "ConsoleKit/TerminalTheme.h"

const TerminalTheme &TerminalTheme::fallback()
{
    static const TerminalTheme theme = [] {
        // The result is dereferenced unchecked, so each literal must be text that fromHex() reads,
        // such as six hex digits.
        const auto hex = [](const char *text) { return *ConsoleColor::fromHex(QString::fromLatin1(text)); };
        TerminalTheme fallback;
        fallback.background = hex("0D0D10");
        fallback.foreground = hex("E6E6E6");
        fallback.cursor = hex("8B7CF6");
        fallback.selection = hex("8B7CF6");
        fallback.selection.alpha = 0.25;
        for (const char *colour : {"000000", "FF5C57", "5AF78E", "F3F99D", "57C7FF", "FF6AC1", "9AEDFE", "F1F1F0",
                                   "686868", "FF5C57", "5AF78E", "F3F99D", "57C7FF", "FF6AC1", "9AEDFE", "FFFFFF"})
            fallback.ansi << hex(colour);
        return fallback;
    }();
    return theme;
}
