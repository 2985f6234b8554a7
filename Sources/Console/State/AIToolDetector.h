#pragma once

#include "Platform/Clock.h"
#include "Platform/ProcessTable.h"
#include "Platform/SharedTask.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

// Finds which agent of the catalog runs inside each console terminal: every 3 s, while there
// are terminals, it reads the process table off the main thread, walks the processes below
// each terminal's shell and recognises an agent by its executable's name or, for agents that
// run as a Node.js, Bun or Python script, by the script on the command line.
//
// Two seams, filled by the console model from the terminal store: `shells` (the sessions and
// their shells' process ids) and `onDetect` (which marks the sessions); while they are unset
// there are no shells and no pass reads anything. Main thread.
class AIToolDetector : public QObject
{
    Q_OBJECT
public:
    // What the detector needs of the process table.
    struct Table
    {
        // Process id → the executable as it was started: its path or name (links not resolved).
        QHash<qint64, QString> command;
        // Process id → the executable file with links resolved, where the system tells it.
        QHash<qint64, QString> executable;
        // Process id → its arguments, the program first.
        QHash<qint64, QStringList> arguments;
        // Parent id → its children, in the order the table listed them.
        QHash<qint64, QList<qint64>> children;

        static Table from(const QList<ProcessTable::CommandLine> &processes);
    };
    // Reads a table for the given shells; absent when the system's cannot be read. Runs on a
    // pool thread.
    using TableSource = std::function<std::optional<Table>(const QList<qint64> &shells)>;

    static constexpr std::chrono::milliseconds interval{3000};
    // Levels below a shell that are searched; bounds deep trees.
    static constexpr int depthLimit = 32;

    // `source` reads /proc unless a test gives its own.
    explicit AIToolDetector(Async::Clock &clock = Async::Clock::system(), TableSource source = {},
                            QObject *parent = nullptr);
    ~AIToolDetector() override;

    // Session id → the agent found under it, or nothing. Every session of the pass has an entry.
    std::function<void(const QHash<QString, std::optional<QString>> &)> onDetect = [](const auto &) {};
    // Session id → its shell's process id.
    std::function<QHash<QString, qint64>()> shells = [] { return QHash<QString, qint64>(); };

    // Polls every `interval` from now on, the first pass one interval from now.
    void start();
    // One pass. A pass that finds no session, or one while another waits for its table,
    // only forgets the sessions that are gone.
    Async::SharedTask<void> poll();

    // The system's table from /proc (`root` in tests): every process's parent and short name,
    // and what the processes below `shells` run; absent when it cannot be listed.
    static std::optional<Table> processTable(const QList<qint64> &shells, const QString &root = QStringLiteral("/proc"));
    // The agent found breadth first among the descendants of `pid` (the shell itself is not
    // looked at), at most depthLimit levels down.
    static std::optional<QString> tool(qint64 pid, const Table &table);
    // From an executable's name or path; a program named "agent" is told by the file it
    // links to (`resolved` when the system gave it, else the path resolved now).
    static std::optional<QString> executableTool(const QString &command, const QString &resolved = {});
    // From an interpreter's arguments: the script (or Python module) it runs.
    static std::optional<QString> interpreterTool(const QString &command, const QStringList &arguments);

private:
    struct SessionState
    {
        std::optional<QString> tool;
        int misses = 0;
    };

    Async::Clock &m_clock;
    TableSource m_source;
    std::unique_ptr<Async::RepeatingTimer> m_timer;
    bool m_inFlight = false;
    QHash<QString, SessionState> m_state;
};
