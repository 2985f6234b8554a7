/*
 * Feeds JSON bodies to KimiUsage::read and checks the windows, figures and plan it returns or the
 * error it throws. limit() and answer() assemble the bodies from raw JSON pieces, so a case can
 * swap one piece for a malformed one. ids() reduces a result to its window names, and failureOf()
 * turns a thrown error into a value to compare.
 */
#include "Model/UsageProviderError.h"
#include "Providers/Kimi/KimiUsage.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace KimiUsageTests {

namespace {
const QDateTime weekReset(QDate(2030, 1, 6), QTime(0, 0), QTimeZone::utc());
// The half second matches the ".5Z" in the default detail of limit(), so a parser that drops
// fractions is noticed.
const QDateTime rollingReset(QDate(2029, 12, 31), QTime(15, 0, 0, 500), QTimeZone::utc());

// Both arguments are pasted in unchecked, which lets a case pass "[]" where an object belongs.
QByteArray limit(const QByteArray &window, const QByteArray &detail = R"({"used":5,"limit":20,"resetTime":"2029-12-31T15:00:00.5Z"})")
{
    return R"({"window":)" + window + R"(,"detail":)" + detail + "}";
}

// The limits text goes between the brackets as it is: an empty one gives an empty array, and "…,3"
// adds a second element.
QByteArray answer(const QByteArray &limits, const QByteArray &usage = R"({"used":30,"limit":100,"resetTime":"2030-01-06T00:00:00Z"})")
{
    return R"({"user":{"userId":"u1","membership":{"level":"LEVEL_BASIC"}},"usage":)" + usage + R"(,"limits":[)" + limits + "]}";
}

UsageProviderError failureOf(const QByteArray &body)
{
    try {
        KimiUsage::read(body);
    } catch (const UsageProviderError &error) {
        return error;
    }
    // ADD_FAILURE records the failure and carries on, as a function that returns a value cannot
    // use the fatal macros. The error returned next is only a filler.
    ADD_FAILURE() << "read " << body.toStdString();
    return UsageProviderError::apiError("none");
}

QStringList ids(const KimiUsage::Read &read)
{
    QStringList list;
    for (const LimitWindow &w : read.windows)
        list << w.id;
    return list;
}
}

TEST(KimiUsage, WeeklyTotalThenTheLimits)
{
    const KimiUsage::Read read = KimiUsage::read(answer(limit(R"({"duration":300,"timeUnit":"TIME_UNIT_MINUTE"})")));
    // Order matters: the weekly total comes first, and the checks below index the windows by
    // position.
    ASSERT_EQ(ids(read), (QStringList{"weekly", "rolling"}));
    EXPECT_EQ(read.plan, "Basic");
    const LimitWindow &weekly = read.windows[0];
    EXPECT_EQ(weekly.label, "Weekly limit");
    EXPECT_DOUBLE_EQ(*weekly.usedFraction, 0.3);
    // The raw count is left out when a fraction could be worked out, here 30 / 100.
    EXPECT_EQ(weekly.used, std::nullopt);
    EXPECT_EQ(weekly.resetsAt, weekReset);
    // Seven days of 86400 seconds; the rolling window below is 300 minutes of 60 seconds, 18000.
    EXPECT_EQ(weekly.duration, 604800);
    const LimitWindow &rolling = read.windows[1];
    EXPECT_EQ(rolling.label, "5h limit");
    EXPECT_DOUBLE_EQ(*rolling.usedFraction, 0.25);
    EXPECT_EQ(rolling.resetsAt, rollingReset);
    EXPECT_EQ(rolling.duration, 18000);
}

TEST(KimiUsage, WhichWindowsCount)
{
    struct Case
    {
        const char *name;
        QByteArray body;
        QStringList ids;
    };
    // A limit counts as rolling only at exactly five hours, so 240 and 360 minutes are both
    // dropped, and as weekly at one week but not two. A duration may be text, but the unit must
    // match in case. A single element that is not an object discards the whole list, even the good
    // limit before it, while the weekly total stays.
    const Case cases[] = {
        {"five hours", answer(limit(R"({"duration":5,"timeUnit":"TIME_UNIT_HOUR"})")), {"weekly", "rolling"}},
        {"four hours", answer(limit(R"({"duration":4,"timeUnit":"TIME_UNIT_HOUR"})")), {"weekly"}},
        {"240 minutes", answer(limit(R"({"duration":240,"timeUnit":"TIME_UNIT_MINUTE"})")), {"weekly"}},
        {"360 minutes", answer(limit(R"({"duration":360,"timeUnit":"TIME_UNIT_MINUTE"})")), {"weekly"}},
        {"two weeks", answer(limit(R"({"duration":2,"timeUnit":"TIME_UNIT_WEEK"})")), {"weekly"}},
        {"a weekly limit beside the total: both, never merged",
         answer(limit(R"({"duration":1,"timeUnit":"TIME_UNIT_WEEK"})")), {"weekly", "weekly"}},
        {"a text duration", answer(limit(R"({"duration":"300","timeUnit":"TIME_UNIT_MINUTE"})")), {"weekly", "rolling"}},
        {"a lower-case unit", answer(limit(R"({"duration":5,"timeUnit":"time_unit_hour"})")), {"weekly"}},
        {"a detail that is not an object", answer(limit(R"({"duration":5,"timeUnit":"TIME_UNIT_HOUR"})", "[]")), {"weekly"}},
        {"a detail without used", answer(limit(R"({"duration":5,"timeUnit":"TIME_UNIT_HOUR"})", R"({"limit":5})")), {"weekly"}},
        {"one element that is not an object spoils the limits",
         answer(limit(R"({"duration":5,"timeUnit":"TIME_UNIT_HOUR"})") + ",3"), {"weekly"}},
        {"no weekly total without used", answer(limit(R"({"duration":5,"timeUnit":"TIME_UNIT_HOUR"})"), R"({"limit":100})"),
         {"rolling"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ids(KimiUsage::read(c.body)), c.ids) << c.name;
}

TEST(KimiUsage, CountsFractionsAndUsedFigures)
{
    struct Case
    {
        QByteArray usage;
        std::optional<double> fraction;
        std::optional<qint64> used;
    };
    // Each row yields either a fraction or a raw count, never both. Without a usable positive
    // limit the count is reported instead: "-0100" is negative, 0 cannot divide, "1e2" and " 100"
    // are not plain digits, and 9223372036854775808 is one above the qint64 maximum. Fractions are
    // cut toward zero, so 30.9 gives 30 and -2.5 gives -2.
    const Case cases[] = {
        {R"({"used":"30","limit":"100"})", 0.3, std::nullopt},
        {R"({"used":"+30","limit":"-0100"})", std::nullopt, 30},
        {R"({"used":30.9,"limit":0})", std::nullopt, 30},
        {R"({"used":-2.5})", std::nullopt, -2},
        {R"({"used":7,"limit":"1e2"})", std::nullopt, 7},
        {R"({"used":7,"limit":" 100"})", std::nullopt, 7},
        {R"({"used":7,"limit":"9223372036854775808"})", std::nullopt, 7},
        {R"({"used":"9223372036854775807","limit":null})", std::nullopt, 9223372036854775807},
    };
    for (const Case &c : cases) {
        const KimiUsage::Read read = KimiUsage::read(answer("", c.usage));
        EXPECT_EQ(read.windows[0].usedFraction, c.fraction) << c.usage.toStdString();
        EXPECT_EQ(read.windows[0].used, c.used) << c.usage.toStdString();
    }
    // A used figure that cannot be read drops the weekly window, and with no limits nothing is
    // left to show. "1.5" is refused as text although the number 30.9 is accepted above; 1e30 and
    // the twenty nines overflow qint64.
    for (const QByteArray &used : {QByteArray("\"\""), QByteArray("\"+\""), QByteArray("\"1.5\""), QByteArray("true"), QByteArray("1e30"),
                                  QByteArray("\"99999999999999999999\"")})
        EXPECT_EQ(failureOf(answer("", "{\"used\":" + used + "}")).kind(), UsageProviderError::Case::nothingMetered) << used.toStdString();
}

TEST(KimiUsage, PlanFromTheMembershipLevel)
{
    // Takes a whole JSON member, so the last case can leave out "user" altogether. The used figure
    // supplies one window, without which read() would throw before a plan could be compared.
    const auto planOf = [](const QByteArray &user) {
        return KimiUsage::read(R"({"usage":{"used":1},)" + user + "}").plan;
    };
    EXPECT_EQ(planOf(R"("user":{"membership":{"level":"LEVEL_BASIC"}})"), "Basic");
    // The LEVEL_ prefix is optional, and each word is recased by itself.
    EXPECT_EQ(planOf(R"("user":{"membership":{"level":"PRO max"}})"), "Pro Max");
    EXPECT_EQ(planOf(R"("user":{"membership":{"level":""}})"), std::nullopt);
    EXPECT_EQ(planOf(R"("user":{"membership":{"level":5}})"), std::nullopt);
    EXPECT_EQ(planOf(R"("other":1)"), std::nullopt);
}

TEST(KimiUsage, AnswersWithoutWindows)
{
    const UsageProviderError nothing = failureOf(R"({"usage":{"limit":100},"limits":[]})");
    EXPECT_EQ(nothing.kind(), UsageProviderError::Case::nothingMetered);
    EXPECT_EQ(nothing.message(), "No Kimi Code usage limits on this account");
    // "[]" and "\"usage\"" are valid JSON but not objects, and they must fail just like text that
    // does not parse.
    for (const QByteArray &body : {QByteArray("[]"), QByteArray("{"), QByteArray(""), QByteArray("\"usage\"")})
        EXPECT_EQ(failureOf(body), UsageProviderError::badResponse(0)) << body.toStdString();
}

} // namespace KimiUsageTests
