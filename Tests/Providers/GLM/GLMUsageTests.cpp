/*
 * Feeds hand-written quota answers to GLMUsage::parse and checks the windows, the plan and the
 * errors that come out. answer() wraps a list of limits in a successful envelope, so a test spells
 * out only the limits it is about, and failureOf() turns a thrown UsageProviderError into a value
 * that can be compared. Failures come in two kinds: a UsageProviderError for a code inside a
 * well-formed body, and a GLMUsage::DecodingError for a body of the wrong shape. The tests share
 * no changing state and can run in any order.
 */
#include "Model/UsageProviderError.h"
#include "Providers/GLM/GLMUsage.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace GLMUsageTests {

namespace {
// Both arguments are pasted in as raw JSON: `level` must bring its own quotes, and `limits` is the
// inside of the array, so several limits are joined with commas and an empty one gives
// "limits":[].
QByteArray answer(const QByteArray &limits, const QByteArray &level = "\"lite\"")
{
    return R"({"code":200,"msg":"ok","success":true,"data":{"level":)" + level + R"(,"limits":[)" + limits + "]}}";
}

UsageProviderError failureOf(const QByteArray &body)
{
    try {
        GLMUsage::parse(body);
    } catch (const UsageProviderError &error) {
        return error;
    }
    // Reached only when the body was read without an error. ADD_FAILURE marks the test failed but
    // does not leave it, so a placeholder error still has to be returned.
    ADD_FAILURE() << "read " << body.toStdString();
    return UsageProviderError::apiError("none");
}
}

TEST(GLMUsage, EachLimitBecomesAWindow)
{
    struct Case
    {
        QByteArray limit;
        const char *id;
        const char *label;
        std::optional<double> duration;
    };
    // Unit 3 counts hours and unit 6 weeks: 5 x 3600 = 18000 and 2 x 604800 = 1209600. A month
    // gets no duration. Only 5 hours and 1 week have names of their own; other pairs become
    // window-<unit>x<number>. The type matters for unit 5, where TIME_LIMIT gives "mcp" and OTHER
    // does not. Without a unit the id is the type in lower case, and without a type it is
    // "unknown".
    const Case cases[] = {
        {R"({"type":"TOKENS_LIMIT","unit":3,"number":5,"percentage":42,"nextResetTime":1767225600000})", "session", "Current session", 18000},
        {R"({"type":"TOKENS_LIMIT","unit":6,"number":1,"percentage":1})", "weekly", "Weekly", 604800},
        {R"({"type":"TOKENS_LIMIT","unit":6,"number":2,"percentage":1})", "window-6x2", "Usage (2 wk)", 1209600},
        {R"({"type":"TOKENS_LIMIT","unit":3,"number":1,"percentage":1})", "window-3x1", "Usage (1 h)", 3600},
        {R"({"type":"TIME_LIMIT","unit":5,"number":1,"percentage":1})", "mcp", "MCP (1 month)", std::nullopt},
        {R"({"type":"OTHER","unit":5,"number":1,"percentage":1})", "window-5x1", "Usage", std::nullopt},
        {R"({"type":"Tokens_Limit","number":5,"percentage":1})", "tokens_limit", "Usage", std::nullopt},
        {R"({"percentage":1,"unit":null})", "unknown", "Usage", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.limit.toStdString());
        const GLMUsage::Payload payload = GLMUsage::parse(answer(c.limit));
        // Must be an ASSERT: first() below may not be called on an empty list. A failure here also
        // ends the remaining cases.
        ASSERT_EQ(payload.windows.size(), 1);
        const LimitWindow &w = payload.windows.first();
        EXPECT_EQ(w.id, c.id);
        EXPECT_EQ(w.label, c.label);
        EXPECT_EQ(w.duration, c.duration);
        // None of these limits supplies such a value, so the fields must stay unset and not be
        // filled with a zero or a guess.
        EXPECT_FALSE(w.remaining || w.used || w.group || w.bandOverride || w.prefersUsedText);
    }

    // The reset time is in milliseconds since the epoch: 1767225600000 is midnight UTC on 1
    // January 2026. The share goes from percent to a fraction, 42 to 0.42.
    const LimitWindow session = GLMUsage::parse(answer(cases[0].limit)).windows.first();
    EXPECT_DOUBLE_EQ(*session.usedFraction, 0.42);
    EXPECT_EQ(session.resetsAt, QDateTime(QDate(2026, 1, 1), QTime(0, 0), QTimeZone::utc()));

    // Two limits with the same unit and number stay two windows. The third has 3 of 9 used but no
    // percentage, and no share is worked out from those counts, so three limits give two windows.
    const GLMUsage::Payload edges = GLMUsage::parse(
        answer(R"({"unit":3,"number":5,"percentage":150,"nextResetTime":1000},{"unit":3,"number":5,"percentage":0},)"
               R"({"unit":6,"number":1,"currentValue":3,"total":9,"nextResetTime":5})"));
    ASSERT_EQ(edges.windows.size(), 2) << "a limit without a percentage gives no window";
    EXPECT_EQ(edges.windows[0].usedFraction, 1.5) << "not clamped";
    EXPECT_EQ(edges.windows[0].resetsAt, QDateTime::fromSecsSinceEpoch(1, QTimeZone::utc())) << "a past reset stays";
    EXPECT_EQ(edges.windows[1].usedFraction, 0.0);
}

TEST(GLMUsage, WindowsInDisplayOrder)
{
    // The percentages 1 to 6 number the limits by their place in the answer, so the fractions
    // checked below tell which of the two weekly limits came out first.
    const GLMUsage::Payload payload = GLMUsage::parse(answer(
        R"({"type":"TIME_LIMIT","unit":5,"number":1,"percentage":1},{"unit":6,"number":1,"percentage":2},)"
        R"({"unit":3,"number":5,"percentage":3},{"unit":3,"number":1,"percentage":4},{"unit":2,"number":1,"percentage":5},)"
        R"({"unit":6,"number":1,"percentage":6})"));
    QStringList ids;
    QList<double> fractions;
    for (const LimitWindow &w : payload.windows) {
        ids << w.id;
        fractions << *w.usedFraction;
    }
    // The named windows come first. The other two arrive as 3x1, 2x1 and leave as 2x1, 3x1, so
    // they do not simply keep the answer's order. The parentheses keep the macro from splitting
    // the list at its commas.
    EXPECT_EQ(ids, (QStringList{"session", "weekly", "weekly", "mcp", "window-2x1", "window-3x1"}));
    EXPECT_EQ(fractions[1], 0.02) << "two weekly limits keep their answer order";
    EXPECT_EQ(fractions[2], 0.06);
}

TEST(GLMUsage, PlanAndEmptyData)
{
    EXPECT_EQ(GLMUsage::parse(answer("", "\"  pro\\n\"")).plan, "  pro\n") << "kept as received";
    // Neither body holds any data, and the second has no code either; both still count as a valid
    // answer with nothing in it.
    for (const QByteArray &body : {QByteArray(R"({"code":200})"), QByteArray(R"({"data":null})")}) {
        const GLMUsage::Payload payload = GLMUsage::parse(body);
        EXPECT_TRUE(payload.windows.isEmpty());
        EXPECT_EQ(payload.plan, std::nullopt);
    }
    EXPECT_TRUE(GLMUsage::parse(R"({"data":{"level":"max","limits":[]}})").windows.isEmpty());
    EXPECT_TRUE(GLMUsage::parse(R"({"data":{"level":"max","limits":null}})").windows.isEmpty());
}

TEST(GLMUsage, CodesInsideTheAnswer)
{
    // An error needs two things: a code other than 200, and no "success":true. So success
    // outweighs a 401, a 200 outweighs "success":false, and a missing code is no error. A missing
    // "success" does not protect: the 403 and 1000 below still throw.
    EXPECT_NO_THROW(GLMUsage::parse(R"({"success":true,"code":401})"));
    EXPECT_NO_THROW(GLMUsage::parse(R"({"success":true,"code":500})"));
    EXPECT_NO_THROW(GLMUsage::parse(R"({"success":false,"code":200})"));
    EXPECT_NO_THROW(GLMUsage::parse(R"({"success":false})"));
    EXPECT_EQ(failureOf(R"({"success":false,"code":401})"), UsageProviderError::needsAuth());
    EXPECT_EQ(failureOf(R"({"code":403,"msg":"forbidden"})"), UsageProviderError::needsAuth());
    EXPECT_EQ(failureOf(R"({"success":false,"code":429})"), UsageProviderError::rateLimited(0));
    EXPECT_EQ(failureOf(R"({"code":1000})"), UsageProviderError::badResponse(1000));
}

TEST(GLMUsage, AnAnswerOfTheWrongShapeFailsWhole)
{
    // Members are checked by type even where no window shows them, such as "msg" and "total". A
    // code must be written as an integer that fits, so 200.0 is refused, and one bad limit spoils
    // the whole list. The last body is an ordinary literal because a raw string would keep \xff as
    // text, not as the byte that is invalid in UTF-8.
    const QByteArray bodies[] = {
        "",
        "not json",
        "[]",
        R"({"code":"200"})",
        R"({"code":200.0})",
        R"({"code":99999999999999999999})",
        R"({"success":1})",
        R"({"msg":5})",
        R"({"data":[]})",
        R"({"data":{"level":3}})",
        R"({"data":{"limits":{}}})",
        R"({"data":{"limits":[null]}})",
        R"({"data":{"limits":[{"percentage":"5"}]}})",
        R"({"data":{"limits":[{"percentage":5,"unit":3.5}]}})",
        R"({"data":{"limits":[{"percentage":5,"total":"9"}]}})",
        "{\"msg\":\"\xff\"}",
    };
    for (const QByteArray &body : bodies)
        EXPECT_THROW(GLMUsage::parse(body), GLMUsage::DecodingError) << body.toStdString();
}

} // namespace GLMUsageTests
