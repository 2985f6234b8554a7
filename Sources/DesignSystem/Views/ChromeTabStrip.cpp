/*
 * Keeps a run of tabs on a canvas inside a scroll area and places them by hand, without a layout.
 * setTabs(), setSelection() and layout requests caught by eventFilter() lead to layOut(), which
 * gets target places from frames() and drives one animated position per tab in m_positions.
 * Because tabs may still be sliding, scrolling aims at targetFrame() and not at a tab's current
 * geometry.
 */
#include "DesignSystem/Views/ChromeTabStrip.h"

#include "DesignSystem/Chrome.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {
class Hairline : public QWidget
{
public:
    // The line lies over the bottom row of the band and would otherwise take clicks meant for the
    // widgets beneath it.
    explicit Hairline(QWidget *parent) : QWidget(parent) { setAttribute(Qt::WA_TransparentForMouseEvents); }
    QColor colour;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), colour); }
};
}

QColor ChromeTabStrip::hairlineColour(const ChromePalette &palette)
{
    return withOpacity(palette.ink, palette.isLight ? 0.126 : 0.07);
}

ChromeTabStrip::ChromeTabStrip(const ViewEnvironment &env, QWidget *parent) : QWidget(parent), m_env(env)
{
    setFixedHeight(bandHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // layOut() sizes the canvas itself, so the canvas can be wider than the viewport and scroll.
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);

    m_canvas = new QWidget;
    m_canvas->setAutoFillBackground(false);
    m_canvas->resize(2 * runMargin, bandHeight);
    m_scroll->setWidget(m_canvas);
    m_canvas->setAutoFillBackground(false); // setWidget() turned it on
    // The canvas has no layout of its own, so requests posted by its tabs are picked up by this
    // filter.
    m_canvas->installEventFilter(this);
    m_space = new SelectionSpace(m_canvas);

    m_band = new QHBoxLayout(this);
    m_band->setContentsMargins(0, 0, 8, 0);
    m_band->setSpacing(8);
    m_band->addWidget(m_scroll, 1);

    m_hairline = new Hairline(this);
    // Must come after the hairline is created, since it sets the line's colour.
    setEnvironment(env);
}

void ChromeTabStrip::setTabs(const std::vector<std::pair<QString, ChromeTab *>> &tabs)
{
    const bool hadTabs = !m_tabs.empty();
    for (const auto &[id, old] : m_tabs) {
        // Tabs are compared by pointer, not by identifier: a new widget under an old identifier
        // replaces the old widget.
        const bool kept = std::any_of(tabs.begin(), tabs.end(), [tab = old](const auto &t) { return t.second == tab; });
        if (!kept) {
            // The animation's callback holds a raw pointer to the tab, so the entry has to go
            // before the tab does.
            m_positions.erase(old);
            old->hide();
            // Deferred because the tab's own close callback may have led here and must be able to
            // return. Until then the tab is still a child of the canvas, hence hide().
            old->deleteLater();
        }
    }
    m_tabs = tabs;
    for (const auto &[id, tab] : m_tabs) {
        if (tab->parentWidget() != m_canvas)
            tab->setParent(m_canvas);
        tab->setEnvironment(m_env);
        // setParent() hides a widget, so a tab that has just been moved to the canvas must be
        // shown explicitly.
        tab->show();
    }
    // Tabs that stay slide to their new places; new ones appear in theirs.
    layOut(hadTabs ? m_env.animation(ChromeMotion::slide) : Motion::none());
}

std::vector<QRect> ChromeTabStrip::frames(const std::vector<QSize> &sizes)
{
    std::vector<QRect> result;
    int x = runMargin;
    for (const QSize &size : sizes) {
        // Two tabs of 100 by 28 and 80 by 28 land at x 6 and x 6 + 100 + 2 = 108, both at y (38 -
        // 28) / 2 = 5.
        result.emplace_back(QPoint(x, (bandHeight - size.height()) / 2), size);
        x += size.width() + tabSpacing;
    }
    return result;
}

void ChromeTabStrip::layOut(const Motion &motion)
{
    std::vector<QSize> sizes;
    for (const auto &[id, tab] : m_tabs)
        sizes.push_back(tab->sizeHint());
    const std::vector<QRect> targets = frames(sizes);
    int right = runMargin;
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        ChromeTab *tab = m_tabs[i].second;
        const QRect &target = targets[i];
        tab->resize(target.size());
        auto found = m_positions.find(tab);
        if (found == m_positions.end()) {
            auto position = std::make_unique<Animated<QPointF>>(QPointF(target.topLeft()));
            // The callback keeps the address of the Animated, which stays the same when the
            // unique_ptr moves into the map.
            position->setOnChange([tab, p = position.get()] { tab->move(p->value().toPoint()); });
            found = m_positions.emplace(tab, std::move(position)).first;
            tab->move(target.topLeft());
        } else {
            found->second->set(QPointF(target.topLeft()), motion);
        }
        // QRect::right() is the last pixel inside the rectangle, hence the 1. A last tab at x 108,
        // 80 wide, gives 187 + 1 + 6 = 194.
        right = target.right() + 1 + runMargin;
    }
    if (m_tabs.empty())
        right = 2 * runMargin;
    // The canvas takes its final size while tabs are still sliding, so the scroll range already
    // covers their targets.
    m_canvas->resize(right, bandHeight);
}

QRect ChromeTabStrip::targetFrame(const ChromeTab *tab) const
{
    std::vector<QSize> sizes;
    // An index equal to the count means not found, and gives a null rectangle.
    size_t index = m_tabs.size();
    for (size_t i = 0; i < m_tabs.size(); ++i) {
        sizes.push_back(m_tabs[i].second->sizeHint());
        if (m_tabs[i].second == tab)
            index = i;
    }
    return index < m_tabs.size() ? frames(sizes)[index] : QRect();
}

ChromeTab *ChromeTabStrip::tab(const QString &id) const
{
    for (const auto &[tabID, tab] : m_tabs)
        if (tabID == id)
            return tab;
    return nullptr;
}

void ChromeTabStrip::setSelection(const std::optional<QString> &id)
{
    // Setting the same identifier again applies without motion and without scrolling, so a place
    // the user has scrolled to is kept.
    const bool changed = id != m_selection;
    m_selection = id;
    const Motion motion = changed ? m_env.animation(ChromeMotion::slide) : Motion::none();
    // The old tab lets go first, so the pill travels from it.
    for (const auto &[tabID, tab] : m_tabs)
        if (!id || tabID != *id)
            tab->setSelected(false, motion);
    // An identifier without a tab stays in m_selection but selects nothing.
    ChromeTab *selected = id ? tab(*id) : nullptr;
    if (selected)
        selected->setSelected(true, motion);
    // The selected title is set heavier, so widths change with the selection.
    layOut(motion);
    if (selected && changed)
        revealSelection();
}

void ChromeTabStrip::revealSelection()
{
    ChromeTab *selected = m_selection ? tab(*m_selection) : nullptr;
    if (!selected)
        return;
    const QRect target = targetFrame(selected);
    // The margin of half the width plus 1 covers the whole tab: 80 wide at x 108 has its centre at
    // 147, and 41 either side reaches from 106 to 188.
    m_scroll->ensureVisible(target.center().x(), target.center().y(), target.width() / 2 + 1, 0);
}

void ChromeTabStrip::setTrailing(QWidget *trailing)
{
    // The strip deletes the widget it replaces; passing null just removes it.
    if (m_trailing)
        m_trailing->deleteLater();
    m_trailing = trailing;
    if (trailing) {
        m_band->addWidget(trailing, 0, Qt::AlignVCenter);
        pushEnvironment(trailing, m_env);
    }
}

void ChromeTabStrip::setEnvironment(const ViewEnvironment &env)
{
    // Stored first, because tabs and trailing widgets added later get their environment from here.
    m_env = env;
    for (const auto &[id, tab] : m_tabs)
        tab->setEnvironment(env);
    pushEnvironment(m_trailing, env);
    static_cast<Hairline *>(m_hairline)->colour = hairlineColour(env.chromePalette);
    m_hairline->update();
}

void ChromeTabStrip::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The hairline is not part of the band's layout, so it follows each resize by hand.
    m_hairline->setGeometry(0, height() - 1, width(), 1);
    m_hairline->raise();
}

// The wheel event is consumed, so the scroll area does not scroll a second time; the other events
// go on to their widgets. The reveal is queued because the filter sees the resize before the
// scroll area has updated its range.
bool ChromeTabStrip::eventFilter(QObject *watched, QEvent *event)
{
    // A vertical wheel scrolls the tabs sideways.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        // Ordinary mouse wheels report no pixel delta. One notch is an angle of 120, which becomes
        // 30 pixels.
        const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() / 4 : wheel->pixelDelta();
        QScrollBar *bar = m_scroll->horizontalScrollBar();
        // Turning the wheel down gives a negative delta and so moves towards the end of the run. A
        // sideways delta takes precedence over a vertical one.
        bar->setValue(bar->value() - (delta.x() != 0 ? delta.x() : delta.y()));
        return true;
    }
    // A tab's ideal size changed (its title, say): the run is laid out again.
    if (watched == m_canvas && event->type() == QEvent::LayoutRequest)
        layOut(m_env.animation(ChromeMotion::slide));
    // Less room (wider trailing buttons, a narrower window): the selected tab stays in view.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize)
        QMetaObject::invokeMethod(this, &ChromeTabStrip::revealSelection, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

#include "moc_ChromeTabStrip.cpp"
