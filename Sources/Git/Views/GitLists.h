#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitRecords.h"
#include "Git/Views/GitPanelPieces.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <optional>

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

// The panel's places these views fill: the activity card and the two lists.
GitPanelPieces pieces();
}

// What the two lists share: the model they follow, the console's colours and the environment,
// the loaded flag, a body made again whenever what it shows changes, and the row buttons that
// wait while the model is busy.
class GitModelList : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    // Whether a branch or worktree load has ended since the list appeared.
    bool isLoaded() const { return m_loaded; }

protected:
    GitModelList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env, double spacing, QWidget *parent);

    // Makes the body again when what it shows has changed, or always after `invalidate()`.
    virtual void rebuild() = 0;
    void invalidate() { m_built = false; }
    // Whether a body has been made since the list began or was invalidated.
    bool isBuilt() const { return m_built; }
    // The new, empty body (the old one goes); its buttons are forgotten.
    QVBoxLayout *freshBody();
    // A row button, disabled while the model is busy; null stands for a row without one.
    void addButton(ChromeIconButton *button);
    ChromeIconButton *button(qsizetype row) const { return m_buttons.value(row).data(); }
    void updateBusy();

    GitModel &m_model;
    ConsoleColors m_colors;
    ViewEnvironment m_env;

private:
    double m_spacing;
    bool m_loaded = false;
    bool m_built = false;
    QVBoxLayout *m_layout;
    QWidget *m_body = nullptr;
    QList<QPointer<ChromeIconButton>> m_buttons;
};

// The Branches tab: local and remote branches in two sections, the current one marked.
// A click switches to a branch; a local branch offers its delete button while hovered.
// Loading, errors and an empty list show in place of the sections.
class GitBranchList : public GitModelList
{
    Q_OBJECT
public:
    static constexpr double dotSide = 7;

    GitBranchList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    const GitLists::BranchContent &content() const { return m_content; }
    QList<ChromeRow *> rows() const { return m_rows; }
    // The delete button of a row, null where there is none.
    ChromeIconButton *deleteButton(const ChromeRow *row) const;

protected:
    void rebuild() override;

private:
    ChromeRow *makeRow(const GitBranch &branch);

    GitLists::BranchContent m_content;
    QString m_shownCurrent;
    QList<ChromeRow *> m_rows;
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
class GitWorktreeList : public GitModelList
{
    Q_OBJECT
public:
    GitWorktreeList(GitModel &model, ConsoleColors colors, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    GitLists::WorktreeContent content() const { return m_content; }
    QList<GitWorktreeCard *> cards() const { return m_cards; }
    // The remove button of a card, null for the main worktree.
    ChromeIconButton *removeButton(const GitWorktreeCard *card) const;

protected:
    void rebuild() override;

private:
    GitWorktreeCard *makeCard(const GitWorktree &worktree);

    GitLists::WorktreeContent m_content = GitLists::WorktreeContent::loading;
    std::optional<QString> m_shownError;
    QList<GitWorktree> m_shown;
    QList<GitWorktreeCard *> m_cards;
};
