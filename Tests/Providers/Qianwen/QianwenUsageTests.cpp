/*
 * Checks how the text of a gateway answer becomes one weekly limit window, or an error when it was
 * refused, is unreadable or holds no usage. Helpers wrap a small plan in the gateway's nested
 * envelope and pass a fixed time, which decides whether a reset still lies ahead. Amounts take
 * precedence over the share where both can be used, and failures are compared by their message.
 */
#include "Model/UsageProviderError.h"
#include "Providers/Qianwen/QianwenUsage.h"
#include "TestSupport/Printers.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace QianwenUsageTests {

namespace {
const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), QTimeZone::utc());

// A successful gateway answer around the plan's payload.
QString answer(const QString &plan, bool nested = true)
{
    // The gateway may put the plan one "data" level deeper or leave that level out; the flag
    // chooses which shape is built.
    const QString inner = nested ? QStringLiteral(R"({"data":%1})").arg(plan) : plan;
    return QStringLiteral(R"({"code":"200","successResponse":true,"data":{"success":true,"DataV2":{"data":%1}}})").arg(inner);
}

LimitWindow week(const QString &plan)
{
    const QList<LimitWindow> windows = QianwenUsage::windows(answer(plan), now);
    EXPECT_EQ(windows.size(), 1);
    // value(0) gives a default window for an empty list, so a wrong count is reported without
    // reading past the end.
    return windows.value(0);
}

// Turns the outcome into text, with "no failure" for an answer that was read, so both results can
// be compared in one line.
std::string failure(const QString &text)
{
    try {
        QianwenUsage::windows(text, now);
    } catch (const UsageProviderError &error) {
        return error.what();
    }
    return "no failure";
}
}

TEST(QianwenUsage, TheWeekWindowComesFromTheShareOrTheAmounts)
{
    const LimitWindow both = week(R"({"per1WeekPercentage":0.45,"totalCredits":1000,"remainingCredits":550})");
    EXPECT_EQ(both.id, "week");
    EXPECT_EQ(both.label, "Weekly limit");
    EXPECT_EQ(both.usedFraction, 0.45);
    EXPECT_EQ(both.remaining, 550);
    // Used is the total minus what remains: 1000 - 550 = 450.
    EXPECT_EQ(both.used, 450);
    EXPECT_EQ(both.duration, 604800.0);
    EXPECT_EQ(both.resetsAt, std::nullopt);

    // 12.9 is cut to 12 before the sum, so 1000 - 12 = 988 and the share is 0.988. A share of 45
    // is not taken as a percentage but limited to 1, and -0.2 is raised to 0. More remaining than
    // the total gives 0 used. A zero total cannot be divided by, so the share is used and no
    // amounts are shown; the last row does the same, although the other names hold usable amounts.
    const struct
    {
        const char *plan;
        std::optional<double> share;
        std::optional<qint64> remaining;
        std::optional<qint64> used;
    } cases[] = {
        {R"({"totalCredits":1000,"remainingCredits":250})", 0.75, 250, 750},
        {R"({"totalQuota":"  1000 ","availableQuota":" 12.9 "})", 0.988, 12, 988},
        {R"({"per1WeekPercentage":45})", 1.0, {}, {}},
        {R"({"per1WeekPercentage":"-0.2"})", 0.0, {}, {}},
        {R"({"totalCredits":1000,"remainingCredits":1200})", 0.0, 1200, 0},
        {R"({"totalCredits":0,"remainingCredits":0,"per1WeekPercentage":"0.3"})", 0.3, {}, {}},
        {R"({"totalCredits":"abc","totalQuota":100,"remainingCredits":-1,"availableQuota":40,"per1WeekPercentage":0.1})", 0.1, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plan);
        const LimitWindow window = week(QString::fromUtf8(c.plan));
        ASSERT_TRUE(window.usedFraction);
        // The share comes from a division, so it is compared with a small tolerance; the amounts
        // are whole numbers and must match exactly.
        EXPECT_NEAR(*window.usedFraction, *c.share, 1e-9);
        EXPECT_EQ(window.remaining, c.remaining);
        EXPECT_EQ(window.used, c.used);
    }
    // Without the innermost "data", the second level is the payload.
    EXPECT_EQ(QianwenUsage::windows(answer(R"({"per1WeekPercentage":0.2})", false), now).value(0).usedFraction, 0.2);
}

TEST(QianwenUsage, TheResetTimeReadsInEveryFormButOnlyAhead)
{
    const QDateTime next(QDate(2025, 3, 17), QTime(0, 0), QTimeZone::utc());
    const qint64 seconds = next.toSecsSinceEpoch();
    // Seconds and milliseconds are told apart by size, and quoted digits count as a number. 08:00
    // at +08:00 is midnight UTC, the same moment as the others.
    for (const QString &value : {QString::number(seconds), QString::number(seconds * 1000), QStringLiteral("\"%1\"").arg(seconds),
                                 QStringLiteral("\"2025-03-17T00:00:00Z\""), QStringLiteral("\"2025-03-17T08:00:00.000+08:00\"")}) {
        SCOPED_TRACE(value.toStdString());
        EXPECT_EQ(week(QStringLiteral(R"({"per1WeekPercentage":0.1,"per1WeekResetTime":%1})").arg(value)).resetsAt, next);
    }
    // 1741000000 is 3 March 2025, a week before the fixed time, so it is dropped as past. An
    // unusable reset time costs only the date; the window itself stays.
    for (const char *value : {"1741000000", R"("yesterday")", "12345", "1e300", "null"})
        EXPECT_EQ(week(QStringLiteral(R"({"per1WeekPercentage":0.1,"per1WeekResetTime":%1})").arg(value)).resetsAt, std::nullopt) << value;
}

TEST(QianwenUsage, FailedAndUnreadableAnswers)
{
    // A signed-out marker is looked for in the error code, the error message and the top code, and
    // wins over the general refusal.
    EXPECT_EQ(failure(R"({"code":"200","successResponse":false,"data":{"errorCode":"ConsoleNeedLogin"}})"), "needs sign-in");
    EXPECT_EQ(failure(R"({"code":"200","data":{"success":false,"errorCode":"bailiangateway.login.notlogined"}})"), "needs sign-in");
    EXPECT_EQ(failure(R"({"code":"200","data":{"success":false,"errorMsg":"NO_LOGIN"}})"), "needs sign-in");
    EXPECT_EQ(failure(R"({"code":"ConsoleNeedLogin","successResponse":false})"), "needs sign-in");
    // Without a marker the error code itself becomes the message, and a numeric code is turned
    // into text.
    EXPECT_EQ(failure(R"({"code":"200","successResponse":false,"data":{"errorCode":"BadRequest"}})"), "BadRequest");
    EXPECT_EQ(failure(R"({"code":"200","successResponse":false,"data":{"code":403}})"), "403");
    // A free-text message is not shown; a fixed sentence takes its place.
    EXPECT_EQ(failure(R"({"code":"200","data":{"success":false,"errorMsg":"quota service down"}})"), "QianwenAI refused the request.");
    // A refusal that gives no reason counts as an unreadable answer, like the broken shapes below.
    EXPECT_EQ(failure(R"({"code":200,"data":{"success":false}})"), "HTTP 0");
    EXPECT_EQ(failure(R"({"code":"500","data":{"success":true,"DataV2":{"data":{}}}})"), "HTTP 0");
    EXPECT_EQ(failure(R"({"data":{"DataV2":{"data":{}}}})"), "HTTP 0");
    EXPECT_EQ(failure(R"({"code":"200","data":{"DataV2":{"data":[]}}})"), "HTTP 0");
    EXPECT_EQ(failure(R"({"code":"200","data":{"DataV2":"x"}})"), "HTTP 0");
    EXPECT_EQ(failure("<html>"), "HTTP 0");
    EXPECT_EQ(failure("[1]"), "HTTP 0");
    // "successResponse" true wins over a failed "data".
    EXPECT_EQ(failure(R"({"code":"200","successResponse":true,"data":{"success":false,"DataV2":{"data":{"per1WeekPercentage":0}}}})"), "no failure");
    // The answer is well formed, but a zero total with no share leaves nothing to measure, which
    // is a different error from a bad response.
    EXPECT_EQ(failure(answer(R"({"totalCredits":0})")), "QianwenAI reported no Token Plan usage");
    try {
        QianwenUsage::windows(answer("{}"), now);
    } catch (const UsageProviderError &error) {
        // The helper keeps only the message, so the kind is checked on the caught error itself.
        EXPECT_EQ(error.kind(), UsageProviderError::Case::nothingMetered);
    }
}

} // namespace QianwenUsageTests
