#include "Features/Views/ProviderCell.h"

#include "DesignSystem/NotchMotion.h"
#include "DesignSystem/Palette.h"
#include "Model/LocalModelBrand.h"
#include "Model/Percent.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QStaticText>
#include <cmath>
#include <utility>

namespace {
const QString dash = QStringLiteral("\u2014");

QString familyName(LocalModelBrand brand)
{
    switch (LocalModelBrand::Value(brand)) {
    case LocalModelBrand::qwen:
        return QStringLiteral("Qwen");
    case LocalModelBrand::gemma:
        return QStringLiteral("Gemma");
    case LocalModelBrand::llama:
        return QStringLiteral("Llama");
    case LocalModelBrand::deepseek:
        return QStringLiteral("DeepSeek");
    case LocalModelBrand::mistral:
        return QStringLiteral("Mistral");
    }
    return {};
}

// The label's font, shrunk (a local model's down to half its size) until the text fits the
// width on the device drawn on; what still does not fit is cut.
QFont fittedFont(const QFont &font, const QString &text, double width, QPaintDevice *device)
{
    QFont fitted = font;
    const bool pixels = font.pixelSize() > 0;
    const double size = pixels ? font.pixelSize() : font.pointSizeF();
    // Whole steps, so that the last one is exactly half: a sum of 0.05s falls short of it.
    for (int step = 0; step <= 10; ++step) {
        const double factor = 1 - step * 0.05;
        if (pixels)
            fitted.setPixelSize(std::max(1, int(std::floor(size * factor))));
        else
            fitted.setPointSizeF(size * factor);
        if (QFontMetricsF(fitted, device).horizontalAdvance(text) <= width)
            break;
    }
    return fitted;
}
}

ProviderRing ProviderCell::ring() const
{
    ProviderRing ring;
    const bool reading = snapshot.hasReading();
    if (!isLocalModel() && reading) {
        if (snapshot.kind == ProviderKind::localRuntime)
            ring.usedFraction = snapshot.localContextFraction;
        else if (const std::optional<LimitWindow> headline = snapshot.headline())
            ring.usedFraction = headline->usedFraction;
    }
    ring.glyph = snapshot.glyph;
    ring.customIconFilename = snapshot.customIconFilename;
    ring.isStale = snapshot.status.is(ProviderStatus::Case::stale) || !reading;
    ring.isBlocked = snapshot.block.has_value();
    ring.activity = activity;
    ring.isRefreshing = isRefreshing;
    ring.localPerformance = snapshot.localPerformance;
    ring.localContextFraction = snapshot.localContextFraction;
    ring.weeklyRing = weeklyRing;
    if (reading) {
        if (const std::optional<LimitWindow> weekly = snapshot.weeklyWindow())
            ring.weeklyFraction = weekly->usedFraction;
    }
    if (const std::optional<LimitWindow> headline = snapshot.headline())
        ring.bandOverride = headline->bandOverride;
    return ring;
}

QString ProviderCell::labelText() const
{
    return snapshot.hasReading() ? snapshot.headlineText() : dash;
}

QColor ProviderCell::labelColor(const ViewEnvironment &env) const
{
    if (snapshot.showsLocalPerformance && !snapshot.localPerformance)
        return Palette::textSecondary(env);
    return Palette::text(env);
}

QString ProviderCell::accessibilityText() const
{
    if (!snapshot.localModel)
        return snapshot.displayName + QStringLiteral(", ") + labelText();
    const LocalRuntimeReading::Model &model = *snapshot.localModel;
    QString text;
    std::optional<LocalModelBrand> brand = LocalModelBrand::detect(model.name);
    if (!brand && model.modelKey)
        brand = LocalModelBrand::detect(*model.modelKey);
    if (brand)
        text += familyName(*brand) + QStringLiteral(", ");
    text += model.name + QStringLiteral(", ") + snapshot.displayName + QStringLiteral(" local, ");
    const Locale english;
    if (!snapshot.showsLocalPerformance)
        text += QStringLiteral("Loaded");
    else if (!snapshot.localPerformance)
        text += QStringLiteral("Speed not measured");
    else
        text += QStringLiteral("Last generation speed ") + snapshot.localPerformance->speedText(english) +
                QStringLiteral(", ") + LocalModelPerformance::title(snapshot.localPerformance->band());
    text += QStringLiteral(", ") + model.detail(english);
    if (activity && activity->state == ActivitySummary::State::working) {
        text += QStringLiteral(", ") +
                (activity->sessions.isEmpty() ? QStringLiteral("Working") : activity->sessions.first().name);
        if (activity->queued >= 1)
            text += QStringLiteral(", %1 queued").arg(activity->queued);
    }
    if (const std::optional<LocalTokenLedger::Summary> &ledger = snapshot.localLedger) {
        if (snapshot.localContextFraction)
            text += QStringLiteral(", Context ") + Percent::text(*snapshot.localContextFraction) + QStringLiteral("% full");
        text += QStringLiteral(", Tokens today ") + ledger->tokensTodayText() +
                QStringLiteral(", %1 requests").arg(ledger->today.requests);
    }
    return text;
}

ProviderCellLayout ProviderCell::layout(double percentLineHeight) const
{
    const double ringSide = ProviderRing::frame * ringScale;
    const QFontMetricsF metrics(labelFont);
    const double ideal = metrics.horizontalAdvance(labelText());
    const double labelWidth = isLocalModel() ? localLabelWidth : ideal;
    ProviderCellLayout layout;
    if (labelBeside) {
        const double height = std::max(ringSide, metrics.height());
        layout.size = {ringSide + besideSpacing + labelWidth, height};
        layout.ringCentre = {ringSide / 2, height / 2};
        layout.label = QRectF(ringSide + besideSpacing, 0, labelWidth, height);
        return layout;
    }
    const double width = std::max(ringSide, labelWidth);
    const double height = percentLineHeight + ProviderRing::frame + underSpacing;
    // A smaller ring leaves the column's height as it is, the ring and label centred in it.
    const double top = (height - (ringSide + underSpacing + percentLineHeight)) / 2;
    layout.size = {width, height};
    layout.ringCentre = {width / 2, top + ringSide / 2};
    layout.label = QRectF((width - labelWidth) / 2, top + ringSide + underSpacing, labelWidth, percentLineHeight);
    return layout;
}

ProviderCellState::ProviderCellState(std::function<void()> onChange, std::function<void()> onRingChange,
                                     std::function<void()> onLabelChange)
    : m_onChange(onChange), m_onLabelChange(onLabelChange ? std::move(onLabelChange) : onChange),
      m_ring(onRingChange ? std::move(onRingChange) : onChange)
{
    m_roll.setOnChange(m_onLabelChange);
}

// The label as drawn: its font fitted to the width and the text cut to it. Working it out
// measures the text up to eleven times, so a cell keeps the last one for its repaints.
ProviderCellState::FittedLabel ProviderCellState::fittedLabel(const QString &text, double width,
                                                              QPaintDevice *device) const
{
    const int dpi = device ? device->logicalDpiX() : 0;
    for (const FittedLabel &label : m_fitted)
        if (label.text == text && label.width == width && label.dpi == dpi)
            return label;
    FittedLabel label{text, width, dpi, m_value.labelFont, {}};
    QString shown = text;
    if (m_value.isLocalModel()) {
        label.font = fittedFont(m_value.labelFont, text, width, device);
        shown = QFontMetricsF(label.font, device).elidedText(text, Qt::ElideRight, width);
    }
    // Shaped once; each frame of the roll only moves it.
    label.shown.setText(shown);
    label.shown.setTextFormat(Qt::PlainText);
    label.shown.setPerformanceHint(QStaticText::AggressiveCaching);
    label.shown.prepare(QTransform(), label.font);
    // The roll draws the previous figure and the new one: two are enough.
    if (m_fitted.size() >= 2)
        m_fitted.erase(m_fitted.begin());
    m_fitted.push_back(label);
    return label;
}

void ProviderCellState::drawLabel(QPainter &painter, const QRectF &box, const QString &text) const
{
    const FittedLabel label = fittedLabel(text, box.width(), painter.device());
    painter.setFont(label.font);
    const QSizeF size = label.shown.size();
    painter.drawStaticText(QPointF(box.center().x() - size.width() / 2, box.center().y() - size.height() / 2), label.shown);
}

void ProviderCellState::setValue(const ProviderCell &value, const ViewEnvironment &env)
{
    // A row of cells is set again whenever any reading changes; only a changed cell repaints.
    if (m_hasValue && value == m_value && env == m_env)
        return;
    const QString before = m_label;
    const bool first = !m_hasValue;
    // A new context share with every token, or the day's token count, leave the label and the
    // layout as they are: the ring asks for its own redraw, and nothing else is drawn again. A
    // new figure in the same place draws the label alone.
    enum class Redraw { nothing, label, all };
    Redraw redraw = Redraw::all;
    const QString after = value.labelText();
    if (!first && env == m_env && value.labelFont == m_value.labelFont && value.ringScale == m_value.ringScale &&
        value.labelBeside == m_value.labelBeside && value.isLocalModel() == m_value.isLocalModel()) {
        if (after == m_label && value.labelColor(env) == m_value.labelColor(m_env))
            redraw = Redraw::nothing;
        else if (m_layout && value.layout(m_layoutLine) == *m_layout)
            redraw = Redraw::label;
    }
    m_value = value;
    m_env = env;
    m_hasValue = true;
    // The shaped labels are kept by their text, for the same font.
    if (redraw == Redraw::all) {
        m_fitted.clear();
        m_layout.reset();
    }
    m_ring.setValue(value.ring(), env);
    m_label = after;
    if (!first && after != before) {
        m_previousLabel = before;
        m_roll.reset(0);
        m_roll.set(1, env.animation(NotchMotion::reading));
    }
    if (redraw == Redraw::all && m_onChange)
        m_onChange();
    else if (redraw == Redraw::label && m_onLabelChange)
        m_onLabelChange();
}

const ProviderCellLayout &ProviderCellState::layout(double percentLineHeight) const
{
    // Laying the cell out measures its label: once per value and line height, not per frame.
    if (!m_layout || m_layoutLine != percentLineHeight) {
        m_layout = m_value.layout(percentLineHeight);
        m_layoutLine = percentLineHeight;
    }
    return *m_layout;
}

void ProviderCellState::paint(QPainter &painter, const QRectF &frame, double percentLineHeight, bool ring,
                              bool label) const
{
    const ProviderCellLayout &layout = this->layout(percentLineHeight);
    const QPointF origin = frame.topLeft() + QPointF((frame.width() - layout.size.width()) / 2, 0);
    if (ring)
        paintRing(painter, origin + layout.ringCentre);
    if (label)
        paintLabel(painter, layout.label.translated(origin));
}

void ProviderCellState::paintRing(QPainter &painter, QPointF centre) const
{
    painter.save();
    // The ring is drawn at 44 points and scaled about its centre.
    painter.translate(centre);
    painter.scale(m_value.ringScale, m_value.ringScale);
    painter.translate(-centre);
    m_ring.paint(painter, centre);
    painter.restore();
}

void ProviderCellState::paintLabel(QPainter &painter, const QRectF &box) const
{
    painter.save();
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setPen(m_value.labelColor(m_env));
    const double progress = std::clamp(m_roll.value(), 0.0, 1.0);
    const double base = painter.opacity();
    if (progress < 1 && !m_previousLabel.isEmpty()) {
        // Counting up: the old figure leaves upward as the new one rises into place.
        const double travel = box.height() * 0.5;
        painter.setOpacity(base * (1 - progress));
        drawLabel(painter, box.translated(0, -travel * progress), m_previousLabel);
        painter.setOpacity(base * progress);
        drawLabel(painter, box.translated(0, travel * (1 - progress)), m_label);
    } else {
        drawLabel(painter, box, m_label);
    }
    painter.restore();
}

ProviderCellView::ProviderCellView(const ProviderCell &value, double percentLineHeight, const ViewEnvironment &env,
                                   QWidget *parent)
    : QWidget(parent), m_percentLineHeight(percentLineHeight),
      // A turning activity arc steps every frame: only the ring's square is drawn again; a
      // rolling label draws only its own stretch.
      m_ringStep([this] { step(true); }), m_labelStep([this] { step(false); }),
      m_state(
          [this] {
              m_ringPatch.clear();
              m_labelPatch.clear();
              update();
          },
          [this] { m_ringStep.request(); }, [this] { m_labelStep.request(); })
{
    setAttribute(Qt::WA_TranslucentBackground);
    setValue(value, env);
}

void ProviderCellView::setValue(const ProviderCell &value, const ViewEnvironment &env)
{
    const bool sameValue = m_hasFrame && value == m_state.value();
    m_env = env;
    // Off screen (the console closed or minimised) what comes is taken at once: no roll or
    // spring runs for a cell nobody sees.
    m_state.setValue(value, m_onScreen ? env : env.still());
    // The frame and the spoken text follow the value alone, and measuring them formats it.
    if (sameValue)
        return;
    const double bleed = ProviderRing::bleed * value.ringScale;
    const ProviderCellLayout &layout = m_state.layout(m_percentLineHeight);
    m_frame = QRectF(QPointF(bleed, bleed), layout.size);
    // As ProviderCellState::paint places the ring in the frame.
    const QPointF centre = m_frame.topLeft() + QPointF((m_frame.width() - layout.size.width()) / 2, 0) + layout.ringCentre;
    const double reach = (ProviderRing::frame / 2 + ProviderRing::bleed) * value.ringScale;
    m_ringRect = QRectF(centre - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect().adjusted(-1, -1, 1, 1);
    // The label's box and the half of its height each figure travels in the roll, with room
    // for ink past the advance.
    const QRectF label = layout.label.translated(centre - layout.ringCentre);
    const double travel = label.height() * 0.5;
    m_labelRect = label.adjusted(-1, -travel - 1, 2, travel + 1).toAlignedRect();
    // Beside the ring the two stay apart, so that a frame of either draws that one alone.
    if (value.labelBeside)
        m_labelRect.setLeft(std::max(m_labelRect.left(), m_ringRect.right() + 1));
    m_hasFrame = true;
    setAccessibleName(value.accessibilityText());
    const QSize size = sizeHint();
    if (size != this->size()) {
        setFixedSize(size);
        updateGeometry();
    }
}

QRectF ProviderCellView::frameRect() const
{
    return m_frame;
}

QRect ProviderCellView::ringRect() const
{
    return m_ringRect;
}

QRect ProviderCellView::labelRect() const
{
    return m_labelRect;
}

QSize ProviderCellView::sizeHint() const
{
    const QRectF frame = frameRect();
    return QSize(int(std::ceil(frame.width() + 2 * frame.x())), int(std::ceil(frame.height() + 2 * frame.y())));
}

void ProviderCellView::step(bool ring)
{
    // A step comes while the frame's other motions may still be moving: like a repaint, what it
    // draws waits for them.
    if (!m_ringStepDue && !m_labelStepDue)
        QMetaObject::invokeMethod(this, &ProviderCellView::sendSteps, Qt::QueuedConnection);
    (ring ? m_ringStepDue : m_labelStepDue) = true;
}

void ProviderCellView::sendSteps()
{
    const auto send = [this](WindowPatch &patch, const QRect &rect, bool ring) {
        const bool sent = patch.present(this, [this, ring](QPainter &painter) {
            m_state.paint(painter, frameRect(), m_percentLineHeight, ring, !ring);
        });
        if (!sent)
            update(rect);
    };
    if (std::exchange(m_ringStepDue, false))
        send(m_ringPatch, ringRect(), true);
    if (std::exchange(m_labelStepDue, false))
        send(m_labelPatch, labelRect(), false);
}

void ProviderCellView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRegion &region = event->region();
    const bool ring = region.intersects(m_ringRect);
    const bool label = region.intersects(m_labelRect);
    // Each piece's patch is what this paint leaves under it; kept apart, neither holds the
    // other's pixels.
    const bool apart = !m_ringRect.intersects(m_labelRect);
    if (ring) {
        m_ringPatch.clear();
        if (apart)
            m_ringPatch.capture(this, painter, region, m_ringRect & rect());
        m_state.paint(painter, frameRect(), m_percentLineHeight, true, false);
    }
    if (label) {
        m_labelPatch.clear();
        if (apart)
            m_labelPatch.capture(this, painter, region, m_labelRect & rect());
        m_state.paint(painter, frameRect(), m_percentLineHeight, false, true);
    }
}

void ProviderCellView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_onScreen = true;
    // What came while away is there at once; what comes next moves.
    m_state.setValue(m_state.value(), m_env);
    m_state.setShown(true);
}

void ProviderCellView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_onScreen = false;
    m_state.setShown(false);
}

#include "moc_ProviderCell.cpp"
