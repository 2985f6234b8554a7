/*
 * Paints a terminal screen onto a QPainter as a grid of fixed-size cells, and the cursor over it.
 * The font fixes the cell size, four faces and their ASCII glyph tables, and the colours fill a
 * 256-entry table, so both are worked out before painting rather than per cell. To paint, each row
 * in view is read into one shared line buffer, its final colours are computed, then backgrounds
 * and text are drawn in runs. Plain ASCII goes straight from the glyph tables; other text, or a
 * face lacking a glyph, goes through a cache of shaped text. The line, colour and pen buffers are
 * reused between rows, so rows must be painted one at a time.
 */
#include "Platform/Terminal/Views/TerminalPainter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace TerminalPainterDetail {
namespace {

// ASCII, drawn in runs. Any other character is drawn alone at its own cell: shaped as a run,
// right-to-left and joining scripts would be reordered and spaced by the font, off the grid.
bool isSimple(const TerminalCell &cell)
{
    // An empty cell (first character 0) passes as well, so gaps between words don't break a run;
    // both drawing paths treat it as a space.
    return cell.width == 1 && cell.characters[1] == 0 && cell.characters[0] < 0x7f;
}

}
}

TerminalPainter::TerminalPainter()
{
    // Only the colours are ready after this; the cell size and glyph tables are worked out in
    // updateMetrics, which setFont calls.
    rebuildColorTable();
}

void TerminalPainter::setFont(const QFont &font)
{
    m_font = font;
    // With kerning, letter pairs in a shaped run would move closer together and off the grid.
    m_font.setKerning(false);
    updateMetrics();
}

void TerminalPainter::setColors(const TerminalColors &colors)
{
    m_colors = colors;
    rebuildColorTable();
}

// Derives everything that depends on the font. The shaped text must be dropped here, because its
// key holds the face number but not the font, so old glyphs would be found again after a font
// change.
void TerminalPainter::updateMetrics()
{
    m_boldFont = m_font;
    m_boldFont.setBold(true);
    m_italicFont = m_font;
    m_italicFont.setItalic(true);
    m_boldItalicFont = m_boldFont;
    m_boldItalicFont.setItalic(true);
    const QFontMetricsF metrics(m_font);
    // The regular face sets the grid for all four faces. Both sizes are at least 1, as paintRows
    // divides by the height. The height is rounded up (16.3 becomes 17), while the width may stay
    // fractional.
    m_cellWidth = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
    m_cellHeight = std::max<qreal>(1, std::ceil(metrics.height()));
    m_ascent = metrics.ascent();
    m_underlinePosition = std::max<qreal>(1, metrics.underlinePos());
    m_shaped.clear();
    QString printable;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        printable.append(QChar(c));
    // The order is the face number paintLine computes: 1 for bold plus 2 for italic.
    const QFont *faces[4] = {&m_font, &m_boldFont, &m_italicFont, &m_boldItalicFont};
    for (int i = 0; i < 4; ++i) {
        AsciiGlyphs &table = m_ascii[std::size_t(i)];
        table.font = QRawFont::fromFont(*faces[i]);
        const QList<quint32> indexes = table.font.isValid() ? table.font.glyphIndexesForString(printable) : QList<quint32>();
        // The size test comes first, so an invalid font with its empty list never reaches begin()
        // + 1. The first entry, the space, may lack a glyph, since drawAsciiCells never draws
        // spaces.
        table.complete = indexes.size() == qsizetype(table.glyphs.size())
                         && std::all_of(indexes.begin() + 1, indexes.end(), [](quint32 glyph) { return glyph != 0; });
        if (table.complete)
            std::copy(indexes.begin(), indexes.end(), table.glyphs.begin());
        table.run = QGlyphRun();
        table.run.setRawFont(table.font);
    }
}

void TerminalPainter::rebuildColorTable()
{
    for (int i = 0; i < 16; ++i)
        m_table[std::size_t(i)] = m_colors.ansi[std::size_t(i)].rgb();
    // xterm's 6×6×6 cube and its 24 greys.
    static constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
    // The offset in the cube is read as three base-6 digits. For 208, n is 192, giving the digits
    // 5, 2 and 0, and so the colour 255, 135, 0.
    for (int i = 16; i < 232; ++i) {
        const int n = i - 16;
        m_table[std::size_t(i)] = qRgb(levels[n / 36], levels[(n / 6) % 6], levels[n % 6]);
    }
    // The greys run in steps of 10 from 8 (entry 232) to 238 (entry 255).
    for (int i = 232; i < 256; ++i) {
        const int level = 8 + (i - 232) * 10;
        m_table[std::size_t(i)] = qRgb(level, level, level);
    }
}

// A default colour has no value of its own, so the caller passes in `plain` what it stands for:
// the foreground or the background.
QRgb TerminalPainter::resolveRgb(const TerminalColor &color, QRgb plain) const
{
    switch (color.kind) {
    case TerminalColor::Kind::indexed:
        return m_table[color.index] | 0xff000000u;
    case TerminalColor::Kind::rgb:
        return qRgb(color.red, color.green, color.blue);
    case TerminalColor::Kind::defaultColor:
        break;
    }
    return plain;
}

const QFont &TerminalPainter::faceOf(const TerminalCell &cell) const
{
    return cell.bold ? (cell.italic ? m_boldItalicFont : m_boldFont) : (cell.italic ? m_italicFont : m_font);
}

// Fills the area, then paints each row that touches it. The result says whether a blinking,
// unconcealed cell was among them, so it covers only the rows painted by this call.
bool TerminalPainter::paintRows(QPainter &painter, const QRect &area, const Frame &frame)
{
    const TerminalScreen &screen = frame.screen;
    QColor background = m_colors.background;
    background.setAlphaF(float(m_opacity));
    if (screen.reverseVideo())
        background = m_colors.foreground;
    // Source mode replaces the pixels, alpha included, where the usual mode would blend with what
    // was there.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(area, background);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const int first = std::max(0, int(area.top() / m_cellHeight));
    // QRect's bottom is the last pixel inside, so the range is inclusive. With cells 17 high, an
    // area from 20 to 49 gives rows 1 to 2.
    const int last = std::min(screen.rows() - 1, int(area.bottom() / m_cellHeight));
    m_paintedBlink = false;
    m_penSet = false; // a new painter has its own pen
    for (int viewRow = first; viewRow <= last; ++viewRow) {
        // Scrolling back makes the offset positive: with an offset of 3, the top view row reads
        // row -3.
        const int row = viewRow - frame.offset;
        screen.readLine(row, m_lineCells);
        paintLine(painter, viewRow, TerminalSelection::lineOfRow(screen, row), frame);
    }
    return m_paintedBlink;
}

// Turns the cells in m_lineCells into the colours to draw. The order matters: reverse video swaps
// first, the selection then replaces the background, and dimming comes last so that it blends
// towards the background really shown.
void TerminalPainter::lineColours(qint64 line, const Frame &frame)
{
    const std::vector<TerminalCell> &cells = m_lineCells;
    const bool screenReversed = frame.screen.reverseVideo();
    const QRgb plainForeground = m_colors.foreground.rgba();
    const QRgb plainBackground = m_colors.background.rgba();
    const QRgb selection = m_colors.selection.rgba();
    m_lineForeground.resize(cells.size());
    m_lineBackground.resize(cells.size());
    for (std::size_t column = 0; column < cells.size(); ++column) {
        const TerminalCell &cell = cells[column];
        QRgb foreground = resolveRgb(cell.foreground, plainForeground);
        QRgb background = resolveRgb(cell.background, plainBackground);
        // A reversed cell on a reversed screen comes out the ordinary way round.
        if (cell.reverse != screenReversed)
            std::swap(foreground, background);
        if (frame.selection.contains(line, int(column))) {
            background = selection;
            // After a swap, a default foreground may hold the background colour, so it is set back
            // to the plain one to stay readable on the selection.
            if (cell.foreground.kind == TerminalColor::Kind::defaultColor)
                foreground = plainForeground;
        }
        // Dim text halfway to its background, as xterm draws it.
        if (cell.dim)
            foreground = qRgb((qRed(foreground) + qRed(background)) / 2, (qGreen(foreground) + qGreen(background)) / 2,
                              (qBlue(foreground) + qBlue(background)) / 2);
        m_lineForeground[column] = foreground;
        m_lineBackground[column] = background;
    }
}

// Paints the line that paintRows has just read into m_lineCells. All backgrounds go first, so that
// a glyph reaching into the next cell isn't painted over.
void TerminalPainter::paintLine(QPainter &painter, int viewRow, qint64 line, const Frame &frame)
{
    const std::vector<TerminalCell> &cells = m_lineCells;
    const qreal top = viewRow * m_cellHeight;
    const int count = int(cells.size());
    // Each cell's colours after reverse video and selection, worked out once for both passes.
    lineColours(line, frame);
    // This is what lineColours gives a cell without colours of its own: on a reversed screen, the
    // foreground colour.
    const QRgb plainBackground = (frame.screen.reverseVideo() ? m_colors.foreground : m_colors.background).rgba();

    // Backgrounds, in runs of one colour.
    int column = 0;
    while (column < count) {
        const QRgb background = m_lineBackground[std::size_t(column)];
        int end = column + 1;
        while (end < count && m_lineBackground[std::size_t(end)] == background)
            ++end;
        if (background != plainBackground || m_opacity < 1.0)
            painter.fillRect(QRectF(column * m_cellWidth, top, (end - column) * m_cellWidth, m_cellHeight),
                             QColor::fromRgba(background));
        column = end;
    }

    // Text, in runs of one look; wide and combining characters one by one at their cells.
    const qreal baseline = top + m_ascent;
    column = 0;
    while (column < count) {
        const TerminalCell &cell = cells[std::size_t(column)];
        if (cell.width == 0) {
            ++column;
            continue;
        }
        const QRgb foreground = m_lineForeground[std::size_t(column)];
        const bool simple = TerminalPainterDetail::isSimple(cell);
        int end = column + 1;
        if (simple) {
            // Dim and background aren't compared: dim is already part of the foreground, and the
            // backgrounds are painted.
            while (end < count) {
                const TerminalCell &next = cells[std::size_t(end)];
                if (!TerminalPainterDetail::isSimple(next) || next.bold != cell.bold || next.italic != cell.italic || next.underline != cell.underline
                    || next.strike != cell.strike || next.blink != cell.blink || next.conceal != cell.conceal
                    || m_lineForeground[std::size_t(end)] != foreground)
                    break;
                ++end;
            }
        } else {
            // A wide character takes its second cell along; the minimum of 1 keeps the loop
            // moving.
            end = column + std::max<int>(1, cell.width);
        }
        // Concealed text shows only its background; a copy still has it.
        if (cell.conceal) {
            // Jumping ahead here also leaves out the underline, the strike and the note that
            // something blinks.
            column = end;
            continue;
        }
        const qreal x = column * m_cellWidth;
        const qreal width = (end - column) * m_cellWidth;
        // A new pen only for a new colour: most runs of a line share one.
        if (!m_penSet || m_pen != foreground) {
            painter.setPen(QColor::fromRgba(foreground));
            m_pen = foreground;
            m_penSet = true;
        }
        const int face = (cell.bold ? 1 : 0) + (cell.italic ? 2 : 0);
        // Blinking text is drawn every other phase of its timer.
        m_paintedBlink = m_paintedBlink || cell.blink;
        // In the off phase the glyphs count as drawn already, so they alone are left out;
        // underline and strike below still appear.
        bool drawn = cell.blink && !frame.textBlinkOn;
        if (!drawn && simple)
            drawn = drawAsciiCells(painter, face, column, end, QPointF(x, baseline));
        if (!drawn) {
            QString run;
            if (simple) {
                for (int i = column; i < end; ++i) {
                    const char32_t character = cells[std::size_t(i)].characters[0];
                    // Empty cells become spaces, which keeps the characters after them in place.
                    run.append(QChar(character ? char16_t(character) : u' '));
                }
            } else {
                run = cell.text();
            }
            if (!run.trimmed().isEmpty()) {
                const ShapedText &text = shaped(run, faceOf(cell), face);
                // Glyph positions count from the top of the layout, so the origin is moved up by
                // the layout's own ascent to land on the row's baseline.
                for (const QGlyphRun &glyphs : text.runs)
                    painter.drawGlyphRun(QPointF(x, baseline - text.ascent), glyphs);
            }
        }
        if (cell.underline != TerminalUnderline::none) {
            // The line is kept within the cell when the font puts its underline lower; the half
            // centres a one-pixel line on a pixel row.
            const qreal y = std::min(baseline + m_underlinePosition, top + m_cellHeight - 1) + 0.5;
            switch (cell.underline) {
            case TerminalUnderline::doubled:
                painter.drawLine(QPointF(x, y - 2), QPointF(x + width, y - 2));
                painter.drawLine(QPointF(x, y), QPointF(x + width, y));
                break;
            case TerminalUnderline::curly: {
                QPainterPath wave;
                wave.moveTo(x, y);
                // Each wave is 4 wide and the last may run over: a width of 10 starts waves at 0,
                // 4 and 8, ending at 12. The clip cuts off the rest.
                for (qreal wx = x; wx < x + width; wx += 4) {
                    wave.quadTo(wx + 1, y - 2, wx + 2, y);
                    wave.quadTo(wx + 3, y + 2, wx + 4, y);
                }
                painter.save();
                painter.setClipRect(QRectF(x, top, width, m_cellHeight));
                painter.drawPath(wave);
                painter.restore();
                break;
            }
            default:
                painter.drawLine(QPointF(x, y), QPointF(x + width, y));
                break;
            }
        }
        if (cell.strike) {
            const qreal y = top + m_cellHeight / 2 + 0.5;
            painter.drawLine(QPointF(x, y), QPointF(x + width, y));
        }
        column = end;
    }
}

// Draws a run of simple cells from the face's glyph table. It returns false before drawing
// anything, so the caller can shape the whole run instead; a run of blanks returns true, as
// nothing is left to do.
bool TerminalPainter::drawAsciiCells(QPainter &painter, int face, int from, int to, QPointF origin)
{
    AsciiGlyphs &ascii = m_ascii[std::size_t(face)];
    if (!ascii.complete)
        return false;
    m_runGlyphs.clear();
    m_runPositions.clear();
    for (int column = from; column < to; ++column) {
        const char32_t character = m_lineCells[std::size_t(column)].characters[0];
        if (character == 0 || character == u' ')
            continue;
        if (character < 0x20)
            return false;
        // The table starts at the space: 'A' (0x41) is entry 33.
        m_runGlyphs.push_back(ascii.glyphs[std::size_t(character - 0x20)]);
        // Positions come from the column, not the glyph's advance, so bold and italic stay on the
        // grid too.
        m_runPositions.push_back(QPointF(qreal(column - from) * m_cellWidth, 0));
    }
    if (m_runGlyphs.empty())
        return true;
    // The run points at the glyphs in place: nothing is copied or allocated per run.
    ascii.run.setRawData(m_runGlyphs.data(), m_runPositions.data(), int(m_runGlyphs.size()));
    painter.drawGlyphRun(origin, ascii.run);
    return true;
}

// Lays out text once per face and keeps the result. The reference points into the cache, and a
// later call may clear or grow it, so use it before calling again.
const TerminalPainter::ShapedText &TerminalPainter::shaped(const QString &text, const QFont &font, int face)
{
    // The leading face digit keeps the same text in two faces apart: "ls" is "0ls" in regular and
    // "1ls" in bold.
    const QString key = QChar(u'0' + face) + text;
    if (const auto found = m_shaped.constFind(key); found != m_shaped.cend())
        return *found;
    // The cache is emptied whole once it has passed 4096 entries, which bounds memory without
    // tracking use.
    if (m_shaped.size() > 4096)
        m_shaped.clear();
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText shapedText;
    shapedText.runs = layout.glyphRuns();
    // A fallback font can have another ascent than the main one, so it is kept with the runs for
    // paintLine to align the baseline.
    shapedText.ascent = line.isValid() ? line.ascent() : m_ascent;
    return *m_shaped.insert(key, shapedText);
}

// The offset moves the cursor down with the text: row 5 at offset 3 is in view row 8. On a wide
// character the box spans both cells.
QRectF TerminalPainter::cursorRect(const TerminalScreen &screen, int offset) const
{
    const int viewRow = screen.cursorRow() + offset;
    const int column = screen.cursorColumn();
    const TerminalCell cell = screen.cell(screen.cursorRow(), column);
    const int width = cell.width == 2 ? 2 : 1;
    return QRectF(column * m_cellWidth, viewRow * m_cellHeight, width * m_cellWidth, m_cellHeight);
}

void TerminalPainter::paintCursor(QPainter &painter, const Frame &frame, bool focused, bool blinkOn)
{
    const TerminalScreen &screen = frame.screen;
    // Scrolled back far enough, the cursor's row lies below the view: row 20 at offset 5 is 25,
    // outside a screen of 24.
    if (!screen.cursorVisible() || screen.cursorRow() + frame.offset >= screen.rows())
        return;
    // Without focus the cursor ignores the blink phase and stays visible.
    if (focused && screen.cursorBlinks() && !blinkOn)
        return;
    const QRectF box = cursorRect(screen, frame.offset);
    // The clip, pen and font set below are undone by the restore at the end.
    painter.save();
    painter.setClipRect(box);
    switch (screen.cursorShape()) {
    case TerminalCursorShape::underline:
        painter.fillRect(QRectF(box.left(), box.bottom() - 2, box.width(), 2), m_colors.cursor);
        break;
    case TerminalCursorShape::bar:
        painter.fillRect(QRectF(box.left(), box.top(), 2, box.height()), m_colors.cursor);
        break;
    case TerminalCursorShape::block:
        if (!focused) {
            painter.setPen(m_colors.cursor);
            // Without focus the block is only an outline, inset by half a pixel so the line falls
            // inside the clip.
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        }
        painter.fillRect(box, m_colors.cursor);
        {
            // The filled block covers the character, so it is drawn again on top in the background
            // colour. Concealed text is left out, or the cursor would reveal it.
            const TerminalCell cell = screen.cell(screen.cursorRow(), screen.cursorColumn());
            if (cell.characters[0] && !cell.conceal) {
                painter.setFont(faceOf(cell));
                painter.setPen(m_colors.background);
                painter.drawText(QPointF(box.left(), box.top() + m_ascent), cell.text());
            }
        }
        break;
    }
    painter.restore();
}
