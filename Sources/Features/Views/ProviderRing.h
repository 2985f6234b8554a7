#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/ActivityArc.h"
#include "Features/Views/ArcStroke.h"
#include "Features/Views/RingLayers.h"
#include "Model/LocalModelPerformance.h"
#include "Model/ProviderGlyph.h"
#include "Model/UsageBand.h"
#include "Sessions/ActivitySummary.h"
#include "Settings/SettingEnumerations.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QPainter;

// What a usage ring draws, at rest: every drawable value, and the keys that decide its motion.
struct ProviderRingLook
{
    enum class Primary { none, local, usage };

    ArcStroke track{};
    Primary primaryKind = Primary::none;
    ArcStroke primary{};
    std::optional<LocalModelPerformance::Band> speedBand{}; // the local arc's key
    UsageBand band = UsageBand::ample;                      // the usage arc's key
    bool showsWeekly = false;
    ArcStroke weeklyTrack{};
    ArcStroke weeklyArc{};
    double weeklyTrackOpacity = 1;
    double weeklyArcOpacity = 1;
    UsageBand weeklyBand = UsageBand::ample;
    ProviderGlyph glyph{};
    std::optional<QString> customIconFilename{};
    QColor glyphColor{};
    double glyphOpacity = 1;
    double readingOpacity = 1; // the whole reading, dimmed while stale
    std::optional<ActivityArc> activity{};
    double scale = 1; // shrinks while refreshing

    bool operator==(const ProviderRingLook &) const = default;

    // Draws the 44-point ring about `centre`; `activity` is the activity arc as presented.
    void paint(QPainter &painter, QPointF centre, const std::optional<ActivityArcLook> &activity = {}) const;
};

// The circular reading of one provider: the used share of its headline allowance (or a local
// model's context, coloured by its speed), an optional weekly ring, its mark, and the activity
// arc while its agents work. Built by ProviderCell from a snapshot.
struct ProviderRing
{
    std::optional<double> usedFraction{};
    ProviderGlyph glyph{};
    std::optional<QString> customIconFilename{};
    bool isStale = false;
    bool isBlocked = false;
    std::optional<ActivitySummary> activity{};
    bool isRefreshing = false;
    std::optional<LocalModelPerformance> localPerformance{};
    std::optional<double> localContextFraction{};
    std::optional<double> weeklyFraction{};
    WeeklyRing weeklyRing = WeeklyRing::off;
    std::optional<UsageBand> bandOverride{};

    static constexpr double frame = 44;
    static constexpr double trackWidth = 5.829059829059829;
    static constexpr double usageInset = 2.9145299145299144;
    static constexpr double arcWidth = 3.0085470085470085;
    static constexpr double localInset = 1.5042735042735043;
    static constexpr double weeklyInsideRadius = 10.52991452991453;
    static constexpr double weeklyOutsideRadius = 24.444444444444443;
    static constexpr double weeklyWidth = 1.8803418803418803;
    static constexpr double glyphSize = 17.299145299145298;
    // Ink beyond the frame: the outside weekly ring.
    static constexpr double bleed = 4;

    bool operator==(const ProviderRing &) const = default;

    UsageBand band(const ViewEnvironment &env) const;
    UsageBand weeklyBand(const ViewEnvironment &env) const;
    // An inside weekly ring gives way to a visible activity arc.
    bool isWorking() const;

    // `spin` is where the usage arc has turned to, in degrees.
    ProviderRingLook look(const ViewEnvironment &env, double spin = 0) const;
};

// The ring's colour of a band: the accent for ample, else the watch or critical colour.
QColor bandColor(UsageBand band, const ViewEnvironment &env);

// A ring's motion: readings move with the reading spring, a refresh shrinks the ring and gives
// the usage arc one turn, the activity arc comes and goes with its summary. Calls `onChange`
// after every step that changes what an eye sees.
class ProviderRingState
{
public:
    explicit ProviderRingState(std::function<void()> onChange);
    ~ProviderRingState();

    void setValue(const ProviderRing &value, const ViewEnvironment &env);
    void setShown(bool shown);

    const ProviderRing &value() const { return m_value; }
    ProviderRingLook presentedLook() const;
    std::optional<ActivityArcLook> presentedActivity() const;
    // Draws the ring as presented.
    void paint(QPainter &painter, QPointF centre) const;

private:
    void motionStepped();
    bool isMoving() const;

    std::function<void()> m_onChange;
    ProviderRing m_value;
    ViewEnvironment m_env;
    ProviderRingLook m_target;
    bool m_hasValue = false;
    bool m_shown = false;
    double m_spin = 0;
    Animated<double> m_primaryTrim{0};
    Animated<QColor> m_primaryColor;
    Animated<double> m_weeklyTrim{0};
    Animated<QColor> m_weeklyColor;
    Animated<double> m_spinAngle{0};
    Animated<double> m_scale{1};
    std::unique_ptr<ActivityArcState> m_activity;
    // What the last paint drew.
    mutable std::optional<ProviderRingLook> m_painted;
    mutable ProviderRingLook m_stillDrawn;
    mutable RingLayer m_stillLayer;
    mutable ActivityArcLook m_arcDrawn;
    mutable double m_arcScale = 1;
    mutable RingLayer m_arcLayer;
};
