#pragma once

#include "Support/ShellEscape.h"
#include "Platform/Clock.h"
#include "Platform/Terminal/Views/TerminalView.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class QMenu;
class QMimeData;

// One console terminal: the terminal view with hooks that see what passes through it (every
// byte sent to the child, its output, its end, activated links, drags), a command typed once
// the shell's start-up output has settled, pastes filtered of control characters, drops of
// files and other data, and a small context menu.
//
// The terminal store sets the hooks; they may be replaced at any time and do nothing (but
// open web links) until then.
class ConsoleTerminalView : public TerminalView
{
    Q_OBJECT

public:
    explicit ConsoleTerminalView(QWidget *parent = nullptr, Async::Clock &clock = Async::Clock::system());
    ~ConsoleTerminalView() override;

    // Every byte on its way to the child: keys, pastes, the pending command, the clear's Ctrl-L.
    std::function<void(QByteArrayView bytes)> onInput;
    // Output of the child, after it is shown.
    std::function<void(const QByteArray &bytes)> onOutput;
    // The child ended: its exit status, absent when a signal ended it.
    std::function<void(std::optional<int> exitCode)> onExit;
    // A link the user activated; by default a web link opens in the browser.
    std::function<void(const QString &link)> onOpenLink;
    // A drop that holds no local files: the text to type for it, or nothing. The store routes it
    // to the terminal drops' resolution (images saved, image links downloaded, text as it is).
    // The data is the view's own copy of the drop.
    std::function<QCoro::Task<std::optional<QString>>(std::shared_ptr<const QMimeData> data)> resolveDrop;
    // Something is dragged over the view (true) or no longer (false); for the hosting cell.
    std::function<void(bool hovering)> onDragHover;
    // Something was dropped; the store makes the session the active one.
    std::function<void()> onDrop;

    // Starts the child, and takes its program's name for the quoting of dropped paths.
    void startProcess(TerminalProcessSpec spec);
    ShellEscape::Shell shell() const { return m_shell; }

    // Sends text as a paste: control characters but tab and line feed are dropped, and it is
    // bracketed when the program asked for that.
    void paste(const QString &text) override;
    // Clears the shell's line (Ctrl-U) and types the command and Enter once the shell's output has been quiet for a moment (or at the
    // latest with the first output after the start-up allowance), exactly once.
    void runWhenSettled(const QString &command);
    // A command given to runWhenSettled that has not been typed yet.
    bool hasPendingCommand() const { return m_pendingCommand.has_value(); }
    // Empties the scrollback and sends Ctrl-L, so the shell redraws its prompt at the top.
    void clear();
    // A link in the terminal was activated (Ctrl+click on it).
    void activateLink(const QString &link);
    // The text offered as a link at a point of the view: the run of non-blank characters there,
    // without the quotes or brackets around it or a full stop or comma after it. Empty on a blank.
    QString linkAt(QPointF position) const;

    void send(QByteArrayView bytes) override;

    // The context menu: Copy, Paste, Select All, then Clear.
    QMenu *createContextMenu(QWidget *parent);

    static constexpr std::chrono::milliseconds startUpAllowance{5000};
    static constexpr std::chrono::milliseconds quietSpell{250};

    // The text a paste sends: tab, line feed and every character from space upward but DEL and
    // the C1 controls.
    static QString pasteable(const QString &text);
    // The text with every line break (CR LF as one) made a space.
    static QString oneLine(const QString &text);

protected:
    void dataReceived(const QByteArray &bytes) override;
    void processEnded(std::optional<int> exitCode) override;
    void mousePressEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void schedulePending(std::chrono::milliseconds delay);
    void runPending();
    void insert(const QString &text);
    void hover(bool hovering);

    Async::Clock &m_clock;
    ShellEscape::Shell m_shell = ShellEscape::Shell::posix;
    std::optional<QString> m_pendingCommand;
    QDateTime m_pendingSince;
    Async::Registration m_pendingRun;
};
