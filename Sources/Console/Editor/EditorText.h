#pragma once

#include <QString>

// The editor's font and its two conversions between positions and line numbers, shared by the
// text bridge, folding, the ruler, the status bar and go-to-line. Positions are UTF-16 offsets
// of the text; lines are 1-based; only the line feed ends a line. Pure; any thread.
namespace EditorText {

// The one editor font: the desktop's fixed-width font at 12 points, regular weight. The view
// layer makes the real font from it and fills EditorFontMetrics; the models never measure.
struct EditorFont
{
    static constexpr double pointSize = 12;
    static constexpr int weight = 400;
};

// What the view measured of the editor font, handed to models that lay out in points.
struct EditorFontMetrics
{
    double lineHeight = 0;
    double ascent = 0;
    double averageAdvance = 0; // one character of the fixed-width font

    bool operator==(const EditorFontMetrics &) const = default;
};

// Units read at a time: counting walks the text through one buffer of this size, never a copy.
constexpr qsizetype chunk = 8192;

// The line of `target`, counted on from a known (position, line) pair: one more for each line
// feed between them. A target at or before `fromPosition` gives `fromLine`; one past the end
// counts up to the end only.
int lineNumber(const QString &text, qsizetype target, qsizetype fromPosition = 0, int fromLine = 1);

// Where 1-based `line` starts: 0 for lines below 2, the text's length when it has fewer lines.
qsizetype location(const QString &text, int line);

} // namespace EditorText
