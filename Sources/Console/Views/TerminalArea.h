#pragma once

#include "Console/Views/TerminalGrid.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <optional>
#include <vector>

class ChromeButton;
class ChromeEmptyState;
class QPainter;
class Toaster;

// What a terminal cell draws around its terminal.
struct TerminalCellLook
{
    static constexpr double framedRadius = 8;
    static constexpr double leadingInset = 6;
    static constexpr double topInset = 4;

    double radius = 0;
    std::optional<QColor> surface;      // the terminal theme's background, at the surface's opacity
    std::optional<QColor> border;       // 1 pt inside the edge, only for a grid cell
    std::optional<QColor> dropFill;     // while something is dragged over the terminal
    std::optional<QColor> dropBorder;   // 2 pt inside the edge, with the fill
    double terminalOpacity = 1;         // of the terminal view's own background

    bool operator==(const TerminalCellLook &) const = default;

    static TerminalCellLook look(bool framed, bool active, bool dropTarget, const QColor &background,
                                 const ViewEnvironment &env);
    // The terminal's own background is see-through over a translucent window, unless
    // transparency is reduced.
    static double terminalBackgroundOpacity(const ViewEnvironment &env);
    // Where the terminal sits in a cell of `size`.
    static QRect terminalFrame(QSize size);

    void paintSurface(QPainter &painter, QRectF frame) const;
    void paintOverlays(QPainter &painter, QRectF frame) const;
};

// One terminal of the area: the session's own terminal view (the store's; borrowed, put back
// unparented when the cell goes or the view moves on), the surface behind it, the frame of a
// grid cell, the highlight while something is dragged over the terminal and, at the bottom,
// the card the area's card maker gives for the session. A press anywhere in it activates the
// session, and still reaches the terminal.
class TerminalCellView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // Makes the card laid over the bottom of a terminal for its session, or none.
    using CardMaker = std::function<QWidget *(TerminalSession *session, const ViewEnvironment &env)>;

    TerminalCellView(TerminalStore &store, TerminalSession *session, bool framed, const ViewEnvironment &env,
                 QWidget *parent = nullptr);
    ~TerminalCellView() override;

    TerminalSession *session() const { return m_session; }
    ConsoleTerminalView *view() const { return m_view; }
    bool isFramed() const { return m_framed; }
    void setFramed(bool framed);
    bool isActive() const { return m_active; }
    void setActive(bool active);
    bool isDropTarget() const { return m_dropTarget; }
    TerminalCellLook look() const;
    QWidget *card() const { return m_card; }
    void setCardMaker(CardMaker maker);

    // Puts the view back in this cell, resets the drop highlight and installs the hover hook;
    // what the cell does whenever it is placed anew.
    void host();

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setDropTarget(bool on);
    void release();
    void refreshCard();
    void layOut();
    void activate();

    TerminalStore &m_store;
    QPointer<TerminalSession> m_session;
    QPointer<ConsoleTerminalView> m_view;
    bool m_framed;
    bool m_active = false;
    bool m_dropTarget = false;
    ViewEnvironment m_env;
    QWidget *m_overlay;
    CardMaker m_cardMaker;
    std::optional<QString> m_cardFor;
    bool m_cardAsked = false;
    QPointer<QWidget> m_card;
};

// A free place of the grid: a faint rounded outline around a small "New Terminal" button.
class TerminalEmptySlot : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double radius = 8;
    static QColor borderColour(const ChromePalette &palette);

    TerminalEmptySlot(std::function<void()> create, const ViewEnvironment &env, QWidget *parent = nullptr);
    ChromeButton *button() const { return m_button; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    ViewEnvironment m_env;
    ChromeButton *m_button;
};

// The terminals of the current project: the active one alone (tabs), several side by side
// (grid), or an invitation to open one. Follows the store; changes nothing of its layout. The
// store keeps the terminal views: the area only borrows them and may go before the store.
class TerminalArea : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    TerminalArea(TerminalStore &store, Toaster &toaster, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    ~TerminalArea() override;

    // The missing-tool card's place: the cells lay what this makes over their bottom edge.
    // Nothing is shown there until it is set.
    void setCardMaker(TerminalCellView::CardMaker maker);

    // What is shown, for tests and the window: cells in place order (row after row), the free
    // places, the empty state.
    std::vector<TerminalCellView *> cells() const;
    const std::vector<TerminalEmptySlot *> &emptySlots() const { return m_slots; }
    QWidget *emptyState() const { return m_emptyState; }
    ChromeButton *emptyStateButton() const { return m_emptyButton; }
    TerminalGrid::Shape shape() const { return m_shape; }

    // Opens a terminal in the current project; a refusal becomes a failure toast.
    void createTerminal();

    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void rebuild();
    void layOut();
    TerminalCellView *cellFor(TerminalSession *session, bool framed, std::map<QString, TerminalCellView *> &old);

    TerminalStore &m_store;
    Toaster &m_toaster;
    ViewEnvironment m_env;
    TerminalCellView::CardMaker m_cardMaker;
    TerminalGrid::Shape m_shape;
    int m_rows = 0;
    bool m_grid = false;
    // Places in order: a cell or a free slot.
    std::vector<QWidget *> m_places;
    std::map<QString, TerminalCellView *> m_cells; // by session id
    std::vector<TerminalEmptySlot *> m_slots;
    QWidget *m_emptyState;
    ChromeEmptyState *m_emptyMessage;
    ChromeButton *m_emptyButton;
};
