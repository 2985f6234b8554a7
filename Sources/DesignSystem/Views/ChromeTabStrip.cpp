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
    m_scroll->setWidgetResizable(false);
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);

    m_canvas = new QWidget;
    m_canvas->setAutoFillBackground(false);
    m_row = new QHBoxLayout(m_canvas);
    m_row->setContentsMargins(6, 0, 6, 0);
    m_row->setSpacing(2);
    m_scroll->setWidget(m_canvas);
    m_canvas->setAutoFillBackground(false); // setWidget() turned it on
    m_canvas->installEventFilter(this);
    m_space = new SelectionSpace(m_canvas);

    m_band = new QHBoxLayout(this);
    m_band->setContentsMargins(0, 0, 8, 0);
    m_band->setSpacing(8);
    m_band->addWidget(m_scroll, 1);

    m_hairline = new Hairline(this);
    setEnvironment(env);
}

void ChromeTabStrip::setTabs(const std::vector<std::pair<QString, ChromeTab *>> &tabs)
{
    for (const auto &[id, old] : m_tabs) {
        const bool kept = std::any_of(tabs.begin(), tabs.end(), [old](const auto &t) { return t.second == old; });
        m_row->removeWidget(old);
        if (!kept)
            old->deleteLater();
    }
    m_tabs = tabs;
    for (const auto &[id, tab] : m_tabs) {
        m_row->addWidget(tab, 0, Qt::AlignVCenter);
        tab->setEnvironment(m_env);
        tab->show();
    }
    fitCanvas();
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
    const bool changed = id != m_selection;
    m_selection = id;
    const Motion motion = changed ? m_env.animation(ChromeMotion::slide) : Motion::none();
    // The old tab lets go first, so the pill travels from it.
    for (const auto &[tabID, tab] : m_tabs)
        if (!id || tabID != *id)
            tab->setSelected(false, motion);
    if (ChromeTab *selected = id ? tab(*id) : nullptr) {
        selected->setSelected(true, motion);
        if (changed) {
            fitCanvas();
            m_scroll->ensureWidgetVisible(selected, 0, 0);
        }
    }
}

void ChromeTabStrip::fitCanvas()
{
    m_row->activate();
    m_canvas->resize(m_row->sizeHint().width(), bandHeight);
}

void ChromeTabStrip::setTrailing(QWidget *trailing)
{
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
    m_hairline->setGeometry(0, height() - 1, width(), 1);
    m_hairline->raise();
}

bool ChromeTabStrip::eventFilter(QObject *watched, QEvent *event)
{
    // A vertical wheel scrolls the tabs sideways.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        auto *wheel = static_cast<QWheelEvent *>(event);
        const QPoint delta = wheel->pixelDelta().isNull() ? wheel->angleDelta() / 4 : wheel->pixelDelta();
        QScrollBar *bar = m_scroll->horizontalScrollBar();
        bar->setValue(bar->value() - (delta.x() != 0 ? delta.x() : delta.y()));
        return true;
    }
    // The run of tabs is as wide as its tabs and as tall as the band, so tabs centre on it.
    if (watched == m_canvas && event->type() == QEvent::LayoutRequest)
        fitCanvas();
    return QWidget::eventFilter(watched, event);
}
