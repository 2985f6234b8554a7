#pragma once

#include "DesignSystem/Views/CappedWidth.h"
#include "DesignSystem/Views/ChromeRow.h"

#include <QAction>
#include <QList>
#include <cstdint>
#include <limits>

class ChromeIconButton;
class MiddleClick;
class QMenu;

// One tab of a ChromeTabStrip: a dense row at most 200 pt wide with its title shortened in
// the middle, a close button that shows on hover (always on the selected tab), a dot in its
// place while the tab has unsaved changes, closing by middle click, and a context menu of the
// caller's items followed by "Move to Start" and "Move to End". It only reports wishes: the
// owner of the tab list selects, closes and moves (clamping the wanted position to its list).
class ChromeTab : public CappedWidth, public EnvironmentReceiver
{
    Q_OBJECT
public:
    static constexpr double maximumWidth = 200;
    static constexpr double closeSlotWidth = 18;
    static constexpr std::int64_t endPosition = std::numeric_limits<std::int64_t>::max();

    struct Actions
    {
        std::function<void()> select;
        std::function<void()> close;
        std::function<void(std::int64_t)> move;
    };

    ChromeTab(const QString &title, bool isSelected, SelectionSpace *selectionSpace, bool isDirty, double iconWidth,
              const QString &closeHelp, Actions actions, RowIcon icon = {}, QList<QAction *> menu = {},
              const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    void setSelected(bool selected, const Motion &motion = Motion::none());
    bool isSelected() const;
    void setDirty(bool dirty);
    bool isDirty() const { return m_dirty; }
    void setMenu(QList<QAction *> menu) { m_menu = std::move(menu); }

    void setEnvironment(const ViewEnvironment &env) override;

    ChromeRow *row() const { return m_row; }
    ChromeIconButton *closeButton() const { return m_closeButton; }
    // What the close slot shows now.
    bool showsDirtyDot() const;
    bool showsCloseButton() const;

    // The context menu, built afresh; the caller's items first.
    QMenu *buildContextMenu(QWidget *parent);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void updateCloseSlot(bool hovered);

    ChromeRow *m_row;
    QWidget *m_slot;
    ChromeIconButton *m_closeButton;
    MiddleClick *m_middleClick;
    bool m_dirty;
    bool m_hovered = false;
    QString m_closeHelp;
    Actions m_actions;
    QList<QAction *> m_menu;
};
