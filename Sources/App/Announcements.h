#pragma once

#include "Sessions/SessionCompletionWatcher.h"
#include "Model/ThresholdAlert.h"
#include "Model/UsageAlertEvent.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <optional>

class Preferences;
class UserNotifying;

// Tells the user about usage resets, reached limits and agent sessions that finished or wait
// for input, as the preferences allow: a sound, the notch's card or peek, a usage log line,
// and a desktop notification when no notch showed a card. Also the settings window's
// previews and the hooks of the usage watchers. Preferences are read at each announcement.
// Main thread.
class Announcements : public QObject
{
    Q_OBJECT
public:
    // The notch's entry points. Either may be empty (no notch yet): a card nobody shows
    // falls back to a notification, a peek is skipped.
    struct Notch
    {
        // Shows the alert card for `seconds` on every notch that can; whether one did.
        std::function<bool(const UsageAlertEvent &event, double seconds)> showResetAlert;
        // Opens the notch for `seconds`; a click on it brings the process's application forward.
        std::function<void(double seconds, std::optional<qint32> processID)> peek;
    };
    using Play = std::function<bool(const QString &soundName)>;
    using Now = std::function<QDateTime()>;

    // Not owned: the preferences (held weakly) and the notifications, which must outlive
    // this object. Without `play`, SessionChime; without `now`, the system clock.
    Announcements(Preferences *preferences, UserNotifying *notifications, Play play = {}, Now now = {},
                  QObject *parent = nullptr);

    void setNotch(Notch notch);

    void announceUsageReset(const UsageAlertEvent &event);
    // Any kind, each gated by its own switch (a reset by the reset switch).
    void announceUsageLimit(const UsageAlertEvent &event);
    // The completion watcher's events of one update; only the first is announced.
    void announceCompletions(const QList<SessionCompletionEvent> &events);

    // Sample cards for the settings window: sound and card only, whatever the announce
    // switches say, and never a notification.
    void previewUsageResetAlert();
    void previewSessionLimitAlert();
    void previewWeeklyLimitAlert();

    // Whether the user muted the provider's usage alerts; false without preferences.
    bool isMuted(const QString &providerID) const;

    // The hooks handed to the usage watchers. They hold this object weakly and do nothing
    // once it is gone.
    std::function<bool(const QString &providerID)> mutedTest();
    std::function<void(const ThresholdAlert &alert)> thresholdDelivery();
    std::function<void(const UsageAlertEvent &event)> resetDelivery();
    std::function<void(const UsageAlertEvent &event)> limitDelivery();

private:
    void previewLimitAlert(UsageAlertKind kind, const QString &windowLabel, qint64 secondsToReset,
                           double previousFraction, double currentFraction);
    UsageAlertEvent sampleEvent(UsageAlertKind kind, const QString &windowLabel, qint64 secondsToReset,
                                double previousFraction, double currentFraction) const;
    QDateTime now() const;
    bool showCard(const UsageAlertEvent &event, double seconds);
    void notify(const UsageAlertEvent &event);

    QPointer<Preferences> m_preferences;
    UserNotifying *m_notifications; // not owned
    Play m_play;
    Now m_now;
    Notch m_notch;
};
