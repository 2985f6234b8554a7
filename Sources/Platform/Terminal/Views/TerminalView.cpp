#include "Platform/Terminal/Views/TerminalView.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPaintEvent>
#include <QScreen>
#include <QTextLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace TerminalViewDetail {
namespace {

constexpr int wheelLines = 3;

// ASCII, drawn in runs. Any other character is drawn alone at its own cell: shaped as a run,
// right-to-left and joining scripts would be reordered and spaced by the font, off the grid.
bool isSimple(const TerminalCell &cell)
{
    return cell.width == 1 && cell.characters[1] == 0 && cell.characters[0] < 0x7f;
}

bool isWordCharacter(char32_t character)
{
    if (!character)
        return false;
    const QString text = QString::fromUcs4(&character, 1);
    return text.at(0).isLetterOrNumber() || QStringLiteral("-_.~/:@%+#=?&").contains(text);
}

Qt::KeyboardModifiers reportedModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
}

int reportedButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
    }
}

}
}


TerminalView::TerminalView(QWidget *parent)
    : QWidget(parent)
    , m_screen(24, 80)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    setMouseTracking(false);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    font.setKerning(false);
    m_font = font;
    updateMetrics();
    rebuildColorTable();

    m_screen.onOutput = [this](const char *bytes, std::size_t size) { send(QByteArrayView(bytes, qsizetype(size))); };
    m_screen.onTitle = [this](const QString &title) { emit titleChanged(title); };
    m_screen.onBell = [this] { emit bell(); };
    // A program asking for the colours (vim choosing its dark or light scheme) gets the theme's.
    m_screen.onColorQuery = [this](int slot) -> std::optional<TerminalColor> {
        const QColor color = slot == TerminalScreen::foregroundSlot   ? m_colors.foreground
                             : slot == TerminalScreen::backgroundSlot ? m_colors.background
                                                                      : QColor(m_table[std::size_t(slot & 0xff)]);
        return TerminalColor::rgbColor(std::uint8_t(color.red()), std::uint8_t(color.green()), std::uint8_t(color.blue()));
    };

    connect(&m_process, &TerminalProcess::received, this, &TerminalView::received);
    connect(&m_process, &TerminalProcess::exited, this, [this] {
        processEnded(m_process.exitCode());
        emit processExited();
    });

    m_frameTimer.setSingleShot(true);
    m_frameTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_frameTimer, &QTimer::timeout, this, &TerminalView::frame);
    m_textBlinkTimer.setInterval(600);
    connect(&m_textBlinkTimer, &QTimer::timeout, this, [this] {
        m_textBlinkOn = !m_textBlinkOn;
        m_fullRepaint = true;
        scheduleFrame();
    });
    m_blinkTimer.setInterval(530);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        update(cursorRect().toAlignedRect());
    });
}

TerminalView::~TerminalView() = default;

void TerminalView::startProcess(TerminalProcessSpec spec)
{
    spec.columns = m_screen.columns();
    spec.rows = m_screen.rows();
    m_process.start(spec);
    m_process.resize(spec.columns, spec.rows, width(), height());
}

void TerminalView::closeProcess()
{
    m_process.close();
}

void TerminalView::send(QByteArrayView bytes)
{
    m_process.send(bytes);
}

void TerminalView::sendText(const QString &text)
{
    m_screen.sendText(text);
}

void TerminalView::paste(const QString &text)
{
    if (text.isEmpty())
        return;
    scrollToOffset(0);
    m_screen.paste(text);
}

void TerminalView::clearScrollback()
{
    m_screen.clearScrollback();
    m_offset = 0;
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::feed(QByteArrayView bytes)
{
    received(bytes.toByteArray());
}

void TerminalView::dataReceived(const QByteArray &)
{
}

void TerminalView::processEnded(std::optional<int>)
{
}

void TerminalView::received(const QByteArray &bytes)
{
    m_screen.write(bytes);
    // A selection made on the main screen means nothing over a full-screen program's.
    if (m_screen.alternateScreen() != m_alternateSeen) {
        m_alternateSeen = m_screen.alternateScreen();
        if (m_alternateSeen)
            clearSelection();
    }
    // A view scrolled back keeps showing the same lines while new ones arrive.
    const qint64 scrolled = m_screen.linesScrolled() - m_linesScrolledSeen;
    m_linesScrolledSeen = m_screen.linesScrolled();
    if (m_offset > 0 && scrolled != 0) {
        m_offset = int(std::clamp<qint64>(m_offset + scrolled, 0, m_screen.scrollbackSize()));
        m_fullRepaint = true;
    }
    if (scrolled != 0 && m_selection)
        m_fullRepaint = true;
    dataReceived(bytes);
    scheduleFrame();
}

void TerminalView::scheduleFrame()
{
    if (m_frameTimer.isActive())
        return;
    // The first change after a quiet spell is drawn at once (an echo), later ones once a frame.
    const qint64 since = m_sinceFrame.isValid() ? m_sinceFrame.elapsed() : m_frameInterval;
    m_frameTimer.start(int(std::max<qint64>(0, m_frameInterval - since)));
}

void TerminalView::frame()
{
    m_sinceFrame.restart();
    const TerminalScreen::Damage damage = m_screen.takeDamage();
    if (m_fullRepaint || m_offset != 0) {
        m_fullRepaint = false;
        update();
        return;
    }
    if (!damage.any())
        return;
    update(QRectF(0, damage.first * m_cellHeight, width(), (damage.last - damage.first + 1) * m_cellHeight).toAlignedRect());
}

void TerminalView::scrollToOffset(int lines)
{
    const int offset = std::clamp(lines, 0, m_screen.alternateScreen() ? 0 : m_screen.scrollbackSize());
    if (offset == m_offset)
        return;
    m_offset = offset;
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::setTerminalFont(const QFont &font)
{
    m_font = font;
    m_font.setKerning(false);
    updateMetrics();
    updateGrid();
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::setColors(const TerminalColors &colors)
{
    m_colors = colors;
    rebuildColorTable();
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::setBackgroundOpacity(double opacity)
{
    m_opacity = std::clamp(opacity, 0.0, 1.0);
    setAttribute(Qt::WA_OpaquePaintEvent, m_opacity >= 1.0);
    m_fullRepaint = true;
    scheduleFrame();
}

QSize TerminalView::sizeHint() const
{
    return QSizeF(80 * m_cellWidth, 24 * m_cellHeight).toSize();
}

void TerminalView::updateMetrics()
{
    m_boldFont = m_font;
    m_boldFont.setBold(true);
    m_italicFont = m_font;
    m_italicFont.setItalic(true);
    m_boldItalicFont = m_boldFont;
    m_boldItalicFont.setItalic(true);
    const QFontMetricsF metrics(m_font);
    m_cellWidth = std::max<qreal>(1, metrics.horizontalAdvance(QLatin1Char('M')));
    m_cellHeight = std::max<qreal>(1, std::ceil(metrics.height()));
    m_ascent = metrics.ascent();
    m_underlinePosition = std::max<qreal>(1, metrics.underlinePos());
    m_shaped.clear();
    QString printable;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        printable.append(QChar(c));
    const QFont *faces[4] = {&m_font, &m_boldFont, &m_italicFont, &m_boldItalicFont};
    for (int i = 0; i < 4; ++i) {
        AsciiGlyphs &table = m_ascii[std::size_t(i)];
        table.font = QRawFont::fromFont(*faces[i]);
        const QList<quint32> indexes = table.font.isValid() ? table.font.glyphIndexesForString(printable) : QList<quint32>();
        table.complete = indexes.size() == qsizetype(table.glyphs.size())
                         && std::all_of(indexes.begin() + 1, indexes.end(), [](quint32 glyph) { return glyph != 0; });
        if (table.complete)
            std::copy(indexes.begin(), indexes.end(), table.glyphs.begin());
    }
}

void TerminalView::updateGrid()
{
    const int columns = std::max(TerminalScreen::minimumColumns, int(width() / m_cellWidth));
    const int rows = std::max(1, int(height() / m_cellHeight));
    if (columns == m_screen.columns() && rows == m_screen.rows())
        return;
    // A new width lays the lines out again: a selection would hold other text.
    if (columns != m_screen.columns())
        m_selection.reset();
    m_screen.resize(rows, columns);
    m_linesScrolledSeen = m_screen.linesScrolled();
    m_process.resize(columns, rows, width(), height());
    m_offset = std::clamp(m_offset, 0, m_screen.scrollbackSize());
    m_fullRepaint = true;
}

void TerminalView::rebuildColorTable()
{
    for (int i = 0; i < 16; ++i)
        m_table[std::size_t(i)] = m_colors.ansi[std::size_t(i)].rgb();
    // xterm's 6×6×6 cube and its 24 greys.
    static constexpr int levels[6] = {0, 95, 135, 175, 215, 255};
    for (int i = 16; i < 232; ++i) {
        const int n = i - 16;
        m_table[std::size_t(i)] = qRgb(levels[n / 36], levels[(n / 6) % 6], levels[n % 6]);
    }
    for (int i = 232; i < 256; ++i) {
        const int level = 8 + (i - 232) * 10;
        m_table[std::size_t(i)] = qRgb(level, level, level);
    }
}

QColor TerminalView::resolve(const TerminalColor &color, bool foreground) const
{
    switch (color.kind) {
    case TerminalColor::Kind::indexed:
        return QColor(m_table[color.index]);
    case TerminalColor::Kind::rgb:
        return QColor(color.red, color.green, color.blue);
    case TerminalColor::Kind::defaultColor:
        break;
    }
    return foreground ? m_colors.foreground : m_colors.background;
}

qint64 TerminalView::lineNumberOfScreenRow(int row) const
{
    return m_screen.firstLineNumber() + m_screen.scrollbackSize() + row;
}

int TerminalView::screenRowOfLine(qint64 line) const
{
    return int(line - m_screen.firstLineNumber() - m_screen.scrollbackSize());
}

QPoint TerminalView::cellAt(QPointF position) const
{
    const int viewRow = std::clamp(int(std::floor(position.y() / m_cellHeight)), 0, m_screen.rows() - 1);
    const int column = std::clamp(int(std::floor(position.x() / m_cellWidth)), 0, m_screen.columns() - 1);
    return {column, viewRow};
}

TerminalView::Place TerminalView::placeAt(QPointF position) const
{
    const QPoint cell = cellAt(position);
    return {lineNumberOfScreenRow(screenRowAt(cell.y())), cell.x()};
}

bool TerminalView::isSelected(qint64 line, int column) const
{
    if (!m_selection)
        return false;
    const Place place{line, column};
    return m_selection->start() <= place && place <= m_selection->end();
}

void TerminalView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    QColor background = m_colors.background;
    background.setAlphaF(float(m_opacity));
    if (m_screen.reverseVideo())
        background = m_colors.foreground;
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.fillRect(event->rect(), background);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

    const QRect area = event->rect();
    const int first = std::max(0, int(area.top() / m_cellHeight));
    const int last = std::min(m_screen.rows() - 1, int(area.bottom() / m_cellHeight));
    m_paintedBlink = false;
    for (int viewRow = first; viewRow <= last; ++viewRow) {
        const int row = screenRowAt(viewRow);
        m_screen.readLine(row, m_lineCells);
        paintLine(painter, viewRow, m_lineCells, lineNumberOfScreenRow(row));
    }
    // The blink timer runs while blinking text is on screen (a whole paint tells).
    if (m_paintedBlink && !m_textBlinkTimer.isActive()) {
        m_textBlinkTimer.start();
    } else if (!m_paintedBlink && area.contains(rect()) && m_textBlinkTimer.isActive()) {
        m_textBlinkTimer.stop();
        m_textBlinkOn = true;
    }
    paintCursor(painter);
    emit framePainted();
}

void TerminalView::paintLine(QPainter &painter, int viewRow, const std::vector<TerminalCell> &cells, qint64 line)
{
    const qreal top = viewRow * m_cellHeight;
    const int count = int(cells.size());
    const bool screenReversed = m_screen.reverseVideo();
    // Each cell's colours after reverse video and selection.
    const auto coloursOf = [&](const TerminalCell &cell, int column, QColor &foreground, QColor &background) {
        foreground = resolve(cell.foreground, true);
        background = resolve(cell.background, false);
        if (cell.reverse != screenReversed)
            std::swap(foreground, background);
        if (isSelected(line, column)) {
            background = m_colors.selection;
            if (cell.foreground.kind == TerminalColor::Kind::defaultColor)
                foreground = m_colors.foreground;
        }
    };
    const QColor plainBackground = screenReversed ? m_colors.foreground : m_colors.background;

    // Backgrounds, in runs of one colour.
    int column = 0;
    while (column < count) {
        QColor foreground, background;
        coloursOf(cells[std::size_t(column)], column, foreground, background);
        int end = column + 1;
        while (end < count) {
            QColor nextForeground, nextBackground;
            coloursOf(cells[std::size_t(end)], end, nextForeground, nextBackground);
            if (nextBackground != background)
                break;
            ++end;
        }
        if (background != plainBackground || m_opacity < 1.0)
            painter.fillRect(QRectF(column * m_cellWidth, top, (end - column) * m_cellWidth, m_cellHeight), background);
        column = end;
    }

    // Text, in runs of one look; wide and combining characters one by one at their cells.
    const qreal baseline = top + m_ascent;
    column = 0;
    QString run;
    while (column < count) {
        const TerminalCell &cell = cells[std::size_t(column)];
        if (cell.width == 0) {
            ++column;
            continue;
        }
        QColor foreground, background;
        coloursOf(cell, column, foreground, background);
        const QFont &font = cell.bold ? (cell.italic ? m_boldItalicFont : m_boldFont) : (cell.italic ? m_italicFont : m_font);
        int end = column + 1;
        run.clear();
        if (TerminalViewDetail::isSimple(cell)) {
            run.append(QChar(cell.characters[0] ? char16_t(cell.characters[0]) : u' '));
            while (end < count) {
                const TerminalCell &next = cells[std::size_t(end)];
                if (!TerminalViewDetail::isSimple(next) || next.bold != cell.bold || next.italic != cell.italic || next.underline != cell.underline
                    || next.strike != cell.strike || next.blink != cell.blink)
                    break;
                QColor nextForeground, nextBackground;
                coloursOf(next, end, nextForeground, nextBackground);
                if (nextForeground != foreground)
                    break;
                run.append(QChar(next.characters[0] ? char16_t(next.characters[0]) : u' '));
                ++end;
            }
        } else {
            run = cell.text();
            end = column + std::max<int>(1, cell.width);
        }
        const qreal x = column * m_cellWidth;
        const qreal width = (end - column) * m_cellWidth;
        painter.setPen(foreground);
        const AsciiGlyphs &ascii = asciiGlyphs(cell.bold, cell.italic);
        // Blinking text is drawn every other phase of its timer.
        m_paintedBlink = m_paintedBlink || cell.blink;
        bool drawn = cell.blink && !m_textBlinkOn;
        if (!drawn && ascii.complete
            && std::all_of(run.cbegin(), run.cend(), [](QChar c) { return c.unicode() >= 0x20 && c.unicode() < 0x7f; })) {
            m_runGlyphs.clear();
            m_runPositions.clear();
            for (qsizetype i = 0; i < run.size(); ++i) {
                if (run.at(i) == u' ')
                    continue;
                m_runGlyphs.append(ascii.glyphs[std::size_t(run.at(i).unicode() - 0x20)]);
                m_runPositions.append(QPointF(qreal(i) * m_cellWidth, 0));
            }
            if (!m_runGlyphs.isEmpty()) {
                QGlyphRun glyphs;
                glyphs.setRawFont(ascii.font);
                glyphs.setGlyphIndexes(m_runGlyphs);
                glyphs.setPositions(m_runPositions);
                painter.drawGlyphRun(QPointF(x, baseline), glyphs);
            }
            drawn = true;
        }
        if (!drawn && !run.trimmed().isEmpty()) {
            const ShapedText &text = shaped(run, font, (cell.bold ? 1 : 0) + (cell.italic ? 2 : 0));
            for (const QGlyphRun &glyphs : text.runs)
                painter.drawGlyphRun(QPointF(x, baseline - text.ascent), glyphs);
        }
        if (cell.underline != TerminalUnderline::none) {
            const qreal y = std::min(baseline + m_underlinePosition, top + m_cellHeight - 1) + 0.5;
            switch (cell.underline) {
            case TerminalUnderline::doubled:
                painter.drawLine(QPointF(x, y - 2), QPointF(x + width, y - 2));
                painter.drawLine(QPointF(x, y), QPointF(x + width, y));
                break;
            case TerminalUnderline::curly: {
                QPainterPath wave;
                wave.moveTo(x, y);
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

const TerminalView::ShapedText &TerminalView::shaped(const QString &text, const QFont &font, int face)
{
    const QString key = QChar(u'0' + face) + text;
    if (const auto found = m_shaped.constFind(key); found != m_shaped.cend())
        return *found;
    if (m_shaped.size() > 4096)
        m_shaped.clear();
    QTextLayout layout(text, font);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText shapedText;
    shapedText.runs = layout.glyphRuns();
    shapedText.ascent = line.isValid() ? line.ascent() : m_ascent;
    return *m_shaped.insert(key, shapedText);
}

QRectF TerminalView::cursorRect() const
{
    const int viewRow = m_screen.cursorRow() + m_offset;
    const int column = m_screen.cursorColumn();
    const TerminalCell cell = m_screen.cell(m_screen.cursorRow(), column);
    const int width = cell.width == 2 ? 2 : 1;
    return QRectF(column * m_cellWidth, viewRow * m_cellHeight, width * m_cellWidth, m_cellHeight);
}

void TerminalView::paintCursor(QPainter &painter)
{
    if (!m_screen.cursorVisible() || m_screen.cursorRow() + m_offset >= m_screen.rows())
        return;
    if (hasFocus() && m_screen.cursorBlinks() && !m_blinkOn)
        return;
    const QRectF box = cursorRect();
    painter.save();
    painter.setClipRect(box);
    switch (m_screen.cursorShape()) {
    case TerminalCursorShape::underline:
        painter.fillRect(QRectF(box.left(), box.bottom() - 2, box.width(), 2), m_colors.cursor);
        break;
    case TerminalCursorShape::bar:
        painter.fillRect(QRectF(box.left(), box.top(), 2, box.height()), m_colors.cursor);
        break;
    case TerminalCursorShape::block:
        if (!hasFocus()) {
            painter.setPen(m_colors.cursor);
            painter.drawRect(box.adjusted(0.5, 0.5, -0.5, -0.5));
            break;
        }
        painter.fillRect(box, m_colors.cursor);
        {
            const TerminalCell cell = m_screen.cell(m_screen.cursorRow(), m_screen.cursorColumn());
            if (cell.characters[0]) {
                const QFont &font =
                    cell.bold ? (cell.italic ? m_boldItalicFont : m_boldFont) : (cell.italic ? m_italicFont : m_font);
                painter.setFont(font);
                painter.setPen(m_colors.background);
                painter.drawText(QPointF(box.left(), box.top() + m_ascent), cell.text());
            }
        }
        break;
    }
    painter.restore();
}

void TerminalView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateGrid();
    m_fullRepaint = true;
    scheduleFrame();
}

bool TerminalView::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // Keys belong to the program in the terminal; Ctrl+Shift combinations stay the
        // window's commands.
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
        if ((key->modifiers() & both) != both) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) {
        if (QScreen *display = QWidget::screen(); display && display->refreshRate() > 1)
            m_frameInterval = std::clamp(int(std::lround(1000.0 / display->refreshRate())), 4, 50);
    }
    return QWidget::event(event);
}

void TerminalView::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
    if ((modifiers & both) == both && event->key() == Qt::Key_C) {
        copy();
        return;
    }
    if ((modifiers & both) == both && event->key() == Qt::Key_V) {
        pasteFromClipboard();
        return;
    }
    if (modifiers == Qt::ShiftModifier && !m_screen.alternateScreen()
        && (event->key() == Qt::Key_PageUp || event->key() == Qt::Key_PageDown)) {
        const int page = std::max(1, m_screen.rows() - 1);
        scrollToOffset(m_offset + (event->key() == Qt::Key_PageUp ? page : -page));
        return;
    }
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_Insert) {
        paste(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    if (m_screen.pressKey(event->key(), modifiers, event->text(), m_altSendsEscape)) {
        scrollToOffset(0);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TerminalView::inputMethodEvent(QInputMethodEvent *event)
{
    if (!event->commitString().isEmpty()) {
        scrollToOffset(0);
        sendText(event->commitString());
    }
    event->accept();
}

QVariant TerminalView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImCursorRectangle:
        return cursorRect().toAlignedRect();
    case Qt::ImFont:
        return m_font;
    default:
        return QWidget::inputMethodQuery(query);
    }
}

bool TerminalView::reportsMouse(Qt::KeyboardModifiers modifiers) const
{
    return m_screen.mouseMode() != TerminalMouseMode::none && !(modifiers & Qt::ShiftModifier);
}

void TerminalView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPointF position = event->position();
    if (reportsMouse(event->modifiers())) {
        const int button = TerminalViewDetail::reportedButton(event->button());
        if (button) {
            const QPoint cell = cellAt(position);
            m_screen.mouseMove(screenRowAt(cell.y()), cell.x(), TerminalViewDetail::reportedModifiers(event->modifiers()));
            m_screen.mouseButton(button, true, TerminalViewDetail::reportedModifiers(event->modifiers()));
            m_pressedButtons |= 1 << button;
        }
        return;
    }
    if (event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid()
        && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval()
        && (position - m_doubleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        // A third click selects the line, with the rows it runs on through.
        m_sinceDoubleClick.invalidate();
        const Place place = placeAt(position);
        int first = screenRowOfLine(place.line);
        int last = first;
        while (first > -m_screen.scrollbackSize() && m_screen.lineContinues(first - 1))
            --first;
        while (last < m_screen.rows() - 1 && m_screen.lineContinues(last))
            ++last;
        m_selection = Selection{{lineNumberOfScreenRow(first), 0}, {lineNumberOfScreenRow(last), m_screen.columns() - 1}};
        m_selecting = false;
        QClipboard *clipboard = QApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(selectedText(), QClipboard::Selection);
        m_fullRepaint = true;
        scheduleFrame();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        const Place place = placeAt(position);
        m_selection = Selection{place, place};
        m_selecting = true;
        m_fullRepaint = true;
        scheduleFrame();
    } else if (event->button() == Qt::MiddleButton) {
        QClipboard *clipboard = QApplication::clipboard();
        paste(clipboard->text(clipboard->supportsSelection() ? QClipboard::Selection : QClipboard::Clipboard));
    }
}

void TerminalView::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF position = event->position();
    if (m_pressedButtons) {
        const QPoint cell = cellAt(position);
        m_screen.mouseMove(screenRowAt(cell.y()), cell.x(), TerminalViewDetail::reportedModifiers(event->modifiers()));
        return;
    }
    if (m_selecting && m_selection) {
        // Dragging past the top or bottom edge scrolls through the scrollback.
        if (position.y() < 0)
            scrollToOffset(m_offset + 1);
        else if (position.y() > height())
            scrollToOffset(m_offset - 1);
        const Place place = placeAt(position);
        if (place != m_selection->extent) {
            m_selection->extent = place;
            m_fullRepaint = true;
            scheduleFrame();
        }
    }
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    const int button = TerminalViewDetail::reportedButton(event->button());
    if (button && (m_pressedButtons & (1 << button))) {
        m_pressedButtons &= ~(1 << button);
        m_screen.mouseButton(button, false, TerminalViewDetail::reportedModifiers(event->modifiers()));
        return;
    }
    if (event->button() == Qt::LeftButton && m_selecting) {
        m_selecting = false;
        if (m_selection && m_selection->anchor == m_selection->extent) {
            clearSelection();
            return;
        }
        QClipboard *clipboard = QApplication::clipboard();
        if (clipboard->supportsSelection())
            clipboard->setText(selectedText(), QClipboard::Selection);
    }
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (reportsMouse(event->modifiers()) || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    const Place place = placeAt(event->position());
    const int row = screenRowOfLine(place.line);
    m_screen.readLine(row, m_lineCells);
    int start = place.column;
    int end = place.column;
    if (TerminalViewDetail::isWordCharacter(m_lineCells[std::size_t(place.column)].characters[0])) {
        while (start > 0 && TerminalViewDetail::isWordCharacter(m_lineCells[std::size_t(start - 1)].characters[0]))
            --start;
        while (end + 1 < int(m_lineCells.size()) && TerminalViewDetail::isWordCharacter(m_lineCells[std::size_t(end + 1)].characters[0]))
            ++end;
    }
    m_selection = Selection{{place.line, start}, {place.line, end}};
    m_selecting = false;
    m_sinceDoubleClick.start();
    m_doubleClickAt = event->position();
    QClipboard *clipboard = QApplication::clipboard();
    if (clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::wheelEvent(QWheelEvent *event)
{
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    if (reportsMouse(event->modifiers())) {
        const QPointF position = event->position();
        const QPoint cell = cellAt(position);
        m_screen.mouseMove(screenRowAt(cell.y()), cell.x(), TerminalViewDetail::reportedModifiers(event->modifiers()));
        // A notch is a press alone: the wheel has no release, and a program reading one as a
        // second event drops the next notch.
        for (int i = 0; i < std::abs(steps); ++i)
            m_screen.mouseButton(steps > 0 ? 4 : 5, true, TerminalViewDetail::reportedModifiers(event->modifiers()));
        return;
    }
    if (m_screen.alternateScreen()) {
        // A full-screen program without mouse reporting scrolls with the arrow keys.
        for (int i = 0; i < std::abs(steps) * TerminalViewDetail::wheelLines; ++i)
            m_screen.pressKey(steps > 0 ? Qt::Key_Up : Qt::Key_Down, Qt::NoModifier, QString(), m_altSendsEscape);
        return;
    }
    scrollToOffset(m_offset + steps * TerminalViewDetail::wheelLines);
}

void TerminalView::focusInEvent(QFocusEvent *event)
{
    QWidget::focusInEvent(event);
    m_screen.setFocused(true);
    m_blinkOn = true;
    m_blinkTimer.start();
    update(cursorRect().toAlignedRect());
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_screen.setFocused(false);
    m_blinkTimer.stop();
    m_blinkOn = true;
    update(cursorRect().toAlignedRect());
}

bool TerminalView::focusNextPrevChild(bool)
{
    return false; // Tab belongs to the terminal
}

QString TerminalView::selectedText() const
{
    if (!m_selection)
        return {};
    const Place start = m_selection->start();
    const Place end = m_selection->end();
    // Rows the program's text ran on through are one line, as it wrote it.
    QString text;
    for (qint64 line = std::max(start.line, m_screen.firstLineNumber()); line <= end.line; ++line) {
        const int row = screenRowOfLine(line);
        if (row >= m_screen.rows())
            break;
        const int from = line == start.line ? start.column : 0;
        const int to = line == end.line ? end.column : m_screen.columns() - 1;
        const bool continues = line != end.line && m_screen.lineContinues(row);
        text.append(m_screen.lineText(row, from, to, continues));
        if (line != end.line && !continues)
            text.append(u'\n');
    }
    return text;
}

void TerminalView::selectAll()
{
    const qint64 first = m_screen.firstLineNumber();
    m_selection = Selection{{first, 0}, {lineNumberOfScreenRow(m_screen.rows() - 1), m_screen.columns() - 1}};
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::clearSelection()
{
    if (!m_selection)
        return;
    m_selection.reset();
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::copy()
{
    if (m_selection)
        QApplication::clipboard()->setText(selectedText());
}

void TerminalView::pasteFromClipboard()
{
    paste(QApplication::clipboard()->text());
}

#include "moc_TerminalView.cpp"
