#pragma once

// Real repositories for the git layer's tests, made with the real git, and a way in to the
// repository's private runner.

#include "Files/ProjectPaths.h"
#include "Git/GitRepository.h"
#include "Support/Executables.h"
#include "TestSupport/Printers.h"
#include "Support/Subprocess.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Git {
inline void PrintTo(const LineCounts &counts, std::ostream *out) { *out << '+' << counts.added << " -" << counts.removed; }
}
inline void PrintTo(const GitFile &file, std::ostream *out)
{
    *out << '{' << file.id().toStdString() << " from " << file.oldPath.value_or(QStringLiteral("-")).toStdString() << ' '
         << file.status.toStdString() << ' ';
    if (file.lines)
        Git::PrintTo(*file.lines, out);
    *out << '}';
}

class GitRepositoryProbe
{
public:
    using Access = GitRepository::Access;

    static QCoro::Task<Subprocess::Output> git(const GitRepository &repository, QStringList arguments,
                                               Access access = Access::read,
                                               std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                               qint64 maxBytes = GitRepository::mebibyte)
    {
        return repository.git(std::move(arguments), access, timeout, maxBytes);
    }
    static QString commitError(const std::exception_ptr &error, const QString &fallback)
    {
        return GitRepository::commitError(error, fallback);
    }
    static QStringList messageArguments(const QString &message) { return GitRepository::messageArguments(message); }
    static QCoro::Task<QHash<QString, QString>> commitGraph(const GitRepository &repository)
    {
        return repository.commitGraph();
    }
    static GitRepository withTool(const QString &root, const QString &tool)
    {
        GitRepository repository(root);
        repository.m_tool = tool;
        return repository;
    }
};

namespace GitTestRepository {

using namespace std::chrono_literals;

// A folder holding one or more repositories, with a git configuration of its own so the
// machine's does not leak in (identity, default branch, no signing). The user's own ssh there
// runs the other side's command on this machine, so "ssh://localhost/<path>" reaches a
// repository of the sandbox over a network transport.
class Sandbox
{
public:
    Sandbox()
    {
        base = Git::resolved(temporary.path());
        const QString ssh = base + QStringLiteral("/user-ssh");
        QFile script(ssh);
        if (script.open(QIODevice::WriteOnly))
            script.write("#!/bin/sh\nshift\nexec sh -c \"$1\"\n");
        script.close();
        QFile::setPermissions(ssh, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QString global = base + QStringLiteral("/gitconfig");
        QFile file(global);
        if (file.open(QIODevice::WriteOnly))
            file.write("[user]\n\tname = Test Person\n\temail = test@example.invalid\n"
                       "[init]\n\tdefaultBranch = main\n[commit]\n\tgpgsign = false\n"
                       "[advice]\n\tdetachedHead = false\n[core]\n\tsshCommand = " + ssh.toUtf8()
                       + "\n[ssh]\n\tvariant = simple\n");
        qputenv("GIT_CONFIG_GLOBAL", global.toUtf8());
        qputenv("GIT_CONFIG_NOSYSTEM", "1");
    }

    QString path(const QString &name) const { return base + u'/' + name; }
    // The repository at `name` as the sandbox's ssh reaches it.
    QString sshUrl(const QString &name) const { return QStringLiteral("ssh://localhost") + path(name); }

    QTemporaryDir temporary;
    QString base;
};

// Runs the real git in `folder`, failing the test when it fails.
inline QString git(const QString &folder, const QStringList &arguments)
{
    try {
        return Subprocess::runBlocking(QStringLiteral("git"), arguments, folder, 60s, 64 * 1024 * 1024).stdout;
    } catch (const SubprocessError &failed) {
        ADD_FAILURE() << "git " << arguments.join(u' ').toStdString() << ": " << failed.message().toStdString()
                      << "\n" << failed.stderr().toStdString();
        return {};
    }
}

inline void write(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

inline QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A repository with its working tree at sandbox/name.
class Repository
{
public:
    Repository(const Sandbox &sandbox, const QString &name, bool initialise = true)
        : root(sandbox.path(name))
    {
        QDir().mkpath(root);
        if (initialise)
            git({QStringLiteral("init"), QStringLiteral("-q")});
    }

    QString git(const QStringList &arguments) const { return GitTestRepository::git(root, arguments); }
    void write(const QString &relative, const QByteArray &content) const { GitTestRepository::write(file(relative), content); }
    QByteArray read(const QString &relative) const { return GitTestRepository::read(file(relative)); }
    QString file(const QString &relative) const { return root + u'/' + relative; }

    // Stages everything and commits it; returns the new commit's hash.
    QString commitAll(const QString &message) const
    {
        git({QStringLiteral("add"), QStringLiteral("-A")});
        git({QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"), message});
        return head();
    }
    QString head() const { return git({QStringLiteral("rev-parse"), QStringLiteral("HEAD")}); }

    // Adds `count` empty commits "<prefix> 0", "<prefix> 1"… on top of the current branch in one
    // git run, one second apart from `firstTime` (seconds since 1970); returns their hashes, oldest first.
    QStringList commitMany(int count, const QString &prefix, qint64 firstTime = 1'700'000'000) const
    {
        const QString branch = git({QStringLiteral("symbolic-ref"), QStringLiteral("HEAD")});
        QString parent; // none on an unborn branch
        try {
            parent = Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("rev-parse"), QStringLiteral("--verify"),
                                                                     QStringLiteral("-q"), QStringLiteral("HEAD")},
                                             root, 60s, 1 << 20)
                         .stdout;
        } catch (const SubprocessError &) {
        }
        QByteArray stream;
        for (int i = 0; i < count; ++i) {
            const QByteArray message = (prefix + u' ' + QString::number(i)).toUtf8();
            const QByteArray when = QByteArray::number(firstTime + i) + " +0000\n";
            stream += "commit " + branch.toUtf8() + "\nmark :" + QByteArray::number(i + 1) + "\nauthor Test Person <test@example.invalid> "
                + when + "committer Test Person <test@example.invalid> " + when + "data " + QByteArray::number(message.size())
                + "\n" + message + "\n";
            if (i > 0)
                stream += "from :" + QByteArray::number(i) + "\n";
            else if (!parent.isEmpty())
                stream += "from " + parent.toUtf8() + "\n";
            stream += "\n";
        }
        Subprocess::Options options;
        options.input = stream;
        Subprocess::runBlocking(QStringLiteral("git"), {QStringLiteral("fast-import"), QStringLiteral("--quiet")}, root, 60s,
                                1 << 20, options);
        git({QStringLiteral("reset"), QStringLiteral("-q"), QStringLiteral("--hard")});
        return git({QStringLiteral("rev-list"), QStringLiteral("--reverse"), QStringLiteral("--max-count=") + QString::number(count),
                    QStringLiteral("HEAD")})
            .split(u'\n', Qt::SkipEmptyParts);
    }

    GitRepository repository() const { return GitRepository(root); }

    QString root;
};

// Writes an executable shell script.
inline void writeScript(const QString &path, const QByteArray &body)
{
    write(path, "#!/bin/sh\n" + body);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A git that writes each run's arguments (and the two variables the runner sets) to a log
// before it runs the real git: the argument lists of real runs, as the child received them.
class RecordingGit
{
public:
    // `beforeRun` is shell run after the record is written, before the real git.
    explicit RecordingGit(const Sandbox &sandbox, const QByteArray &beforeRun = {})
        : tool(sandbox.path(QStringLiteral("recording/git")))
        , log(sandbox.path(QStringLiteral("recording/runs")))
    {
        const QString real = Executables::find(QStringLiteral("git")).value_or(QStringLiteral("/usr/bin/git"));
        // The record is made apart and appended in one write: runs side by side never mix theirs.
        writeScript(tool, "log='" + log.toUtf8() + "'\nrecord=\"$log.$$\"\n"
                          "printf 'locks=%s\\0prompt=%s\\0' \"$GIT_OPTIONAL_LOCKS\" \"$GIT_TERMINAL_PROMPT\" > \"$record\"\n"
                          "for argument in \"$@\"; do printf '%s\\0' \"$argument\" >> \"$record\"; done\n"
                          "printf '\\001' >> \"$record\"\n"
                          "cat \"$record\" >> \"$log\"\nrm -f \"$record\"\n"
                          + beforeRun +
                          "exec '" + real.toUtf8() + "' \"$@\"\n");
    }

    struct Run
    {
        QString locks;
        QString prompt;
        QStringList arguments;
    };

    QList<Run> runs() const
    {
        QList<Run> runs;
        for (const QByteArray &record : GitTestRepository::read(log).split('\001')) {
            QList<QByteArray> fields = record.split('\0');
            if (fields.size() < 3)
                continue;
            fields.removeLast(); // after the last NUL
            Run run{QString::fromUtf8(fields.at(0).mid(6)), QString::fromUtf8(fields.at(1).mid(7)), {}};
            for (qsizetype i = 2; i < fields.size(); ++i)
                run.arguments << QString::fromUtf8(fields.at(i));
            runs << run;
        }
        return runs;
    }
    QList<QStringList> argumentLists() const
    {
        QList<QStringList> lists;
        for (const Run &run : runs())
            lists << run.arguments;
        return lists;
    }
    void clear() const { QFile::remove(log); }

    GitRepository repository(const QString &root) const { return GitRepositoryProbe::withTool(root, tool); }

    QString tool;
    QString log;

};


// A git server on loopback that hangs up in the middle: it offers one branch whose commit it
// never sends, and ends the connection once the client asks for it. Served by the test's own
// event loop.
class HangingUpRemote
{
public:
    HangingUpRemote()
    {
        EXPECT_TRUE(m_server.listen(QHostAddress::LocalHost));
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this] {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                    const QByteArray heard = socket->property("heard").toByteArray() + socket->readAll();
                    socket->setProperty("heard", heard);
                    if (!socket->property("offered").toBool() && heard.contains('\0')) {
                        socket->setProperty("offered", true);
                        const QByteArray line = "1111111111111111111111111111111111111111 refs/heads/main\0side-band-64k\n";
                        socket->write(QByteArray::number(line.size() + 4, 16).rightJustified(4, '0') + line + "0000");
                    } else if (heard.endsWith("0009done\n")) {
                        // The client has said all it says and waits for the commits.
                        socket->disconnectFromHost();
                    }
                });
            }
        });
    }

    QString url() const { return QStringLiteral("git://127.0.0.1:%1/project.git").arg(m_server.serverPort()); }

private:
    QTcpServer m_server;
};

}
