/*
 * Helpers for tests that deal with real processes: one changes an environment variable for a
 * scope, the other runs a program with its standard input and output on pipes. Child starts the
 * program in its constructor, after which a test writes, closes the input, reads and waits. These
 * calls can block, so their order matters: a program that reads to the end of its input finishes
 * after closeInput(), and large output has to be read before wait(), since a full pipe holds the
 * program up.
 */
#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace TerminalTesting {

// Sets an environment variable (or unsets it, for no value) for a test's time and puts the old
// value back.
class ScopedVariable
{
public:
    // qgetenv() gives an empty array for an unset variable and for an empty one, so m_wasSet keeps
    // the difference. Scopes for the same name have to nest, or the wrong value is put back last.
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    // Just the pointer is kept, so the text must outlive this object, as a string literal does.
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// A real child with its own argv[0], environment and folder, its standard input and output on
// pipes: what the terminal view will start on a PTY, minus the PTY.
class Child
{
public:
    Child(const QString &program, const QString &argv0, const QStringList &arguments,
          const QMap<QString, QString> &environment, const QString &folder)
    {
        // Close-on-exec keeps the original descriptors out of the child, while the copies made at
        // 0 and 1 stay open. Otherwise the child would hold the write end of its own input and
        // never see it end.
        int input[2], output[2];
        if (::pipe2(input, O_CLOEXEC) != 0 || ::pipe2(output, O_CLOEXEC) != 0)
            return;
        std::vector<QByteArray> storage;
        storage.push_back(argv0.toLocal8Bit());
        for (const QString &argument : arguments)
            storage.push_back(argument.toLocal8Bit());
        // Marks where arguments end and environment entries begin: with argv0 and two arguments it
        // is 3, so storage[3] is the first NAME=value. Pointers are taken once storage is
        // complete, and it must live until the spawn returns.
        const size_t argc = storage.size();
        for (auto it = environment.begin(); it != environment.end(); ++it)
            storage.push_back((it.key() + u'=' + it.value()).toLocal8Bit());
        std::vector<char *> argv, envp;
        for (size_t i = 0; i < storage.size(); ++i)
            (i < argc ? argv : envp).push_back(storage[i].data());
        argv.push_back(nullptr);
        envp.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], 0);
        posix_spawn_file_actions_adddup2(&actions, output[1], 1);
        const QByteArray where = QFile::encodeName(folder);
        if (!folder.isEmpty())
            posix_spawn_file_actions_addchdir_np(&actions, where.constData());
        const QByteArray path = QFile::encodeName(program);
        pid_t pid = 0;
        // posix_spawn does not search PATH, so program has to be a path. If it fails, m_pid stays
        // 0 and wait() gives -1.
        if (::posix_spawn(&pid, path.constData(), &actions, nullptr, argv.data(), envp.data()) == 0)
            m_pid = pid;
        // The parent then closes the ends it gave away. If it kept the output's write end,
        // readAll() would never reach the end.
        posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        m_input = input[1];
        m_output = output[0];
    }
    ~Child()
    {
        // Both pipes are closed before waiting, so a child blocked on reading or writing can go on
        // and end.
        closeInput();
        if (m_output >= 0)
            ::close(m_output);
        wait();
    }
    Child(const Child &) = delete;
    Child &operator=(const Child &) = delete;

    pid_t pid() const { return m_pid; }

    void write(const QByteArray &bytes)
    {
        for (qsizetype done = 0; done < bytes.size();) {
            const ssize_t n = ::write(m_input, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return;
            done += n;
        }
    }
    void closeInput()
    {
        if (m_input >= 0)
            ::close(m_input);
        m_input = -1;
    }
    // Blocks until the child has written a whole line (or ended).
    QByteArray readLine()
    {
        QByteArray line;
        char c = 0;
        // One byte at a time, so that whatever follows the newline stays in the pipe for the next
        // read.
        while (::read(m_output, &c, 1) == 1) {
            line += c;
            if (c == '\n')
                break;
        }
        return line;
    }
    // Blocks until the child closes its output.
    QByteArray readAll()
    {
        QByteArray all;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(m_output, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return all;
            all.append(buffer, n);
        }
    }
    // The exit status, or -1 when it did not exit normally.
    int wait()
    {
        if (m_pid <= 0)
            return m_status;
        int status = 0;
        while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
        // Marks the child as reaped: a later wait(), such as the destructor's, returns the stored
        // status and does not wait for a pid that may since belong to another process.
        m_pid = 0;
        m_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return m_status;
    }

private:
    pid_t m_pid = 0;
    int m_input = -1;
    int m_output = -1;
    int m_status = -1;
};

} // namespace TerminalTesting
