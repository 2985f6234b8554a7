/*
 * Builds the console's sidebar column: a foldable list of projects, the agent start button, and a
 * slot for the project's files that takes the remaining height. The workspace and the agent tools
 * hold the state. Their signals and subscriptions lead to rebuildRows, updateSelection,
 * updateAgent and updateFiles, which read that state again instead of taking it from the signal.
 * User actions go the other way, through the sidebar's action callbacks or straight to the
 * workspace and tools. Rows are keyed by project path and reused across rebuilds, and folding is
 * driven by one animated value from 0 to 1 that sets the list's height, opacity and visibility.
 */
#include "Console/Views/ConsoleSidebar.h"

#include "Console/State/AITools.h"
#include "ConsoleKit/Toaster.h"
#include "Console/Views/SidebarHeader.h"
#include "ConsoleKit/Views/SplitButtonView.h"
#include "ConsoleKit/Views/ThinScrollBar.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenu.h"
#include "DesignSystem/Views/SymbolView.h"
#include "DesignSystem/Views/ToolTips.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFontMetricsF>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

// The split button's trigger: the active agent's mark and short name, in the trigger's colour.
class AgentTrigger : public QWidget
{
public:
    static constexpr double gap = 6;

    explicit AgentTrigger(QWidget *parent = nullptr) : QWidget(parent)
    {
        // Clicks fall through to the split button that hosts this widget, so it only draws.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The size hint depends on both the mark and the name, so the layout is told of the change as
    // well as the paint.
    void setAgent(std::optional<ProviderGlyph> glyph, const QString &name)
    {
        m_glyph = glyph;
        m_name = name;
        updateGeometry();
        update();
    }
    QString name() const { return m_name; }
    QSize sizeHint() const override
    {
        const double text = QFontMetricsF(font()).horizontalAdvance(m_name);
        const double glyph = m_glyph ? AgentStartButton::glyphSize + gap : 0;
        // Rounded up, because a width cut to whole pixels would make the paint elide a name that
        // should fit: a 41.3 wide name without a mark asks for 42.
        return {int(std::ceil(glyph + text)), int(std::ceil(std::max(AgentStartButton::glyphSize,
                                                                      QFontMetricsF(font()).height())))};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
        const QColor colour = palette().color(QPalette::WindowText);
        double x = 0;
        if (m_glyph) {
            // The reduced opacity is for the mark alone; restoring the painter brings the name
            // back to full strength.
            painter.save();
            painter.setOpacity(AgentStartButton::glyphOpacity);
            ProviderGlyphView{*m_glyph, std::nullopt, AgentStartButton::glyphSize}.paint(
                painter, QPointF(0, (height() - AgentStartButton::glyphSize) / 2), colour);
            painter.restore();
            x = AgentStartButton::glyphSize + gap;
        }
        painter.setFont(font());
        painter.setPen(colour);
        // The name gets what is left after the mark and its gap. When the widget is narrower than
        // its hint, the text ends in an ellipsis instead of being cut off.
        const QRectF room(x, 0, width() - x, height());
        painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(font()).elidedText(m_name, Qt::ElideRight, room.width()));
    }

private:
    std::optional<ProviderGlyph> m_glyph;
    QString m_name;
};

namespace ConsoleSidebarViews {
namespace {
// A hairline across the sidebar, 12 pt in from each side.
class Separator : public QWidget
{
public:
    explicit Separator(QWidget *parent) : QWidget(parent)
    {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    void setColour(const QColor &colour)
    {
        m_colour = colour;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // A 200 wide sidebar gets a line from x = 12 to 188. Below a width of 24 the line has zero
        // width, never a negative one.
        painter.fillRect(QRectF(12, 0, std::max(0, width() - 24), 1), m_colour);
    }

private:
    QColor m_colour;
};

// The list of projects: as high as its rows, at most 240 pt, then it scrolls.
class ProjectScroll : public QScrollArea
{
public:
    explicit ProjectScroll(QWidget *parent) : QScrollArea(parent) {}
    // Follows the canvas's own hint, so two short rows ask for little height while a long list
    // stops at listMaxHeight and scrolls. With no widget set the height is 0.
    QSize sizeHint() const override
    {
        const int content = widget() ? widget()->sizeHint().height() : 0;
        return {QScrollArea::sizeHint().width(), std::min(content, int(ConsoleSidebar::listMaxHeight))};
    }
};
}
}

using ConsoleSidebarViews::ProjectScroll;
using ConsoleSidebarViews::Separator;

// ---- project row

ProjectRow::IconLook ProjectRow::iconLook(bool current, const ConsoleColors &colors)
{
    // Both states share one theme colour: the current project has a filled folder at full
    // strength, the others an outlined one faded by inactiveIconOpacity.
    const QColor folder = colors.color(QStringLiteral("folder-icon"));
    return {current ? QStringLiteral("folder.fill") : QStringLiteral("folder"),
            current ? folder : withOpacity(folder, inactiveIconOpacity)};
}

// The path travels as a local file URL, so "/home/a/app" is sent as "/home/a/app/" and a path that
// already ends in a slash stays as it is. The caller takes ownership of the returned data.
QMimeData *ProjectRow::dragData(const QString &path)
{
    auto *data = new QMimeData;
    QString folder = path;
    if (!folder.endsWith(u'/'))
        folder += u'/'; // a trailing slash marks a folder
    data->setUrls({QUrl::fromLocalFile(folder)});
    return data;
}

ProjectRow::ProjectRow(WorkspaceProject project, bool current, SelectionSpace *space, std::function<void()> open,
                       std::function<void()> remove, std::function<QMenu *(QWidget *)> menu,
                       const ConsoleColors &colors, const ViewEnvironment &env, QWidget *parent)
    : ChromeRow(project.name, current, space, 0, 18, false, Qt::ElideRight, std::move(open), {}, env, parent),
      m_project(std::move(project)), m_colors(colors), m_menu(std::move(menu))
{
    setToolTip(ToolTips::plain(m_project.path));
    setLiteralTitle(true); // a folder's name
    // A first icon only; applyIcon on the next line replaces it with the one that fits the
    // selection and colours.
    setIconWidget(new SymbolView(QStringLiteral("folder"), iconPoints, QFont::Normal, QColor(), this));
    applyIcon();

    m_remove = new ChromeIconButton(L10n::t("Remove from List", L10n::locale()), QStringLiteral("xmark"), removeSize,
                                    ButtonRole::destructive, false, env);
    m_remove->setAction(std::move(remove));
    // The remove button starts invisible and is faded in and out by the row's hover state. The
    // animated value passes each step on through its change handler.
    m_remove->setFade(0);
    m_removeOpacity.setOnChange([this] { m_remove->setFade(m_removeOpacity.value()); });
    setAccessory(m_remove, [this](bool hovered) {
        m_removeOpacity.set(hovered ? 1.0 : 0.0, environment().animation(removeFade));
    });
}

// Reuses the row for new project data without building it again. The selection is touched only
// when it differs, so an unchanged row starts no motion, and it is set before the icon because
// applyIcon reads isSelected().
void ProjectRow::setProject(const WorkspaceProject &project, bool current, const Motion &motion)
{
    m_project = project;
    setTitle(project.name);
    setToolTip(ToolTips::plain(project.path));
    if (current != isSelected())
        setSelected(current, motion);
    applyIcon();
}

void ProjectRow::retranslate()
{
    m_remove->setHelp(L10n::t("Remove from List", L10n::locale()));
}

void ProjectRow::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    applyIcon();
}

void ProjectRow::applyIcon()
{
    const IconLook look = iconLook(isSelected(), m_colors);
    // The symbol widget is replaced: its name is fixed at construction.
    auto *icon = new SymbolView(look.symbol, iconPoints, QFont::Normal, look.colour, this);
    setIconWidget(icon);
}

// The factory builds a new menu for each request, so its entries match the project as it is now.
// popup() returns at once, which is why the menu deletes itself on closing and is not deleted
// here.
void ProjectRow::contextMenuEvent(QContextMenuEvent *event)
{
    if (!m_menu)
        return;
    // The menu takes the pointer: no leave event comes while it is open.
    setPointerInside(false);
    QMenu *menu = m_menu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

// Remembers where a left press began so that mouseMoveEvent can tell a drag from a click. A press
// of another button clears the flag, and the base class still handles the click itself.
void ProjectRow::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton;
    m_pressAt = event->position().toPoint();
    ChromeRow::mousePressEvent(event);
}

// A drag starts once the pointer has moved the platform's drag distance, measured as horizontal
// plus vertical travel: with a distance of 10, moving 6 across and 5 down is enough. Shorter moves
// go on to the base row and can still end as a click.
void ProjectRow::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressed && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - m_pressAt).manhattanLength() >= QApplication::startDragDistance()) {
        // Cleared before the drag runs, because exec() can process events and a further move must
        // not start a second drag.
        m_pressed = false;
        setDown(false); // a drag is not a click
        refreshLook();
        auto *drag = new QDrag(this);
        drag->setMimeData(dragData(m_project.path));
        // exec() returns only when the drag ends. No member is used after it, which matters
        // because the project list may have changed and dropped this row meanwhile.
        drag->exec(Qt::CopyAction | Qt::LinkAction);
        return;
    }
    ChromeRow::mouseMoveEvent(event);
}

// ---- sidebar

bool ConsoleSidebar::storedProjectsCollapsed(const UserDefaults &defaults)
{
    // A missing setting counts as expanded.
    return defaults.boolValue(projectsCollapsedKey).value_or(false);
}

QColor ConsoleSidebar::separatorColor(const ChromePalette &palette)
{
    // Ink on a light background needs a stronger tint than on a dark one, hence the two opacities;
    // emptyTextColor makes the same distinction.
    return withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07);
}

QColor ConsoleSidebar::emptyTextColor(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
}

// Order matters here: the stored fold state is read in the initializer list because the header is
// built from it, and all widgets exist before the signals are connected and the first updates run.
// The workspace, tools and toaster may each be null; the defaults are held for later writes.
ConsoleSidebar::ConsoleSidebar(Workspace *workspace, AITools *tools, Toaster *toaster, UserDefaults &defaults,
                               ConsoleSidebarActions actions, const ConsoleColors &colors, const ViewEnvironment &env,
                               QWidget *parent)
    : QWidget(parent), m_workspace(workspace), m_tools(tools), m_toaster(toaster), m_defaults(defaults),
      m_actions(std::move(actions)), m_colors(colors), m_env(env), m_collapsed(storedProjectsCollapsed(defaults))
{
    const auto locale = L10n::locale();
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Projects: the header, then the list unless folded.
    auto *block = new QWidget(this);
    auto *blockColumn = new QVBoxLayout(block);
    blockColumn->setContentsMargins(0, 0, 0, 8);
    blockColumn->setSpacing(2);
    m_create = new ChromeIconButton(L10n::t("New Project", locale), QStringLiteral("plus"), 24, ButtonRole::none,
                                    false, env);
    m_create->setAction([this] { m_actions.createProject(); });
    m_addFolder = new ChromeIconButton(L10n::t("Add Project Folder", locale), QStringLiteral("folder.badge.plus"),
                                       24, ButtonRole::none, false, env);
    m_addFolder->setAction([this] { m_actions.addProjectFolder(); });
    m_header = new SidebarHeader(L10n::t("Projects", locale), !m_collapsed, {m_create, m_addFolder}, env, block);
    // The header speaks of expanded and the sidebar of collapsed, so the value is inverted in both
    // directions.
    connect(m_header, &SidebarHeader::expandedChanged, this, [this](bool expanded) { setProjectsCollapsed(!expanded); });
    blockColumn->addWidget(m_header);

    m_list = new ProjectScroll(block);
    m_list->setWidgetResizable(true);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_list->viewport()->setAutoFillBackground(false);
    m_listCanvas = new QWidget;
    m_listCanvas->setAutoFillBackground(false);
    m_rowsLayout = new QVBoxLayout(m_listCanvas);
    m_rowsLayout->setContentsMargins(int(listSideInset), 0, int(listSideInset), 0);
    m_rowsLayout->setSpacing(1);
    m_empty = new QLabel(L10n::t("No projects yet. Add a project to get started.", locale), m_listCanvas);
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setContentsMargins(0, 12, 0, 12);
    // The empty text stays at index 0 of this layout for good, shown or hidden. rebuildRows relies
    // on that and places project rows from index 1.
    m_rowsLayout->addWidget(m_empty);
    m_list->setWidget(m_listCanvas);
    // setWidget() turned it on: the canvas would paint the application's palette, which is not
    // the console's once its appearance changes.
    m_listCanvas->setAutoFillBackground(false);
    // One selection space is shared by all rows, which lets the selection pill travel from one row
    // to another.
    m_selection = new SelectionSpace(m_listCanvas);
    blockColumn->addWidget(m_list);
    column->addWidget(block);

    m_separator = new Separator(this);
    column->addWidget(m_separator);

    // The agent start button, 12 pt from the row's edges (the view's shadow bleed is inside them).
    auto *agentHolder = new QWidget(this);
    auto *agentRow = new QVBoxLayout(agentHolder);
    const QMargins bleed = SplitButtonView::bleed();
    const int pad = int(buttonPadding);
    // The view's own shadow margin is subtracted so the visible button edge lands on the padding:
    // with a padding of 12 and a bleed of 4 the layout margin is 8. A bleed larger than the
    // padding gives 0.
    agentRow->setContentsMargins(std::max(0, pad - bleed.left()), std::max(0, pad - bleed.top()),
                                 std::max(0, pad - bleed.right()), std::max(0, pad - bleed.bottom()));
    m_trigger = new AgentTrigger;
    m_agent = new SplitButtonView(SplitButton{}, m_trigger, colors, env, agentHolder);
    agentRow->addWidget(m_agent);
    column->addWidget(agentHolder);

    m_filesSeparator = new Separator(this);
    column->addWidget(m_filesSeparator);
    m_filesSlot = new QWidget(this);
    auto *filesColumn = new QVBoxLayout(m_filesSlot);
    filesColumn->setContentsMargins(0, 0, 0, 0);
    filesColumn->setSpacing(0);
    // The files slot and the spacer have the same stretch, and updateFiles shows exactly one of
    // them. Whichever is visible takes the spare height and keeps the blocks above at the top.
    column->addWidget(m_filesSlot, 1);
    m_spacer = new QWidget(this);
    column->addWidget(m_spacer, 1);

    if (m_workspace) {
        // A changed list rebuilds the rows without motion, while a changed current project only
        // moves the selection, with the slide animation, and refreshes the parts that depend on
        // having a project.
        connect(m_workspace, &Workspace::projectsChanged, this, &ConsoleSidebar::rebuildRows);
        connect(m_workspace, &Workspace::currentProjectChanged, this, [this] {
            updateSelection(m_env.animation(ChromeMotion::slide));
            updateAgent();
            updateFiles();
        });
    }
    if (m_tools) {
        // The new value is ignored, since the button's state is worked out from all the tools'
        // values together whichever of them changed.
        auto refresh = [this](const auto &) { updateAgent(); };
        m_subscriptions.push_back(m_tools->active.subscribe(this, refresh));
        m_subscriptions.push_back(m_tools->ordered.subscribe(this, refresh));
        m_subscriptions.push_back(m_tools->trackedCount.subscribe(this, refresh));
        m_subscriptions.push_back(m_tools->localModels.subscribe(this, refresh));
    }

    NotificationCenter::defaultCenter().observe(QString::fromLatin1(L10n::languageChanged), this, [this] { retranslate(); });

    // The starting value is set before the change handler is attached, so a sidebar stored as
    // folded opens folded with no slide.
    m_listShown.reset(m_collapsed ? 0.0 : 1.0);
    m_listShown.setOnChange([this] { applyListMotion(); });
    m_list->setVisible(!m_collapsed);
    rebuildRows();
    updateAgent();
    updateFiles();
    // Comes last because it styles the separators, the empty label and the rows, which must all
    // exist by then.
    setEnvironment(env);
}

ConsoleSidebar::~ConsoleSidebar() = default;

// Folds or unfolds the list, from the header's arrow or from a caller. The header is brought into
// line even when nothing else changes. If that makes it signal expandedChanged, the nested call
// does the work and the outer one stops at the comparison.
void ConsoleSidebar::setProjectsCollapsed(bool collapsed)
{
    m_header->setExpanded(!collapsed);
    if (collapsed == m_collapsed)
        return;
    m_collapsed = collapsed;
    m_defaults.set(projectsCollapsedKey, collapsed);
    m_listShown.set(collapsed ? 0.0 : 1.0, m_env.animation(ChromeMotion::slide));
    // Applied at once as well as on each step, so an unfolding list is made visible now and a
    // motion without duration still ends in the right state.
    applyListMotion();
}

// Turns the animated value into what is seen. A folding list has to stay visible until the
// animation ends, so m_collapsed alone cannot decide; at rest, a collapsed list is hidden whatever
// the value.
void ConsoleSidebar::applyListMotion()
{
    // Clamped because the result is used as an opacity and must stay between 0 and 1.
    const double shown = std::clamp(m_listShown.value(), 0.0, 1.0);
    const bool present = shown > 0 || m_listShown.isAnimating();
    m_list->setVisible(present && (!m_collapsed || m_listShown.isAnimating()));
    if (shown >= 1) {
        // At full strength the effect is removed, which also deletes it, so a resting list is
        // painted directly and not through an offscreen image. The next fold creates a new one.
        if (m_list->graphicsEffect())
            m_list->setGraphicsEffect(nullptr);
    } else {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(m_list->graphicsEffect());
        if (!effect) {
            effect = new QGraphicsOpacityEffect(m_list);
            m_list->setGraphicsEffect(effect);
        }
        effect->setOpacity(shown);
    }
    fitList();
}

void ConsoleSidebar::setStartingAgent(bool starting)
{
    // Repeated reports of the same state do not rebuild the button's value.
    if (starting == m_startingAgent)
        return;
    m_startingAgent = starting;
    updateAgent();
}

// Takes ownership of the widget through the slot's layout and deletes the section held before, so
// each call needs a new widget or null to leave the slot empty. The new section is given the
// current environment straight away, since it may have been built under another.
void ConsoleSidebar::setFilesSection(QWidget *files)
{
    delete m_files;
    m_files = files;
    if (files) {
        m_filesSlot->layout()->addWidget(files);
        files->show();
    }
    pushEnvironment(m_filesSlot, m_env);
    updateFiles();
}

bool ConsoleSidebar::showsFilesSection() const
{
    // Tests the slot's own hidden flag and not isVisible(), which would be false as long as the
    // window itself is not shown.
    return !m_filesSlot->isHidden();
}

QList<ProjectRow *> ConsoleSidebar::rows() const
{
    return m_order;
}

// A snapshot worked out on demand. Without tools it still carries the starting flag and whether a
// project is open, with defaults for the rest.
AgentStartButton ConsoleSidebar::agentState() const
{
    const bool hasProject = m_workspace && m_workspace->currentProject().has_value();
    if (!m_tools)
        return {.startingAgent = m_startingAgent, .hasProject = hasProject};
    return AgentStartButton::of(*m_tools, m_startingAgent, hasProject);
}

// Matches rows to projects by path. With rows A, B, C and projects C, A, rows C and A move from
// m_rows to kept, and B stays behind in m_rows and is removed. Reusing rows preserves their
// widgets and hover state; new paths get new rows.
void ConsoleSidebar::rebuildRows()
{
    const QList<WorkspaceProject> projects = m_workspace ? m_workspace->projects() : QList<WorkspaceProject>{};
    const std::optional<QString> current = m_workspace ? m_workspace->currentProject() : std::nullopt;
    std::map<QString, ProjectRow *> kept;
    QList<ProjectRow *> order;
    // A project added while the list shows is scrolled into view; the first rows are not.
    const bool listed = m_built;
    m_built = true;
    QPointer<ProjectRow> added;
    for (const WorkspaceProject &project : projects) {
        // A path listed twice gets one row, from its first entry, because the map holds one row
        // for each path.
        if (kept.contains(project.path))
            continue;
        const bool isCurrent = current && *current == project.path;
        ProjectRow *row = nullptr;
        if (auto found = m_rows.find(project.path); found != m_rows.end()) {
            row = found->second;
            m_rows.erase(found);
            // No motion here: a rebuild puts the selection in place directly, and sliding is left
            // to updateSelection.
            row->setProject(project, isCurrent, Motion::none());
        } else {
            // The callbacks keep only the path and look the project up when used, so a project
            // renamed since the row was made is handed on with its current data. If it has gone,
            // remove does nothing and the menu comes up empty.
            const QString path = project.path;
            row = new ProjectRow(
                project, isCurrent, m_selection, [this, path] { open(path); },
                [this, path] {
                    for (const WorkspaceProject &p : m_workspace ? m_workspace->projects() : QList<WorkspaceProject>{})
                        if (p.path == path) {
                            m_actions.removeProject(p);
                            return;
                        }
                },
                [this, path](QWidget *parent) -> QMenu * {
                    for (const WorkspaceProject &p : m_workspace ? m_workspace->projects() : QList<WorkspaceProject>{})
                        if (p.path == path)
                            return projectMenu(p, parent);
                    return new QMenu(parent);
                },
                m_colors, m_env, m_listCanvas);
            if (listed)
                added = row;
        }
        kept[project.path] = row;
        order << row;
    }
    // A row may be going from its own remove button's click: let it return first.
    for (auto &[path, row] : m_rows) {
        row->hide();
        row->deleteLater();
    }
    m_rows = std::move(kept);
    m_order = order;
    // Each row is taken out and put back at its place, which turns any old order into the new one.
    // The offset of 1 skips the empty text, so the first project sits at index 1.
    for (qsizetype i = 0; i < order.size(); ++i) {
        m_rowsLayout->removeWidget(order[i]);
        m_rowsLayout->insertWidget(int(i) + 1, order[i]);
        order[i]->show();
    }
    // The label takes no room while it is hidden, so fitList, called next, measures the rows
    // alone.
    m_empty->setVisible(projects.isEmpty());
    fitList();
    if (added) {
        // Once the list's layout has placed it.
        QMetaObject::invokeMethod(this, [this, added] {
            if (!added)
                return;
            m_rowsLayout->activate();
            m_list->ensureWidgetVisible(added, 0, 0);
        }, Qt::QueuedConnection);
    }
}

// Fixes the list's height from its content, the maximum and the fold value. It has to run again
// whenever the rows, the width, the empty text or the animation change.
void ConsoleSidebar::fitList()
{
    // The empty text wraps: its height depends on the width the list has.
    const int width = std::max(1, m_list->viewport()->width());
    const int content = m_rowsLayout->hasHeightForWidth() ? m_rowsLayout->totalHeightForWidth(width)
                                                          : m_rowsLayout->totalSizeHint().height();
    const int full = std::min(content, int(listMaxHeight));
    const double shown = std::clamp(m_listShown.value(), 0.0, 1.0);
    // With a full height of 200 and a fold value of 0.25 the list is 50 high. While animating it
    // is then scrolled by 200 × 0.75 = 150, which leaves the last 50 showing.
    m_list->setFixedHeight(int(std::ceil(full * shown)));
    // Part of the way in, the list's last rows show at its bottom, as if it came down from
    // the top edge.
    if (m_listShown.isAnimating())
        m_list->verticalScrollBar()->setValue(int(std::round(full * (1 - shown))));
}

void ConsoleSidebar::resizeEvent(QResizeEvent *event)
{
    // A new width can wrap the empty text onto more or fewer lines, so the height is worked out
    // again.
    QWidget::resizeEvent(event);
    fitList();
}

// Touches only the rows whose state differs from the workspace's current project. With no current
// project, the first pass clears the selection and the second does nothing.
void ConsoleSidebar::updateSelection(const Motion &motion)
{
    const std::optional<QString> current = m_workspace ? m_workspace->currentProject() : std::nullopt;
    // The row that loses the pill first, so the pill leaves it as it travels.
    for (ProjectRow *row : m_order)
        if (row->isSelected() && !(current && *current == row->project().path))
            row->setProject(row->project(), false, motion);
    for (ProjectRow *row : m_order)
        if (current && *current == row->project().path && !row->isSelected())
            row->setProject(row->project(), true, motion);
}

void ConsoleSidebar::updateAgent()
{
    // The button is rebuilt as a whole value from the present state, so no earlier text or menu
    // entry can linger in it.
    const AgentStartButton state = agentState();
    AgentStartButton::Actions actions;
    actions.startAgent = [this] { m_actions.startAgent(); };
    // The actions are handed to the button and run later, so they check that the tools still exist
    // before using them.
    QPointer<AITools> tools = m_tools;
    actions.select = [tools](const QString &id) {
        if (tools)
            tools->select(id);
    };
    actions.startLocal = [tools](const ShellEscape::Command &command) {
        if (tools)
            tools->startLocal(command);
    };
    // The mark is shown only with tools, as the state holds just a default agent without them.
    m_trigger->setAgent(m_tools ? std::optional(state.active.glyph()) : std::nullopt, state.active.shortName);
    m_agent->setValue(state.value(actions));
}

void ConsoleSidebar::updateFiles()
{
    const bool hasProject = m_workspace && m_workspace->currentProject().has_value();
    m_filesSeparator->setVisible(hasProject);
    m_filesSlot->setVisible(hasProject);
    m_spacer->setVisible(!hasProject);
}

// The workspace switches first, so that applyProject acts on the project just chosen.
void ConsoleSidebar::open(const QString &path)
{
    // Also for the current project: applying again opens a shell when it has none left.
    if (m_workspace)
        m_workspace->open(path);
    m_actions.applyProject();
}

// Tooltips and labels keep the text they were given, so each one is set again when the language
// changes. The height is refitted at the end because a translated empty text may wrap differently.
void ConsoleSidebar::retranslate()
{
    const auto locale = L10n::locale();
    m_header->setTitle(L10n::t("Projects", locale));
    m_create->setHelp(L10n::t("New Project", locale));
    m_addFolder->setHelp(L10n::t("Add Project Folder", locale));
    m_empty->setText(L10n::t("No projects yet. Add a project to get started.", locale));
    for (ProjectRow *row : m_order)
        row->retranslate();
    // The agent button's texts are made in the language of the moment.
    updateAgent();
    fitList();
}

void ConsoleSidebar::copy(const QString &text)
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
    if (m_toaster)
        m_toaster->show(L10n::t("Copied.", L10n::locale()), true);
}

// Builds the menu for one project. The menu stays open after this returns, so the entries hold
// copies of the path, name or project and a guarded pointer to the sidebar, and do nothing if it
// has gone.
QMenu *ConsoleSidebar::projectMenu(const WorkspaceProject &project, QWidget *parent)
{
    const auto locale = L10n::locale();
    auto *menu = new ChromeMenu(m_env, parent);
    QPointer<ConsoleSidebar> self = this;
    menu->addAction(L10n::t("Copy Path", locale), [self, path = project.path] {
        if (self)
            self->copy(path);
    });
    menu->addAction(L10n::t("Copy Project Name", locale), [self, name = project.name] {
        if (self)
            self->copy(name);
    });
    menu->addAction(L10n::t("Reveal in File Manager", locale), [self, path = project.path] {
        if (self)
            self->m_actions.revealInFileManager(path);
    });
    menu->addSeparator();
    QAction *remove = menu->addAction(L10n::t("Remove from List…", locale), [self, project] {
        if (self)
            self->m_actions.removeProject(project);
    });
    ChromeMenu::setRole(remove, ButtonRole::destructive);
    return menu;
}

// New colours reach the rows and the agent button here and are stored for rows made later; the
// separators and the empty text take theirs from the environment.
void ConsoleSidebar::setColors(const ConsoleColors &colors)
{
    m_colors = colors;
    m_agent->setColors(colors);
    for (ProjectRow *row : m_order)
        row->setColors(colors);
}

// Stored first, because later rows, menus and animations read m_env. It is then passed to each
// part that keeps its own copy or was styled from it.
void ConsoleSidebar::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    const ChromePalette &p = env.chromePalette;
    m_header->setEnvironment(env);
    // The cast holds because the constructor creates both separators as this type.
    static_cast<Separator *>(m_separator)->setColour(separatorColor(p));
    static_cast<Separator *>(m_filesSeparator)->setColour(separatorColor(p));
    m_empty->setFont(ChromeFont::body());
    QPalette palette = m_empty->palette();
    palette.setColor(QPalette::WindowText, emptyTextColor(p));
    m_empty->setPalette(palette);
    styleThinScrollBar(m_list->verticalScrollBar(), withOpacity(p.ink, 0.3));
    for (ProjectRow *row : m_order)
        row->setEnvironment(env);
    m_agent->setEnvironment(env);
    // Without a files section the slot has nothing to inform; setFilesSection passes the stored
    // environment on when one arrives.
    if (m_files)
        pushEnvironment(m_filesSlot, env);
}

#include "moc_ConsoleSidebar.cpp"
