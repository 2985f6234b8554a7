/*
 * A widget that joins a terminal screen model, a child process and a painter. Process output goes
 * through received() into the screen, and changes are then gathered into timed frames that repaint
 * the damaged rows or the whole view. Keys, mouse and committed input text go to the screen model,
 * whose output callback passes bytes on to the process. The handlers share the scroll offset (0 is
 * the live screen, larger values look further back), the selection and a flag that forces a whole
 * repaint. Scrollback left over from a width change is laid out in slices, and work that picks
 * lines for a selection finishes that layout first.
 */
#include "Platform/Terminal/Views/TerminalView.h"

#include "Platform/Terminal/TerminalMouse.h"

#include <QApplication>
#include <QClipboard>
#include <QFontDatabase>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScreen>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace TerminalViewDetail {
namespace {

// Lines scrolled, or arrow keys pressed in a full-screen program, for each wheel notch: two
// notches move six lines.
constexpr int wheelLines = 3;
// The time given each turn to laying out older scrollback lines at a new width.
constexpr int layoutSliceMilliseconds = 3;

}
}

// Starts with a grid of 24 rows by 80 columns, which updateGrid() replaces once the widget has a
// size. The callbacks and connections set here carry everything the screen and the process report
// back to the view.
TerminalView::TerminalView(QWidget *parent)
    : QWidget(parent)
    , m_screen(24, 80)
{
    setFocusPolicy(Qt::StrongFocus);
    // Without this attribute Qt delivers no input method events to the widget, so composed text
    // would not arrive.
    setAttribute(Qt::WA_InputMethodEnabled);
    // Matches the painter's starting opacity of 1.0; setBackgroundOpacity() keeps the two in step
    // afterwards.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::IBeamCursor);
    // With tracking off, move events arrive only while a button is held, so mouseMoveEvent() deals
    // with drags alone.
    setMouseTracking(false);

    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::TypeWriter);
    m_painter.setFont(font);

    m_screen.onOutput = [this](const char *bytes, std::size_t size) { send(QByteArrayView(bytes, qsizetype(size))); };
    m_screen.onTitle = [this](const QString &title) { emit titleChanged(title); };
    m_screen.onBell = [this] { emit bell(); };
    m_screen.setOlderLines(TerminalScreen::OlderLines::later);
    // A program asking for the colours (vim choosing its dark or light scheme) gets the theme's.
    m_screen.onColorQuery = [this](int slot) -> std::optional<TerminalColor> {
        // Slots other than the two defaults are taken as palette indexes, which indexedColor()
        // masks to 0 to 255.
        const QColor color = slot == TerminalScreen::foregroundSlot   ? m_painter.colors().foreground
                             : slot == TerminalScreen::backgroundSlot ? m_painter.colors().background
                                                                      : m_painter.indexedColor(slot);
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
    // Each tick flips the phase of blinking text and repaints the whole view, since where that
    // text lies is not recorded. paintEvent() starts and stops this timer.
    m_textBlinkTimer.setInterval(600);
    connect(&m_textBlinkTimer, &QTimer::timeout, this, [this] {
        m_textBlinkOn = !m_textBlinkOn;
        m_fullRepaint = true;
        scheduleFrame();
    });
    // What of the scrollback a new width does not lay out at once, a slice a turn between the
    // view's other work.
    m_layoutTimer.setSingleShot(true);
    // A zero interval fires once the pending events are handled, so input and painting get their
    // turn between slices. The timer is single shot and is started again only while
    // continueLayout() returns false.
    m_layoutTimer.setInterval(0);
    connect(&m_layoutTimer, &QTimer::timeout, this, [this] {
        if (!m_screen.continueLayout(QDeadlineTimer(TerminalViewDetail::layoutSliceMilliseconds)))
            m_layoutTimer.start();
        scrollbackLaidOut();
    });
    // The cursor blinks on its own timer, which repaints just the cursor's rectangle and runs only
    // while the view has focus.
    m_blinkTimer.setInterval(530);
    connect(&m_blinkTimer, &QTimer::timeout, this, [this] {
        m_blinkOn = !m_blinkOn;
        update(cursorRect().toAlignedRect());
    });
}

TerminalView::~TerminalView() = default;

// The grid in the spec is overwritten with the screen's, so a caller's own columns and rows have
// no effect. The resize after the start also hands over the size in pixels.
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
    // Returns to the live screen first, so that the user sees where the pasted text lands.
    scrollToOffset(0);
    m_screen.paste(text);
}

void TerminalView::clearScrollback()
{
    // The first line number has to be read after the clearing, as it tells which selected lines
    // are gone.
    m_screen.clearScrollback();
    if (m_selection.dropLinesBefore(m_screen.firstLineNumber()))
        selectionChanged();
    m_offset = 0;
    m_fullRepaint = true;
    scheduleFrame();
}

// Takes the same path as output from the process, so bytes from elsewhere get the same scrolling,
// selection and repaint handling.
void TerminalView::feed(QByteArrayView bytes)
{
    received(bytes.toByteArray());
}

// Does nothing here. received() calls it once the screen holds the new bytes and before the frame
// is scheduled.
void TerminalView::dataReceived(const QByteArray &)
{
}

// Does nothing here. It is called with the exit code before processExited is emitted.
void TerminalView::processEnded(std::optional<int>)
{
}

void TerminalView::received(const QByteArray &bytes)
{
    m_screen.write(bytes);
    // The main screen back after a full-screen program, at a width it was not at.
    if (m_screen.layoutPending() && !m_layoutTimer.isActive())
        m_layoutTimer.start();
    // A selection made on the main screen means nothing over a full-screen program's.
    if (m_screen.alternateScreen() != m_alternateSeen) {
        m_alternateSeen = m_screen.alternateScreen();
        if (m_alternateSeen)
            clearSelection();
    }
    // A view scrolled back keeps showing the same lines while new ones arrive.
    const qint64 scrolled = m_screen.linesScrolled() - m_linesScrolledSeen;
    // Only the difference since the last call counts. updateGrid() also resets this mark, or a
    // resize could pass for new output and shift the view.
    m_linesScrolledSeen = m_screen.linesScrolled();
    if (m_offset > 0 && scrolled != 0) {
        // At offset 10, three new lines give 13, which keeps the same text in view. The clamp
        // stops the offset at the oldest line the scrollback holds.
        m_offset = int(std::clamp<qint64>(m_offset + scrolled, 0, m_screen.scrollbackSize()));
        m_fullRepaint = true;
    }
    if (scrolled != 0 && !m_selection.isEmpty())
        m_fullRepaint = true;
    // Lines that left the scrollback take their part of the selection.
    m_selection.dropLinesBefore(m_screen.firstLineNumber());
    dataReceived(bytes);
    scheduleFrame();
}

void TerminalView::scheduleFrame()
{
    // A frame already pending will show this change too, so a burst of output shares one repaint.
    if (m_frameTimer.isActive())
        return;
    // The first change after a quiet spell is drawn at once (an echo), later ones once a frame.
    const qint64 since = m_sinceFrame.isValid() ? m_sinceFrame.elapsed() : m_frameInterval;
    // With an interval of 17 ms and 5 ms gone since the last frame, the wait is 12 ms; after 400
    // ms it is 0. With no frame drawn yet, the time since counts as a full interval, so the wait
    // is also 0.
    m_frameTimer.start(int(std::max<qint64>(0, m_frameInterval - since)));
}

void TerminalView::frame()
{
    m_sinceFrame.restart();
    // The damage is taken before the whole-repaint check, so a whole repaint uses it up as well
    // and the next frame does not draw it again.
    const TerminalScreen::Damage damage = m_screen.takeDamage();
    // Damage is counted in rows of the live screen, which are not the rows shown when the view is
    // scrolled back, so any offset repaints everything.
    if (m_fullRepaint || m_offset != 0) {
        m_fullRepaint = false;
        update();
        return;
    }
    if (!damage.any())
        return;
    const qreal cellHeight = m_painter.cellHeight();
    // Both ends are included: rows 2 to 4 at a cell height of 16 start at 32 and are 48 high.
    // Rounding outwards to whole pixels keeps the edges of cells with a fractional height.
    update(QRectF(0, damage.first * cellHeight, width(), (damage.last - damage.first + 1) * cellHeight).toAlignedRect());
}

void TerminalView::scrollToOffset(int lines)
{
    // The offset is held at 0 on the alternate screen, whatever is asked for.
    const int offset = std::clamp(lines, 0, m_screen.alternateScreen() ? 0 : m_screen.scrollbackSize());
    if (offset == m_offset)
        return;
    m_offset = offset;
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::setTerminalFont(const QFont &font)
{
    m_painter.setFont(font);
    // A new cell size changes how many cells fit the same widget. If the grid comes out the same,
    // updateGrid() returns early, so the repaint is asked for here too.
    updateGrid();
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::setColors(const TerminalColors &colors)
{
    m_painter.setColors(colors);
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::setBackgroundOpacity(double opacity)
{
    m_painter.setOpacity(std::clamp(opacity, 0.0, 1.0));
    // Below full opacity the widget no longer covers its area with solid pixels, so it must stop
    // promising Qt an opaque paint.
    setAttribute(Qt::WA_OpaquePaintEvent, m_painter.opacity() >= 1.0);
    m_fullRepaint = true;
    scheduleFrame();
}

QSize TerminalView::sizeHint() const
{
    // At a cell of 8 by 16 this gives 640 by 384.
    return QSizeF(80 * m_painter.cellWidth(), 24 * m_painter.cellHeight()).toSize();
}

// Fits the grid to the widget, counting whole cells only: a width of 805 with cells of 10 gives 80
// columns. The process is told only when the grid changes, not for each pixel of a resize.
void TerminalView::updateGrid()
{
    const int columns = std::max(TerminalScreen::minimumColumns, int(width() / m_painter.cellWidth()));
    const int rows = std::max(1, int(height() / m_painter.cellHeight()));
    if (columns == m_screen.columns() && rows == m_screen.rows())
        return;
    // Only a change of width lays lines out anew, so a change of rows alone leaves the selection
    // as it is.
    if (columns != m_screen.columns())
        m_selection.columnsChanged();
    m_screen.resize(rows, columns);
    if (m_screen.layoutPending())
        m_layoutTimer.start();
    m_linesScrolledSeen = m_screen.linesScrolled();
    m_process.resize(columns, rows, width(), height());
    m_offset = std::clamp(m_offset, 0, m_screen.scrollbackSize());
    m_fullRepaint = true;
}

void TerminalView::scrollbackLaidOut()
{
    // A view scrolled back shows other lines now.
    m_offset = std::clamp(m_offset, 0, m_screen.scrollbackSize());
    if (m_offset > 0) {
        m_fullRepaint = true;
        scheduleFrame();
    }
}

// Completes in one go what the timer would do in slices. It blocks until the layout is done, then
// corrects the offset. Call it before turning a position into a line for a selection, since lines
// still being laid out can move.
void TerminalView::finishLayout()
{
    if (!m_screen.layoutPending())
        return;
    m_layoutTimer.stop();
    m_screen.continueLayout(QDeadlineTimer::Forever);
    scrollbackLaidOut();
}

QPoint TerminalView::cellAt(QPointF position) const
{
    return terminalCellAt(position, cellSize(), m_screen.rows(), m_screen.columns());
}

// Goes from widget position to view cell, then screen row, then line number. Selections hold line
// numbers, not rows, so they stay on their text when the view scrolls.
TerminalView::Place TerminalView::placeAt(QPointF position) const
{
    const QPoint cell = cellAt(position);
    return {TerminalSelection::lineOfRow(m_screen, screenRowAt(cell.y())), cell.x()};
}

void TerminalView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = event->rect();
    const TerminalPainter::Frame shown = paintFrame();
    const bool paintedBlink = m_painter.paintRows(painter, area, shown);
    // The blink timer runs while blinking text is on screen (a whole paint tells).
    if (paintedBlink && !m_textBlinkTimer.isActive()) {
        m_textBlinkTimer.start();
    } else if (!paintedBlink && area.contains(rect()) && m_textBlinkTimer.isActive()) {
        // Only a paint of the whole widget can show that no blinking text is left, as a partial
        // one may have missed some. The phase goes back to visible so that text is not left hidden
        // with the timer stopped.
        m_textBlinkTimer.stop();
        m_textBlinkOn = true;
    }
    m_painter.paintCursor(painter, shown, hasFocus(), m_blinkOn);
    emit framePainted();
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
        // window's commands, and so does Ctrl+, (the settings), which types no control character.
        auto *key = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers both = Qt::ControlModifier | Qt::ShiftModifier;
        const bool settings = key->key() == Qt::Key_Comma && key->modifiers() == Qt::ControlModifier;
        // Accepting the override makes Qt deliver the key as an ordinary press instead of running
        // a shortcut. Ctrl+C is therefore sent on to keyPressEvent(), while Ctrl+Shift+C is left
        // to the window's shortcuts first.
        if ((key->modifiers() & both) != both && !settings) {
            event->accept();
            return true;
        }
    }
    if (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show) {
        // At 60 Hz the interval rounds to 17 ms, at 144 Hz to 7 ms. The clamp keeps it between 4
        // and 50 ms, and a rate of 1 or less leaves the earlier interval in place.
        if (QScreen *display = QWidget::screen(); display && display->refreshRate() > 1)
            m_frameInterval = std::clamp(int(std::lround(1000.0 / display->refreshRate())), 4, 50);
    }
    return QWidget::event(event);
}

// The view's own combinations are tested before pressKey(), so the program does not see them. A
// key that nothing here takes goes to the base class.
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
        // A page is one row short of the screen, so one line stays in view for context: 24 rows
        // scroll by 23. The lower bound of 1 keeps paging working on a single row.
        const int page = std::max(1, m_screen.rows() - 1);
        scrollToOffset(m_offset + (event->key() == Qt::Key_PageUp ? page : -page));
        return;
    }
    if (modifiers == Qt::ShiftModifier && event->key() == Qt::Key_Insert) {
        paste(QApplication::clipboard()->text(QClipboard::Selection));
        return;
    }
    if (m_screen.pressKey(event->key(), modifiers, event->text(), m_altSendsEscape)) {
        // Typing brings the live screen back, but only when pressKey() took the key.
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
        // Lets the input method place its candidate window beside the cursor.
        return cursorRect().toAlignedRect();
    case Qt::ImFont:
        return m_painter.font();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

bool TerminalView::reportsMouse(Qt::KeyboardModifiers modifiers) const
{
    return terminalReportsMouse(m_screen.mouseMode(), modifiers);
}

void TerminalView::mousePressEvent(QMouseEvent *event)
{
    setFocus(Qt::MouseFocusReason);
    const QPointF position = event->position();
    if (reportsMouse(event->modifiers())) {
        const int button = terminalMouseButton(event->button());
        if (button) {
            const QPoint cell = cellAt(position);
            // The button call carries no position, so the pointer has to be moved to the cell
            // first.
            m_screen.mouseMove(screenRowAt(cell.y()), cell.x(), terminalMouseModifiers(event->modifiers()));
            m_screen.mouseButton(button, true, terminalMouseModifiers(event->modifiers()));
            // Remembers the press as a bit, so button 3 sets 8. Moves and the release then follow
            // this mask, not the current modifiers, and the program gets the release even if
            // reporting has since been switched off.
            m_pressedButtons |= 1 << button;
        }
        return;
    }
    // Qt reports a third click as a plain press, so it is recognised by its closeness in time and
    // place to the last double click.
    if (event->button() == Qt::LeftButton && m_sinceDoubleClick.isValid()
        && m_sinceDoubleClick.elapsed() < QApplication::doubleClickInterval()
        && (position - m_doubleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        // A third click selects the line, with the rows it runs on through.
        m_sinceDoubleClick.invalidate();
        finishLayout();
        m_selection.selectLine(m_screen, placeAt(position));
        offerSelection();
        selectionChanged();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        // A selection is of lines laid out at the width, which keep their places.
        finishLayout();
        // A plain press also starts a selection; if finish() returns false on release, it is
        // cleared.
        m_selection.begin(placeAt(position));
        selectionChanged();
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
        m_screen.mouseMove(screenRowAt(cell.y()), cell.x(), terminalMouseModifiers(event->modifiers()));
        return;
    }
    if (m_selection.isDragging() && !m_selection.isEmpty()) {
        // Dragging past the top or bottom edge scrolls through the scrollback.
        if (position.y() < 0)
            scrollToOffset(m_offset + 1);
        else if (position.y() > height())
            scrollToOffset(m_offset - 1);
        if (m_selection.extendTo(placeAt(position)))
            selectionChanged();
    }
}

void TerminalView::mouseReleaseEvent(QMouseEvent *event)
{
    const int button = terminalMouseButton(event->button());
    if (button && (m_pressedButtons & (1 << button))) {
        m_pressedButtons &= ~(1 << button);
        m_screen.mouseButton(button, false, terminalMouseModifiers(event->modifiers()));
        return;
    }
    if (event->button() == Qt::LeftButton && m_selection.isDragging()) {
        if (!m_selection.finish()) {
            clearSelection();
            return;
        }
        offerSelection();
    }
}

void TerminalView::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Qt sends a double click in place of the second press, so it is passed on as a press;
    // otherwise the program would miss it.
    if (reportsMouse(event->modifiers()) || event->button() != Qt::LeftButton) {
        mousePressEvent(event);
        return;
    }
    finishLayout();
    m_selection.selectWord(m_screen, placeAt(event->position()));
    m_sinceDoubleClick.start();
    m_doubleClickAt = event->position();
    offerSelection();
    selectionChanged();
}

// Three cases in order: a program that reports the mouse gets button presses, another full-screen
// program gets arrow keys, and otherwise the view scrolls its scrollback.
void TerminalView::wheelEvent(QWheelEvent *event)
{
    // Qt gives 120 for a usual wheel notch, so 240 makes two steps; positive values turn away from
    // the user and go back in the scrollback.
    const int steps = event->angleDelta().y() / 120;
    if (steps == 0)
        return;
    if (reportsMouse(event->modifiers())) {
        const QPointF position = event->position();
        const QPoint cell = cellAt(position);
        m_screen.mouseMove(screenRowAt(cell.y()), cell.x(), terminalMouseModifiers(event->modifiers()));
        // A notch is a press alone: the wheel has no release, and a program reading one as a
        // second event drops the next notch.
        for (int i = 0; i < std::abs(steps); ++i)
            m_screen.mouseButton(steps > 0 ? 4 : 5, true, terminalMouseModifiers(event->modifiers()));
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
    // The cursor starts in its visible phase, so it shows at once on gaining focus.
    m_blinkOn = true;
    m_blinkTimer.start();
    update(cursorRect().toAlignedRect());
}

void TerminalView::focusOutEvent(QFocusEvent *event)
{
    QWidget::focusOutEvent(event);
    m_screen.setFocused(false);
    m_blinkTimer.stop();
    // With the timer stopped the phase would freeze, so it is set to visible and the unfocused
    // cursor stays on screen.
    m_blinkOn = true;
    update(cursorRect().toAlignedRect());
}

bool TerminalView::focusNextPrevChild(bool)
{
    return false; // Tab belongs to the terminal
}

QString TerminalView::selectedText() const
{
    return m_selection.text(m_screen);
}

void TerminalView::selectAll()
{
    // Older lines must be laid out first, so that the selection covers them at the present width.
    finishLayout();
    m_selection.selectAll(m_screen);
    selectionChanged();
}

void TerminalView::clearSelection()
{
    if (m_selection.clear())
        selectionChanged();
}

void TerminalView::selectionChanged()
{
    // A selection can change rows the screen has not marked as damaged, so the whole view is
    // repainted.
    m_fullRepaint = true;
    scheduleFrame();
}

void TerminalView::offerSelection()
{
    QClipboard *clipboard = QApplication::clipboard();
    // Only platforms with a separate mouse selection, such as X11, get this; elsewhere selecting
    // leaves the clipboard alone until copy().
    if (clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void TerminalView::copy()
{
    // Copying nothing leaves the clipboard as it was.
    if (const QString text = selectedText(); !text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void TerminalView::pasteFromClipboard()
{
    paste(QApplication::clipboard()->text());
}

#include "moc_TerminalView.cpp"
