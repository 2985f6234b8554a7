/*
 * Builds snapshots with predictable fields, records posted notifications and prints alert types
 * for failed comparisons. The window helper feeds the reading helper, and single combines both
 * into the snapshot with one window that most watcher cases need. The printers are found by
 * GoogleTest through the argument types, which is why they stand outside the AlertTesting
 * namespace, between its two halves.
 */
#pragma once

#include "Model/ProviderSnapshot.h"
#include "Model/ThresholdAlert.h"
#include "Model/UsageAlertEvent.h"
#include "Platform/UserNotifying.h"
#include "TestSupport/Printers.h"

#include <QDateTime>
#include <QList>
#include <QTimeZone>
#include <optional>
#include <ostream>
#include <string>

// Readings, recorders and printers shared by the watcher tests.

namespace AlertTesting {
// Has to come before the printer for events, which calls it. Milliseconds are included so that two
// instants within one second print differently.
inline std::string printable(const std::optional<QDateTime> &date)
{
    return date ? date->toString(Qt::ISODateWithMs).toStdString() : std::string("none");
}
}

// Provider name and glyph are not printed, so two events that differ only there look alike in a
// failure message.
inline void PrintTo(const UsageAlertEvent &e, std::ostream *out)
{
    *out << "{" << toRaw(e.kind).toStdString() << " " << e.providerID.toStdString() << " \""
         << e.windowLabel.toStdString() << "\" " << e.previousFraction << " -> " << e.currentFraction << " resets " << AlertTesting::printable(e.resetsAt) << "}";
}

// Leaves out the provider name and the reset time, although alerts that differ in them print the
// same text.
inline void PrintTo(const ThresholdAlert &a, std::ostream *out)
{
    *out << "{" << a.threshold << " " << a.providerID.toStdString() << " " << a.usedPercent << "% \""
         << a.windowLabel.toStdString() << "\"}";
}

inline void PrintTo(const UserNotification &n, std::ostream *out)
{
    *out << "{" << n.identifier.toStdString() << " | " << n.title.toStdString() << " | " << n.body.toStdString() << "}";
}

namespace AlertTesting {

// The common zero point of the tests. Expected identifiers contain its epoch seconds, so moving it
// breaks them.
inline const QDateTime start(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());

// Without a label the id doubles as the label.
inline LimitWindow window(const char *id, std::optional<double> fraction, std::optional<QDateTime> resetsAt = std::nullopt,
                          const char *label = nullptr)
{
    LimitWindow w;
    w.id = id;
    w.label = label ? label : id;
    w.usedFraction = fraction;
    w.resetsAt = resetsAt;
    return w;
}

// The display name is the id in capitals and the glyph is always openai, whatever the provider.
// Tests expecting "CODEX" or an openai glyph for claude rely on this.
inline ProviderSnapshot reading(const char *id, QList<LimitWindow> windows, std::optional<QString> headlineID = std::nullopt,
                                std::optional<QString> weeklyID = std::nullopt)
{
    ProviderSnapshot s;
    s.id = id;
    s.displayName = QString(id).toUpper();
    s.glyph = ProviderGlyph::openai;
    s.windows = std::move(windows);
    s.headlineID = std::move(headlineID);
    s.weeklyID = std::move(weeklyID);
    return s;
}

// A reading whose only window is the headline.
inline ProviderSnapshot single(const char *id, std::optional<double> fraction,
                               std::optional<QDateTime> resetsAt = std::nullopt, const char *label = "5-hour limit")
{
    return reading(id, {window("session", fraction, resetsAt, label)});
}

// Stands in for the platform service and keeps copies in posting order, so tests can address them
// by index.
class RecordingNotifications final : public UserNotifying
{
public:
    void post(const UserNotification &notification) override { posted.append(notification); }
    QList<UserNotification> posted;
};

}
