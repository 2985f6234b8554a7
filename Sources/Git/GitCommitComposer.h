#pragma once

#include "Git/GitActionRunner.h"
#include "Git/GitContext.h"
#include "Platform/SharedTask.h"

#include <QObject>
#include <QString>

class GitChangesController;
class UserDefaults;

// The git model's commit area: the message fields, auto-staging (kept in the user's
// defaults), and committing, amending, pushing and pulling through the runner. Main thread.
class GitCommitComposer : public QObject
{
    Q_OBJECT
public:
    // The key that keeps `autoStage`.
    static QString autoStageKey();

    GitCommitComposer(GitContext &context, GitActionRunner &runner, GitChangesController &changes,
                      UserDefaults &defaults, QObject *parent = nullptr);

    const QString &summary() const { return m_summary; }
    const QString &details() const { return m_details; }
    bool showsDetails() const { return m_showsDetails; }
    bool autoStage() const { return m_autoStage; }
    bool committing() const { return m_committing; }
    void setSummary(QString summary);
    void setDetails(QString details);
    void setShowsDetails(bool shows);
    // Also stored under autoStageKey().
    void setAutoStage(bool autoStage);
    // The message of the old project goes.
    void clearMessage();

    bool canCommit() const;
    // True when a commit was made.
    Async::SharedTask<bool> commit();
    void amend();
    Async::SharedTask<void> push();
    Async::SharedTask<void> pull();

signals:
    void summaryChanged();
    void detailsChanged();
    void showsDetailsChanged();
    void autoStageChanged();
    void committingChanged();

private:
    using Outcome = GitActionRunner::Outcome;
    template<typename T>
    void assign(T &member, T value, void (GitCommitComposer::*changed)())
    {
        Git::assign(*this, member, std::move(value), changed);
    }
    void setCommitting(bool committing) { assign(m_committing, committing, &GitCommitComposer::committingChanged); }
    QString message() const;

    GitContext &m_context;
    GitActionRunner &m_runner;
    GitChangesController &m_changes;
    UserDefaults &m_defaults; // Not owned.

    QString m_summary;
    QString m_details;
    bool m_showsDetails = false;
    bool m_autoStage = true;
    bool m_committing = false;
};
