/*
 * Adds to the base terminal view a set of replaceable hooks, a start-up command, link following
 * and drops turned into typed text. Bytes for the child pass through send, and its output arrives
 * in dataReceived, which also re-times a waiting command through schedulePending and runPending.
 * Drops end in insert and then paste, which filters the text before the base class sends it. The
 * shell kind is taken in startProcess and decides how dropped paths are quoted, so until then the
 * posix default applies.
 */
#include "Terminal/Views/ConsoleTerminalView.h"

#include "L10n.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/Text.h"
#include "Terminal/TerminalDrops.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QDragEnterEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace ConsoleTerminalViewDetail {
namespace {

// The data a drop can be turned into text from.
bool offersUsableData(const QMimeData *data)
{
    return data
        && (data->hasUrls() || data->hasText() || data->hasFormat(QStringLiteral("image/png"))
            || data->hasFormat(QStringLiteral("image/tiff")));
}

// The drop's own copy: the drag's data belongs to the drag and may go before the drop is
// resolved.
std::shared_ptr<const QMimeData> snapshotOf(const QMimeData *source)
{
    // The result is never null, so dropEvent can dereference it; a null source gives an empty
    // copy. Formats that deliver no bytes are left out.
    auto copy = std::make_shared<QMimeData>();
    if (!source)
        return copy;
    for (const QString &format : source->formats()) {
        const QByteArray bytes = source->data(format);
        if (!bytes.isEmpty())
            copy->setData(format, bytes);
    }
    return copy;
}

// The second half of a wide character has width 0 and does not count as blank, so a run of text in
// linkAt is not cut in the middle of such a character.
bool isBlank(const TerminalCell &cell)
{
    return cell.width != 0 && (cell.characters[0] == 0 || cell.characters[0] == U' ');
}

}
}


ConsoleTerminalView::ConsoleTerminalView(QWidget *parent, Async::Clock &clock)
    : TerminalView(parent)
    , onInput([](QByteArrayView) {})
    , onOutput([](const QByteArray &) {})
    , onExit([](std::optional<int>) {})
    , onOpenLink([](const QString &link) {
        const QUrl url(link, QUrl::StrictMode);
        const QString scheme = url.scheme().toLower();
        if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
            QDesktopServices::openUrl(url);
    })
    , resolveDrop([](std::shared_ptr<const QMimeData>) -> QCoro::Task<std::optional<QString>> { co_return std::nullopt; })
    , onDragHover([](bool) {})
    , onDrop([] {})
    , m_clock(clock)
    , m_pendingSince(clock.now())
{
    setAcceptDrops(true);
}

ConsoleTerminalView::~ConsoleTerminalView() = default;

void ConsoleTerminalView::startProcess(TerminalProcessSpec spec)
{
    // The program name is read before the spec is moved from on the next line.
    m_shell = ShellEscape::shellFor(spec.program);
    TerminalView::startProcess(std::move(spec));
}

void ConsoleTerminalView::send(QByteArrayView bytes)
{
    if (onInput)
        onInput(bytes);
    TerminalView::send(bytes);
}

QString ConsoleTerminalView::pasteable(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    // Working on whole code points keeps characters outside the basic plane in one piece. ESC
    // (0x1B) and the C1 CSI (0x9B) are dropped, so pasted text cannot carry the sequence that ends
    // a bracketed paste. CR is dropped too: "a", CR, LF, "b" becomes "a", LF, "b".
    for (const char32_t c : text.toUcs4()) {
        const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
        if (!control || c == 0x09 || c == 0x0A)
            kept.append(QString::fromUcs4(&c, 1));
    }
    return kept;
}

QString ConsoleTerminalView::oneLine(const QString &text)
{
    QString out;
    out.reserve(text.size());
    const QList<uint> scalars = text.toUcs4();
    for (qsizetype i = 0; i < scalars.size(); ++i) {
        const char32_t c = scalars[i];
        if (!Text::isLineBreak(c)) {
            out.append(QString::fromUcs4(&c, 1));
            continue;
        }
        // CR LF is one break.
        if (c == 0x0D && i + 1 < scalars.size() && scalars[i + 1] == 0x0A)
            ++i;
        out.append(u' ');
    }
    return out;
}

void ConsoleTerminalView::paste(const QString &text)
{
    const QString kept = pasteable(text);
    if (kept.isEmpty())
        return;
    // Returns the view to the live screen, so the user sees where the text lands. Text that
    // filters down to nothing leaves the scroll position alone.
    scrollToOffset(0);
    pasteBytes(kept.toUtf8());
}

void ConsoleTerminalView::clear()
{
    clearScrollback();
    send("\x0c");
}

void ConsoleTerminalView::activateLink(const QString &link)
{
    if (onOpenLink)
        onOpenLink(link);
}

QString ConsoleTerminalView::linkAt(QPointF position) const
{
    const QSizeF cell = cellSize();
    // floor keeps a point just above or left of the view out: -0.5 gives -1 and is rejected, where
    // a plain cast would give 0. With cells of 8 by 16, the point (20, 35) is column 2, row 2.
    const int viewRow = int(std::floor(position.y() / cell.height()));
    int column = int(std::floor(position.x() / cell.width()));
    if (viewRow < 0 || viewRow >= rows() || column < 0 || column >= columns())
        return {};
    std::vector<TerminalCell> cells;
    // Scrolled back by 3, view row 0 reads line -3, which lies in the scrollback.
    screen().readLine(viewRow - scrollOffset(), cells);
    if (column >= int(cells.size()))
        return {};
    // The right half of a wide character belongs to the cell before it.
    while (column > 0 && cells[std::size_t(column)].width == 0)
        --column;
    if (ConsoleTerminalViewDetail::isBlank(cells[std::size_t(column)]))
        return {};
    // The run grows both ways from the clicked cell until a blank or the end of the line.
    int first = column;
    int last = column;
    while (first > 0 && !ConsoleTerminalViewDetail::isBlank(cells[std::size_t(first - 1)]))
        --first;
    while (last + 1 < int(cells.size()) && !ConsoleTerminalViewDetail::isBlank(cells[std::size_t(last + 1)]))
        ++last;
    QString text;
    for (int i = first; i <= last; ++i) {
        if (cells[std::size_t(i)].width != 0)
            text += cells[std::size_t(i)].text();
    }
    const QString opening = QStringLiteral("\"'(<[{");
    const QString closing = QStringLiteral("\"')>]},.;!?");
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && opening.contains(text.at(start)))
        ++start;
    while (end > start && closing.contains(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

void ConsoleTerminalView::mousePressEvent(QMouseEvent *event)
{
    // Ctrl+click follows a link, unless the program takes the mouse.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::ControlModifier
        && screen().mouseMode() == TerminalMouseMode::none) {
        if (const QString link = linkAt(event->position()); !link.isEmpty()) {
            activateLink(link);
            event->accept();
            return;
        }
    }
    TerminalView::mousePressEvent(event);
}

// A second call before the first command was typed replaces it and restarts the allowance. If the
// shell prints nothing at all, the command goes out after the full 5000 ms.
void ConsoleTerminalView::runWhenSettled(const QString &command)
{
    m_pendingCommand = command;
    m_pendingSince = m_clock.now();
    schedulePending(startUpAllowance);
}

void ConsoleTerminalView::schedulePending(std::chrono::milliseconds delay)
{
    // The registration is ours: the run dies with the view.
    m_pendingRun = m_clock.schedule(delay, [this] { runPending(); });
}

void ConsoleTerminalView::runPending()
{
    m_pendingRun.release();
    if (!m_pendingCommand)
        return;
    // The command is taken out before it is sent, so output caused by sending it finds nothing
    // pending in dataReceived and schedules no second run.
    const QString command = *std::exchange(m_pendingCommand, std::nullopt);
    // Ctrl-U first: whatever the user typed before the shell settled is dropped, not run with it.
    send((u'\x15' + command + u'\r').toUtf8());
}

void ConsoleTerminalView::dataReceived(const QByteArray &bytes)
{
    if (onOutput)
        onOutput(bytes);
    if (!m_pendingCommand)
        return;
    // Output that keeps coming must not hold the command back past the start-up allowance.
    const qint64 left = startUpAllowance.count() - m_pendingSince.msecsTo(m_clock.now());
    // Each piece of output moves the run to 250 ms later, or less near the deadline. Output 1000
    // ms after the request leaves 4000, cut to 250; at 4900 ms it leaves 100; at 6000 ms the
    // negative rest becomes 0.
    schedulePending(std::chrono::milliseconds(std::clamp<qint64>(left, 0, quietSpell.count())));
}

void ConsoleTerminalView::processEnded(std::optional<int> exitCode)
{
    if (onExit)
        onExit(exitCode);
}

void ConsoleTerminalView::contextMenuEvent(QContextMenuEvent *event)
{
    // A program that takes the mouse gets the right button too, unless Shift is held.
    if (event->reason() == QContextMenuEvent::Mouse && screen().mouseMode() != TerminalMouseMode::none
        && !(event->modifiers() & Qt::ShiftModifier))
        return;
    QMenu *menu = createContextMenu(this);
    // popup returns at once, so the menu has to delete itself when it closes; otherwise menus
    // would pile up as children of the view until it goes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

QMenu *ConsoleTerminalView::createContextMenu(QWidget *parent)
{
    const Locale locale = L10n::locale();
    auto *menu = new QMenu(parent);
    menu->addAction(L10n::t("Copy", locale), this, &TerminalView::copy);
    menu->addAction(L10n::t("Paste", locale), this, &TerminalView::pasteFromClipboard);
    menu->addAction(L10n::t("Select All", locale), this, &TerminalView::selectAll);
    menu->addSeparator();
    menu->addAction(L10n::t("Clear", locale), this, &ConsoleTerminalView::clear);
    return menu;
}

void ConsoleTerminalView::hover(bool hovering)
{
    if (onDragHover)
        onDragHover(hovering);
}

void ConsoleTerminalView::dragEnterEvent(QDragEnterEvent *event)
{
    if (!ConsoleTerminalViewDetail::offersUsableData(event->mimeData())) {
        event->ignore();
        return;
    }
    hover(true);
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ConsoleTerminalView::dragMoveEvent(QDragMoveEvent *event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void ConsoleTerminalView::dragLeaveEvent(QDragLeaveEvent *)
{
    hover(false);
}

void ConsoleTerminalView::dropEvent(QDropEvent *event)
{
    // Qt sends no leave event after a drop, so the hover state has to be ended here.
    hover(false);
    if (onDrop)
        onDrop();
    // Taken while the event is still being handled, because the task below can outlast it.
    std::shared_ptr<const QMimeData> snapshot = ConsoleTerminalViewDetail::snapshotOf(event->mimeData());
    event->setDropAction(Qt::CopyAction);
    event->accept();

    // Local files are typed as their paths, quoted for this terminal's shell.
    if (const QList<QUrl> files = TerminalDrops::droppedFiles(*snapshot); !files.isEmpty()) {
        insert(ShellEscape::paths(files, m_shell));
        return;
    }
    if (!resolveDrop)
        return;
    // The hook is copied into the task, so replacing resolveDrop meanwhile does not disturb a
    // running one. The view may be deleted during the wait, hence the check of the guard before
    // insert touches it.
    Async::spawn(this, Log::console(),
                 [this, resolve = resolveDrop, snapshot = std::move(snapshot)](Async::Guard guard) mutable
                 -> QCoro::Task<void> {
                     std::shared_ptr<const QMimeData> data = std::exchange(snapshot, nullptr);
                     QCoro::Task<std::optional<QString>> resolving = resolve(data);
                     const std::optional<QString> text = co_await std::move(resolving);
                     data.reset();
                     if (!guard.ownerAlive() || !text)
                         co_return;
                     insert(*text);
                 });
}

void ConsoleTerminalView::insert(const QString &text)
{
    // Without bracketed paste a line break would reach the shell like Enter and run the text so
    // far, so breaks become spaces there.
    paste(bracketedPasteMode() ? text : oneLine(text));
    setFocus(Qt::OtherFocusReason);
}

#include "moc_ConsoleTerminalView.cpp"
