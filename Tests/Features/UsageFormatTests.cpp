/*
 * Pins down the texts UsageFormat makes from token counts, durations, amounts of money and dates.
 * Figures keep a decimal point in every language tried here, while dates and times follow the
 * application language. The language is application-wide state, so tests that depend on it set it
 * through an AppLanguageScope before they format.
 */
#include "Features/UsageFormat.h"

#include "TestSupport/AppLanguageScope.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <limits>

namespace UsageFormatTests {

TEST(UsageFormat, TokenCounts)
{
    // The unit is chosen from the raw count before rounding, so 999,999 stays in thousands and
    // reads 1000K. Exact halves go to the even figure: 1500 and 2500 both give 2K. Negative counts
    // are below every threshold and are printed in full.
    const std::pair<std::optional<qint64>, const char *> rows[] = {
        {std::nullopt, "\u2014"}, {0, "0"},          {999, "999"},         {1000, "1K"},
        {1499, "1K"},             {1500, "2K"},      {2500, "2K"},  {999'999, "1000K"},   {1'000'000, "1.0M"},
        {12'345'678, "12.3M"},    {999'999'999, "1000.0M"}, {1'000'000'000, "1.00B"}, {-5000, "-5000"},
    };
    for (const auto &[count, text] : rows) {
        SCOPED_TRACE(count ? *count : -1);
        EXPECT_EQ(UsageFormat::tokens(count), QString::fromUtf8(text));
    }
}

TEST(UsageFormat, Durations)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Missing, zero, negative, infinite and NaN durations all give a dash. Others are rounded to
    // whole minutes with a minimum of one, so 1 second reads 1m and 89 seconds too, while 90 reads
    // 2m. Rounding comes before the split into hours: 3570 s is 59.5 minutes, becomes 60 and reads
    // 1h. Hours do not roll over into days.
    const std::pair<std::optional<double>, const char *> rows[] = {
        {std::nullopt, "\u2014"}, {0, "\u2014"},   {-3, "\u2014"},     {inf, "\u2014"},
        {std::nan(""), "\u2014"}, {1, "1m"},       {89, "1m"},         {90, "2m"},
        {3540, "59m"},            {3570, "1h"},    {3660, "1h 1m"},    {7200, "2h"},
        {86400, "24h"},
    };
    for (const auto &[seconds, text] : rows) {
        SCOPED_TRACE(seconds ? *seconds : -1);
        EXPECT_EQ(UsageFormat::duration(seconds), QString::fromUtf8(text));
    }
}

TEST(UsageFormat, MoneyInEveryLanguageKeepsThePoint)
{
    // Known currency codes match in any letter case and become a sign; gbp has none and is kept as
    // typed, with a space. A minus stands after the sign, and yen get two decimals like the rest.
    const struct
    {
        double amount;
        const char *currency;
        const char *text;
    } rows[] = {
        {3.5, "usd", "$3.50"}, {10, "RMB", "¥10.00"},    {0.5, "Eur", "€0.50"},  {2, "gbp", "gbp 2.00"},
        {-1.234, "USD", "$-1.23"}, {1, "", " 1.00"},     {1200, "JPY", "¥1200.00"}, {0, "cny", "¥0.00"},
    };
    for (const char *language : {"en", "fr", "de", "ru"}) {
        Testing::AppLanguageScope scope(QString::fromLatin1(language));
        for (const auto &row : rows) {
            SCOPED_TRACE(std::string(language) + " " + row.currency);
            EXPECT_EQ(UsageFormat::money(row.amount, QString::fromUtf8(row.currency)), QString::fromUtf8(row.text));
        }
        EXPECT_EQ(UsageFormat::tokens(12'345'678), QStringLiteral("12.3M")) << language;
        EXPECT_EQ(UsageFormat::tokens(1'234'567'890), QStringLiteral("1.23B")) << language;
    }
}

TEST(UsageFormat, DatesFollowTheApplicationLanguage)
{
    // Thursday 6 March 2025, 14:05 UTC.
    const QDateTime date(QDate(2025, 3, 6), QTime(14, 5), QTimeZone::utc());
    // The time zone is given explicitly, so 14:05 stays 14:05 wherever the test runs.
    const Calendar utc{QTimeZone::utc(), std::nullopt};
    // The English time has a narrow no-break space (U+202F) before PM; an ordinary space would not
    // match.
    const struct
    {
        const char *language;
        const char *monthDay;
        const char *time;
    } rows[] = {
        {"en", "Mar 6", "2:05\u202fPM"},
        {"de", "6. März", "14:05"},
        {"fr", "6 mars", "14:05"},
        {"ja", "3月6日", "14:05"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.language);
        Testing::AppLanguageScope scope(QString::fromLatin1(row.language));
        EXPECT_EQ(UsageFormat::date(date, utc, UsageFormat::monthDayTemplate), QString::fromUtf8(row.monthDay));
        EXPECT_EQ(UsageFormat::date(date, utc, UsageFormat::timeTemplate), QString::fromUtf8(row.time));
    }
}

} // namespace UsageFormatTests
