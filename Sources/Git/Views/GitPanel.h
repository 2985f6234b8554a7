#pragma once

#include "ConsoleKit/Views/ConsoleColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitModel.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "Git/Views/GitChangesList.h"
#include "Git/Views/GitCommitArea.h"
#include "Git/Views/GitPanelPieces.h"

#include <QPointer>
#include <QWidget>

class ChromeAsyncButton;
class ChromeDropdown;
class QScrollArea;
class SidePanel;

// The console's source-control side panel: the side panel's frame titled "Source Control"
// with the tab picker and Refresh in its header and the model's toasts at its foot, over the
// shown tab: the changes list above the commit area, the branch list under "New Branch", or the
// worktree list. It keeps no state; the tab is the model's.
class GitPanel : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr int contentPadding = 12;

    // The divider's opacity of ink under the changes list.
    static double dividerOpacity(const ChromePalette &palette) { return palette.isLight ? 0.126 : 0.07; }

    GitPanel(GitModel &model, const ConsoleColors &colors, GitPanelPieces pieces = {}, const ViewEnvironment &env = {},
             QWidget *parent = nullptr);

    void setColors(const ConsoleColors &colors);
    void setEnvironment(const ViewEnvironment &env) override;

    SidePanel *sidePanel() const { return m_panel; }
    ChromeDropdown *tabPicker() const { return m_picker; }
    ChromeAsyncButton *refreshButton() const { return m_refresh; }
    // The shown tab's parts; null on the other tabs.
    GitChangesList *changesList() const { return m_changes; }
    GitCommitArea *commitArea() const { return m_commitArea; }
    QWidget *divider() const { return m_divider; }
    ChromeButton *newBranchButton() const { return m_newBranch; }
    GitModel::Tab shownTab() const { return m_shownTab; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void showTab();
    QScrollArea *scrolled(QWidget *content);

    QPointer<GitModel> m_model;
    ConsoleColors m_colors;
    GitPanelPieces m_pieces;
    ViewEnvironment m_env;
    SidePanel *m_panel;
    ChromeDropdown *m_picker;
    ChromeAsyncButton *m_refresh;
    QWidget *m_body;
    GitModel::Tab m_shownTab = GitModel::Tab::changes;
    QPointer<GitChangesList> m_changes;
    QPointer<GitCommitArea> m_commitArea;
    QPointer<QWidget> m_divider;
    QPointer<ChromeButton> m_newBranch;
    QList<QPointer<QScrollArea>> m_scrolls;
};
