/*
 * Decides whether a moment falls in a peak or off-peak phase and finds the next change. A schedule
 * is a set of weekdays plus minute windows, all in UTC, and phaseAt is the one place that
 * evaluates it; phase and nextTransition both go through it. decode checks types but not ranges,
 * so normalized is the step that brings a stored schedule into bounds.
 */
#include "Model/DeepSeekPricing.h"
#include "Platform/JsonRead.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace DeepSeekPricing {

namespace {

constexpr qint64 msPerSecond = 1000;
constexpr qint64 msPerMinute = 60 * msPerSecond;
constexpr qint64 msPerDay = 1440 * msPerMinute;
constexpr qint64 minutesPerDay = 1440;
// 8 × 24 hours: the answer when nine days show no change.
constexpr qint64 noChangeSeconds = 691'200;

// The % operator keeps the sign of the dividend, so moments before 1970 need the correction: -1 ms
// gives 86,399,999, the last millisecond of the day before.
qint64 floorMod(qint64 value, qint64 divisor)
{
    const qint64 rest = value % divisor;
    return rest < 0 ? rest + divisor : rest;
}

// Arithmetic on instants taken from an unnormalised schedule: a result that does not fit
// is no date.
std::optional<qint64> checkedAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    if (__builtin_add_overflow(a, b, &sum))
        return std::nullopt;
    return sum;
}

std::optional<qint64> checkedMul(qint64 a, qint64 b)
{
    qint64 product = 0;
    if (__builtin_mul_overflow(a, b, &product))
        return std::nullopt;
    return product;
}

// UTC throughout, so a day is always 86,400 s.
Phase phaseAt(qint64 msSinceEpoch, const Schedule &schedule)
{
    const qint64 msOfDay = floorMod(msSinceEpoch, msPerDay);
    // Division cuts toward zero, so a negative moment inside a day needs one less: -1 ms belongs
    // to day -1, not day 0.
    const qint64 day = msSinceEpoch / msPerDay - (msSinceEpoch % msPerDay < 0 ? 1 : 0);
    // 1 January 1970 was a Thursday, Gregorian weekday 5.
    const qint64 weekday = floorMod(day + 4, 7) + 1;
    if (!schedule.peakWeekdays.contains(weekday))
        return Phase::offPeak;
    const qint64 minute = msOfDay / msPerMinute;
    // The start minute belongs to the window and the end minute does not, so 240 is already
    // outside 60 to 240. A window whose start is not below its end never matches.
    for (const Schedule::Window &window : schedule.windows)
        if (window.startMinute <= minute && minute < window.endMinute)
            return Phase::peak;
    return Phase::offPeak;
}

}

// Weekdays count from Sunday as 1, so 2 to 6 are Monday to Friday. The windows are 01:00 to 04:00
// and 06:00 to 10:00 UTC.
const Schedule &Schedule::current()
{
    static const Schedule schedule{{2, 3, 4, 5, 6}, {{60, 240}, {360, 600}}};
    return schedule;
}

// Clamping trims a window that sticks out, so -30 to 90 becomes 0 to 90, while 1500 to 1600
// collapses to 1440 on both ends and is dropped. If no window is left, the first current one
// stands in; an empty weekday set stays empty and means no peak at all.
Schedule Schedule::normalized() const
{
    Schedule result;
    for (const qint64 weekday : peakWeekdays)
        if (weekday >= 1 && weekday <= 7)
            result.peakWeekdays.insert(weekday);
    for (const Window &window : windows) {
        const qint64 start = std::clamp<qint64>(window.startMinute, 0, minutesPerDay);
        const qint64 end = std::clamp<qint64>(window.endMinute, 0, minutesPerDay);
        if (start < end)
            result.windows.push_back({start, end});
    }
    if (result.windows.empty())
        result.windows.push_back(current().windows.front());
    return result;
}

QByteArray Schedule::encode() const
{
    // Ordered so the members come out as declared.
    nlohmann::ordered_json weekdays = nlohmann::ordered_json::array();
    for (const qint64 weekday : peakWeekdays)
        weekdays.push_back(weekday);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Window &window : windows) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["startMinute"] = window.startMinute;
        entry["endMinute"] = window.endMinute;
        list.push_back(std::move(entry));
    }
    nlohmann::ordered_json root = nlohmann::ordered_json::object();
    root["peakWeekdays"] = std::move(weekdays);
    root["windows"] = std::move(list);
    return QByteArray::fromStdString(root.dump());
}

std::optional<Schedule> Schedule::decode(const QByteArray &json)
{
    // The final false makes malformed input come back as a discarded value instead of an
    // exception.
    const nlohmann::json root = nlohmann::json::parse(json.cbegin(), json.cend(), nullptr, false);
    if (root.is_discarded() || !root.is_object())
        return std::nullopt;
    const nlohmann::json *weekdays = JsonRead::array(root, "peakWeekdays");
    const nlohmann::json *windows = JsonRead::array(root, "windows");
    if (!weekdays || !windows)
        return std::nullopt;

    Schedule schedule;
    // One unreadable entry rejects the whole schedule, so a partly read one is never returned.
    for (const nlohmann::json &value : *weekdays) {
        const std::optional<qint64> weekday = JsonRead::asInteger(value);
        if (!weekday)
            return std::nullopt;
        schedule.peakWeekdays.insert(*weekday);
    }
    for (const nlohmann::json &value : *windows) {
        if (!value.is_object())
            return std::nullopt;
        const std::optional<qint64> start = JsonRead::integer(value, "startMinute");
        const std::optional<qint64> end = JsonRead::integer(value, "endMinute");
        if (!start || !end)
            return std::nullopt;
        schedule.windows.push_back({*start, *end});
    }
    return schedule;
}

Phase phase(const QDateTime &at, const Schedule &schedule)
{
    if (!at.isValid())
        return Phase::offPeak;
    return phaseAt(at.toMSecsSinceEpoch(), schedule);
}

// Walks the window edges in time order and returns the first one after the given moment where the
// phase really changes. With the current schedule, Friday 10:00 UTC skips the edges of Saturday
// and Sunday, where both sides are off-peak, and gives Monday 01:00, peak.
Transition nextTransition(const QDateTime &after, const Schedule &schedule)
{
    const Transition none{Phase::offPeak, after.addSecs(noChangeSeconds)};
    if (!after.isValid())
        return none;
    const qint64 instant = after.toMSecsSinceEpoch();
    const std::optional<qint64> dayStart = checkedAdd(instant, -floorMod(instant, msPerDay));
    if (!dayStart)
        return none;

    // A set sorts the edges and merges shared ones; the first match is the earliest only because
    // of this order.
    std::set<qint64> boundaries;
    for (const Schedule::Window &window : schedule.windows) {
        boundaries.insert(window.startMinute);
        boundaries.insert(window.endMinute);
    }

    // Nine days cover a full week after the starting day, so a weekly pattern shows any change it
    // has.
    for (qint64 dayOffset = 0; dayOffset <= 8; ++dayOffset) {
        const std::optional<qint64> day = checkedAdd(*dayStart, dayOffset * msPerDay);
        if (!day)
            continue;
        for (const qint64 minute : boundaries) {
            const std::optional<qint64> offset = checkedMul(minute, msPerMinute);
            const std::optional<qint64> candidate = offset ? checkedAdd(*day, *offset) : std::nullopt;
            if (!candidate || *candidate <= instant)
                continue;
            // A transition found here is in UTC, while the fallback keeps the time zone of the
            // argument.
            const QDateTime date = QDateTime::fromMSecsSinceEpoch(*candidate, Qt::UTC);
            const std::optional<qint64> secondBefore = checkedAdd(*candidate, -msPerSecond);
            if (!date.isValid() || !secondBefore)
                continue;
            const Phase begins = phaseAt(*candidate, schedule);
            // Windows start and end on whole minutes, so one second earlier lies in the minute
            // before. Where one window ends as another begins, both sides are peak and the edge is
            // passed over.
            if (begins != phaseAt(*secondBefore, schedule))
                return {begins, date};
        }
    }
    return none;
}

}
