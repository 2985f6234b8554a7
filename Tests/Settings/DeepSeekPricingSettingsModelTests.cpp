/*
 * Drives the pricing settings pane against real preferences and a JSON store in a temporary
 * folder. Edits go through the pane, and the tests then compare the schedule it reports with the
 * one decoded from the store, so both display and persistence are covered. Windows are pairs of
 * minutes since midnight: {60, 240} runs from 01:00 to 04:00.
 */
#include "Platform/UserDefaults.h"
#include "Settings/DeepSeekPricingSettingsModel.h"
#include "Settings/Preferences.h"
#include "TestSupport/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace DeepSeekPricingSettingsModelTests {

namespace {
using Window = DeepSeekPricing::Schedule::Window;

// The members are declared in dependency order: folder, store, preferences, pane. Each is built
// from the one before it and destroyed ahead of it, so the order must stay.
class DeepSeekPricingSettingsModelTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    UserDefaults store{dir.filePath("defaults.json")};
    Preferences preferences{store};
    DeepSeekPricingSettingsModel pane{preferences};

    // Goes through the preference instead of the pane, and so can set up overlapping windows
    // directly. The weekdays come from Schedule::current().
    void setWindows(std::vector<Window> windows)
    {
        DeepSeekPricing::Schedule schedule = DeepSeekPricing::Schedule::current();
        schedule.windows = std::move(windows);
        preferences.deepSeekPricingSchedule.set(schedule);
    }
    std::vector<Window> windows() const { return pane.schedule().windows; }
    // What the store holds, read back as the preferences would.
    std::optional<DeepSeekPricing::Schedule> stored() const
    {
        const std::optional<QByteArray> data = store.data("deepSeekPricingSchedule");
        return data ? DeepSeekPricing::Schedule::decode(*data) : std::nullopt;
    }
};
}

TEST_F(DeepSeekPricingSettingsModelTest, TheDefaultRuleReadsAsWeekdaysAndTwoWindows)
{
    QStringList titles;
    for (qint64 day : DeepSeekPricingSettingsModel::weekdayOrder)
        titles.append(DeepSeekPricingSettingsModel::weekdayTitle(day) + (pane.isPeakWeekday(day) ? "+" : "-"));
    EXPECT_EQ(titles, (QStringList{"Mon+", "Tue+", "Wed+", "Thu+", "Fri+", "Sat-", "Sun-"}));
    // A day number outside the week still gets a title.
    EXPECT_EQ(DeepSeekPricingSettingsModel::weekdayTitle(9), "Sat");
    EXPECT_EQ(windows(), (std::vector<Window>{{60, 240}, {360, 600}}));
    EXPECT_EQ(DeepSeekPricingSettingsModel::windowTitle(1), "Window 2");
    EXPECT_TRUE(pane.canRemoveWindows());
    EXPECT_EQ(pane.minute(1, false), 600);
    // For a row with no window, the start reads as 0 and the end as 30, so asking about a missing
    // row is harmless.
    EXPECT_EQ(pane.minute(5, true), 0);
    EXPECT_EQ(pane.minute(5, false), 30);
}

TEST_F(DeepSeekPricingSettingsModelTest, AddedWindowsFillTheFirstHourLongGap)
{
    pane.addWindow();
    // The gap from 0 to 60 is exactly an hour and comes first, yet the new window is appended, not
    // sorted in. The next gap starts at 240, where the first window ends.
    EXPECT_EQ(windows(), (std::vector<Window>{{60, 240}, {360, 600}, {0, 60}}));
    pane.addWindow();
    EXPECT_EQ(windows().back(), (Window{240, 300}));
    EXPECT_EQ(stored(), pane.schedule());

    // Overlapping windows leave only 1400 to 1440 free, 40 minutes, so no hour fits and the last
    // hour of the day is used despite the overlap.
    setWindows({{0, 700}, {690, 1400}});
    pane.addWindow();
    EXPECT_EQ(windows().back(), (Window{1380, 1440}));
    // Here 140 minutes remain after 1300, so the new window starts right there.
    setWindows({{0, 1300}});
    pane.addWindow();
    EXPECT_EQ(windows().back(), (Window{1300, 1360}));
}

TEST_F(DeepSeekPricingSettingsModelTest, TimesSnapSoThatAWindowNeverEmpties)
{
    pane.setMinute(0, true, 600);   // a start of 10:00 on a window ending at 04:00
    // The edited edge gives way and the other stays put: the start stops at 239, one minute before
    // the end.
    EXPECT_EQ(windows()[0], (Window{239, 240}));
    pane.setMinute(1, false, 0);    // an end of 00:00 on a window starting at 06:00
    EXPECT_EQ(windows()[1], (Window{360, 361}));
    pane.setMinute(1, false, 5000);
    EXPECT_EQ(windows()[1], (Window{360, 1440}));
    pane.setMinute(0, true, -20);
    EXPECT_EQ(windows()[0], (Window{0, 240}));
    pane.setMinute(7, true, 100); // a row that outlived its window
    EXPECT_EQ(windows(), (std::vector<Window>{{0, 240}, {360, 1440}}));
    EXPECT_EQ(stored(), pane.schedule());
    // QTime has no 24:00, so the end of the day shows as midnight.
    EXPECT_EQ(DeepSeekPricingSettingsModel::timeOfDay(1440), QTime(0, 0));
    EXPECT_EQ(DeepSeekPricingSettingsModel::timeOfDay(-5), QTime(0, 0));
    EXPECT_EQ(DeepSeekPricingSettingsModel::timeOfDay(845), QTime(14, 5));
    // Seconds are dropped: 14 * 60 + 5 = 845.
    EXPECT_EQ(DeepSeekPricingSettingsModel::minuteOfDay(QTime(14, 5, 59)), 845);
}

TEST_F(DeepSeekPricingSettingsModelTest, WeekdaysWindowsAndTheDefaultAreStoredAtOnce)
{
    for (qint64 day : DeepSeekPricingSettingsModel::weekdayOrder)
        pane.setPeakWeekday(day, false);
    // Having no peak weekday is allowed, whereas the last window can't be removed.
    EXPECT_TRUE(pane.schedule().peakWeekdays.empty());
    EXPECT_EQ(windows().size(), 2u);
    pane.setPeakWeekday(7, true);
    EXPECT_EQ(stored()->peakWeekdays, (std::set<qint64>{7}));

    pane.removeWindow(0);
    EXPECT_EQ(windows(), (std::vector<Window>{{360, 600}}));
    EXPECT_FALSE(pane.canRemoveWindows());
    // Removing the only window left is ignored.
    pane.removeWindow(0);
    EXPECT_EQ(windows().size(), 1u);

    // Off, the rule can still be restored; the switch stays off.
    pane.setEnabled(false);
    EXPECT_EQ(store.boolValue("deepSeekPricingEnabled"), false);
    pane.restoreDefault();
    // By now both weekdays and windows differ from the default, so this shows that both are
    // restored.
    EXPECT_EQ(pane.schedule(), DeepSeekPricing::Schedule::current());
    EXPECT_EQ(stored(), DeepSeekPricing::Schedule::current());
    EXPECT_FALSE(pane.isEnabled());
}

} // namespace DeepSeekPricingSettingsModelTests
