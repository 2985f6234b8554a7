#include "Console/Views/UsageRings.h"

#include "DesignSystem/NotchMotion.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/WindowCovers.h"
#include "Features/Views/NotchFonts.h"
#include "Features/Views/ProviderCell.h"
#include "Notch/Views/NotchEnvironment.h"
#include "Platform/Log.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"

#include <QEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

// ---- UsageRingsHover ---------------------------------------------------------------------

UsageRingsHover::UsageRingsHover(Async::Clock &clock, std::function<void()> onChange)
    : m_clock(clock), m_onChange(std::move(onChange))
{
}

std::optional<QRectF> UsageRingsHover::cellFrame(const QString &id) const
{
    for (const auto &[cell, frame] : m_frames)
        if (cell == id)
            return frame;
    return std::nullopt;
}

std::optional<QString> UsageRingsHover::ringAt(QPointF point) const
{
    for (const auto &[id, frame] : m_frames)
        if (frame.adjusted(-reach, -reach, reach, reach).contains(point))
            return id;
    return std::nullopt;
}

void UsageRingsHover::pointerMoved(QPointF point)
{
    m_pointerRing = ringAt(point);
    if (m_pointerRing) {
        hover(*m_pointerRing, true);
        return;
    }
    if (m_hoveredID)
        hover(*m_hoveredID, false);
}

void UsageRingsHover::pointerLeft()
{
    m_pointerRing.reset();
    if (m_hoveredID)
        hover(*m_hoveredID, false);
}

void UsageRingsHover::cardEntered()
{
    m_cardHovered = true;
}

void UsageRingsHover::cardLeft()
{
    m_cardHovered = false;
    if (m_hoveredID)
        hover(*m_hoveredID, false);
}

void UsageRingsHover::hover(const QString &id, bool shown)
{
    if (shown) {
        set(id);
        return;
    }
    const quint64 key = m_nextHide++;
    m_pendingHides.emplace(key, m_clock.schedule(hideDelay, [this, key, id] {
        // Tested when it fires: another ring taken meanwhile, the pointer on the card or back
        // on the ring keeps it (a resting pointer sends no move that would show it again).
        if (!m_cardHovered && m_hoveredID == id && m_pointerRing != id)
            set(std::nullopt);
        m_pendingHides.erase(key);
    }));
}

void UsageRingsHover::set(std::optional<QString> id)
{
    if (m_hoveredID == id)
        return;
    m_hoveredID = std::move(id);
    if (m_onChange)
        m_onChange();
}

// ---- UsageRings --------------------------------------------------------------------------

UsageRings::UsageRings(NotchViewModel &model, NotchViewModel::RefreshAction refreshProvider, NotchCardFactory cards,
                       const ViewEnvironment &env, Async::Clock &clock, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_refreshProvider(std::move(refreshProvider))
    , m_cards(std::move(cards))
    , m_env(env)
    , m_hover(clock, [this] { updateCard(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true);
    m_presence.setOnChange([this] { placeCard(); });
    connect(&m_model, &NotchViewModel::changed, this, [this] { rebuild(); });
    rebuild();
}

UsageRings::~UsageRings()
{
    // The card lives in another widget: it goes with the row.
    dropCard();
}

void UsageRings::dropCard()
{
    if (NotchCardWidget *card = m_card.data()) {
        card->removeEventFilter(this);
        m_filtered = nullptr;
        m_card.clear();
        delete card;
    }
}

QFont UsageRings::labelFont()
{
    return systemFont(12, QFont::DemiBold);
}

NotchCardRequest UsageRings::cardRequest(const NotchViewModel &model, const ProviderSnapshot &snapshot)
{
    NotchCardRequest request;
    request.kind = NotchCardRequest::Kind::tooltip;
    request.snapshot = snapshot;
    request.activity = model.activity(snapshot);
    request.now = model.now();
    request.direction = TooltipDirection::down;
    request.sessionCap = model.sessionCap(model.cellCount());
    request.resetTimeFormat = model.resetTimeFormat();
    request.deepSeekPricingEnabled = model.deepSeekPricingEnabled();
    request.deepSeekPricingSchedule = model.deepSeekPricingSchedule();
    request.tailOffset = 0;
    request.onFocusSession = model.onFocusSession;
    request.showsTail = false;
    request.showUsagePace = UserDefaults::standard().boolValue(QStringLiteral("showUsagePace")).value_or(false);
    return request;
}

void UsageRings::setCardHost(QWidget *host)
{
    if (m_cardHost == host)
        return;
    dropCard();
    m_cardHost = host;
    updateCard();
}

void UsageRings::setEnvironment(const ViewEnvironment &env)
{
    if (m_env == env)
        return;
    m_env = env;
    rebuild();
}

ViewEnvironment UsageRings::ringEnvironment() const
{
    return notchEnvironment(m_model, m_env, m_env.colorScheme);
}

ViewEnvironment UsageRings::cardEnvironment(const NotchViewModel &model, ViewEnvironment env)
{
    // Without a host theme the card is the notch's own opaque black one, which only the dark
    // scheme's ink reads on, as in the notch; a host theme's card takes the console's scheme.
    if (!env.hostColors.card)
        env.colorScheme = ColorScheme::dark;
    return notchEnvironment(model, env, env.colorScheme);
}

std::vector<ProviderCellView *> UsageRings::cells() const
{
    std::vector<ProviderCellView *> cells;
    for (const QString &id : m_order)
        cells.push_back(m_cells.at(id));
    return cells;
}

void UsageRings::rebuild()
{
    const ViewEnvironment env = ringEnvironment();
    const QFont font = labelFont();
    const double percentLine = NotchFonts::metrics().percentLineHeight;
    std::vector<QString> order;
    std::map<QString, ProviderCellView *> kept;
    for (const ProviderSnapshot &snapshot : m_model.snapshots()) {
        if (kept.contains(snapshot.id))
            continue;
        const ProviderCell value{snapshot, m_model.activity(snapshot), m_model.isRefreshing(snapshot),
                                 m_model.weeklyRing(), ringScale, true, font};
        ProviderCellView *cell = nullptr;
        if (const auto found = m_cells.find(snapshot.id); found != m_cells.end()) {
            cell = found->second;
            m_cells.erase(found);
            cell->setValue(value, env);
        } else {
            cell = new ProviderCellView(value, percentLine, env, this);
            // The row takes every pointer event: its whole rectangle is one hit area.
            cell->setAttribute(Qt::WA_TransparentForMouseEvents);
            cell->show();
        }
        kept.emplace(snapshot.id, cell);
        order.push_back(snapshot.id);
    }
    for (auto &[id, cell] : m_cells)
        delete cell;
    m_cells = std::move(kept);
    m_order = std::move(order);
    layoutCells();
    updateCard();
}

void UsageRings::layoutCells()
{
    // Cells stand side by side, centred on one line; each widget leaves room around its frame
    // for an outside weekly ring, and so does the row.
    const double bleed = ProviderRing::bleed * ringScale;
    double height = 0;
    for (const QString &id : m_order)
        height = std::max(height, m_cells.at(id)->frameRect().height());
    double x = bleed;
    std::vector<std::pair<QString, QRectF>> frames;
    for (const QString &id : m_order) {
        ProviderCellView *cell = m_cells.at(id);
        const QRectF inner = cell->frameRect();
        const QRectF frame(x, bleed + (height - inner.height()) / 2, inner.width(), inner.height());
        cell->move(QPointF(frame.topLeft() - inner.topLeft()).toPoint());
        frames.emplace_back(id, frame);
        x += inner.width() + spacing;
    }
    const double width = m_order.empty() ? 0 : x - spacing + bleed;
    m_natural = m_order.empty() ? QSize(0, 0) : QSize(int(std::ceil(width)), int(std::ceil(height + 2 * bleed)));
    m_hover.setCellFrames(std::move(frames));
    if (size() != m_natural) {
        setFixedSize(m_natural);
        updateGeometry();
    }
}

QSize UsageRings::sizeHint() const
{
    return m_natural;
}

void UsageRings::mouseMoveEvent(QMouseEvent *event)
{
    m_hover.pointerMoved(event->position());
    QWidget::mouseMoveEvent(event);
}

void UsageRings::leaveEvent(QEvent *event)
{
    m_hover.pointerLeft();
    QWidget::leaveEvent(event);
}

void UsageRings::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    for (const auto &[id, frame] : m_hover.cellFrames()) {
        if (!frame.contains(event->position()))
            continue;
        for (const ProviderSnapshot &snapshot : m_model.snapshots())
            if (snapshot.id == id) {
                refresh(snapshot);
                return;
            }
    }
}

void UsageRings::refresh(const ProviderSnapshot &snapshot)
{
    if (!m_refreshProvider)
        return;
    // Every click asks; the model lets a provider refresh only once at a time.
    QPointer<NotchViewModel> model(&m_model);
    Async::spawn(this, Log::console(), [model, snapshot, action = m_refreshProvider]() -> QCoro::Task<void> {
        if (model)
            co_await model->refresh(snapshot, action);
    });
}

void UsageRings::updateCard()
{
    const std::optional<QString> &hovered = m_hover.hoveredID();
    std::optional<ProviderSnapshot> snapshot;
    if (hovered)
        for (const ProviderSnapshot &candidate : m_model.snapshots())
            if (candidate.id == *hovered) {
                snapshot = candidate;
                break;
            }
    const bool shown = snapshot && m_hover.cellFrame(snapshot->id);
    const Motion glide = m_env.animation(NotchMotion::glide);
    if (!shown) {
        // A reading that has gone takes its card at once; a hide glides out.
        if (m_card && !hovered)
            m_presence.set(0, glide);
        else if (m_card)
            m_presence.reset(0);
        placeCard();
        return;
    }
    QWidget *host = m_cardHost ? m_cardHost.data() : window();
    if (host == this)
        return;
    if (m_card && m_card->parentWidget() != host)
        dropCard();
    if (!m_card && m_cards) {
        m_card = m_cards(NotchCardRequest::Kind::tooltip, host);
        if (m_card) {
            WindowCovers::mark(m_card);
            m_card->installEventFilter(this);
            m_filtered = m_card.data();
            m_presence.reset(0);
        }
    }
    if (!m_card)
        return;
    m_cardID = snapshot->id;
    m_card->setRequest(cardRequest(m_model, *snapshot), cardEnvironment(m_model, m_env));
    m_presence.set(1, glide);
    m_card->raise();
    m_card->show();
    placeCard();
}

void UsageRings::placeCard()
{
    if (!m_card)
        return;
    const double presence = std::clamp(m_presence.value(), 0.0, 1.0);
    if (presence <= 0 && !m_presence.isAnimating()) {
        m_card->hide();
        if (!m_hover.hoveredID())
            m_cardID.reset();
        return;
    }
    const std::optional<QRectF> frame = m_cardID ? m_hover.cellFrame(*m_cardID) : std::nullopt;
    if (!frame)
        return;
    // Comes in from a little higher, and leaves moving up.
    const QPointF origin = cardOrigin(*frame) - QPointF(0, cardShift * (1 - presence));
    const QWidget *host = m_card->parentWidget();
    const QPoint at = host ? mapTo(host->window(), origin.toPoint()) - host->mapTo(host->window(), QPoint(0, 0))
                           : origin.toPoint();
    m_card->move(at);
    m_card->setCardOpacity(presence);
}

void UsageRings::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeCard();
}

bool UsageRings::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_filtered && !m_card.isNull()) {
        if (event->type() == QEvent::Enter)
            m_hover.cardEntered();
        else if (event->type() == QEvent::Leave)
            m_hover.cardLeft();
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_UsageRings.cpp"
