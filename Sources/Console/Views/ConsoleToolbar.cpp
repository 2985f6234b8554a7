/*
 * Turns a console state into a row of toolbar places and lays real widgets over them. A state
 * first becomes a list of items in left-to-right order, whose texts, symbols and badges go to the
 * buttons; a second pass measures each place, computes the frames and moves the widgets there.
 * Clicks travel the other way: they call the action callbacks and leave the held state alone, so
 * the bar changes its look only when a new state is set. Placement runs again on a resize or a
 * layout request, without rebuilding the items.
 */
#include "Console/Views/ConsoleToolbar.h"

#include "Console/Views/ToolbarButton.h"
#include "Console/Views/WindowDragArea.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "L10n.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

using Kind = ConsoleToolbarItem::Kind;
using TerminalSessionRules::ViewMode;

namespace ConsoleToolbarViews {
namespace {
const QStringList gridShapes = {QStringLiteral("1x2"), QStringLiteral("1x3"), QStringLiteral("1x4"),
                                QStringLiteral("2x1"), QStringLiteral("2x2"), QStringLiteral("3x1"),
                                QStringLiteral("3x2"), QStringLiteral("3x3")};

ConsoleToolbarItem button(Kind kind, const QString &help, const char *symbol, bool active, int badge = 0)
{
    return {kind, help, QString::fromLatin1(symbol), active, badge};
}

// A place without a button of its own.
ConsoleToolbarItem spot(Kind kind, const QString &help = {})
{
    return {kind, help, {}, false, 0};
}
}
}

// Places come and go with the state, so an index means nothing across two states; find a place by
// its kind.
std::vector<ConsoleToolbarItem> ConsoleToolbar::items(const ConsoleToolbarState &state)
{
    using ConsoleToolbarViews::button;
    using ConsoleToolbarViews::spot;
    const Locale locale = L10n::locale();
    const bool grid = state.viewMode == ViewMode::grid;
    std::vector<ConsoleToolbarItem> items;
    if (!state.sidebarVisible)
        items.push_back(spot(Kind::cornerSpace));
    items.push_back(spot(Kind::rings));
    items.push_back(spot(Kind::flexibleSpace));
    items.push_back(button(Kind::sidebar, L10n::t("Toggle Sidebar (Ctrl+Shift+B)", locale), "sidebar.left",
                           state.sidebarVisible));
    // The text names what a click will do, while the active flag tells what is on now: in grid
    // mode the button is lit and offers the tabs.
    items.push_back(button(Kind::layout, grid ? L10n::t("Show Tabs", locale) : L10n::t("Show Grid", locale),
                           "square.grid.2x2", grid));
    if (grid)
        items.push_back(spot(Kind::gridLayout, L10n::t("Grid Layout", locale)));
    // With no panel open the optional is empty and equals none of the kinds, so all three panel
    // buttons stay unlit.
    items.push_back(button(Kind::skills, L10n::t("Skills", locale), "puzzlepiece.extension",
                           state.panel == ConsolePanel::skills));
    items.push_back(button(Kind::git, L10n::t("Source Control (Ctrl+Shift+G)", locale), "arrow.triangle.branch",
                           state.panel == ConsolePanel::git, state.gitCount));
    items.push_back(button(Kind::prompts, L10n::t("Saved Prompts (Ctrl+Shift+S)", locale), "bookmark",
                           state.panel == ConsolePanel::prompts));
    items.push_back(button(Kind::settings, L10n::t("Settings", locale), "gearshape", false));
    return items;
}

QString ConsoleToolbar::gridLabel(const QString &shape)
{
    // QString::replace changes the string in place, so it works on a copy: "2x3" becomes "2×3" and
    // the caller's shape keeps its plain x.
    QString label = shape;
    return label.replace(u'x', QChar(0x00D7));
}

std::vector<ChromeDropdown::Option> ConsoleToolbar::gridOptions()
{
    std::vector<ChromeDropdown::Option> options;
    for (const QString &shape : ConsoleToolbarViews::gridShapes)
        options.push_back({shape, gridLabel(shape)});
    return options;
}

// Example: width 200 with places of 30, flexible and 30. Fixed is 60, gaps are 4, so room is 200 -
// 20 - 4 - 60 = 116; the places start at 10, 42 and 160, and the last ends at 190, the right
// padding. `flexible` is an index into `sizes`; without one the row is simply packed to the left.
std::vector<QRectF> ConsoleToolbar::frames(double width, const std::vector<QSizeF> &sizes,
                                           std::optional<size_t> flexible)
{
    double fixed = 0;
    for (size_t i = 0; i < sizes.size(); ++i)
        if (!flexible || i != *flexible)
            fixed += sizes[i].width();
    // An empty list is handled apart because size() - 1 is unsigned and would wrap to a huge
    // number.
    const double gaps = sizes.empty() ? 0 : spacing * double(sizes.size() - 1);
    const double room = width - 2 * horizontalPadding - gaps - fixed;
    std::vector<QRectF> frames;
    double x = horizontalPadding;
    for (size_t i = 0; i < sizes.size(); ++i) {
        const bool stretches = flexible && i == *flexible;
        // In a bar too narrow for its places, room falls below the minimum or even below zero; the
        // minimum then wins and the row runs past the right padding.
        const double w = stretches ? std::max(minimumFlexibleSpace, room) : sizes[i].width();
        const double h = stretches ? 0 : sizes[i].height();
        frames.emplace_back(x, (height - h) / 2, w, h);
        // A place of zero width still costs one spacing, as the rings' place does when there are
        // no rings.
        x += w + spacing;
    }
    return frames;
}

ConsoleToolbar::ConsoleToolbar(ConsoleToolbarState state, Actions actions, QWidget *rings, const ViewEnvironment &env,
                               QWidget *parent)
    : QWidget(parent), m_state(std::move(state)), m_actions(std::move(actions)), m_env(env), m_rings(rings)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedHeight(int(height));
    // Behind everything: what no control covers moves the window.
    m_dragArea = new WindowDragArea(this);
    if (m_rings) {
        // Giving a widget a new parent hides it in Qt, so it has to be shown again.
        m_rings->setParent(this);
        m_rings->show();
    }
    // These buttons live as long as the bar and start blank; rebuild() fills in their looks. Each
    // callback captures its kind by value, since the loop variable is gone by the time of a click.
    for (Kind kind : {Kind::sidebar, Kind::layout, Kind::skills, Kind::git, Kind::prompts, Kind::settings}) {
        auto *button = new ToolbarButton({}, {}, false, 0, [this, kind] { run(kind); }, m_env, this);
        m_buttons.emplace_back(kind, button);
    }
    rebuild();
}

ToolbarButton *ConsoleToolbar::button(Kind kind) const
{
    for (const auto &[k, button] : m_buttons)
        if (k == kind)
            return button;
    // Corner space, rings, flexible space and the grid dropdown have no ToolbarButton, and callers
    // rely on null to skip them.
    return nullptr;
}

void ConsoleToolbar::setState(const ConsoleToolbarState &state)
{
    if (m_state == state)
        return;
    m_state = state;
    rebuild();
}

void ConsoleToolbar::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    for (const auto &[kind, button] : m_buttons)
        button->setEnvironment(env);
    if (m_grid)
        m_grid->setEnvironment(env);
    // The cast gives null both for absent rings and for a widget that takes no environment.
    if (auto *receiver = dynamic_cast<EnvironmentReceiver *>(m_rings))
        receiver->setEnvironment(env);
    update();
}

void ConsoleToolbar::rebuild()
{
    // The order matters: the dropdown must be made or deleted before place(), which reads its size
    // hint.
    m_items = items(m_state);
    const bool grid = m_state.viewMode == ViewMode::grid;
    for (const ConsoleToolbarItem &item : m_items) {
        ToolbarButton *shown = button(item.kind);
        if (!shown)
            continue;
        shown->button()->setSystemImage(item.symbol);
        shown->setHelp(item.help);
        shown->setActive(item.active);
        shown->setBadge(item.badge);
    }
    if (grid && !m_grid) {
        m_grid = new ChromeDropdown(L10n::t("Grid Layout", L10n::locale()), gridOptions(), m_state.gridLayout, m_env,
                                    this);
        // The value handed on is the plain shape, such as "2x2", not the label with "×".
        connect(m_grid, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
            if (m_actions.setGridLayout)
                m_actions.setGridLayout(value.toString());
        });
        m_grid->show();
    } else if (!grid && m_grid) {
        delete m_grid;
        // Cleared because the pointer doubles as the sign that a dropdown exists, here and in
        // place().
        m_grid = nullptr;
    }
    if (m_grid)
        m_grid->setSelection(m_state.gridLayout);
    place();
}

void ConsoleToolbar::place()
{
    // Each case below must add exactly one size, so that sizes, frames and m_items share their
    // indices.
    std::vector<QSizeF> sizes;
    std::optional<size_t> flexible;
    for (const ConsoleToolbarItem &item : m_items) {
        switch (item.kind) {
        case Kind::cornerSpace:
            sizes.emplace_back(cornerSpace, 0);
            break;
        case Kind::rings:
            // A plain widget without a layout has an invalid size hint; its present size is used
            // instead.
            sizes.emplace_back(!m_rings                        ? QSizeF(0, 0)
                               : m_rings->sizeHint().isValid() ? QSizeF(m_rings->sizeHint())
                                                               : QSizeF(m_rings->size()));
            break;
        case Kind::flexibleSpace:
            // Taken before the push, so it is the index the new entry is about to get.
            flexible = sizes.size();
            sizes.emplace_back(minimumFlexibleSpace, 0);
            break;
        case Kind::gridLayout: {
            const QSizeF hint = m_grid ? QSizeF(m_grid->sizeHint()) : QSizeF();
            // The padding added here is taken off again when the dropdown is placed: a hint 60
            // wide gets a place of 68 and a dropdown of 60.
            sizes.emplace_back(hint.width() + 2 * dropdownPadding, hint.height());
            break;
        }
        default:
            sizes.emplace_back(ToolbarButton::side, ToolbarButton::side);
        }
    }
    const std::vector<QRectF> placed = frames(width(), sizes, flexible);
    m_placed.clear();
    for (size_t i = 0; i < m_items.size(); ++i) {
        const Kind kind = m_items[i].kind;
        const QRectF frame = placed[i];
        m_placed.emplace_back(kind, frame);
        // The rings are only moved, never resized, so they keep the size they have.
        if (kind == Kind::rings && m_rings)
            m_rings->move(frame.topLeft().toPoint());
        else if (kind == Kind::gridLayout && m_grid)
            m_grid->setGeometry(frame.adjusted(dropdownPadding, 0, -dropdownPadding, 0).toRect());
        else if (ToolbarButton *shown = button(kind))
            shown->move((frame.topLeft() - shown->frameRect().topLeft()).toPoint());
    }
    // The drag area spans the whole bar, so it must lie under its siblings or it would take their
    // clicks.
    m_dragArea->setGeometry(rect());
    m_dragArea->lower();
}

// Every callback is tested first, since calling an empty std::function throws.
void ConsoleToolbar::run(Kind kind)
{
    switch (kind) {
    case Kind::sidebar:
        if (m_actions.toggleSidebar)
            m_actions.toggleSidebar();
        break;
    case Kind::layout:
        if (m_actions.setViewMode)
            m_actions.setViewMode(m_state.viewMode == ViewMode::grid ? ViewMode::tabs : ViewMode::grid);
        break;
    case Kind::skills:
    case Kind::git:
    case Kind::prompts:
        // The same call is made whether the panel is open or closed; the receiver decides which
        // way it goes.
        if (m_actions.toggle)
            m_actions.toggle(kind == Kind::skills ? ConsolePanel::skills
                             : kind == Kind::git  ? ConsolePanel::git
                                                  : ConsolePanel::prompts);
        break;
    case Kind::settings:
        if (m_actions.openSettings)
            m_actions.openSettings();
        break;
    default:
        break;
    }
}

QSize ConsoleToolbar::sizeHint() const
{
    return {400, int(height)};
}

bool ConsoleToolbar::event(QEvent *event)
{
    // The rings grew or shrank with the readings.
    if (event->type() == QEvent::LayoutRequest)
        place();
    return QWidget::event(event);
}

void ConsoleToolbar::resizeEvent(QResizeEvent *)
{
    place();
}

void ConsoleToolbar::paintEvent(QPaintEvent *event)
{
    // A turning ring's frame asks for its own square alone, far from the bottom line.
    const QRectF line(0, height - 1, width(), 1);
    // The line is the only thing painted here, at y 39 to 40, so a repaint that misses it has
    // nothing to do.
    if (!event->rect().intersects(line.toAlignedRect()))
        return;
    const ChromePalette &p = m_env.chromePalette;
    QPainter(this).fillRect(line, withOpacity(p.ink, p.isLight ? 0.126 : 0.07));
}

#include "moc_ConsoleToolbar.cpp"
