#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>
#include <optional>

class QSocketNotifier;
class QTimer;

// What a terminal runs: the program (a path, or a name looked up in the PATH of the given
// environment), its arguments, the argv[0] it sees, the whole environment it gets and its folder.
struct TerminalProcessSpec
{
    QString program;
    QStringList arguments;
    QString argv0;            // empty: the program as given
    QMap<QString, QString> environment;
    QString workingDirectory; // empty: the application's own
    int columns = 80;
    int rows = 24;
};

// A child process on a pseudo-terminal of its own: it leads a new session whose controlling
// terminal is the PTY's slave side, with default signal dispositions and no descriptor of ours
// but the terminal. A reader thread takes output off the master as fast as the kernel hands it
// over (a PTY gives 4 KiB a read, and refills it a moment later) and holds up to 1 MiB of it;
// the thread that owns this object gets it in small pieces, for a bounded slice of time per
// turn of its event loop (the time is looked at after each piece, whatever the bytes cost), so
// a flood never holds that thread, and a child that writes faster than the output is taken
// waits, as at a real terminal.
// Its end is seen through a pidfd; it is reaped at once, so it never stays a zombie.
//
// close() hangs the terminal up: the child's group and the terminal's foreground group get
// SIGHUP (and SIGCONT, so a stopped job sees it), SIGTERM after the close grace and SIGKILL
// after another; the master is closed. Destroying a running one does the same on a thread of
// its own, which reaps the child.
class TerminalProcess : public QObject
{
    Q_OBJECT

public:
    explicit TerminalProcess(QObject *parent = nullptr);
    ~TerminalProcess() override;

    // Starts the child; throws std::system_error when the program cannot be found or started
    // (the code is the errno of the failure, ENOENT for a program not found).
    void start(const TerminalProcessSpec &spec);

    bool isRunning() const { return m_pid > 0 && !m_reaped; }
    // Of the child started last; 0 before.
    qint64 pid() const { return m_pid; }
    // The PTY's master; -1 when not started or closed.
    int masterDescriptor() const { return m_master; }
    // The process group the terminal belongs to now (the child's own while a shell waits at
    // its prompt, a job's while it runs); 0 when unknown.
    qint64 foregroundGroup() const;

    // Writes bytes to the terminal, in order; what the PTY cannot take now waits for it. The
    // interrupt key alone (Ctrl+C, when it raises SIGINT) also drops the output not yet
    // delivered.
    void send(QByteArrayView bytes);
    // The terminal's size; the kernel tells the foreground group with SIGWINCH.
    void resize(int columns, int rows, int pixelWidth = 0, int pixelHeight = 0);
    void close();

    // Set once the child has ended: its exit status, or the signal that ended it.
    std::optional<int> exitCode() const { return m_exitCode; }
    std::optional<int> exitSignal() const { return m_exitSignal; }

    // Between SIGHUP and SIGTERM, and between SIGTERM and SIGKILL, on close.
    void setCloseGrace(std::chrono::milliseconds grace) { m_closeGrace = grace; }
    // The longest the owning thread reads output in one turn of its event loop.
    void setReadSlice(std::chrono::milliseconds slice) { m_readSlice = slice; }

signals:
    // Output of the terminal, in order, in chunks.
    void received(const QByteArray &bytes);
    // The child ended and was reaped; output still in the PTY was delivered before.
    void exited();

private:
    class Reader;
    void takeOutput();
    void stopReader();
    void writePending();
    void childEnded();
    void closeMaster();
    void signalGroups(int signal) const;
    void escalate();

    int m_master = -1;
    int m_pidfd = -1;
    qint64 m_pid = 0;
    bool m_reaped = false;
    bool m_closing = false;
    int m_closeStage = 0;
    std::unique_ptr<Reader> m_reader;
    QSocketNotifier *m_readyNotifier = nullptr;
    QByteArray m_backlog; // taken from the reader, not yet delivered
    qsizetype m_backlogOffset = 0;
    bool m_exitDelivered = false;
    QSocketNotifier *m_writeNotifier = nullptr;
    QSocketNotifier *m_exitNotifier = nullptr;
    QTimer *m_exitPoll = nullptr;  // without a pidfd
    QTimer *m_escalation = nullptr;
    QByteArray m_pending;
    std::optional<int> m_exitCode;
    std::optional<int> m_exitSignal;
    std::chrono::milliseconds m_closeGrace = std::chrono::seconds(2);
    std::chrono::milliseconds m_readSlice = std::chrono::milliseconds(5);
};
