#include "Features/Views/ProviderRing.h"

#include "DesignSystem/ChoiceColors.h"
#include "DesignSystem/NotchMotion.h"
#include "DesignSystem/Palette.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// A share drawn as an arc: 0 … 1, and a share that is not a number as a full arc, which is
// what its exhausted band says.
double drawnShare(double share)
{
    return std::isnan(share) ? 1 : std::clamp(share, 0.0, 1.0);
}

// The turn of a refresh: a whole turn, so the arc comes to rest where it started.
const Motion refreshSpin = Motion::timingCurve(0.32, 0, 0.14, 1, 0.95);
const Motion refreshShrink = Motion::spring(0.3, 0.62);

// Less than this many points of travel is no change an eye can see, at any scale drawn.
constexpr double unseenTravel = 1.0 / 16;

// Below this, a step of a slow motion can wait for the activity arc's next redraw, at most a
// frame later.
constexpr double smallTravel = 0.5;

bool arcLooksAlike(const ArcStroke &a, const ArcStroke &b, double travel)
{
    const double around = 2 * M_PI * std::max(a.radius, b.radius);
    return std::abs(a.trimEnd - b.trimEnd) * around < travel &&
           std::abs(a.startAngle - b.startAngle) / 360 * around < travel && a.color.rgba() == b.color.rgba();
}

// The ring's moving fields drawn the same to the eye: an arc's end or turn, a colour at the
// screen's depth, the ring's scale.
bool ringLooksAlike(const ProviderRingLook &a, const ProviderRingLook &b, double travel = unseenTravel)
{
    if (!arcLooksAlike(a.primary, b.primary, travel) || !arcLooksAlike(a.weeklyArc, b.weeklyArc, travel) ||
        std::abs(a.scale - b.scale) * ProviderRing::frame / 2 >= travel)
        return false;
    // Everything else the same.
    ProviderRingLook moved = b;
    moved.primary = a.primary;
    moved.weeklyArc = a.weeklyArc;
    moved.scale = a.scale;
    return moved == a;
}
}

QColor bandColor(UsageBand band, const ViewEnvironment &env)
{
    switch (band) {
    case UsageBand::ample:
        return env.quibcrestAccentColor;
    case UsageBand::watch:
        return Palette::watch(env);
    case UsageBand::critical:
    case UsageBand::exhausted:
        break;
    }
    return Palette::critical(env);
}

UsageBand ProviderRing::band(const ViewEnvironment &env) const
{
    if (isBlocked)
        return UsageBand::exhausted;
    if (bandOverride)
        return *bandOverride;
    return usageBand(usedFraction, env.usageWatchLimit, env.usageCriticalLimit);
}

UsageBand ProviderRing::weeklyBand(const ViewEnvironment &env) const
{
    if (isBlocked)
        return UsageBand::exhausted;
    return usageBand(weeklyFraction, env.usageWatchLimit, env.usageCriticalLimit);
}

bool ProviderRing::isWorking() const
{
    return weeklyRing == WeeklyRing::inside && activity && activity->state != ActivitySummary::State::idle;
}

ProviderRingLook ProviderRing::look(const ViewEnvironment &env, double spin) const
{
    ProviderRingLook look;
    const bool reduced = env.quibcrestReduceTransparency();
    const QColor track = Palette::ringTrack(env);
    const double half = frame / 2;
    look.track = {half - trackWidth / 2, 0, 1, 0, trackWidth, track, Qt::FlatCap, {}};
    look.band = band(env);

    if (localPerformance || localContextFraction) {
        look.primaryKind = ProviderRingLook::Primary::local;
        double share = 1;
        if (localContextFraction)
            share = std::isnan(*localContextFraction) ? 0.06 : std::max(std::clamp(*localContextFraction, 0.0, 1.0), 0.06);
        QColor colour = Palette::textSecondary(env);
        if (localPerformance) {
            look.speedBand = localPerformance->band();
            colour = color(*look.speedBand, env.hostColors).resolved(env.colorScheme);
        }
        look.primary = {half - localInset, 0, share, -90, arcWidth, colour, Qt::RoundCap, {}};
    } else if (usedFraction) {
        look.primaryKind = ProviderRingLook::Primary::usage;
        look.primary = {half - usageInset, 0, drawnShare(*usedFraction), spin - 90, arcWidth, bandColor(look.band, env),
                        Qt::RoundCap, {}};
    }

    look.weeklyBand = weeklyBand(env);
    look.showsWeekly = weeklyRing != WeeklyRing::off && weeklyFraction && !isWorking();
    if (look.showsWeekly) {
        const double radius = weeklyRing == WeeklyRing::inside ? weeklyInsideRadius : weeklyOutsideRadius;
        const QList<qreal> dash = env.weeklyRingDashed ? QList<qreal>{4, 2} : QList<qreal>{};
        look.weeklyTrack = {radius, 0, 1, -90, weeklyWidth, track, Qt::FlatCap, dash};
        look.weeklyArc = {radius,
                          0,
                          drawnShare(*weeklyFraction),
                          -90,
                          weeklyWidth,
                          bandColor(look.weeklyBand, env),
                          env.weeklyRingDashed ? Qt::FlatCap : Qt::RoundCap,
                          dash};
        look.weeklyTrackOpacity = reduced ? 1 : 0.7;
        look.weeklyArcOpacity = reduced ? 1 : 0.8;
    }

    look.glyph = glyph;
    look.customIconFilename = customIconFilename;
    look.glyphColor = Palette::text(env);
    look.glyphOpacity = look.band == UsageBand::exhausted ? (reduced ? 0.7 : 0.35) : 1;
    look.readingOpacity = isStale ? (reduced ? 0.75 : 0.45) : 1;
    if (activity && activity->state != ActivitySummary::State::idle)
        look.activity = ActivityArc{*activity, 0.25};
    look.scale = isRefreshing ? 0.93 : 1;
    return look;
}

void ProviderRingLook::paint(QPainter &painter, QPointF centre, const std::optional<ActivityArcLook> &activityLook) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (scale != 1) {
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
    }
    const double base = painter.opacity();
    const double group = base * readingOpacity;
    painter.setOpacity(group);
    strokeArc(painter, centre, track);
    if (primaryKind != Primary::none)
        strokeArc(painter, centre, primary);
    if (showsWeekly) {
        painter.setOpacity(group * weeklyTrackOpacity);
        strokeArc(painter, centre, weeklyTrack);
        painter.setOpacity(group * weeklyArcOpacity);
        strokeArc(painter, centre, weeklyArc);
    }
    painter.setOpacity(group * glyphOpacity);
    const ProviderGlyphView mark{glyph, customIconFilename, ProviderRing::glyphSize};
    mark.paint(painter, centre - QPointF(ProviderRing::glyphSize / 2, ProviderRing::glyphSize / 2), glyphColor);
    // The activity arc stays at full strength over a stale reading.
    painter.setOpacity(base);
    if (activityLook)
        activityLook->paint(painter, centre);
    painter.restore();
}

ProviderRingState::ProviderRingState(std::function<void()> onChange) : m_onChange(std::move(onChange))
{
    const auto stepped = [this] { motionStepped(); };
    for (Animated<double> *field : {&m_primaryTrim, &m_weeklyTrim, &m_spinAngle, &m_scale})
        field->setOnChange(stepped);
    m_primaryColor.setOnChange(stepped);
    m_weeklyColor.setOnChange(stepped);
}

// A frame of the ring's own motion that changes nothing to the eye since the ring was last
// drawn waits for one that does: the long tail of a reading's spring, or a context arc moved
// on by every token, would redraw the ring on every frame for a hundredth of a pixel. Where a
// motion ends, its last value is drawn.
void ProviderRingState::motionStepped()
{
    if (isMoving() && m_painted) {
        const ProviderRingLook now = presentedLook();
        if (ringLooksAlike(*m_painted, now))
            return;
        // A turning or breathing arc redraws the ring on its steps: a slow motion rides on them
        // rather than adding frames between them.
        if (m_activity && m_activity->isStepping() && ringLooksAlike(*m_painted, now, smallTravel))
            return;
    }
    if (m_onChange)
        m_onChange();
}

ProviderRingState::~ProviderRingState() = default;

void ProviderRingState::setValue(const ProviderRing &value, const ViewEnvironment &env)
{
    // A cell set again for a change of its label or of nothing it draws leaves the ring as it is.
    if (m_hasValue && value == m_value && env == m_env)
        return;
    const bool first = !m_hasValue;
    const bool refreshChanged = !first && m_value.isRefreshing != value.isRefreshing;
    const bool spins = refreshChanged && value.isRefreshing && !env.accessibilityReduceMotion;
    if (spins)
        m_spin += 360;
    m_value = value;
    m_env = env;
    m_hasValue = true;
    const ProviderRingLook next = value.look(env, m_spin);
    const Motion reading = env.animation(NotchMotion::reading);

    // A new reading moves the arc; a change of colours alone (a new palette) does not.
    const bool sameArc = !first && next.primaryKind == m_target.primaryKind;
    const bool arcMoved = next.primary.trimEnd != m_target.primary.trimEnd ||
                          (next.primaryKind == ProviderRingLook::Primary::local ? next.speedBand != m_target.speedBand
                                                                                : next.band != m_target.band);
    const Motion arcMotion = sameArc && arcMoved ? reading : Motion::none();
    m_primaryTrim.set(next.primary.trimEnd, arcMotion);
    m_primaryColor.set(next.primary.color, arcMotion);

    const bool sameWeekly = !first && next.showsWeekly && m_target.showsWeekly;
    const bool weeklyMoved =
        next.weeklyArc.trimEnd != m_target.weeklyArc.trimEnd || next.weeklyBand != m_target.weeklyBand;
    const Motion weeklyMotion = sameWeekly && weeklyMoved ? reading : Motion::none();
    m_weeklyTrim.set(next.weeklyArc.trimEnd, weeklyMotion);
    m_weeklyColor.set(next.weeklyArc.color, weeklyMotion);

    if (spins)
        m_spinAngle.set(m_spin, refreshSpin);
    m_scale.set(next.scale, refreshChanged ? env.animation(refreshShrink) : Motion::none());

    if (next.activity) {
        if (!m_activity)
            m_activity = std::make_unique<ActivityArcState>(m_onChange);
        m_activity->setValue(*next.activity, env);
        m_activity->setShown(m_shown);
    } else {
        m_activity.reset();
    }
    // A new speed in the same band, say, draws nothing new.
    const bool redraw = first || next != m_target;
    m_target = next;
    if (redraw && m_onChange)
        m_onChange();
}

bool ProviderRingState::isMoving() const
{
    return m_primaryTrim.isAnimating() || m_primaryColor.isAnimating() || m_weeklyTrim.isAnimating() ||
           m_weeklyColor.isAnimating() || m_spinAngle.isAnimating() || m_scale.isAnimating();
}

void ProviderRingState::setShown(bool shown)
{
    m_shown = shown;
    if (m_activity)
        m_activity->setShown(shown);
}

ProviderRingLook ProviderRingState::presentedLook() const
{
    ProviderRingLook look = m_target;
    look.primary.trimEnd = m_primaryTrim.value();
    look.primary.color = m_primaryColor.value();
    if (look.primaryKind == ProviderRingLook::Primary::usage)
        look.primary.startAngle = m_spinAngle.value() - 90;
    look.weeklyArc.trimEnd = m_weeklyTrim.value();
    look.weeklyArc.color = m_weeklyColor.value();
    look.scale = m_scale.value();
    return look;
}

std::optional<ActivityArcLook> ProviderRingState::presentedActivity() const
{
    if (!m_activity)
        return std::nullopt;
    return m_activity->presentedLook();
}

void ProviderRingState::paint(QPainter &painter, QPointF centre) const
{
    ProviderRingLook look = presentedLook();
    m_painted = look;
    std::optional<ActivityArcLook> activity = presentedActivity();
    // While an agent works the arc turns on every frame and nothing else moves: the rest of
    // the ring, and the arc itself, are blitted from images kept for them.
    if (!activity || activity->kind == ActivityArcLook::Kind::none || painter.opacity() != 1) {
        look.paint(painter, centre, activity);
        return;
    }
    ProviderRingLook still = look;
    still.activity.reset();
    // While a reading creeps on under the turning arc, the kept image stays until it is a
    // visible step behind; at rest it is exact.
    const bool stillChanged = isMoving() ? !ringLooksAlike(still, m_stillDrawn) : still != m_stillDrawn;
    if (stillChanged)
        m_stillDrawn = still;
    else
        still = m_stillDrawn;
    m_painted = still;
    m_painted->activity = look.activity;
    const double reach = (ProviderRing::frame / 2 + ProviderRing::bleed) * std::max(1.0, still.scale);
    if (!m_stillLayer.paint(painter, centre, reach, stillChanged, 0,
                            [&still](QPainter &p) { still.paint(p, QPointF()); })) {
        look.paint(painter, centre, activity);
        return;
    }
    ActivityArcLook arc = *activity;
    const double rotation = arc.rotation;
    const double strength = arc.opacity;
    arc.rotation = 0;
    arc.opacity = 1;
    const double scale = still.scale;
    const bool arcChanged = arc != m_arcDrawn || scale != m_arcScale;
    m_arcDrawn = arc;
    m_arcScale = scale;
    painter.save();
    painter.setOpacity(strength);
    const bool blitted = m_arcLayer.paint(painter, centre, ActivityArc::frame / 2 * std::max(1.0, scale), arcChanged,
                                          rotation, [&arc, scale](QPainter &p) {
                                              p.scale(scale, scale);
                                              arc.paint(p, QPointF());
                                          });
    painter.restore();
    if (blitted)
        return;
    // The arc as ProviderRingLook::paint draws it: inside the ring's scale, at full opacity.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (scale != 1) {
        painter.translate(centre);
        painter.scale(scale, scale);
        painter.translate(-centre);
    }
    activity->paint(painter, centre);
    painter.restore();
}
