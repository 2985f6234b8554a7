#include "Git/GitModel.h"

#include "L10n.h"
#include "Platform/UserDefaults.h"

QString GitModel::rawValue(Tab tab)
{
    switch (tab) {
    case Tab::changes:
        return QStringLiteral("Changes");
    case Tab::branches:
        return QStringLiteral("Branches");
    case Tab::worktrees:
        return QStringLiteral("Worktrees");
    }
    return {};
}

std::optional<GitModel::Tab> GitModel::tabFromRawValue(const QString &raw)
{
    for (Tab tab : allTabs()) {
        if (rawValue(tab) == raw)
            return tab;
    }
    return std::nullopt;
}

QString GitModel::title(Tab tab)
{
    switch (tab) {
    case Tab::changes:
        return L10n::t("Changes", L10n::locale());
    case Tab::branches:
        return L10n::t("Branches", L10n::locale());
    case Tab::worktrees:
        return L10n::t("Worktrees", L10n::locale());
    }
    return {};
}

QString GitModel::autoStageKey()
{
    return QStringLiteral("quib.git.autoStageBeforeCommit");
}

int GitModel::changedFileCount(const GitChanges &changes)
{
    return int(changes.conflicts.size() + changes.staged.size() + changes.unstaged.size() + changes.untracked.size());
}

GitModel::GitModel(Async::Clock &clock, UserDefaults *defaults, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_defaults(defaults ? *defaults : UserDefaults::standard())
    , m_toaster(clock)
{
    m_autoStage = m_defaults.boolValue(autoStageKey()).value_or(true);
}

GitModel::~GitModel()
{
    m_poller.cancel();
}

void GitModel::setCollapsed(QSet<QString> collapsed)
{
    assign(m_collapsed, std::move(collapsed), &GitModel::collapsedChanged);
}

void GitModel::setSummary(QString summary)
{
    assign(m_summary, std::move(summary), &GitModel::summaryChanged);
}

void GitModel::setDetails(QString details)
{
    assign(m_details, std::move(details), &GitModel::detailsChanged);
}

void GitModel::setShowsDetails(bool shows)
{
    assign(m_showsDetails, shows, &GitModel::showsDetailsChanged);
}

void GitModel::setAutoStage(bool autoStage)
{
    assign(m_autoStage, autoStage, &GitModel::autoStageChanged);
    m_defaults.set(autoStageKey(), autoStage);
}

void GitModel::setDiff(std::optional<DiffState> diff)
{
    assign(m_diff, std::move(diff), &GitModel::diffChanged);
}

void GitModel::setConflict(std::optional<ConflictState> conflict)
{
    assign(m_conflict, std::move(conflict), &GitModel::conflictChanged);
}

void GitModel::setCreatingBranch(bool creating)
{
    assign(m_creatingBranch, creating, &GitModel::creatingBranchChanged);
}

void GitModel::setDiffSearch(QString search)
{
    assign(m_diffSearch, std::move(search), &GitModel::diffSearchChanged);
}

void GitModel::setDiffHidesContext(bool hides)
{
    assign(m_diffHidesContext, hides, &GitModel::diffHidesContextChanged);
}

std::optional<GitRepository> GitModel::repository() const
{
    if (!m_project)
        return std::nullopt;
    return GitRepository(*m_project);
}
