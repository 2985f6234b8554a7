/*
 * Wraps a row in a width cap and adds a slot at its end that holds either a dot or a close button.
 * Clicks, middle clicks and menu choices end in the callbacks of m_actions, each tested first
 * because it may be empty. Hover, selection and dirty state meet in updateCloseSlot(), which has
 * to run after a change to one of them.
 */
#include "DesignSystem/Views/ChromeTab.h"

#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/MiddleClick.h"
#include "L10n.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace {
// The 18-pt slot at the end of a tab: the dirty dot, or the close button over it.
class CloseSlot : public QWidget
{
public:
    explicit CloseSlot(QWidget *parent) : QWidget(parent)
    {
        setFixedSize(int(ChromeTab::closeSlotWidth), int(ChromeTab::closeSlotWidth));
    }
    bool showsDot = false;
    QColor accent;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (!showsDot)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(rect()).center(), 3, 3);
    }
};
}

// The row is created as an argument to the base class, before m_row exists, and is then read back
// through child(); the cast relies on the child being that row.
ChromeTab::ChromeTab(const QString &title, bool isSelected, SelectionSpace *selectionSpace, bool isDirty,
                     double iconWidth, const QString &closeHelp, Actions actions, RowIcon icon, QList<QAction *> menu,
                     const ViewEnvironment &env, QWidget *parent)
    : CappedWidth(maximumWidth,
                  new ChromeRow(title, isSelected, selectionSpace, iconWidth == 0 ? -10 : 0, iconWidth, true,
                                Qt::ElideMiddle, {}, std::move(icon), env),
                  parent),
      m_row(static_cast<ChromeRow *>(child())), m_dirty(isDirty), m_closeHelp(closeHelp),
      m_actions(std::move(actions)), m_menu(std::move(menu))
{
    m_row->setAction([this] {
        if (m_actions.select)
            m_actions.select();
    });
    m_slot = new CloseSlot(nullptr);
    m_closeButton = new ChromeIconButton(closeHelp, QStringLiteral("xmark"), 18, ButtonRole::none, false, env, m_slot);
    m_closeButton->setAction([this] {
        if (m_actions.close)
            m_actions.close();
    });
    // The slot and the button must both exist by now, because the hover callback uses them through
    // updateCloseSlot().
    m_row->setAccessory(m_slot, [this](bool hovered) { updateCloseSlot(hovered); });
    m_middleClick = new MiddleClick(this, [this] {
        if (m_actions.close)
            m_actions.close();
    });
    // This also applies the initial dirty flag, since setEnvironment() ends in setDirty().
    setEnvironment(env);
}

void ChromeTab::setTitle(const QString &title)
{
    m_row->setTitle(title);
    // For a visible tab this posts a LayoutRequest to the parent, which is how ChromeTabStrip
    // learns that the tab's width may have changed.
    updateGeometry();
}

void ChromeTab::setSelected(bool selected, const Motion &motion)
{
    m_row->setSelected(selected, motion);
    updateCloseSlot(m_hovered);
    updateGeometry();
}

bool ChromeTab::isSelected() const
{
    return m_row->isSelected();
}

void ChromeTab::setDirty(bool dirty)
{
    m_dirty = dirty;
    m_row->setAccessibleDescription(dirty ? L10n::t("Unsaved", L10n::locale()) : QString());
    updateCloseSlot(m_hovered);
}

void ChromeTab::setEnvironment(const ViewEnvironment &env)
{
    m_row->setEnvironment(env);
    m_closeButton->setEnvironment(env);
    static_cast<CloseSlot *>(m_slot)->accent = env.chromePalette.accent;
    // Setting the same flag again looks up the description in the current locale and repaints the
    // slot with the new accent.
    setDirty(m_dirty);
}

bool ChromeTab::showsDirtyDot() const
{
    return m_dirty && !m_hovered;
}

bool ChromeTab::showsCloseButton() const
{
    // The dot wins over selection: a dirty selected tab shows the dot until it is hovered, then
    // the button. A clean tab that is neither hovered nor selected shows neither.
    return !showsDirtyDot() && (m_hovered || m_row->isSelected());
}

void ChromeTab::updateCloseSlot(bool hovered)
{
    // Remembered so that setSelected() and setDirty() can work out the slot again without a hover
    // event.
    m_hovered = hovered;
    auto *slot = static_cast<CloseSlot *>(m_slot);
    slot->showsDot = showsDirtyDot();
    // An invisible close button keeps its space but takes no clicks.
    m_closeButton->setVisible(showsCloseButton());
    slot->update();
}

QMenu *ChromeTab::buildContextMenu(QWidget *parent)
{
    auto *menu = new QMenu(parent);
    // QMenu does not take ownership of these actions, so they outlive this menu and can be used in
    // the next one.
    menu->addActions(m_menu);
    menu->addSeparator();
    menu->addAction(L10n::t("Move to Start", L10n::locale()), this, [this] {
        if (m_actions.move)
            m_actions.move(0);
    });
    menu->addAction(L10n::t("Move to End", L10n::locale()), this, [this] {
        if (m_actions.move)
            m_actions.move(endPosition);
    });
    return menu;
}

void ChromeTab::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = buildContextMenu(this);
    // popup() returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

#include "moc_ChromeTab.cpp"
