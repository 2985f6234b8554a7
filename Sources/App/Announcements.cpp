/*
 * Turns usage and session events into sounds, cards, peeks and notifications. A usage event plays
 * its sound first, then tries the notch's card, and becomes a desktop notification only when
 * showCard() returns false. Completions use the peek instead and have no such fallback. The
 * previews run through the same sound and card calls with made-up events. The watchers reach these
 * methods through the function objects returned at the end, and each time stamp comes from now(),
 * so a clock passed in governs them all.
 */
#include "App/Announcements.h"

#include "L10n.h"
#include "Model/ThresholdAlerts.h"
#include "Model/UsageAlertNotifications.h"
#include "Platform/UserNotifying.h"
#include "Platform/Log.h"
#include "Settings/Preferences.h"
#include "Sound/SessionChime.h"

namespace {
constexpr double resetCardSeconds = 5;
constexpr double limitCardSeconds = 6;
}

// An empty `play` is replaced here, so m_play can be called without a check; an empty `now` is
// kept and resolved at each call of now().
Announcements::Announcements(Preferences *preferences, UserNotifying *notifications, Play play, Now now, QObject *parent)
    : QObject(parent), m_preferences(preferences), m_notifications(notifications),
      m_play(play ? std::move(play) : Play(&SessionChime::play)), m_now(std::move(now))
{
}

void Announcements::setNotch(Notch notch)
{
    m_notch = std::move(notch);
}

void Announcements::announceUsageReset(const UsageAlertEvent &event)
{
    if (!m_preferences)
        return;
    const Preferences &p = *m_preferences;
    qCInfo(Log::usage(), "usage reset for %s (%s)", qPrintable(event.providerName), qPrintable(event.windowLabel));
    if (p.usageResetSound())
        m_play(p.usageResetSoundName());
    // The sound above has its own switch and plays even when this one is off. The order of the two
    // tests matters: with the switch off, neither card nor notification appears.
    if (p.announceUsageReset() && !showCard(event, resetCardSeconds))
        notify(event);
}

void Announcements::announceUsageLimit(const UsageAlertEvent &event)
{
    if (!m_preferences)
        return;
    const Preferences &p = *m_preferences;
    bool announced = false;
    switch (event.kind) {
    case UsageAlertKind::reset:
        announced = p.announceUsageReset();
        break;
    case UsageAlertKind::sessionLimitReached:
        announced = p.announceSessionLimitReached();
        break;
    case UsageAlertKind::weeklyLimitReached:
        announced = p.announceWeeklyLimitReached();
        break;
    }
    // Unlike in a reset announcement, the kind's switch also silences the sound and the log line.
    if (!announced)
        return;
    qCInfo(Log::usage(), "usage limit reached for %s (%s)", qPrintable(event.providerName), qPrintable(event.windowLabel));
    if (p.limitReachedSound())
        m_play(p.limitReachedSoundName());
    if (!showCard(event, limitCardSeconds))
        notify(event);
}

void Announcements::announceCompletions(const QList<SessionCompletionEvent> &events)
{
    if (events.isEmpty() || !m_preferences)
        return;
    const Preferences &p = *m_preferences;
    const SessionCompletionEvent &event = events.first();
    qCInfo(Log::usage(), "session %s %s", qPrintable(event.session.name), qPrintable(toRaw(event.reason)));
    // Blocked and finished sessions differ in the sound's name but share one on/off switch.
    if (p.sessionEndSound())
        m_play(event.reason == SessionCompletionReason::blocked ? p.sessionBlockedSoundName() : p.sessionEndSoundName());
    if (!p.announceSessionEnd())
        return;
    if (m_notch.peek)
        m_notch.peek(seconds(p.peekDuration()), event.session.processID);
}

void Announcements::previewUsageResetAlert()
{
    if (!m_preferences)
        return;
    // The sample drops from 95 % used to 0, with the next reset 18,000 s (5 hours) away.
    const UsageAlertEvent event =
        sampleEvent(UsageAlertKind::reset, L10n::t("5-hour limit", L10n::locale()), 18'000, 0.95, 0.0);
    if (m_preferences->usageResetSound())
        m_play(m_preferences->usageResetSoundName());
    showCard(event, resetCardSeconds);
}

void Announcements::previewSessionLimitAlert()
{
    // 2,700 s puts the sample's reset 45 minutes ahead.
    previewLimitAlert(UsageAlertKind::sessionLimitReached, L10n::t("5-hour", L10n::locale()), 2'700, 0.95, 1.0);
}

void Announcements::previewWeeklyLimitAlert()
{
    // 259,200 s puts the sample's reset three days ahead.
    previewLimitAlert(UsageAlertKind::weeklyLimitReached, L10n::t("Weekly", L10n::locale()), 259'200, 0.98, 1.0);
}

void Announcements::previewLimitAlert(UsageAlertKind kind, const QString &windowLabel, qint64 secondsToReset,
                                      double previousFraction, double currentFraction)
{
    if (!m_preferences)
        return;
    const UsageAlertEvent event = sampleEvent(kind, windowLabel, secondsToReset, previousFraction, currentFraction);
    if (m_preferences->limitReachedSound())
        m_play(m_preferences->limitReachedSoundName());
    // The result is ignored on purpose: a preview without a notch shows nothing instead of sending
    // a notification.
    showCard(event, limitCardSeconds);
}

UsageAlertEvent Announcements::sampleEvent(UsageAlertKind kind, const QString &windowLabel, qint64 secondsToReset,
                                           double previousFraction, double currentFraction) const
{
    UsageAlertEvent event;
    event.kind = kind;
    event.providerID = QStringLiteral("claude");
    event.providerName = QStringLiteral("Claude");
    event.windowLabel = windowLabel;
    event.glyph = ProviderGlyph::claude;
    event.previousFraction = previousFraction;
    event.currentFraction = currentFraction;
    event.resetsAt = now().addSecs(secondsToReset);
    return event;
}

bool Announcements::isMuted(const QString &providerID) const
{
    return m_preferences && m_preferences->mutedAlertProviders().contains(providerID);
}

std::function<bool(const QString &)> Announcements::mutedTest()
{
    // Once this object is gone the test answers false, so the provider counts as not muted.
    return [self = QPointer<Announcements>(this)](const QString &providerID) { return self && self->isMuted(providerID); };
}

std::function<void(const ThresholdAlert &)> Announcements::thresholdDelivery()
{
    // Threshold alerts go straight to the notifications: no card, no sound and no switch is
    // consulted here.
    return [self = QPointer<Announcements>(this)](const ThresholdAlert &alert) {
        if (self && self->m_notifications)
            ThresholdAlerts::deliver(alert, *self->m_notifications, self->now());
    };
}

std::function<void(const UsageAlertEvent &)> Announcements::resetDelivery()
{
    return [self = QPointer<Announcements>(this)](const UsageAlertEvent &event) {
        if (self)
            self->announceUsageReset(event);
    };
}

std::function<void(const UsageAlertEvent &)> Announcements::limitDelivery()
{
    return [self = QPointer<Announcements>(this)](const UsageAlertEvent &event) {
        if (self)
            self->announceUsageLimit(event);
    };
}

QDateTime Announcements::now() const
{
    return m_now ? m_now() : QDateTime::currentDateTimeUtc();
}

bool Announcements::showCard(const UsageAlertEvent &event, double seconds)
{
    // A missing entry point counts as "not shown", which is what sends the caller on to notify().
    return m_notch.showResetAlert && m_notch.showResetAlert(event, seconds);
}

void Announcements::notify(const UsageAlertEvent &event)
{
    if (m_notifications)
        UsageAlertNotifications::deliver(event, *m_notifications, now());
}

#include "moc_Announcements.cpp"
