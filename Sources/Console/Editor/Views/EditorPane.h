#pragma once

#include <qcoro/qcorotask.h>

#include "Console/Editor/EditorModel.h"
#include "Console/Editor/Views/EditorView.h"
#include "DesignSystem/Animated.h"
#include "DesignSystem/Views/ChromeTab.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class ChromeBadge;
class ChromeButton;
class ChromeIconButton;
class ChromeTabStrip;
class ConsoleEditor;
class ConsoleModel;
class EditorTab;
class EditorPaneEffect;
class UserDefaults;

// The editor pane's texts and decisions.
namespace EditorPanes {

// Soft wrap, one setting for every editor; on unless the user turned it off.
inline constexpr char softWrapKey[] = "editorSoftWrap";
bool softWrap(const UserDefaults &defaults);
void setSoftWrap(UserDefaults &defaults, bool wrap);

// The tab's title: the last component of the path.
QString fileName(const QString &path);
QString closeHelp(const QString &name);
// The whole tab's tooltip: the full path, then the keys that switch files.
QString tabHelp(const QString &path);
// Every open editor but `kept`, in order.
QList<std::shared_ptr<ConsoleEditor>> others(const QList<std::shared_ptr<ConsoleEditor>> &editors,
                                             const ConsoleEditor *kept);

// The flags of the active editor the strip's trailing area follows.
struct EditorFlags
{
    EditorModel::Content::Kind content = EditorModel::Content::Kind::loading;
    bool isModified = false;
    bool isReadOnly = false;
    bool saving = false;
    bool changedOnDisk = false;
    bool deletedOnDisk = false;

    bool operator==(const EditorFlags &) const = default;
    static EditorFlags of(const EditorModel &model);
};

enum class DiskBadge { none, changed, deleted };

// What the trailing area shows for those flags.
struct TrailingLook
{
    DiskBadge disk = DiskBadge::none;
    bool readOnly = false;
    // Wrap, Find and Save: only a text has them.
    bool textActions = false;
    bool saveEnabled = false;

    bool operator==(const TrailingLook &) const = default;
    static TrailingLook of(const EditorFlags &flags);
};

} // namespace EditorPanes

// What the pane asks of the desktop. Tests record the calls instead.
struct EditorDesktop
{
    // Selects the file in the desktop's file manager.
    std::function<void(const QString &path)> reveal;
    // Opens the file with its default application; false when none took it.
    std::function<QCoro::Task<bool>(const QString &path)> openDefault;
    // The desktop's own file manager and default applications.
    static EditorDesktop system();
};

// One open file's tab: its name with the file's symbol, the dot while it has unsaved changes,
// the close button and the context menu. It follows its editor's flags; every wish goes to the
// console model or the editor.
class EditorPaneTab : public ChromeTab
{
    Q_OBJECT
public:
    static constexpr double iconColumn = 18;

    EditorPaneTab(ConsoleModel &console, std::shared_ptr<EditorTab> editor, bool selected, SelectionSpace *space,
                  EditorDesktop desktop, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    EditorTab &editor() const { return *m_editor; }
    EditorModel &model() const;
    // Shows the editor's modified flag and symbol again.
    void refresh();
    // "Close", "Close Others", "Close All", then "Reveal in File Manager" and "Copy Path".
    const QList<QAction *> &menuActions() const { return m_actions; }
    void close();

private:
    ConsoleModel &m_console;
    std::shared_ptr<EditorTab> m_editor;
    EditorDesktop m_desktop;
    QList<QAction *> m_actions;
};

// The strip above the editor: one tab per open file of the console model, in its order, the
// active one selected; at its end the active file's disk and read-only badges, wrap, find,
// reveal, open-in-default-app, Save and close-all. The wrap button turns the shared soft-wrap
// setting on and off.
class EditorTabBar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    EditorTabBar(ConsoleModel &console, UserDefaults &defaults, EditorDesktop desktop, const ViewEnvironment &env = {},
                 QWidget *parent = nullptr);

    ChromeTabStrip *strip() const { return m_strip; }
    EditorPaneTab *tab(const QString &path) const;
    // The tabs' paths in the strip's order.
    QStringList paths() const;
    EditorPanes::TrailingLook look() const { return m_look; }

    ChromeBadge *deletedBadge() const { return m_deleted; }
    ChromeBadge *changedBadge() const { return m_changed; }
    ChromeBadge *readOnlyBadge() const { return m_readOnly; }
    ChromeIconButton *wrapButton() const { return m_wrap; }
    ChromeIconButton *findButton() const { return m_find; }
    ChromeIconButton *revealButton() const { return m_reveal; }
    ChromeIconButton *openButton() const { return m_open; }
    ChromeButton *saveButton() const { return m_save; }
    ChromeIconButton *closeAllButton() const { return m_closeAll; }

    void setEnvironment(const ViewEnvironment &env) override;

private:
    void rebuild();
    void select();
    void followActive();
    void refreshTrailing();
    void openActiveWithDefault();

    ConsoleModel &m_console;
    UserDefaults &m_defaults;
    EditorDesktop m_desktop;
    ViewEnvironment m_env;
    ChromeTabStrip *m_strip;
    ChromeBadge *m_deleted;
    ChromeBadge *m_changed;
    ChromeBadge *m_readOnly;
    ChromeIconButton *m_wrap;
    ChromeIconButton *m_find;
    ChromeIconButton *m_reveal;
    ChromeIconButton *m_open;
    ChromeButton *m_save;
    ChromeIconButton *m_closeAll;
    EditorPanes::TrailingLook m_look;
    std::map<QString, EditorPaneTab *> m_tabs; // by path
    std::vector<QMetaObject::Connection> m_watches;
    QPointer<EditorModel> m_active;
    std::vector<QMetaObject::Connection> m_activeWatches;
};

// The console's editor area: the tab strip over the active file's editor view, on the window's
// surface. It fades in when the console shows it and out when the console hides it (staying
// over the terminals, deaf to the pointer, until it has faded), scaling from and to 0.98 about
// its centre unless motion is reduced. It keeps nothing of its own but
// the soft-wrap setting: tabs, order and selection are the console model's.
class EditorPane : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Setup
    {
        UserDefaults *defaults = nullptr; // else the standard defaults
        EditorDesktop desktop = EditorDesktop::system();
        // The media viewer for the editor views' media files; a notice until it exists.
        EditorView::MediaViewerFactory mediaViewer = {};
    };

    static inline const Motion fade = Motion::easeInOut(0.35);
    static constexpr double hiddenScale = 0.98;

    EditorPane(ConsoleModel &console, Setup setup, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    bool wrap() const { return m_wrap; }
    EditorTabBar *tabBar() const { return m_tabBar; }
    // The active editor's view; none without an active editor.
    EditorView *view() const { return m_view; }
    // The path the view was made for.
    const std::optional<QString> &viewPath() const { return m_viewPath; }
    // How far the pane has faded in (1 at rest).
    double presentedOpacity() const { return m_opacity.value(); }
    // The scale it is drawn at about its centre (1 at rest and while motion is reduced).
    double presentedScale() const;
    // Hidden by the console and still fading out.
    bool isLeaving() const { return m_leaving; }

    void setEnvironment(const ViewEnvironment &env) override;
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuildView();
    void placeView();
    void applyFade();

    ConsoleModel &m_console;
    UserDefaults &m_defaults;
    Setup m_setup;
    ViewEnvironment m_env;
    EditorTabBar *m_tabBar;
    QPointer<EditorView> m_view;
    std::optional<QString> m_viewPath;
    bool m_wrap = true;
    Animated<double> m_opacity{1.0};
    bool m_leaving = false;
    EditorPaneEffect *m_effect = nullptr;
};
