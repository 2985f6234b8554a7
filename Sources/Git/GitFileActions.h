#pragma once

#include "Git/GitActionRunner.h"
#include "Git/GitRecords.h"

#include <QString>

#include <optional>

class GitChangesController;
class GitContext;

// The git model's file, working-tree, commit and stash actions from the Changes tab, each a
// question where it cannot be undone and then the runner's action; and the ways out of the
// panel to a file (the editor, the file manager). Main thread.
class GitFileActions
{
public:
    GitFileActions(GitContext &context, GitActionRunner &runner, const GitChangesController &changes);

    void stage(const GitFile &file);
    void unstage(const GitFile &file);
    // Take their values as copies: the question they ask runs the event loop, and a row that
    // called them may be rebuilt meanwhile.
    void discard(GitFile file);
    // Asks for an optional message first; none stashes every change (never untracked files).
    void stash(std::optional<GitFile> file);
    void stageAll();
    void unstageAll();
    void discardAll();
    void undoLastCommit();
    void revert(Git::Commit commit);
    void applyStash(const GitStash &stash, bool pop);
    void dropStash(GitStash stash);

    void reveal(const GitFile &file);
    QString fullPath(const GitFile &file) const;
    // Opens the file in the editor, unless its name or a link makes it another file than it shows.
    void open(const GitFile &file);

private:
    using Outcome = GitActionRunner::Outcome;

    GitContext &m_context;
    GitActionRunner &m_runner;
    const GitChangesController &m_changes;
};
