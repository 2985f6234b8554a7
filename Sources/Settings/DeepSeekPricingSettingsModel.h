#pragma once

#include "Model/DeepSeekPricing.h"

#include <QString>
#include <QTime>
#include <array>

class Preferences;

// What the settings window's DeepSeek pricing pane reads and writes: the display switch and the
// peak rule's weekdays and UTC windows. It keeps no state of its own: every read comes from the
// normalised stored rule, and every edit starts from it and stores the whole result at once,
// which the preferences normalise, publish and save. Main thread.
class DeepSeekPricingSettingsModel
{
public:
    explicit DeepSeekPricingSettingsModel(Preferences &preferences);

    // Monday to Saturday, then Sunday (Gregorian weekday numbers): the order of the toggles.
    static constexpr std::array<qint64, 7> weekdayOrder{2, 3, 4, 5, 6, 7, 1};
    // "Sun", "Mon" … in the application language; any number outside 1…6 is "Sat".
    static QString weekdayTitle(qint64 weekday);
    // "Window 1" for the first row.
    static QString windowTitle(qsizetype index);

    bool isEnabled() const;
    void setEnabled(bool enabled);

    DeepSeekPricing::Schedule schedule() const; // normalised
    bool isPeakWeekday(qint64 weekday) const;
    void setPeakWeekday(qint64 weekday, bool peak);

    // The start or end minute of a row; a row that outlived its window reads 0 and 30.
    qint64 minute(qsizetype window, bool start) const;
    // Keeps start before end: a start snaps below the end, an end above the start and at most
    // 1440. A row that outlived its window changes nothing.
    void setMinute(qsizetype window, bool start, qint64 minute);

    // The last window cannot go.
    bool canRemoveWindows() const;
    // An hour in the first gap of at least an hour from midnight on, else after the latest
    // end, or the day's last hour.
    void addWindow();
    void removeWindow(qsizetype index);
    // The built-in rule; the display switch stays as it is.
    void restoreDefault();

    // The time a UTC time field shows for a minute of the day (the end of the day shows as
    // 00:00), and the minute it writes for a time.
    static QTime timeOfDay(qint64 minuteOfDay);
    static qint64 minuteOfDay(const QTime &time);

private:
    void store(const DeepSeekPricing::Schedule &schedule);

    Preferences &m_preferences; // Not owned.
};
