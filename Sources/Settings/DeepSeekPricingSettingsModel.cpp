/*
 * Backs the pricing pane by translating its toggles, rows and time fields into edits of the stored
 * schedule. An edit takes a normalised copy from schedule(), changes it and hands it to store().
 * Rows are addressed by their index in that copy, so methods that take an index check it against
 * the current windows first.
 */
#include "Settings/DeepSeekPricingSettingsModel.h"

#include "L10n.h"
#include "Settings/Preferences.h"

#include <algorithm>

DeepSeekPricingSettingsModel::DeepSeekPricingSettingsModel(Preferences &preferences)
    : m_preferences(preferences)
{
}

QString DeepSeekPricingSettingsModel::weekdayTitle(qint64 weekday)
{
    switch (weekday) {
    case 1:
        return L10n::t("Sun", L10n::locale());
    case 2:
        return L10n::t("Mon", L10n::locale());
    case 3:
        return L10n::t("Tue", L10n::locale());
    case 4:
        return L10n::t("Wed", L10n::locale());
    case 5:
        return L10n::t("Thu", L10n::locale());
    case 6:
        return L10n::t("Fri", L10n::locale());
    default:
        return L10n::t("Sat", L10n::locale());
    }
}

// Rows count from 0 and titles from 1.
QString DeepSeekPricingSettingsModel::windowTitle(qsizetype index)
{
    return L10n::t("Window %1", L10n::locale(), {qint64(index) + 1});
}

bool DeepSeekPricingSettingsModel::isEnabled() const
{
    return m_preferences.deepSeekPricingEnabled();
}

void DeepSeekPricingSettingsModel::setEnabled(bool enabled)
{
    m_preferences.deepSeekPricingEnabled.set(enabled);
}

DeepSeekPricing::Schedule DeepSeekPricingSettingsModel::schedule() const
{
    return m_preferences.deepSeekPricingSchedule().normalized();
}

void DeepSeekPricingSettingsModel::store(const DeepSeekPricing::Schedule &schedule)
{
    m_preferences.deepSeekPricingSchedule.set(schedule);
}

bool DeepSeekPricingSettingsModel::isPeakWeekday(qint64 weekday) const
{
    return schedule().peakWeekdays.contains(weekday);
}

void DeepSeekPricingSettingsModel::setPeakWeekday(qint64 weekday, bool peak)
{
    DeepSeekPricing::Schedule next = schedule();
    if (peak)
        next.peakWeekdays.insert(weekday);
    else
        next.peakWeekdays.erase(weekday);
    store(next);
}

qint64 DeepSeekPricingSettingsModel::minute(qsizetype window, bool start) const
{
    const DeepSeekPricing::Schedule current = schedule();
    // The negative test comes first, since the cast would turn -1 into a huge index.
    if (window < 0 || std::size_t(window) >= current.windows.size())
        return start ? 0 : 30;
    const DeepSeekPricing::Schedule::Window &w = current.windows[std::size_t(window)];
    return start ? w.startMinute : w.endMinute;
}

void DeepSeekPricingSettingsModel::setMinute(qsizetype window, bool start, qint64 minute)
{
    DeepSeekPricing::Schedule next = schedule();
    if (window < 0 || std::size_t(window) >= next.windows.size())
        return;
    DeepSeekPricing::Schedule::Window &w = next.windows[std::size_t(window)];
    // The edited side gives way and the other stays put. With a window of 600 to 660, a start of
    // 700 becomes 659 and an end of 500 becomes 601.
    if (start)
        w.startMinute = std::min(std::max<qint64>(minute, 0), std::max<qint64>(w.endMinute - 1, 0));
    else
        w.endMinute = std::min<qint64>(std::max(minute, std::min<qint64>(w.startMinute + 1, 1440)), 1440);
    store(next);
}

bool DeepSeekPricingSettingsModel::canRemoveWindows() const
{
    return schedule().windows.size() > 1;
}

// Walks the windows by start time, with the cursor at the latest end so far. For 30 to 240 and 360
// to 600, the first gap is only 30 minutes, the cursor moves to 240, the next gap is 120, and the
// new window is 240 to 300.
void DeepSeekPricingSettingsModel::addWindow()
{
    DeepSeekPricing::Schedule next = schedule();
    // A sorted copy, so the stored order of the rows is not changed by the search.
    std::vector<DeepSeekPricing::Schedule::Window> sorted = next.windows;
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.startMinute < b.startMinute; });
    qint64 cursor = 0;
    for (const DeepSeekPricing::Schedule::Window &w : sorted) {
        if (w.startMinute - cursor >= 60)
            break;
        // The maximum keeps a window that lies inside an earlier one from moving the cursor back.
        cursor = std::max(cursor, w.endMinute);
    }
    // With the cursor at 1400, an hour would end at 1460, past the day, so 1380 to 1440 is used
    // even where it overlaps a window.
    const qint64 start = cursor + 60 > 1440 ? 1380 : cursor;
    next.windows.push_back({start, start + 60});
    store(next);
}

void DeepSeekPricingSettingsModel::removeWindow(qsizetype index)
{
    DeepSeekPricing::Schedule next = schedule();
    // Refuses to remove the only window, whatever the caller checked before.
    if (next.windows.size() < 2 || index < 0 || std::size_t(index) >= next.windows.size())
        return;
    next.windows.erase(next.windows.begin() + index);
    store(next);
}

void DeepSeekPricingSettingsModel::restoreDefault()
{
    store(DeepSeekPricing::Schedule::current());
}

// QTime has no 24:00, so 1440 and above show as midnight, while 1439 gives 23:59. Negative minutes
// count as 0.
QTime DeepSeekPricingSettingsModel::timeOfDay(qint64 minuteOfDay)
{
    const qint64 m = std::max<qint64>(minuteOfDay, 0);
    if (m >= 1440)
        return QTime(0, 0);
    return QTime(int(m / 60), int(m % 60));
}

// 13:30 gives 810. An invalid time gives 0, because its hour and minute would read as -1.
qint64 DeepSeekPricingSettingsModel::minuteOfDay(const QTime &time)
{
    return time.isValid() ? qint64(time.hour()) * 60 + time.minute() : 0;
}
