#pragma once

#include "Console/Views/ConsoleColors.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

class ChromeIconButton;
class ChromeRow;
class GitModel;
class QMimeData;
class QVBoxLayout;

// The rules of the branch and worktree lists, apart from any widget.
namespace GitLists {

// What the branch list shows: the first case that holds.
struct BranchContent
{
    enum class Kind { error, loading, empty, sections };
    Kind kind = Kind::loading;
    QString error{};
    // The model's order is kept in both sections.
    QList<GitBranch> local{};
    QList<GitBranch> remote{};
    // The local header stands even without rows; the remote one only with rows.
    bool showsRemote = false;

    bool operator==(const BranchContent &) const = default;
};
BranchContent branchContent(const std::optional<QString> &listError, const QList<GitBranch> &branches, bool loaded);

enum class WorktreeContent { error, rows, empty, loading };
WorktreeContent worktreeContent(const std::optional<QString> &listError, const QList<GitWorktree> &worktrees,
                                bool loaded);

// The exact name of the checked-out branch.
bool isCurrent(const GitBranch &branch, const QString &currentBranch);
// Local branches other than the current one can be deleted from their row.
bool offersDelete(const GitBranch &branch, const QString &currentBranch);
// "Current branch", else the tip's subject, else "Switch to <name>".
QString branchHelp(const GitBranch &branch, const QString &currentBranch);
// The tip's short hash, two spaces, its relative date.
QString branchCaption(const GitBranch &branch);

// The folder's name: the last component of the path.
QString worktreeName(const GitWorktree &worktree);
// The branch, or "detached".
QString worktreeBranch(const GitWorktree &worktree);
// What dragging a worktree row carries: the folder's file URL, and nothing else.
QMimeData *dragData(const GitWorktree &worktree);
}

// The Branches tab: local and remote branches in two sections, the current one marked.
// A click switches to a branch; a local branch offers its delete button while hovered.
// Loading, errors and an empty list show in place of the sections.
class GitBranchList : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double dotSide = 7;

    GitBranchList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // Whether a branch or worktree load has ended since the list appeared.
    bool isLoaded() const { return m_loaded; }
    const GitLists::BranchContent &content() const { return m_content; }
    QList<ChromeRow *> rows() const { return m_rows; }
    // The delete button of a row, null where there is none.
    ChromeIconButton *deleteButton(const ChromeRow *row) const;

private:
    void rebuild();
    void updateBusy();
    ChromeRow *makeRow(const GitBranch &branch);

    GitModel &m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    bool m_loaded = false;
    GitLists::BranchContent m_content;
    QString m_shownCurrent;
    bool m_built = false;
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QList<ChromeRow *> m_rows;
    QList<QPointer<ChromeIconButton>> m_deleteButtons;
};

// One worktree's card: dragging it carries the folder.
class GitWorktreeCard : public ChromeHoverCard
{
    Q_OBJECT
public:
    GitWorktreeCard(const GitWorktree &worktree, QWidget *content, const ViewEnvironment &env, QWidget *parent = nullptr);
    const GitWorktree &worktree() const { return m_worktree; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    GitWorktree m_worktree;
    std::optional<QPoint> m_pressedAt;
};

// The Worktrees tab: one card per worktree with its folder, branch and path; the main one is
// marked, every other offers its remove button.
class GitWorktreeList : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    GitWorktreeList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    bool isLoaded() const { return m_loaded; }
    GitLists::WorktreeContent content() const { return m_content; }
    QList<GitWorktreeCard *> cards() const { return m_cards; }
    // The remove button of a card, null for the main worktree.
    ChromeIconButton *removeButton(const GitWorktreeCard *card) const;

private:
    void rebuild();
    void updateBusy();
    GitWorktreeCard *makeCard(const GitWorktree &worktree);

    GitModel &m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;
    bool m_loaded = false;
    GitLists::WorktreeContent m_content = GitLists::WorktreeContent::loading;
    std::optional<QString> m_shownError;
    QList<GitWorktree> m_shown;
    bool m_built = false;
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QList<GitWorktreeCard *> m_cards;
    QList<QPointer<ChromeIconButton>> m_removeButtons;
};
