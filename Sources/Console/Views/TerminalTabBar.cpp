/*
 * Shows the visible terminals of a store as a strip of tabs and keeps that strip in step with the
 * store. Store signals run a rebuild, which reuses the tabs that still fit, makes the others anew,
 * hands the list to the strip and sets the selection. User input goes the other way: tabs and
 * buttons call their actions, which change the store or call the owner, and the store's signals
 * bring the result back. Renaming takes place inside a tab and rests on the order of mouse, key
 * and focus events.
 */
#include "Console/Views/TerminalTabBar.h"

#include "Console/State/AITool.h"
#include "ConsoleKit/Toaster.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeField.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "L10n.h"
#include "Terminal/Views/TerminalStore.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

namespace TerminalTabs {

QString shortcutHelp(qsizetype index)
{
    // The index counts from zero: 0 gives Ctrl+Shift+1, 8 gives Ctrl+Shift+9, and 9 gives an empty
    // text, which leaves that tab without a tooltip.
    if (index < 0 || index > 8)
        return {};
    return L10n::t("Ctrl+Shift+%1", L10n::locale(), {index + 1});
}

QString closeHelp(const QString &name)
{
    return L10n::t("Close %1 (Ctrl+Shift+W)", L10n::locale(), {name});
}

QString showEditorHelp(qsizetype openEditors)
{
    return L10n::t("Show Editor (%1 open)", L10n::locale(), {openEditors});
}

bool showsEditorButton(bool editorHidden, qsizetype openEditors)
{
    return editorHidden && openEditors > 0;
}

double iconWidth(const std::optional<QString> &aiTool)
{
    // The rebuild and the session watcher compare this width to tell whether a tab can stay, so it
    // must depend on nothing but whether an agent is named.
    return aiTool ? 8 : 0;
}

std::optional<QString> activityHelp(const std::optional<QString> &aiTool, bool running)
{
    if (!aiTool)
        return std::nullopt;
    // An agent the catalog does not know ends here without a text: its tab keeps the room but gets
    // no dot.
    const std::optional<AITool> tool = AITool::find(*aiTool);
    if (!tool)
        return std::nullopt;
    return running ? L10n::t("%1 running", L10n::locale(), {tool->name})
                   : L10n::t("%1 idle", L10n::locale(), {tool->name});
}

RenameOutcome commitRename(bool renaming, const std::optional<QString> &customName, const QString &currentName,
                           const QString &edited)
{
    if (!renaming)
        return RenameOutcome::ignore;
    // With the automatic name "zsh" left as it is, nothing is stored, so the name can go on
    // changing by itself. With a custom name, even an unchanged text goes on to the store.
    if (!customName && edited == currentName)
        return RenameOutcome::finish;
    return RenameOutcome::rename;
}

} // namespace TerminalTabs

ActivityDotLook ActivityDotLook::look(bool running, bool reduceMotion, const ChromePalette &palette)
{
    ActivityDotLook look;
    look.colour = running ? palette.success : withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
    // With reduced motion a running agent is still told apart by the colour and the accessible
    // name.
    look.ring = running && !reduceMotion;
    look.accessibleName = running ? L10n::t("Running", L10n::locale()) : L10n::t("Idle", L10n::locale());
    return look;
}

void ActivityDotLook::paint(QPainter &painter, QPointF centre, double progress) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    const double radius = diameter / 2;
    if (ring) {
        // Halfway, at 0.5, the ring has the radius 3 * (1 + 1.4 * 0.5) = 5.1 and the opacity 0.6 *
        // 0.5 = 0.3. At 1 it reaches 7.2, which still fits the 8 from the centre to the edge of
        // the widget, and is fully transparent.
        const double p = std::clamp(progress, 0.0, 1.0);
        painter.save();
        // Multiplied into the painter's own opacity, so a caller that fades the whole dot fades
        // the ring too. The inner save and restore keep this from the dot drawn afterwards.
        painter.setOpacity(painter.opacity() * ringOpacity * (1 - p));
        const double scaled = radius * (1 + (ringScale - 1) * p);
        painter.drawEllipse(centre, scaled, scaled);
        painter.restore();
    }
    painter.drawEllipse(centre, radius, radius);
    painter.restore();
}

ActivityDot::ActivityDot(bool running, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_running(running), m_env(env)
{
    setFixedSize(side, side);
    m_pulse.setOnChange([this] { update(); });
    // The widget is not on screen yet, so this sets the name and leaves the pulse at rest;
    // showEvent starts it.
    evaluate();
}

void ActivityDot::setRunning(bool running)
{
    if (running == m_running)
        return;
    m_running = running;
    evaluate();
}

ActivityDotLook ActivityDot::look() const
{
    return ActivityDotLook::look(m_running, m_env.accessibilityReduceMotion, m_env.chromePalette);
}

void ActivityDot::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    evaluate();
}

// Brings the name, the pulse and the picture in line with the current state. It can be called at
// any time and as often as needed; a change of state, environment or visibility ends up here.
void ActivityDot::evaluate()
{
    const ActivityDotLook drawn = look();
    setAccessibleName(drawn.accessibleName);
    // The ring pulses only while it is on screen; a dot that stops running loses it.
    if (drawn.ring && isVisible()) {
        // A pulse under way is left alone, otherwise a change of environment would make the ring
        // jump back to the dot.
        if (!m_pulse.isAnimating())
            m_pulse.set(1.0, ActivityDotLook::pulse);
    } else {
        m_pulse.reset(0.0);
    }
    update();
}

void ActivityDot::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt marks the widget visible before it sends this event, so isVisible() already holds and the
    // pulse can start.
    evaluate();
}

void ActivityDot::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_pulse.reset(0.0);
}

void ActivityDot::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    look().paint(painter, QRectF(rect()).center(), m_pulse.value());
}

NewTerminalButton::NewTerminalButton(std::function<QMenu *(QWidget *parent)> buildMenu, Async::Clock &clock,
                                     const ViewEnvironment &env, QWidget *parent)
    : ChromeIconButton(L10n::t("New Terminal (Ctrl+Shift+T). Hold for a shell.", L10n::locale()), QStringLiteral("plus"),
                       24, ButtonRole::none, false, env, parent),
      m_buildMenu(std::move(buildMenu)), m_clock(clock)
{
}

NewTerminalButton::~NewTerminalButton()
{
    // The menu is deleted while the button is still whole. A menu that has closed and been deleted
    // has emptied the QPointer, so it is not deleted twice.
    if (m_menu)
        delete m_menu.data();
}

void NewTerminalButton::openMenu()
{
    // One menu at a time. The pointer empties itself when the closed menu is deleted, which lets
    // the next call build a fresh one.
    if (m_menu)
        return;
    // The builder must be set and must return a menu, which belongs to this button as its parent.
    QMenu *menu = m_buildMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu = menu;
    // popup() returns at once, unlike exec(), so the clock's callback that leads here does not
    // wait for the menu to close.
    menu->popup(mapToGlobal(QPoint(0, height())));
}

void NewTerminalButton::mousePressEvent(QMouseEvent *event)
{
    // Cleared at each press, so a hold whose release never arrived cannot swallow the next click.
    m_held = false;
    ChromeIconButton::mousePressEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPointer<NewTerminalButton> self(this);
    // The callback checks again that the button exists and is still down, so a press that has
    // ended by then opens nothing.
    m_hold = m_clock.schedule(holdDelay, [self] {
        if (!self || !self->isDown())
            return;
        // A hold is not a click: the release that follows creates nothing.
        self->m_held = true;
        // The button is let go before the menu opens, so it does not look pressed while the menu
        // is up.
        self->setDown(false);
        self->refreshLook();
        self->openMenu();
    });
}

void NewTerminalButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The press is over: the registration of the hold is dropped before anything else, for a short
    // click as well as a long one.
    m_hold = {};
    // The base class does not see this release, so it cannot turn it into a click and create a
    // terminal besides the menu.
    if (m_held) {
        m_held = false;
        event->accept();
        return;
    }
    ChromeIconButton::mouseReleaseEvent(event);
}

// The base class is built before m_tabActions and m_env. The callbacks given to it capture the tab
// and read m_tabActions when they are called, so they must not run during the base's construction.
TerminalTab::TerminalTab(TerminalSession *session, qsizetype index, bool active, SelectionSpace *space, Actions actions,
                         const ViewEnvironment &env, QWidget *parent)
    : ChromeTab(session->name(), active, space, false, TerminalTabs::iconWidth(session->aiTool()),
                TerminalTabs::closeHelp(session->name()),
                ChromeTab::Actions{[this] { select(); },
                                   [this] {
                                       if (m_tabActions.close)
                                           m_tabActions.close();
                                   },
                                   [this](std::int64_t position) {
                                       // The strip's position has 64 bits and qsizetype may have
                                       // fewer: a larger value is cut to the greatest index
                                       // instead of wrapping round.
                                       if (m_tabActions.move)
                                           m_tabActions.move(qsizetype(std::min<std::int64_t>(
                                               position, std::numeric_limits<qsizetype>::max())));
                                   }},
                {}, {}, env, parent),
      m_session(session), m_tabActions(std::move(actions)), m_env(env)
{
    const Locale locale = L10n::locale();
    m_renameAction = new QAction(L10n::t("Rename…", locale), this);
    connect(m_renameAction, &QAction::triggered, this, &TerminalTab::startRenaming);
    auto *divider = new QAction(this);
    divider->setSeparator(true);
    m_closeAction = new QAction(L10n::t("Close", locale), this);
    connect(m_closeAction, &QAction::triggered, this, [this] {
        if (m_tabActions.close)
            m_tabActions.close();
    });
    setMenu({m_renameAction, divider, m_closeAction});

    m_edit = new QLineEdit;
    m_edit->setPlaceholderText(L10n::t("Name", locale));
    m_edit->installEventFilter(this);
    m_field = new ChromeField(m_edit, env, this);
    m_field->hide();
    // The row is watched for single and double clicks, the field for Return, Escape and the loss
    // of focus; both end in eventFilter.
    row()->installEventFilter(this);
    setIndex(index);
    // Comes last, since it fills in the title and makes the dot, for which the row and m_env must
    // be ready.
    refresh();
}

void TerminalTab::setEnvironment(const ViewEnvironment &env)
{
    // Kept because refresh() may make a dot later, which then starts with this environment.
    m_env = env;
    ChromeTab::setEnvironment(env);
    m_field->setEnvironment(env);
    ChromeField::makePlain(m_edit, env);
}

void TerminalTab::setIndex(qsizetype index)
{
    setToolTip(TerminalTabs::shortcutHelp(index));
}

void TerminalTab::refresh()
{
    // The session may be deleted before its tab; the tab then keeps what it last showed.
    if (!m_session)
        return;
    setTitle(m_session->name());
    closeButton()->setHelp(TerminalTabs::closeHelp(m_session->name()));
    const std::optional<QString> help = TerminalTabs::activityHelp(m_session->aiTool(), m_session->aiToolRunning());
    // After these two branches there is a dot exactly when there is a help text, which is why
    // *help can be read below without a check.
    if (help && !m_dot) {
        m_dot = new ActivityDot(m_session->aiToolRunning(), m_env);
        row()->setIconWidget(m_dot);
    } else if (!help && m_dot) {
        row()->setIconWidget(nullptr);
        // m_dot is a plain pointer and does not empty itself, so it is cleared as soon as the row
        // gives up the widget.
        m_dot = nullptr;
    }
    if (m_dot) {
        m_dot->setRunning(m_session->aiToolRunning());
        m_dot->setToolTip(*help);
    }
}

void TerminalTab::select()
{
    // On a double click the first click comes with the flag off and activates the terminal; the
    // second finds it on and starts renaming. The flag is used up here, so the next click
    // activates again.
    if (m_secondClick) {
        m_secondClick = false;
        startRenaming();
        return;
    }
    if (m_tabActions.activate)
        m_tabActions.activate();
}

void TerminalTab::startRenaming()
{
    if (!m_session)
        return;
    m_edit->setText(m_session->name());
    // The field must be shown before it is given the focus, and its text set before selectAll(),
    // so that typing replaces the whole name.
    setRenaming(true);
    m_edit->setFocus(Qt::OtherFocusReason);
    m_edit->selectAll();
    // The first click of the double click activated the terminal, which takes the focus on a
    // later turn: the field takes it back after that.
    const QPointer<QLineEdit> edit(m_edit);
    // The timer belongs to the field and goes with it. If the renaming has ended by then the field
    // is hidden and the focus stays where it is.
    QTimer::singleShot(0, m_edit, [edit] {
        if (edit && edit->isVisible())
            edit->setFocus(Qt::OtherFocusReason);
    });
}

void TerminalTab::commitRename()
{
    // A session that is gone counts as one with no custom name and an empty name. The edited text
    // may then still be passed on, and the rename action has to cope with that.
    const TerminalTabs::RenameOutcome outcome = TerminalTabs::commitRename(
        m_renaming, m_session ? m_session->customName() : std::nullopt, m_session ? m_session->name() : QString(),
        m_edit->text());
    // Reached when Return or Escape has already ended the renaming and a late call follows: the
    // text is not stored a second time.
    if (outcome == TerminalTabs::RenameOutcome::ignore)
        return;
    // Off first: the store's change rebuilds what shows this tab.
    setRenaming(false);
    if (outcome == TerminalTabs::RenameOutcome::rename && m_tabActions.rename)
        m_tabActions.rename(m_edit->text());
}

void TerminalTab::cancelRename()
{
    setRenaming(false);
}

void TerminalTab::setRenaming(bool renaming)
{
    if (renaming == m_renaming)
        return;
    // Set before the focus moves: clearing it sends FocusOut, whose delayed check must find the
    // renaming over. Otherwise Escape would end up storing the text.
    m_renaming = renaming;
    // A hidden field would pass the keyboard on to the next tab's button.
    const bool typing = !renaming && m_edit->hasFocus();
    if (typing)
        m_edit->clearFocus();
    // The row and the field share the tab's place, and one of them is shown at a time.
    row()->setVisible(!renaming);
    m_field->setVisible(renaming);
    // The terminal gets the keyboard only if the field had it. When a click elsewhere ended the
    // renaming, the focus stays where the user put it.
    if (typing && m_tabActions.focusTerminal)
        m_tabActions.focusTerminal();
    // No layout places the field, so it is fitted by hand here and in resizeEvent.
    // updateGeometry() then makes the parent layout ask for the new size hint.
    m_field->setGeometry(rect());
    updateGeometry();
}

QSize TerminalTab::sizeHint() const
{
    if (!m_renaming)
        return ChromeTab::sizeHint();
    // The width is fixed at 140 however long the name is. The height is the greater of the two, so
    // the strip does not shrink when a field opens.
    return QSize(int(fieldWidth), std::max(ChromeTab::sizeHint().height(), m_field->sizeHint().height()));
}

void TerminalTab::resizeEvent(QResizeEvent *event)
{
    ChromeTab::resizeEvent(event);
    m_field->setGeometry(rect());
}

bool TerminalTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == row()) {
        // Qt sends press, release, double click, release, with no second press in between. The
        // flag set by the double click therefore lasts until the click that select() handles, and
        // the next ordinary press clears it.
        if (event->type() == QEvent::MouseButtonPress)
            m_secondClick = false;
        else if (event->type() == QEvent::MouseButtonDblClick)
            m_secondClick = true;
    } else if (watched == m_edit) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Escape) {
                cancelRename();
                // The key is used up here and goes neither to the field nor to its parents.
                return true;
            }
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                commitRename();
                return true;
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Decided on the next turn, once a focus taken back (above) has come.
            const QPointer<TerminalTab> self(this);
            // A field that has the focus again by then goes on editing; one that lost it for good
            // stores its text as Return does.
            QTimer::singleShot(0, this, [self] {
                if (self && self->m_renaming && !self->m_edit->hasFocus())
                    self->commitRename();
            });
        }
    }
    return ChromeTab::eventFilter(watched, event);
}

TerminalTabBar::TerminalTabBar(TerminalStore &store, Toaster &toaster, Actions actions, const ViewEnvironment &env,
                               Async::Clock &clock, QWidget *parent)
    : QWidget(parent), m_store(store), m_toaster(toaster), m_actions(std::move(actions)), m_env(env),
      m_strip(new ChromeTabStrip(env, this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_strip);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    auto *trailing = new QWidget;
    auto *buttons = new QHBoxLayout(trailing);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(2);
    m_showEditor = new ChromeIconButton(TerminalTabs::showEditorHelp(0), QStringLiteral("doc.text"), 24,
                                        ButtonRole::none, false, env);
    // Read through m_actions at the time of the click, so an action left empty makes the button do
    // nothing.
    m_showEditor->setAction([this] {
        if (m_actions.showEditor)
            m_actions.showEditor();
    });
    m_showEditor->hide();
    m_newTerminal = new NewTerminalButton([this](QWidget *parent) { return buildMenu(parent); }, clock, env);
    m_newTerminal->setAction([this] { createTerminal(); });
    buttons->addWidget(m_showEditor);
    buttons->addWidget(m_newTerminal);
    m_strip->setTrailing(trailing);

    // A change of sessions or project can alter the set of tabs and needs a rebuild. A change of
    // the active terminal just moves the selection, so the tabs and a name being edited are left
    // alone.
    connect(&m_store, &TerminalStore::sessionsChanged, this, &TerminalTabBar::rebuild);
    connect(&m_store, &TerminalStore::projectChanged, this, &TerminalTabBar::rebuild);
    connect(&m_store, &TerminalStore::activeChanged, this, &TerminalTabBar::select);
    rebuild();
}

void TerminalTabBar::setEditorState(bool hidden, qsizetype openEditors)
{
    m_showEditor->setHelp(TerminalTabs::showEditorHelp(openEditors));
    // The help text is set even when the button stays hidden. With the editor hidden and 0 editors
    // open there is nothing to bring back, so the button does not appear.
    m_showEditor->setVisible(TerminalTabs::showsEditorButton(hidden, openEditors));
}

// Gives null for a null session and for one without a tab at present, such as one outside the
// visible list.
TerminalTab *TerminalTabBar::tab(const TerminalSession *session) const
{
    if (!session)
        return nullptr;
    const auto found = m_tabs.find(session->id());
    return found == m_tabs.end() ? nullptr : found->second;
}

QMenu *TerminalTabBar::buildMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    menu->addAction(L10n::t("New Terminal", L10n::locale()), this, [this] { createTerminal(); });
    menu->addSeparator();
    for (const TerminalStore::Shell &shell : TerminalStore::availableShells()) {
        // The shell's own name, as it calls itself.
        menu->addAction(shell.name, this, [this, path = shell.path] { createTerminal(path); });
    }
    return menu;
}

void TerminalTabBar::createTerminal(const std::optional<QString> &shell)
{
    try {
        // Fields left empty are for the store to decide; from the plus button's click the shell is
        // empty too. Errors other than TerminalError are passed on to the caller.
        m_store.create(TerminalStore::Request{.folder = std::nullopt,
                                              .name = std::nullopt,
                                              .aiTool = std::nullopt,
                                              .command = std::nullopt,
                                              .shell = shell});
    } catch (const TerminalError &error) {
        m_toaster.show(error.message(), false);
    }
}

void TerminalTabBar::rebuild()
{
    const QList<TerminalSession *> visible = m_store.visible();
    TerminalSession *active = m_store.active();
    // The old tabs are set aside and those still in use are taken out of the map. With a, b, c
    // before and c, a now, c gets index 0, a gets index 1, and b is left over.
    std::map<QString, TerminalTab *> old = std::exchange(m_tabs, {});
    std::vector<std::pair<QString, ChromeTab *>> tabs;
    for (qsizetype index = 0; index < visible.size(); ++index) {
        TerminalSession *session = visible.at(index);
        TerminalTab *tab = nullptr;
        // A tab is kept for the same session object and the same icon width. The width is handed
        // to the tab at its construction, so another one needs a new tab.
        if (auto found = old.find(session->id());
            found != old.end() && found->second->session() == session
            && found->second->row()->iconWidth() == TerminalTabs::iconWidth(session->aiTool())) {
            tab = found->second;
            old.erase(found);
            tab->setIndex(index);
            tab->refresh();
        } else {
            // The callbacks hold the session weakly: a click on a tab whose session has been
            // deleted does nothing.
            const QPointer<TerminalSession> weak(session);
            TerminalTab::Actions actions{
                [this, weak] {
                    if (weak)
                        m_store.activate(weak);
                },
                [this, weak] {
                    if (weak && m_actions.closeTerminal)
                        m_actions.closeTerminal(weak);
                },
                [this, weak](qsizetype position) {
                    if (weak)
                        m_store.move(weak, position);
                },
                [this, weak](const QString &name) {
                    if (weak)
                        m_store.rename(weak, name);
                },
                [this] { m_store.focusActive(); },
            };
            tab = new TerminalTab(session, index, active == session, m_strip->selectionSpace(), std::move(actions), m_env);
        }
        // Entered under the session's id, by which tab() and the strip's selection find it too.
        m_tabs.emplace(session->id(), tab);
        tabs.emplace_back(session->id(), tab);
    }
    watch(visible);
    // The strip deletes the tabs left out.
    m_strip->setTabs(tabs);
    // Comes after setTabs(), so that the strip already knows the id it is asked to select.
    select();
}

void TerminalTabBar::watch(const QList<TerminalSession *> &visible)
{
    std::map<QString, QMetaObject::Connection> kept;
    for (TerminalSession *session : visible) {
        if (auto found = m_watches.find(session->id()); found != m_watches.end()) {
            // Moving the entry out leaves in m_watches just the sessions no longer visible, which
            // are disconnected below. A session that stays is not connected again, so one change
            // does not refresh its tab twice.
            kept.insert(m_watches.extract(found));
            continue;
        }
        // A change of name or agent shows at once; one that needs room for the dot (or gives
        // it up) makes the tab anew.
        const QPointer<TerminalSession> weak(session);
        kept.emplace(session->id(), connect(session, &TerminalSession::changed, this, [this, weak] {
                         if (!weak)
                             return;
                         // The tab is looked up at each change and not captured, since a rebuild
                         // may have replaced it in the meantime.
                         TerminalTab *shown = tab(weak);
                         // From one agent to another the width stays 8 and a refresh is enough.
                         // From none to an agent it goes from 0 to 8, and the bar is rebuilt.
                         if (shown && shown->row()->iconWidth() == TerminalTabs::iconWidth(weak->aiTool()))
                             shown->refresh();
                         else
                             rebuild();
                     }));
    }
    for (const auto &[id, connection] : m_watches)
        disconnect(connection);
    m_watches = std::move(kept);
}

void TerminalTabBar::select()
{
    TerminalSession *active = m_store.active();
    // Without an active terminal the selection is emptied, so no tab stays marked.
    m_strip->setSelection(active ? std::optional<QString>(active->id()) : std::nullopt);
}

void TerminalTabBar::setEnvironment(const ViewEnvironment &env)
{
    // Kept for the tabs that later rebuilds make.
    m_env = env;
    m_strip->setEnvironment(env);
}

#include "moc_TerminalTabBar.cpp"
