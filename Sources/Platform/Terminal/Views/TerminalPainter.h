#pragma once

#include "Platform/Terminal/TerminalScreen.h"
#include "Platform/Terminal/TerminalSelection.h"

#include <QColor>
#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRect>

#include <array>
#include <vector>

class QPainter;

// The colours a terminal draws with: its default foreground and background, the cursor, the
// selection, and the 16 colours programs name by number (the other 240 of the 256 are xterm's
// colour cube and grey ramp).
struct TerminalColors
{
    QColor foreground{0xd8, 0xd8, 0xd8};
    QColor background{0x1c, 0x1c, 0x1e};
    QColor cursor{0xe8, 0xe8, 0xe8};
    QColor selection{0x3a, 0x5a, 0x8c};
    std::array<QColor, 16> ansi{
        QColor(0x1c, 0x1c, 0x1c), QColor(0xcd, 0x31, 0x31), QColor(0x0d, 0xbc, 0x79), QColor(0xe5, 0xe5, 0x10),
        QColor(0x24, 0x72, 0xc8), QColor(0xbc, 0x3f, 0xbc), QColor(0x11, 0xa8, 0xcd), QColor(0xcc, 0xcc, 0xcc),
        QColor(0x66, 0x66, 0x66), QColor(0xf1, 0x4c, 0x4c), QColor(0x23, 0xd1, 0x8b), QColor(0xf5, 0xf5, 0x43),
        QColor(0x3b, 0x8e, 0xea), QColor(0xd6, 0x70, 0xd6), QColor(0x29, 0xb8, 0xdb), QColor(0xf2, 0xf2, 0xf2)};
};

// Draws a terminal's cells: 256 and 24-bit colours, bold, italic, underlines, strike-through,
// wide and combining characters, the selection and the cursor's shapes, on a grid of cells of
// its font's size. Printable ASCII goes in unshaped runs of glyphs, as a flood repaints the
// whole screen every frame.
class TerminalPainter
{
public:
    TerminalPainter();

    void setFont(const QFont &font);
    const QFont &font() const { return m_font; }
    qreal cellWidth() const { return m_cellWidth; }
    qreal cellHeight() const { return m_cellHeight; }

    void setColors(const TerminalColors &colors);
    const TerminalColors &colors() const { return m_colors; }
    // One of the 256 indexed colours as drawn.
    QColor indexedColor(int index) const { return QColor(m_table[std::size_t(index & 0xff)]); }
    void setOpacity(double opacity) { m_opacity = opacity; }
    double opacity() const { return m_opacity; }

    // What a paint shows: the screen scrolled back by `offset` lines, the selection, and
    // whether blinking text is in its visible phase.
    struct Frame
    {
        const TerminalScreen &screen;
        int offset = 0;
        const TerminalSelection &selection;
        bool textBlinkOn = true;
    };
    // The rows under `area`, background first; true when blinking text was among them.
    bool paintRows(QPainter &painter, const QRect &area, const Frame &frame);
    void paintCursor(QPainter &painter, const Frame &frame, bool focused, bool blinkOn);
    QRectF cursorRect(const TerminalScreen &screen, int offset) const;

private:
    void updateMetrics();
    void rebuildColorTable();
    // A cell's colour as drawn, `plain` for the default colour.
    QRgb resolveRgb(const TerminalColor &color, QRgb plain) const;
    const QFont &faceOf(const TerminalCell &cell) const;
    void paintLine(QPainter &painter, int viewRow, qint64 line, const Frame &frame);
    // The line's cells' colours as drawn, into m_lineForeground and m_lineBackground.
    void lineColours(qint64 line, const Frame &frame);

    // Glyphs of printable ASCII in one of the four faces, drawn without shaping.
    struct AsciiGlyphs
    {
        QRawFont font;
        std::array<quint32, 95> glyphs{};
        bool complete = false;
        QGlyphRun run; // of this font, reused for every run drawn
    };
    // A run of printable ASCII from the line's cells `from` to `to` in the face without
    // shaping; false, with nothing drawn, where the face lacks a glyph or a character is not
    // printable ASCII.
    bool drawAsciiCells(QPainter &painter, int face, int from, int to, QPointF origin);

    // Any other text of a cell (wide, combining, from a fallback font), shaped once.
    struct ShapedText
    {
        QList<QGlyphRun> runs;
        qreal ascent = 0;
    };
    const ShapedText &shaped(const QString &text, const QFont &font, int face);

    TerminalColors m_colors;
    std::array<QRgb, 256> m_table{};
    QFont m_font;
    QFont m_boldFont;
    QFont m_italicFont;
    QFont m_boldItalicFont;
    qreal m_cellWidth = 8;
    qreal m_cellHeight = 16;
    qreal m_ascent = 12;
    qreal m_underlinePosition = 2;
    double m_opacity = 1.0;
    bool m_paintedBlink = false;
    std::vector<TerminalCell> m_lineCells;
    std::vector<QRgb> m_lineForeground;
    std::vector<QRgb> m_lineBackground;
    QRgb m_pen = 0;
    bool m_penSet = false;
    std::array<AsciiGlyphs, 4> m_ascii;
    std::vector<quint32> m_runGlyphs;
    std::vector<QPointF> m_runPositions;
    QHash<QString, ShapedText> m_shaped;
};
