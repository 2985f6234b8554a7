#pragma once

#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Terminal/TerminalSessionRules.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class ToolbarButton;
class WindowDragArea;

// The right-hand panels of the console.
enum class ConsolePanel { skills, git, prompts };

// What the console's toolbar shows, as values from the console model.
struct ConsoleToolbarState
{
    bool sidebarVisible = true;
    std::optional<ConsolePanel> panel = std::nullopt;
    TerminalSessionRules::ViewMode viewMode = TerminalSessionRules::ViewMode::tabs;
    QString gridLayout = QStringLiteral("2x2");
    int gitCount = 0;

    bool operator==(const ConsoleToolbarState &) const = default;
};

// One place in the toolbar, left to right.
struct ConsoleToolbarItem
{
    enum class Kind { cornerSpace, rings, flexibleSpace, sidebar, layout, gridLayout, skills, git, prompts, settings };

    Kind kind = Kind::flexibleSpace;
    QString help{};
    QString symbol{};
    bool active = false;
    int badge = 0;

    bool operator==(const ConsoleToolbarItem &) const = default;
};

// The bar over the console's work area: the usage rings, then the sidebar, layout (and, for a
// grid, its shape), skills, source-control, saved-prompts and settings buttons. Where no
// control covers it, the bar moves the window like a title bar. The buttons call the model
// through `Actions`; the bar shows what `setState` gives it.
class ConsoleToolbar : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    struct Actions
    {
        std::function<void()> toggleSidebar;
        // The layout button and the shape menu; the model stores the layout after each.
        std::function<void(TerminalSessionRules::ViewMode)> setViewMode;
        std::function<void(const QString &shape)> setGridLayout;
        std::function<void(ConsolePanel)> toggle;
        std::function<void()> openSettings;
    };

    static constexpr double height = 40;
    static constexpr double spacing = 2;
    static constexpr double horizontalPadding = 10;
    // Room for the window's buttons in its corner while the sidebar is hidden.
    static constexpr double cornerSpace = 64;
    static constexpr double minimumFlexibleSpace = 12;
    static constexpr double dropdownPadding = 4;

    // The bar's places for a state, left to right, with the texts in the application language.
    static std::vector<ConsoleToolbarItem> items(const ConsoleToolbarState &state);
    // The grid shapes offered, in menu order, each shown with "×".
    static std::vector<ChromeDropdown::Option> gridOptions();
    static QString gridLabel(const QString &shape);
    // The frames of the places of the given sizes in a bar `width` wide: padded, spaced,
    // centred on the bar's height; the flexible place takes what is left, at least its minimum.
    static std::vector<QRectF> frames(double width, const std::vector<QSizeF> &sizes, std::optional<size_t> flexible);

    // `rings` (the usage rings, possibly none) becomes the bar's child.
    ConsoleToolbar(ConsoleToolbarState state, Actions actions, QWidget *rings, const ViewEnvironment &env = {},
                   QWidget *parent = nullptr);

    const ConsoleToolbarState &state() const { return m_state; }
    void setState(const ConsoleToolbarState &state);
    void setEnvironment(const ViewEnvironment &env) override;

    // The buttons now shown, by kind; null for one the state leaves out.
    ToolbarButton *button(ConsoleToolbarItem::Kind kind) const;
    ChromeDropdown *gridDropdown() const { return m_grid; }
    WindowDragArea *dragArea() const { return m_dragArea; }
    QWidget *rings() const { return m_rings; }
    // Where each place stands now, in the bar's coordinates.
    const std::vector<std::pair<ConsoleToolbarItem::Kind, QRectF>> &placed() const { return m_placed; }

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void place();
    void run(ConsoleToolbarItem::Kind kind);

    ConsoleToolbarState m_state;
    Actions m_actions;
    ViewEnvironment m_env;
    WindowDragArea *m_dragArea;
    QWidget *m_rings;
    ChromeDropdown *m_grid = nullptr;
    std::vector<ConsoleToolbarItem> m_items;
    std::vector<std::pair<ConsoleToolbarItem::Kind, ToolbarButton *>> m_buttons;
    std::vector<std::pair<ConsoleToolbarItem::Kind, QRectF>> m_placed;
};
