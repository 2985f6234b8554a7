#pragma once

#include "Git/GitActionRunner.h"
#include "Git/GitContext.h"
#include "Git/GitDiff.h"
#include "Git/GitDiffState.h"
#include "Git/GitRecords.h"

#include <QObject>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class GitConflictController;
class GitFileActions;

// The git model's diff viewer: the diff of a file, a commit or a stash, read and parsed off the
// UI thread, its search and context settings, and the hunk actions through the runner. A
// conflicted file opens the conflict resolver instead. Main thread.
class GitDiffController : public QObject
{
    Q_OBJECT
public:
    GitDiffController(GitContext &context, GitActionRunner &runner, GitConflictController &conflicts,
                      GitFileActions &files, QObject *parent = nullptr);

    const std::optional<GitDiffState> &diff() const { return m_diff; }
    const QString &diffSearch() const { return m_diffSearch; }
    bool diffHidesContext() const { return m_diffHidesContext; }
    // The viewer changes `selectedHunk` and closes itself (none).
    void setDiff(std::optional<GitDiffState> diff);
    void setDiffSearch(QString search);
    void setDiffHidesContext(bool hides);

    void openDiff(const GitFile &file);
    void openDiff(const Git::Commit &commit);
    void openDiff(const GitStash &stash);
    // "stage", "unstage" or "discard" the selected hunk of a file diff.
    void applyHunk(const QString &action);
    void editDiffFile();

    // A commit's header line with its age as given: author with e-mail, age, date and hash,
    // empty items left out, and what a merge commit is shown against.
    static QString commitSubtitle(const GitCommitDetails &details, const QString &age);

signals:
    void diffChanged();
    void diffSearchChanged();
    void diffHidesContextChanged();

private:
    using Outcome = GitActionRunner::Outcome;
    using DiffState = GitDiffState;
    template<typename T>
    void assign(T &member, T value, void (GitDiffController::*changed)())
    {
        Git::assign(*this, member, std::move(value), changed);
    }
    QCoro::Task<void> loadDiff();
    static QCoro::Task<GitDiff> parse(QString text);

    GitContext &m_context;
    GitActionRunner &m_runner;
    GitConflictController &m_conflicts;
    GitFileActions &m_files;

    std::optional<GitDiffState> m_diff;
    QString m_diffSearch;
    bool m_diffHidesContext = false;
};
