#pragma once

#include <QByteArray>
#include <QDateTime>

#include <optional>
#include <set>
#include <vector>

// DeepSeek's peak and off-peak billing rule, kept locally because no official interface
// gives it reliably. All times of the rule are UTC, whatever the user's time zone.
// Values and pure functions; callable from any thread.
namespace DeepSeekPricing {

enum class Phase { peak, offPeak };

struct Schedule
{
    // Peak minutes of a UTC day, applied on every peak weekday.
    struct Window
    {
        qint64 startMinute = 0; // inclusive
        qint64 endMinute = 0;   // exclusive; 1440 is the end of the day

        bool operator==(const Window &) const = default;
    };

    // Gregorian weekday numbers: 1 Sunday, 2 Monday … 7 Saturday.
    std::set<qint64> peakWeekdays;
    // In the order the settings show them; may overlap or touch.
    std::vector<Window> windows;

    // Order of the windows counts: the same windows in another order are another schedule.
    bool operator==(const Schedule &) const = default;

    // Monday to Friday, 01:00–04:00 and 06:00–10:00 UTC.
    static const Schedule &current();

    // Weekdays outside 1…7 dropped; each window's minutes clamped into 0…1440 and the window
    // dropped when nothing is left of it; no window left gives the first window of current().
    // Windows are neither sorted nor merged.
    Schedule normalized() const;

    // {"peakWeekdays":[…],"windows":[{"startMinute":…,"endMinute":…},…]}
    QByteArray encode() const;
    // Absent unless every member is there with its JSON type (integers as JSON integers);
    // unknown members are ignored. The result is not normalised.
    static std::optional<Schedule> decode(const QByteArray &json);
};

struct Transition
{
    Phase phase = Phase::offPeak; // the phase that begins at date
    QDateTime date;

    bool operator==(const Transition &) const = default;
};

// offPeak for an invalid instant. Seconds are ignored: the window's start minute is peak,
// its end minute off-peak unless another window covers it.
Phase phase(const QDateTime &at, const Schedule &schedule);

// The first change of phase strictly after the instant within nine UTC days (today
// included), taken from the schedule as it is, not normalised; with none, off-peak eight days
// after the instant.
Transition nextTransition(const QDateTime &after, const Schedule &schedule);

}
