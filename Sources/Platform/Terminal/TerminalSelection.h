#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

class TerminalScreen;

// What the user selected of a terminal's screen and scrollback: from where it began (the
// anchor) to where it goes (the extent), both included, in the screen's stable line numbers
// (TerminalScreen::firstLineNumber), so it stays on its text while lines scroll.
class TerminalSelection
{
public:
    struct Place
    {
        qint64 line = 0;
        int column = 0;
        auto operator<=>(const Place &) const = default;
    };

    bool isEmpty() const { return !m_range.has_value(); }
    Place anchor() const { return m_range ? m_range->anchor : Place{}; }
    Place extent() const { return m_range ? m_range->extent : Place{}; }
    Place start() const { return std::min(anchor(), extent()); }
    Place end() const { return std::max(anchor(), extent()); }
    bool contains(qint64 line, int column) const;

    // A drag of the pointer: it begins at a place and goes on to others; extendTo says whether
    // the selection changed.
    void begin(Place place);
    bool extendTo(Place place);
    bool isDragging() const { return m_dragging; }
    // Ends a drag; false when it selected only the place it began at, which selects nothing.
    bool finish();

    // The word at a place, or the one character when it is not in a word.
    void selectWord(const TerminalScreen &screen, Place place);
    // The line at a place with the rows it runs on through.
    void selectLine(const TerminalScreen &screen, Place place);
    void selectAll(const TerminalScreen &screen);
    // False when there was nothing to clear.
    bool clear();
    // A new width lays the lines out again, and a selection would hold other text.
    void columnsChanged() { clear(); }
    // The lines before `first` (TerminalScreen::firstLineNumber) are gone: so is the part of the
    // selection on them, all of it when it had no other. Whether it changed.
    bool dropLinesBefore(qint64 first);

    // The selected text; rows the program's text ran on through are one line, as it wrote it.
    QString text(const TerminalScreen &screen) const;

    // A row of the screen (negative: scrollback) and its stable line number.
    static qint64 lineOfRow(const TerminalScreen &screen, int row);
    static int rowOfLine(const TerminalScreen &screen, qint64 line);

private:
    struct Range
    {
        Place anchor;
        Place extent;
    };
    void select(Place anchor, Place extent);

    std::optional<Range> m_range;
    bool m_dragging = false;
};
