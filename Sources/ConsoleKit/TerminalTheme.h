#pragma once

#include "ConsoleKit/ConsoleColor.h"

#include <QList>

// The colours of a terminal view: background, text, caret, selection, and the sixteen ANSI
// colours (black … white, then their bright forms). The terminal store paints its views with
// it; the console theme makes the one the console uses. Painting a view with it belongs to the
// terminal views.
struct TerminalTheme
{
    ConsoleColor background;
    ConsoleColor foreground;
    ConsoleColor cursor;
    ConsoleColor selection;
    QList<ConsoleColor> ansi;

    bool operator==(const TerminalTheme &) const = default;

    // What terminals show before the console theme has given its colours.
    static const TerminalTheme &fallback();
};
