/*
 * Shows the console's open editors as a row of tabs with the active file's view below it. The tab
 * bar and the pane each listen to the console: the bar matches its tabs to the open editors and
 * watches the active model for its badges and buttons, while the pane replaces its view when the
 * active path changes. Clicks change the console, the model or the stored preferences, and the
 * signals of these bring the new state back to the widgets. The pane also fades in and out, so a
 * visible pane is really hidden only once its fade has ended.
 */
#include "Console/Editor/Views/EditorPane.h"

#include "Console/Root/ConsoleModel.h"
#include "Console/Root/EditorTab.h"
#include "ConsoleKit/Toaster.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "DesignSystem/Views/ToolTips.h"
#include "L10n.h"
#include "Platform/DesktopApplications.h"
#include "Platform/Gui/FileManager.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QGraphicsEffect>
#include <QPainter>
#include <QTransform>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace EditorPanes {

bool softWrap(const UserDefaults &defaults)
{
    // A preference that was never stored counts as wrapping on.
    return defaults.boolValue(QString::fromLatin1(softWrapKey)).value_or(true);
}

// Only stores the value. The tab bar and the pane pick it up from UserDefaults::changed.
void setSoftWrap(UserDefaults &defaults, bool wrap)
{
    defaults.set(QString::fromLatin1(softWrapKey), wrap);
}

QString fileName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString closeHelp(const QString &name)
{
    return L10n::t("Close %1 (Ctrl+W)", L10n::locale(), {name});
}

QString tabHelp(const QString &path)
{
    return path + u'\n' + L10n::t("Ctrl+Tab next file, Ctrl+Shift+Tab previous", L10n::locale());
}

// Compares objects, not paths, and keeps the order of the list.
QList<std::shared_ptr<ConsoleEditor>> others(const QList<std::shared_ptr<ConsoleEditor>> &editors,
                                             const ConsoleEditor *kept)
{
    QList<std::shared_ptr<ConsoleEditor>> rest;
    for (const std::shared_ptr<ConsoleEditor> &editor : editors)
        if (editor.get() != kept)
            rest << editor;
    return rest;
}

EditorFlags EditorFlags::of(const EditorModel &model)
{
    // The values are matched by position, so their order must follow the declaration of
    // EditorFlags.
    return {model.content().kind, model.isModified(),    model.isReadOnly(),
            model.saving(),       model.changedOnDisk(), model.deletedOnDisk()};
}

// Works from the flags alone, with no widget or model at hand. A modified text file that is read
// only gets the read-only badge and the text actions, but its Save button stays disabled.
TrailingLook TrailingLook::of(const EditorFlags &flags)
{
    TrailingLook look;
    // A deleted file says so even when it had changed before it went.
    if (flags.deletedOnDisk)
        look.disk = DiskBadge::deleted;
    else if (flags.changedOnDisk)
        look.disk = DiskBadge::changed;
    look.readOnly = flags.isReadOnly;
    look.textActions = flags.content == EditorModel::Content::Kind::text;
    look.saveEnabled = look.textActions && flags.isModified && !flags.saving && !flags.isReadOnly;
    return look;
}

} // namespace EditorPanes

// The real desktop actions, held as functions so that a caller can pass others. Either may be
// empty, which is why the tab and the bar test them before a call.
EditorDesktop EditorDesktop::system()
{
    return {.reveal = [](const QString &path) { FileManager::reveal(path); },
            .openDefault = [](const QString &path) { return DesktopApplications::openWithDefaultInBackground(path); }};
}

namespace EditorPaneItems {
namespace {

RowIcon tabIcon(const EditorModel &model)
{
    return RowIcon{.symbol = model.symbol(), .points = 11, .weight = QFont::Normal, .opacity = 1};
}

void copyPath(const QString &path)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(path);
}

} // namespace
} // namespace EditorPaneItems

// ---- tab

EditorPaneTab::EditorPaneTab(ConsoleModel &console, std::shared_ptr<EditorTab> editor, bool selected,
                             SelectionSpace *space, EditorDesktop desktop, const ViewEnvironment &env, QWidget *parent)
    : ChromeTab(EditorPanes::fileName(editor->path()), selected, space, editor->model().isModified(), iconColumn,
                EditorPanes::closeHelp(EditorPanes::fileName(editor->path())),
                ChromeTab::Actions{.select = [this] { m_console.setActiveEditorID(m_editor->path()); },
                                   .close = [this] { close(); },
                                   .move =
                                       [this](std::int64_t position) {
                                           // The position has 64 bits and qsizetype may have only
                                           // 32. Without the cap, 4294967296 would turn into 0 on
                                           // such a platform and move the tab to the front.
                                           m_console.moveEditor(m_editor, qsizetype(std::min<std::int64_t>(
                                                                              position,
                                                                              std::numeric_limits<qsizetype>::max())));
                                       }},
                EditorPaneItems::tabIcon(editor->model()), {}, env, parent),
      m_console(console), m_editor(std::move(editor)), m_desktop(std::move(desktop))
{
    // The base class was built from the editor parameter, which was then moved into m_editor. The
    // parameter is null from here on, so the body must use the member.
    const Locale locale = L10n::locale();
    const QString path = m_editor->path();
    setToolTip(ToolTips::plain(EditorPanes::tabHelp(path)));
    row()->setLiteralTitle(true); // a file name

    auto *closeOne = new QAction(L10n::t("Close", locale), this);
    connect(closeOne, &QAction::triggered, this, &EditorPaneTab::close);
    auto *closeOthers = new QAction(L10n::t("Close Others", locale), this);
    connect(closeOthers, &QAction::triggered, this, [this] {
        // The list is made when the action runs, so it covers files opened after this tab was
        // built.
        m_console.closeEditors(EditorPanes::others(m_console.editors(), m_editor.get()), [] {}, [] {});
    });
    auto *closeAll = new QAction(L10n::t("Close All", locale), this);
    connect(closeAll, &QAction::triggered, this, [this] { m_console.closeEditors(m_console.editors(), [] {}, [] {}); });
    auto *divider = new QAction(this);
    divider->setSeparator(true);
    auto *reveal = new QAction(L10n::t("Reveal in File Manager", locale), this);
    connect(reveal, &QAction::triggered, this, [this] {
        if (m_desktop.reveal)
            m_desktop.reveal(m_editor->path());
    });
    auto *copy = new QAction(L10n::t("Copy Path", locale), this);
    connect(copy, &QAction::triggered, this, [this] {
        EditorPaneItems::copyPath(m_editor->path());
        m_console.toaster().show(L10n::t("Path copied.", L10n::locale()), true);
    });
    // The divider goes into the menu but not among the actions, as it has nothing to trigger.
    m_actions = {closeOne, closeOthers, closeAll, reveal, copy};
    setMenu({closeOne, closeOthers, closeAll, divider, reveal, copy});

    // With the tab as the receiver, the connections end when it is deleted, even if the model
    // lives on.
    connect(&m_editor->model(), &EditorModel::stateChanged, this, &EditorPaneTab::refresh);
    connect(&m_editor->model(), &EditorModel::contentChanged, this, &EditorPaneTab::refresh);
}

EditorModel &EditorPaneTab::model() const
{
    return m_editor->model();
}

void EditorPaneTab::refresh()
{
    setDirty(model().isModified());
    const RowIcon icon = EditorPaneItems::tabIcon(model());
    // Model signals come for many reasons, so the icon is set only when it differs.
    if (row()->icon() != icon)
        row()->setIcon(icon);
}

void EditorPaneTab::close()
{
    // The model may drop the tab while it closes: keep it until the call returns.
    const std::shared_ptr<EditorTab> editor = m_editor;
    editor->model().close([] {}, [] {});
}

// ---- tab bar

EditorTabBar::EditorTabBar(ConsoleModel &console, UserDefaults &defaults, EditorDesktop desktop,
                           const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_console(console), m_defaults(defaults), m_desktop(std::move(desktop)), m_env(env),
      m_strip(new ChromeTabStrip(env, this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_strip);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    const Locale locale = L10n::locale();
    const ChromePalette &palette = env.chromePalette;
    auto *trailing = new QWidget;
    auto *row = new QHBoxLayout(trailing);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    m_deleted = new ChromeBadge(L10n::t("Deleted on disk", locale), palette.destructive, env);
    m_deleted->setToolTip(L10n::t("Another app deleted this file.", locale));
    m_deleted->setAccessibleName(L10n::t("Another app deleted this file", locale));
    m_changed = new ChromeBadge(L10n::t("Changed on disk", locale), palette.warning, env);
    const QString changedHelp = L10n::t("Another app changed this file. Saving asks which version to keep.", locale);
    m_changed->setToolTip(changedHelp);
    m_changed->setAccessibleName(changedHelp);
    m_readOnly = new ChromeBadge(L10n::t("Read only", locale), std::nullopt, env);
    row->addWidget(m_deleted);
    row->addWidget(m_changed);
    row->addWidget(m_readOnly);

    // These buttons are made without a parent. They get one when addLayout() joins this layout to
    // the row installed on the trailing widget.
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    m_wrap = new ChromeIconButton(L10n::t("Wrap Lines", locale), QStringLiteral("text.alignleft"), 24, ButtonRole::none,
                                  EditorPanes::softWrap(defaults), env);
    // Flips the stored value only. The button's own look follows in refreshTrailing() once the
    // preference reports its change.
    m_wrap->setAction([this] { EditorPanes::setSoftWrap(m_defaults, !EditorPanes::softWrap(m_defaults)); });
    m_find = new ChromeIconButton(L10n::t("Find (Ctrl+F)", locale), QStringLiteral("magnifyingglass"), 24,
                                  ButtonRole::none, false, env);
    m_find->setAction([this] {
        // The active model is looked up at the click, not when the action is set. The guarded
        // pointer is null if no editor tab is active or the model is gone.
        if (m_active)
            m_active->toggleFind();
    });
    m_reveal = new ChromeIconButton(L10n::t("Reveal in File Manager", locale), QStringLiteral("folder"), 24,
                                    ButtonRole::none, false, env);
    m_reveal->setAction([this] {
        if (m_active && m_desktop.reveal)
            m_desktop.reveal(m_active->url());
    });
    m_open = new ChromeIconButton(L10n::t("Open in Default App", locale), QStringLiteral("arrow.up.forward.app"), 24,
                                  ButtonRole::none, false, env);
    m_open->setAction([this] { openActiveWithDefault(); });
    buttons->addWidget(m_wrap);
    buttons->addWidget(m_find);
    buttons->addWidget(m_reveal);
    buttons->addWidget(m_open);
    row->addLayout(buttons);

    m_save = new ChromeButton(L10n::t("Save", locale),
                              ChromeButtonStyle{.kind = ChromeButtonStyle::Kind::accent, .compact = true}, env);
    m_save->setToolTip(L10n::t("Save (Ctrl+S)", locale));
    m_save->setAction([this] {
        if (!m_active)
            return;
        // Success and failure are the model's to tell.
        const QPointer<EditorModel> model = m_active;
        // The task keeps its own guarded pointer: m_active may stand for another file by the time
        // it runs, and the model may have been deleted.
        Async::spawn(model, Log::console(), [model]() -> QCoro::Task<void> {
            if (model)
                co_await model->save();
        });
    });
    row->addWidget(m_save);
    m_closeAll = new ChromeIconButton(L10n::t("Close All Editors", locale), QStringLiteral("xmark.square"), 24,
                                      ButtonRole::none, false, env);
    m_closeAll->setAction([this] { m_console.closeEditors(m_console.editors(), [] {}, [] {}); });
    row->addWidget(m_closeAll);
    m_strip->setTrailing(trailing);

    connect(&m_console, &ConsoleModel::editorsChanged, this, &EditorTabBar::rebuild);
    // A switch between open files leaves the tabs as they are, so it needs only the selection and
    // the watched model updated.
    connect(&m_console, &ConsoleModel::activeEditorIDChanged, this, [this] {
        select();
        followActive();
    });
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString &key) {
        if (key == QLatin1String(EditorPanes::softWrapKey))
            refreshTrailing();
    });
    // Signals report later changes only, so editors that are already open are picked up here.
    rebuild();
}

EditorPaneTab *EditorTabBar::tab(const QString &path) const
{
    const auto found = m_tabs.find(path);
    return found == m_tabs.end() ? nullptr : found->second;
}

// Read from the strip because m_tabs is a map sorted by path and doesn't know the order on screen.
QStringList EditorTabBar::paths() const
{
    QStringList paths;
    for (const auto &[id, tab] : m_strip->tabs())
        paths << id;
    return paths;
}

// Brings the tabs in line with the console's editors, in the console's order, and reuses widgets
// where it can. With a, b and c open and b closed, a and c move from the old map to the new one,
// while b stays behind and is not passed to the strip.
void EditorTabBar::rebuild()
{
    std::map<QString, EditorPaneTab *> old = std::exchange(m_tabs, {});
    std::vector<std::pair<QString, ChromeTab *>> tabs;
    const std::optional<QString> &active = m_console.activeEditorID();
    for (const std::shared_ptr<ConsoleEditor> &open : m_console.editors()) {
        // The console's tabs are the editor's own; anything else has no model to show.
        const std::shared_ptr<EditorTab> editor = std::dynamic_pointer_cast<EditorTab>(open);
        if (!editor)
            continue;
        EditorPaneTab *tab = nullptr;
        // The path alone is not enough: a file closed and opened again has the same path but a new
        // EditorTab, and the old widget would go on showing the old one.
        if (auto found = old.find(editor->path()); found != old.end() && &found->second->editor() == editor.get()) {
            tab = found->second;
            old.erase(found);
        } else {
            tab = new EditorPaneTab(m_console, editor, active == editor->path(), m_strip->selectionSpace(), m_desktop,
                                    m_env);
        }
        m_tabs.emplace(editor->path(), tab);
        tabs.emplace_back(editor->path(), tab);
    }
    // The strip deletes the tabs left out.
    m_strip->setTabs(tabs);
    // The selection can only be set once the strip has its new tabs, as the active one may be
    // among them.
    select();
    followActive();
}

void EditorTabBar::select()
{
    m_strip->setSelection(m_console.activeEditorID());
}

// Moves the watches to the active editor's model and refreshes the right side of the bar, even
// when the model is the same as before.
void EditorTabBar::followActive()
{
    const std::shared_ptr<EditorTab> editor = std::dynamic_pointer_cast<EditorTab>(m_console.editor());
    EditorModel *model = editor ? &editor->model() : nullptr;
    if (model != m_active.data()) {
        // The earlier model often lives on in a tab that isn't active. Its signals must be cut by
        // hand, or it would go on refreshing the bar.
        for (const QMetaObject::Connection &watch : m_activeWatches)
            disconnect(watch);
        m_activeWatches.clear();
        m_active = model;
        if (model) {
            m_activeWatches.push_back(connect(model, &EditorModel::stateChanged, this, &EditorTabBar::refreshTrailing));
            m_activeWatches.push_back(
                connect(model, &EditorModel::contentChanged, this, &EditorTabBar::refreshTrailing));
        }
    }
    refreshTrailing();
}

void EditorTabBar::refreshTrailing()
{
    // Without an active model, default flags decide the look, so the badges and text buttons of
    // the last file don't linger.
    const EditorPanes::EditorFlags flags = m_active ? EditorPanes::EditorFlags::of(*m_active) : EditorPanes::EditorFlags{};
    m_look = EditorPanes::TrailingLook::of(flags);
    m_deleted->setVisible(m_look.disk == EditorPanes::DiskBadge::deleted);
    m_changed->setVisible(m_look.disk == EditorPanes::DiskBadge::changed);
    m_readOnly->setVisible(m_look.readOnly);
    const bool wrap = EditorPanes::softWrap(m_defaults);
    m_wrap->setActive(wrap);
    m_wrap->setAccessibleDescription(wrap ? L10n::t("On", L10n::locale()) : L10n::t("Off", L10n::locale()));
    m_wrap->setVisible(m_look.textActions);
    m_find->setVisible(m_look.textActions);
    m_save->setVisible(m_look.textActions);
    m_save->setEnabled(m_look.saveEnabled);
    // Reveal and Open work on files of any kind, so they depend on there being an active model and
    // not on the text actions.
    m_reveal->setEnabled(m_active != nullptr);
    m_open->setEnabled(m_active != nullptr);
}

void EditorTabBar::openActiveWithDefault()
{
    if (!m_active)
        return;
    // With no opener set, the user gets the same message as after a failed attempt.
    if (!m_desktop.openDefault) {
        m_active->toaster().show(L10n::t("No application can open this file", L10n::locale()), false);
        return;
    }
    // The opener's verdict takes a moment; the file's own toaster says a failure.
    Async::SharedTask<bool> opening = Async::share(m_desktop.openDefault(m_active->url()));
    // The model is captured at the click. If another tab is active when the answer comes, the
    // message still goes to the file that was opened, and it is dropped if that model is gone.
    Async::spawn(nullptr, Log::console(), [opening, model = m_active]() -> QCoro::Task<void> {
        const bool opened = co_await opening;
        if (!opened && model)
            model->toaster().show(L10n::t("No application can open this file", L10n::locale()), false);
    });
}

void EditorTabBar::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    m_strip->setEnvironment(env);
    // The badges got their colours when they were made, so a new palette has to be handed to them.
    // The read-only badge was made without a tint and needs none.
    m_deleted->setTint(env.chromePalette.destructive);
    m_changed->setTint(env.chromePalette.warning);
}

// ---- pane

EditorPane::EditorPane(ConsoleModel &console, Setup setup, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_console(console),
      m_defaults(setup.defaults ? *setup.defaults : UserDefaults::standard()), m_setup(std::move(setup)), m_env(env)
{
    // Must be set before rebuildView(), which passes it to the new view. Later it serves to tell a
    // real change of the preference from a repeated value.
    m_wrap = EditorPanes::softWrap(m_defaults);
    m_tabBar = new EditorTabBar(console, m_defaults, m_setup.desktop, env, this);
    // Besides drawing the steps of a fade, this callback is what hides the pane when a fade-out
    // reaches its end.
    m_opacity.setOnChange([this] { applyFade(); });

    connect(&m_console, &ConsoleModel::editorsChanged, this, &EditorPane::rebuildView);
    connect(&m_console, &ConsoleModel::activeEditorIDChanged, this, &EditorPane::rebuildView);
    connect(&m_defaults, &UserDefaults::changed, this, [this](const QString &key) {
        if (key != QLatin1String(EditorPanes::softWrapKey))
            return;
        const bool wrap = EditorPanes::softWrap(m_defaults);
        if (wrap == m_wrap)
            return;
        m_wrap = wrap;
        if (m_view)
            m_view->setWrap(wrap);
    });
    rebuildView();
}

// Runs when the list or the active editor changes, and returns early if the path is the same and
// its view still exists. With no editor and no earlier path there is nothing to build either.
// Otherwise the old view is deleted and one for the new path made, if there is an editor.
void EditorPane::rebuildView()
{
    const std::shared_ptr<EditorTab> editor = std::dynamic_pointer_cast<EditorTab>(m_console.editor());
    const std::optional<QString> path = editor ? std::optional(editor->path()) : std::nullopt;
    // Each file has its own view; its text view lives on in the model.
    if (path == m_viewPath && (m_view || !editor))
        return;
    // Deleting a null pointer does nothing, and the guarded pointer clears itself, so m_view is
    // null if no editor follows.
    delete m_view.data();
    m_viewPath = path;
    if (editor) {
        const EditorView::Services services{.mediaViewer = m_setup.mediaViewer,
                                            .openExternally = m_setup.desktop.openDefault};
        m_view = new EditorView(editor->model(), m_console.theme(), m_wrap, services,
                                ChromeSurface::contentEnvironment(m_env), this);
        // A child made after its parent was shown stays hidden until it is shown itself.
        m_view->show();
    }
    placeView();
}

// Gives the bar its preferred height and the view the rest. With a bar of 32, a pane 600 high
// leaves 568 for the view, and one only 20 high leaves 0 rather than a negative height.
void EditorPane::placeView()
{
    const int bar = m_tabBar->sizeHint().height();
    m_tabBar->setGeometry(0, 0, width(), bar);
    if (m_view)
        m_view->setGeometry(0, bar, width(), std::max(0, height() - bar));
}

void EditorPane::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeView();
}

void EditorPane::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // The children get the content environment, while the pane keeps the one it was given for
    // painting its own background.
    const ViewEnvironment content = ChromeSurface::contentEnvironment(env);
    m_tabBar->setEnvironment(content);
    if (m_view)
        pushEnvironment(m_view, content);
    update();
}

void EditorPane::paintEvent(QPaintEvent *)
{
    // Without a fill opacity the pane paints no background of its own.
    const std::optional<double> opacity = ChromeSurface::fillOpacity(m_env);
    if (!opacity)
        return;
    QPainter painter(this);
    painter.setOpacity(*opacity);
    painter.fillRect(rect(), m_env.chromePalette.window);
}

void EditorPane::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Reduced motion keeps the fade: it moves nothing.
    m_opacity.reset(0.0);
    m_opacity.set(1.0, fade);
    // Puts the effect in place before the first paint, so the pane doesn't flash at full opacity.
    applyFade();
}

// Turns hiding into a fade. QWidget::hide() ends up here too, and the pane stays visible to Qt,
// with m_leaving set, until applyFade() hides it. Code that asks isVisible() right after hiding a
// shown pane therefore still gets true.
void EditorPane::setVisible(bool visible)
{
    if (visible) {
        if (m_leaving) {
            // Shown again while fading out: it comes back from where it is.
            m_leaving = false;
            setAttribute(Qt::WA_TransparentForMouseEvents, false);
            m_opacity.set(1.0, fade);
        }
        // If the pane is still visible from a fade-out cut short, Qt sends no show event, so
        // showEvent() doesn't throw the opacity back to zero.
        QWidget::setVisible(true);
        return;
    }
    // A second call during the fade must not start it again.
    if (m_leaving)
        return;
    // Nobody could see a fade here, so the pane hides at once. The call is needed even when it
    // isn't visible, because an explicit hide keeps it from appearing together with its parent.
    if (!isVisible() || !window()->isVisible()) {
        QWidget::setVisible(false);
        return;
    }
    // The terminals come back under it while it fades; clicks already reach them.
    m_leaving = true;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // The pane is still visible while it fades, so a focused editor in it would go on taking keys.
    if (QWidget *focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    m_opacity.set(0.0, fade);
    // If the opacity is already 0 and nothing animates, this call hides the pane right away.
    applyFade();
}

// The pane drawn at an opacity and a scale about its centre while it comes and goes.
class EditorPaneEffect final : public QGraphicsEffect
{
public:
    using QGraphicsEffect::QGraphicsEffect;

    void set(double opacity, double scale)
    {
        // Asks for a repaint only when a value differs.
        if (opacity == m_opacity && scale == m_scale)
            return;
        m_opacity = opacity;
        m_scale = scale;
        update();
    }
    double scale() const { return m_scale; }

protected:
    void draw(QPainter *painter) override
    {
        QPoint offset;
        // The pixmap comes in device coordinates, and offset receives its top left corner there.
        const QPixmap pixmap = sourcePixmap(Qt::DeviceCoordinates, &offset, QGraphicsEffect::PadToEffectiveBoundingRect);
        if (pixmap.isNull())
            return;
        const QTransform world = painter->worldTransform();
        // The world transform is already part of the device pixmap. It is reset so that it doesn't
        // apply twice, and put back after drawing.
        painter->setWorldTransform(QTransform());
        painter->setOpacity(m_opacity);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        const QRectF box(offset, QSizeF(pixmap.size()));
        // Moving to the centre, scaling and moving back keeps the centre fixed. For a box from 100
        // to 300 at scale 0.9, the left edge lands at 200 - 0.9 * 100 = 110 and the right edge at
        // 290.
        painter->translate(box.center());
        painter->scale(m_scale, m_scale);
        painter->translate(-box.center());
        painter->drawPixmap(offset, pixmap);
        painter->setWorldTransform(world);
    }

private:
    double m_opacity = 1;
    double m_scale = 1;
};

double EditorPane::presentedScale() const
{
    // At rest there is no effect, and the pane stands at full size.
    return m_effect ? m_effect->scale() : 1.0;
}

// Brings the widget in line with the current opacity. A finished fade-out hides the pane, a
// finished fade-in drops the effect, and values in between are drawn through it. Both ends also
// ask that nothing animates, because a fade-out starts at opacity 1 and must not be taken for a
// pane at rest.
void EditorPane::applyFade()
{
    const double opacity = m_opacity.value();
    if (m_leaving && opacity <= 0.0 && !m_opacity.isAnimating()) {
        // The leaving state and the mouse setting are cleared before hiding, so the next show
        // starts as an ordinary one and takes clicks.
        m_leaving = false;
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
        QWidget::setVisible(false);
        return;
    }
    if (opacity >= 1.0 && !m_opacity.isAnimating()) {
        // At rest the pane draws directly: an effect would render the editor off screen.
        if (m_effect) {
            // Qt deletes the effect when another or none is set, so the pointer must be cleared
            // with it.
            setGraphicsEffect(nullptr);
            m_effect = nullptr;
        }
        return;
    }
    if (!m_effect) {
        m_effect = new EditorPaneEffect(this);
        // The widget takes ownership of the effect here.
        setGraphicsEffect(m_effect);
    }
    // Reduced motion keeps the fade and drops the scale.
    const double scale = m_env.accessibilityReduceMotion ? 1.0 : hiddenScale + (1.0 - hiddenScale) * opacity;
    // The scale follows the opacity in a straight line: a hiddenScale of 0.9 would give 0.95 at
    // half opacity and full size at the end.
    m_effect->set(opacity, scale);
}

#include "moc_EditorPane.cpp"
