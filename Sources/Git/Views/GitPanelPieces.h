#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/ViewEnvironment.h"
#include "Git/GitRecords.h"

#include <QList>

#include <functional>

class GitModel;
class QWidget;

// The panel's pieces that live with the branch and worktree views: the commit activity card at
// the top of the Changes tab and the lists of the Branches and Worktrees tabs. The assembly
// fills them from those views; a piece left empty leaves its place empty.
struct GitPanelPieces
{
    // The heat map of the last year's commits over the days, the sync state and whether a
    // commit runs. `previous`, the card made last time (or null), is updated and returned when
    // it can be, so it keeps where its map was scrolled to.
    std::function<QWidget *(QWidget *previous, const QList<GitActivityDay> &days, const GitSync &sync,
                            bool committing, const ConsoleColors &colors, const ViewEnvironment &env)>
        activityCard;
    // The lists follow the model themselves.
    std::function<QWidget *(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env)> branchList;
    std::function<QWidget *(GitModel &model, const ConsoleColors &colors, const ViewEnvironment &env)> worktreeList;
};
