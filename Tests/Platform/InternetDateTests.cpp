/*
 * Fixes which texts the two date parsers accept and which instant each one means. Accepted texts
 * are compared with a UTC QDateTime built from plain numbers; refused ones must give nullopt, not
 * a best guess. Neither test keeps state, so a new case is just another table entry or line.
 */
#include "Platform/InternetDate.h"
#include "TestSupport/Printers.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace InternetDateTests {

namespace {
QDateTime utc(int y, int mo, int d, int h, int mi, int s, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), QTimeZone::utc());
}
}

TEST(InternetDate, Rfc3339DateTimes)
{
    // The offset is subtracted to reach UTC: 01:30 at +02:00 is 23:30 the day before, and 22:00 at
    // -05:30 on 31 December falls in the next year. Fractions are cut to milliseconds, so
    // .123456789 gives 123 and .1 gives 100.
    const std::vector<std::pair<const char *, QDateTime>> good = {
        {"2025-12-14T15:30:00Z", utc(2025, 12, 14, 15, 30, 0)},
        {"2025-12-14T15:30:00.1Z", utc(2025, 12, 14, 15, 30, 0, 100)},
        {"2025-12-14T15:30:00.123456789Z", utc(2025, 12, 14, 15, 30, 0, 123)},
        {"2025-12-14T15:30:00+00:00", utc(2025, 12, 14, 15, 30, 0)},
        {"2025-12-14T01:30:00.250+02:00", utc(2025, 12, 13, 23, 30, 0, 250)},
        {"2025-12-31T22:00:00-05:30", utc(2026, 1, 1, 3, 30, 0)},
        {"2024-02-29T00:00:00Z", utc(2024, 2, 29, 0, 0, 0)},
    };
    for (const auto &[text, expected] : good) {
        const auto parsed = InternetDate::parseRfc3339(QString::fromLatin1(text));
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, expected) << text;
        // Equality of QDateTime compares instants only, so a result in another zone would pass the
        // line above.
        EXPECT_EQ(parsed->timeSpec(), Qt::UTC) << text;
    }
    // The whole text must match, with capital T and Z, a colon in the offset and no spaces around
    // it. Impossible values such as 29 February 2025, second 60 or offset +24:00 are refused, not
    // rolled over.
    for (const char *text : {"", "2025-12-14", "2025-12-14T15:30:00", "2025-12-14 15:30:00Z", "2025-12-14t15:30:00Z",
                             "2025-12-14T15:30:00z", "2025-12-14T15:30Z", "2025-12-14T15:30:00.Z",
                             "2025-12-14T15:30:00+0100", "2025-12-14T15:30:00+01", "2025-12-14T15:30:00+24:00",
                             "2025-12-14T15:30:00Z ", " 2025-12-14T15:30:00Z", "2025-02-29T00:00:00Z",
                             "2025-12-14T24:00:00Z", "2025-12-14T15:60:00Z", "2025-12-14T15:30:60Z",
                             "2025-00-14T15:30:00Z", "25-12-14T15:30:00Z", "2025-12-14T15:30:00ZZ", "+2025-12-14T15:30:00Z"})
        EXPECT_EQ(InternetDate::parseRfc3339(QString::fromLatin1(text)), std::nullopt) << text;
}

TEST(InternetDate, HttpDates)
{
    EXPECT_EQ(InternetDate::parseHttpDate(u"Sun, 06 Nov 1994 08:49:37 GMT"), utc(1994, 11, 6, 8, 49, 37));
    EXPECT_EQ(InternetDate::parseHttpDate(u"Mon, 15 Dec 2025 10:00:05 UTC"), utc(2025, 12, 15, 10, 0, 5));
    // The day name is not checked against the date.
    EXPECT_EQ(InternetDate::parseHttpDate(u"Fri, 06 Nov 1994 08:49:37 GMT"), utc(1994, 11, 6, 8, 49, 37));
    // Day and hour need two digits, the month its capital, and the zone must be present. "Xyz"
    // fails although a wrong but real day name passes, and 31 November fails as no calendar day.
    for (const char *text : {"", "06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994",
                             "Sun, 06 Nov 1994 08:49:37", "Sun, 06 Nov 1994 08:49:37 PST", "Sun, 6 Nov 1994 08:49:37 GMT",
                             "Sun, 31 Nov 1994 08:49:37 GMT", "Sun, 06 nov 1994 08:49:37 GMT", "Sun, 06 Nov 1994 8:49:37 GMT",
                             "Sun, 06 Nov 1994 08:49:37 GMT ", "Xyz, 06 Nov 1994 08:49:37 GMT"})
        EXPECT_EQ(InternetDate::parseHttpDate(QString::fromLatin1(text)), std::nullopt) << text;
}

} // namespace InternetDateTests
