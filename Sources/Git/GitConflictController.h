#pragma once

#include "Git/GitActionRunner.h"
#include "Git/GitConflictState.h"
#include "Git/GitContext.h"
#include "Git/GitRecords.h"

#include <QObject>

#include <optional>

// The git model's conflict resolver: the versions of a conflicted file, loaded off the UI
// thread, and the resolution written and staged through the runner. Main thread.
class GitConflictController : public QObject
{
    Q_OBJECT
public:
    explicit GitConflictController(GitContext &context, GitActionRunner &runner, QObject *parent = nullptr);

    const std::optional<GitConflictState> &conflict() const { return m_conflict; }
    // The resolver edits `resolved` and closes itself (none).
    void setConflict(std::optional<GitConflictState> conflict);

    void openConflict(const GitFile &file);
    void resolveConflict();

signals:
    void conflictChanged();

private:
    using Outcome = GitActionRunner::Outcome;

    GitContext &m_context;
    GitActionRunner &m_runner;
    std::optional<GitConflictState> m_conflict;
};
