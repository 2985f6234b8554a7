/*
 * Fixes the wording of times ahead (resets) and times past (elapsed) in English, German and
 * Japanese. All cases hang on one fixed moment and a UTC calendar, and the helpers turn an offset
 * in seconds into a date and then into text in one of the two formats. The forms round
 * differently: the reset sentence goes to the nearest minute, while the short countdown cuts off.
 * An expectation from one therefore cannot be carried over to the other.
 */
#include "Model/ElapsedCopy.h"
#include "Model/ResetCopy.h"
#include "TestSupport/AppLanguageScope.h"

#include <gtest/gtest.h>

namespace ResetCopyTests {

namespace {
// Expected texts name weekdays and dates counted from this day, such as Wed for six days ahead and
// Dec 25 for eight, so moving it breaks them.
const QDateTime now = QDateTime(QDate(2026, 12, 17), QTime(9, 0), QTimeZone::utc()); // a Thursday
const Calendar utc{QTimeZone::utc(), std::nullopt};
const Locale en("en"), de("de"), ja("ja");

// Works in milliseconds so that half a second is not lost.
QDateTime later(double seconds) { return now.addMSecs(qint64(seconds * 1000)); }

QString remaining(double seconds, const Locale &locale = en)
{
    return ResetCopy::text(later(seconds), now, utc, ResetTimeFormat::remaining, locale);
}
QString automatic(double seconds, const Locale &locale = en)
{
    return ResetCopy::text(later(seconds), now, utc, ResetTimeFormat::automatic, locale);
}
}

TEST(ResetCopy, RemainingWordingAcrossMinutesHoursAndDays)
{
    struct Row { double seconds; const char *expected; };
    // The time is rounded to whole minutes before it is split, so 59 min 30 s becomes 60 min and
    // reads "1h 0m", not "60 min". From 24 hours on, the minutes are dropped: 47 h 59 min reads "1
    // Day 23h".
    const Row rows[] = {
        {29, "Resets in 1 min"},               // rounds to 0, raised to 1
        {90, "Resets in 2 min"},               // halves away from zero
        {59 * 60 + 29, "Resets in 59 min"},
        {59 * 60 + 30, "Resets in 1h 0m"},
        {61 * 60, "Resets in 1h 1m"},
        {23 * 3600 + 59 * 60, "Resets in 23h 59m"},
        {24 * 3600, "Resets in 1 Day 0h"},
        {47 * 3600 + 59 * 60, "Resets in 1 Day 23h"},
        {48 * 3600, "Resets in 2 Days 0h"},
        {50 * 3600, "Resets in 2 Days 2h"},
        {7 * 86400 + 5 * 3600, "Resets in 7 Days 5h"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(remaining(row.seconds), row.expected);
    }
}

TEST(ResetCopy, AutomaticWordingSwitchesToADateAtOneHour)
{
    EXPECT_EQ(automatic(59 * 60), "Resets in 59 min");
    const QString hour = automatic(60 * 60);
    // The start and the time are checked separately, which leaves open what the locale puts
    // between them.
    EXPECT_TRUE(hour.startsWith("Resets Thu ")) << hour.toStdString();
    EXPECT_TRUE(hour.contains("10:00")) << hour.toStdString();
    EXPECT_EQ(automatic(8 * 86400), "Resets Dec 25");
    // Six days ahead is Wednesday the 23rd, a weekday that cannot be mistaken for today's.
    EXPECT_TRUE(automatic(6 * 86400).startsWith("Resets Wed ")) << "six days ahead still shows a weekday";
}

// A reset due exactly now already counts as past, and an invalid date is treated the same way. The
// countdown gives no value at all in the two cases tested, instead of a zero.
TEST(ResetCopy, PastOrMissingResetsAreResetting)
{
    for (const auto format : {ResetTimeFormat::automatic, ResetTimeFormat::remaining}) {
        EXPECT_EQ(ResetCopy::text(now, now, utc, format, en), "Resetting…");
        EXPECT_EQ(ResetCopy::text(later(-300), now, utc, format, en), "Resetting…");
        EXPECT_EQ(ResetCopy::text(QDateTime(), now, utc, format, en), "Resetting…");
    }
    EXPECT_EQ(ResetCopy::countdown(now, now, en), std::nullopt);
    EXPECT_EQ(ResetCopy::countdown(later(-1), now, en), std::nullopt);
}

TEST(ResetCopy, CountdownTruncates)
{
    struct Row { double seconds; const char *expected; };
    // 119 s is still "1m" here, while the sentence form already rounds 90 s up to 2 min. Minutes
    // are padded to two digits next to hours, and hours run past 24 without turning into days.
    const Row rows[] = {
        {0.5, "<1m"}, {59, "<1m"}, {60, "1m"}, {119, "1m"}, {59 * 60 + 59, "59m"},
        {3600, "1h 00m"}, {3 * 3600 + 5 * 60, "3h 05m"}, {26 * 3600 + 40 * 60 + 59, "26h 40m"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(ResetCopy::countdown(later(row.seconds), now, en), row.expected);
    }
}

TEST(ResetCopy, DaysApartCountsCalendarDaysInTheCalendarsZone)
{
    const QDateTime lateEvening(QDate(2026, 12, 17), QTime(23, 30), QTimeZone::utc());
    // One hour apart, but midnight lies between 23:30 and 00:30, so the answer is 1. Dividing the
    // seconds by a day would give 0.
    EXPECT_EQ(ResetCopy::daysApart(lateEvening, lateEvening.addSecs(3600), utc), 1);
    EXPECT_EQ(ResetCopy::daysApart(now, now.addSecs(3600), utc), 0);
    const Calendar tokyo{QTimeZone("Asia/Tokyo"), std::nullopt};
    // 15 hours after 18:00 in Tokyo is 09:00 on the next day there.
    EXPECT_EQ(ResetCopy::daysApart(now, now.addSecs(15 * 3600), tokyo), 1) << "09:00 UTC is 18:00 in Tokyo";
}

TEST(ResetCopy, FormatterTakesTheCalendarsLocaleElseTheApplications)
{
    Testing::AppLanguageScope french(QStringLiteral("fr"));
    // This calendar has no locale, so the application's French is used. The next one brings
    // Korean, which wins although the application is still in French.
    EXPECT_EQ(ResetCopy::formatter(utc).locale().identifier(), "fr");
    EXPECT_EQ(ResetCopy::formatter(Calendar{QTimeZone::utc(), Locale("ko")}).locale().identifier(), "ko");
}

TEST(ElapsedCopy, Wording)
{
    struct Row { double seconds; const char *text; const char *ago; };
    // "just now" ends at exactly 45 s, and a moment in the future also falls under it. 89 min 30 s
    // rounds to 90 min and gives "1 hr 30 min". Zero minutes are left out, and hours do not become
    // days.
    const Row rows[] = {
        {44, "just now", "just now"},
        {45, "1 min", "1 min ago"},
        {-30, "just now", "just now"},
        {30 * 60, "30 min", "30 min ago"},
        {89 * 60 + 30, "1 hr 30 min", "1 hr 30 min ago"},
        {120 * 60, "2 hr", "2 hr ago"},
        {25 * 3600 + 60, "25 hr 1 min", "25 hr 1 min ago"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.seconds);
        // The offset is subtracted, so the row with -30 places the moment 30 s after now.
        const QDateTime since = now.addMSecs(-qint64(row.seconds * 1000));
        EXPECT_EQ(ElapsedCopy::text(since, now, en), row.text);
        EXPECT_EQ(ElapsedCopy::ago(since, now, en), row.ago);
    }
}

TEST(ResetTimeFormat, RawValuesAndTitles)
{
    EXPECT_EQ(fromRaw<ResetTimeFormat>(u"remaining"), ResetTimeFormat::remaining);
    // An unknown raw value gives no format, so the caller has to choose a fallback.
    EXPECT_EQ(fromRaw<ResetTimeFormat>(u"relative"), std::nullopt);
    EXPECT_EQ(title(ResetTimeFormat::automatic), "Reset date");
}

TEST(ResetCopy, GermanAndJapaneseWording)
{
    struct Row { const Locale &locale; double seconds; ResetTimeFormat format; const char *expected; };
    // Each language needs whole sentences of its own: German inflects the day ("1 Tag", "2
    // Tagen"), and Japanese puts the time before the weekday. The rounding is shared, so 29 s
    // still reads as one minute.
    const Row rows[] = {
        {de, 29, ResetTimeFormat::remaining, "Zurücksetzung in 1 min"},
        {de, 61 * 60, ResetTimeFormat::remaining, "Zurücksetzung in 1 h 1 min"},
        {de, 24 * 3600, ResetTimeFormat::remaining, "Zurücksetzung in 1 Tag 0 h"},
        {de, 50 * 3600, ResetTimeFormat::remaining, "Zurücksetzung in 2 Tagen 2 h"},
        {de, 60 * 60, ResetTimeFormat::automatic, "Zurücksetzung am Do., 10:00"},
        {de, 8 * 86400, ResetTimeFormat::automatic, "Zurücksetzung am 25. Dez."},
        {de, 0, ResetTimeFormat::automatic, "Wird zurückgesetzt…"},
        {ja, 29, ResetTimeFormat::remaining, "1分後にリセット"},
        {ja, 61 * 60, ResetTimeFormat::remaining, "1時間1分後にリセット"},
        {ja, 50 * 3600, ResetTimeFormat::remaining, "2日2時間後にリセット"},
        {ja, 60 * 60, ResetTimeFormat::automatic, "10:00 (木)にリセット"},
        {ja, 8 * 86400, ResetTimeFormat::automatic, "12月25日にリセット"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(ResetCopy::text(later(row.seconds), now, utc, row.format, row.locale), QString::fromUtf8(row.expected));
    }
    EXPECT_EQ(ResetCopy::countdown(later(3 * 3600 + 5 * 60), now, de), "3 h 05 min");
    EXPECT_EQ(ResetCopy::countdown(later(30), now, ja), "<1分");
    EXPECT_EQ(ElapsedCopy::ago(now.addSecs(-90 * 60), now, ja), QString::fromUtf8("1時間30分前"));
    // Ten seconds is within "just now", where no word for "ago" may be added, so both forms must
    // match.
    EXPECT_EQ(ElapsedCopy::ago(now.addSecs(-10), now, de), ElapsedCopy::text(now.addSecs(-10), now, de));
}

} // namespace ResetCopyTests
