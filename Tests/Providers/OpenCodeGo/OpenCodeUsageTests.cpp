/*
 * Checks the two pure steps behind an OpenCode reading, with no network: picking the key out of
 * the credentials file, and turning the usage answer into limit windows. Unusable credentials give
 * an empty result, while an answer without a single usable window throws. A window's duration is
 * fixed or, for the month, counted back from its reset time.
 */
#include "Model/UsageProviderError.h"
#include "Providers/OpenCodeGo/OpenCodeCredentials.h"
#include "Providers/OpenCodeGo/OpenCodeUsage.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace OpenCodeUsageTests {

namespace {
// Returns the error thrown for a body. If the body is read after all, the test is marked as failed
// and a placeholder error is returned, so the caller's comparison fails too.
UsageProviderError failureOf(const QByteArray &body)
{
    try {
        OpenCodeUsage::windows(body);
    } catch (const UsageProviderError &error) {
        return error;
    }
    ADD_FAILURE() << "read " << body.toStdString();
    return UsageProviderError::apiError("none");
}

QDateTime utc(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0), QTimeZone::utc()); }
}

TEST(OpenCodeCredentials, TheGoKey)
{
    // An empty or non-string value is passed over for the next name, so the empty "key" gives way
    // to "tok" and the number 5 to " spaced ", whose blanks are kept. "key" beats "accessToken"
    // even when it comes later in the object. A refresh token alone, or another plan's entry, is
    // no key.
    const std::pair<QByteArray, std::optional<QString>> cases[] = {
        {R"({"opencode-go":"go-key"})", "go-key"},
        {R"({"opencode-go":{"type":"api","key":"","token":"tok"}})", "tok"},
        {R"({"opencode-go":{"apiKey":5,"api_key":" spaced "}})", " spaced "},
        {R"({"opencode-go":{"accessToken":"a","key":"k"}})", "k"},
        {R"({"opencode-go":""})", std::nullopt},
        {R"({"opencode-go":{"refresh":"r"}})", std::nullopt},
        {R"({"opencode-go":["k"]})", std::nullopt},
        {R"({"opencode":"other plan"})", std::nullopt},
        {"[]", std::nullopt},
        {"{", std::nullopt},
    };
    for (const auto &[bytes, key] : cases) {
        const auto credential = OpenCodeCredentials::decode(bytes);
        EXPECT_EQ(credential ? std::optional(credential->key) : std::nullopt, key) << bytes.toStdString();
    }
    EXPECT_EQ(OpenCodeCredentials::standardPath(), qEnvironmentVariable("XDG_DATA_HOME") + "/opencode/auth.json");
}

TEST(OpenCodeUsage, ThreeWindowsInTableOrder)
{
    // The answer lists the windows in reverse, so the order checked below cannot come from the
    // JSON.
    const QList<LimitWindow> windows = OpenCodeUsage::windows(R"({"usage":{
        "monthly":{"percent":10.5,"resetsAt":"2030-03-01T00:00:00Z"},
        "weekly":{"percent":120,"resetsAt":"2030-01-06T00:00:00.000Z"},
        "rolling":{"percent":42,"resetsAt":"2029-12-31T15:00:00Z"}}})");
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(windows[0].id, "rolling");
    EXPECT_EQ(windows[0].label, "5h limit");
    EXPECT_DOUBLE_EQ(*windows[0].usedFraction, 0.42);
    EXPECT_EQ(windows[0].duration, 18000);
    EXPECT_EQ(windows[1].id, "weekly");
    EXPECT_EQ(windows[1].label, "Weekly limit");
    // 120 percent becomes 1.2, so use beyond the limit stays visible.
    EXPECT_EQ(windows[1].usedFraction, 1.2) << "not clamped";
    EXPECT_EQ(windows[1].resetsAt, utc(2030, 1, 6));
    EXPECT_EQ(windows[2].id, "monthly");
    EXPECT_EQ(windows[2].label, "Monthly limit");
    // One month back from 1 March 2030 is 1 February, which gives 28 days.
    EXPECT_EQ(windows[2].duration, 28 * 86400) << "February's length";

    // A percentage sent as text drops the whole rolling window, while an unreadable reset time
    // costs the weekly window only its reset date.
    const QList<LimitWindow> partial = OpenCodeUsage::windows(
        R"({"usage":{"rolling":{"percent":"42"},"weekly":{"percent":3,"resetsAt":"soon"},"monthly":{"percent":1}}})");
    ASSERT_EQ(partial.size(), 2);
    EXPECT_EQ(partial[0].id, "weekly");
    EXPECT_EQ(partial[0].resetsAt, std::nullopt);
    EXPECT_EQ(partial[1].duration, std::nullopt) << "no month without a reset time";
}

TEST(OpenCodeUsage, MonthLengths)
{
    // 2028 is a leap year, so the month before 1 March has 29 days.
    EXPECT_EQ(OpenCodeUsage::duration("monthly", utc(2028, 3, 1)), 29 * 86400);
    // February 2030 has no day 31, so the start falls on the 28th at 12:00, and from there to 31
    // March at 12:00 is 31 days.
    EXPECT_EQ(OpenCodeUsage::duration("monthly", utc(2030, 3, 31, 12)), 31 * 86400) << "from 28 February, the day clamped";
    EXPECT_EQ(OpenCodeUsage::duration("monthly", utc(2030, 5, 1)), 30 * 86400);
    // The week is a fixed 7 * 86400 s and needs no reset time; an unknown id has no duration even
    // with one.
    EXPECT_EQ(OpenCodeUsage::duration("weekly", std::nullopt), 604800);
    EXPECT_EQ(OpenCodeUsage::duration("other", utc(2030, 5, 1)), std::nullopt);
}

TEST(OpenCodeUsage, AnswersWithoutWindows)
{
    // Empty or wrongly typed levels and broken JSON end in the same error, so a caller never gets
    // an empty list for these bodies.
    for (const QByteArray &body : {QByteArray("{}"), QByteArray(R"({"usage":[]})"), QByteArray(R"({"usage":{"rolling":[]}})"),
                                  QByteArray(R"({"usage":{}})"), QByteArray("[]"), QByteArray("{")})
        EXPECT_EQ(failureOf(body), UsageProviderError::badResponse(0)) << body.toStdString();
}

} // namespace OpenCodeUsageTests
