#pragma once

#include "Git/GitRecords.h"
#include "Support/Subprocess.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

#include <qcoro/qcorotask.h>

class GitRepositoryProbe;

// One working tree, by its root folder. Every read and write of the repository is a method
// here and runs git through the one private runner: no shell, the root as working directory,
// the unsafe arguments refused. The value holds nothing else; make one per load or action.
//
// The methods are coroutines that may run from any thread with an event loop; each copies
// what it needs before its first suspension, so the value may go before the task ends.
// Failures: GitError for what the layer decides itself, SubprocessError for a failed run.
class GitRepository
{
public:
    explicit GitRepository(QString root);

    const QString &root() const { return m_root; }

    // The bytes of a regular file of at most `limit` bytes (no link, folder or device); absent
    // otherwise. Blocking: call it off the UI thread.
    static std::optional<QByteArray> readRegularFile(const QString &path, qint64 limit);


private:
    friend class GitRepositoryProbe;
    // The editor's base-text read runs git itself, under the same rules as every read.
    friend struct LineChanges;

    // What a run may do to the repository, which decides the guards it runs under.
    enum class Access {
        // Reads git's database and refs only: the project's configuration may start no
        // program (no fsmonitor, hooks, pager or signature check) and nothing takes a lock.
        read,
        // A read that also looks at the files of the working tree (status, a diff against
        // it): in addition every filter driver of the configuration is switched off.
        readWorkTree,
        // A change the user asked for: the project's configuration applies as it stands.
        write,
    };

    static constexpr qint64 mebibyte = 1'048'576;

    // The runner. Refuses "--upload-pack", "--receive-pack", "--exec" and their abbreviations
    // (an argument right after "-m" is a message and not looked at) before anything starts.
    QCoro::Task<Subprocess::Output> git(QStringList arguments, Access access,
                                        std::chrono::milliseconds timeout = std::chrono::seconds(10),
                                        qint64 maxBytes = mebibyte,
                                        std::optional<QByteArray> input = std::nullopt) const;
    // The configuration a read runs under, in GIT_CONFIG_PARAMETERS form.
    QCoro::Task<QString> readConfiguration(Access access) const;

    // A commit failure as one line.
    static QString commitError(const std::exception_ptr &error, const QString &fallback);
    // "-m" and the trimmed message, or "-m" subject "-m" body when it holds a blank line.
    static QStringList messageArguments(const QString &message);
    // The argument that makes git start another program, if any.
    static std::optional<QString> unsafeArgument(const QStringList &arguments);


    QString m_root;
    QString m_tool = QStringLiteral("git"); // only tests point it elsewhere
};
