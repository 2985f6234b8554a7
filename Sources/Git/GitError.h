#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <string>

// A failure the git layer decides itself, carrying one complete user-facing sentence already
// in the application's language. Failures of the git process itself arrive as SubprocessError.
class GitError : public std::exception
{
public:
    explicit GitError(QString message);

    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

    friend bool operator==(const GitError &a, const GitError &b) { return a.m_message == b.m_message; }

private:
    QString m_message;
    std::string m_what;
};

namespace Git {

// One short line for a toast or a status line: a GitError's own sentence unchanged; for a
// failed git run the first "fatal:"/"error:"/CONFLICT line of what it printed (else its first
// line), prefix removed, at most 200 characters; `fallback` when nothing usable is left.
QString describe(const std::exception_ptr &error, const QString &fallback);
QString describe(const std::exception &error, const QString &fallback);
// The names joined for a sentence: at most five, then how many more.
QString listedNames(const QStringList &names);
// Whether a described failure is git refusing a checkout or merge that would overwrite local
// changes or untracked files, in whichever language it was said.
bool saysChangesWouldBeOverwritten(const QString &described);
// Whether a failed git run says it could not reach or read its remote (a connection that ended
// or was refused, an address that names no repository), rather than what it did with it.
bool isRemoteFailure(const std::exception_ptr &error);

}
