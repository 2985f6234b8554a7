/*
 * Checks how a MiniMax usage answer becomes a plan name and at most one session and one weekly
 * window. Bodies are JSON text handed to MiniMaxUsage::parse with a fixed clock, so reset times
 * compare exactly and the real time plays no part. Parsing first judges the service status, then
 * picks a lane, then works out shares, counts, reset and duration for its windows; a body that
 * fails on the way throws UsageProviderError. The helpers turn that throw into a value, which lets
 * tables state success and failure side by side. The status lookup is also tested alone through
 * envelopeStatus, which never throws here but gives no value.
 */
#include "Providers/MiniMax/MiniMaxUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"

#include "TestSupport/Printers.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace MiniMaxUsageTests {

namespace {

// Reset times in the bodies are offsets from this moment, and parse gets the same moment, so
// "past" and "future" mean the same on every run.
const QDateTime now(QDate(2030, 1, 10), QTime(12, 0), QTimeZone::utc());
const qint64 nowSeconds = now.toSecsSinceEpoch();

// No value means that parse returned a reading. Only UsageProviderError is turned into a value; an
// exception of another type escapes and fails the test.
std::optional<UsageProviderError> rejection(const QByteArray &body)
{
    try {
        MiniMaxUsage::parse(body, now);
    } catch (const UsageProviderError &error) {
        return error;
    }
    return std::nullopt;
}

// Puts bare members, without their braces, into one lane at the root. There is no base_resp around
// it, so no service status can get in the way of the windows.
QByteArray lane(const QByteArray &members) { return R"({"model_remains":[{)" + members + "}]}"; }

// The text is looked up at each call, so the expected message is in the locale in force when the
// test compares it.
UsageProviderError noWindows()
{
    return UsageProviderError::nothingMetered(L10n::t("MiniMax reported no usage windows", L10n::locale()));
}

}

TEST(MiniMaxUsage, AnAnswerGivesThePlanAndBothWindows)
{
    // The plan is taken from the first title that is text: 7 is skipped, "  Plus  " is trimmed and
    // "Max" is not reached. Times are in milliseconds, and the weekly total comes as text to show
    // that numbers in quotes count too.
    const QByteArray body = QStringLiteral(R"({"base_resp":{"status_code":0},"data":{
        "current_subscribe_title":7,"plan_name":"  Plus  ","combo_title":"Max",
        "model_remains":[{"model_name":"MiniMax-M2",
          "current_interval_remaining_percent":40,"interval_boost_permille":1500,
          "start_time":%1,"end_time":%2,
          "current_weekly_total_count":"100","current_weekly_usage_count":30,"weekly_remains_time":600000}]}})")
                                .arg((nowSeconds - 3600) * 1000)
                                .arg((nowSeconds + 3 * 3600) * 1000)
                                .toUtf8();

    const MiniMaxUsage::Reading reading = MiniMaxUsage::parse(body, now);

    EXPECT_EQ(reading.plan, "Plus") << "a plan that is no text is passed over";
    LimitWindow session;
    session.id = "session";
    session.label = L10n::t("5h limit", L10n::locale());
    // 40 percent left means 0.6 used. The boost of 1500 per mille makes the window 150 units, so
    // 0.6 * 150 = 90 are used and 60 remain.
    session.usedFraction = 0.6;
    session.used = 90; // 1500 per mille: 150 units
    session.remaining = 60;
    session.resetsAt = now.addSecs(3 * 3600);
    // Taken from end_time minus start_time, 3 h ahead plus 1 h behind, while the label still says
    // 5h.
    session.duration = 4 * 3600;
    LimitWindow weekly;
    weekly.id = "weekly";
    weekly.label = L10n::t("Weekly limit", L10n::locale());
    weekly.usedFraction = 0.7;
    weekly.used = 70;
    weekly.remaining = 30; // the usage count is what is left
    // weekly_remains_time is in milliseconds: 600000 is 600 s from now. With no weekly start and
    // end, the duration is the full seven days.
    weekly.resetsAt = now.addSecs(600);
    weekly.duration = 604'800;
    EXPECT_EQ(reading.windows, (QList<LimitWindow>{session, weekly}));
}

TEST(MiniMaxUsage, TheServiceStatusIsJudgedBeforeTheWindows)
{
    // The lane is readable in every row that includes it, so an error there can only come from the
    // status.
    const QByteArray windows = R"("model_remains":[{"current_interval_remaining_percent":50}])";
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<UsageProviderError> error;
    } cases[] = {
        {"status 0 ends the lookup", "{" + windows + R"(,"base_resp":{"status_code":0,"code":1004}})", std::nullopt},
        {"200 is fine", "{" + windows + R"(,"base_resp":{"status_code":200}})", std::nullopt},
        {"a status as text", "{" + windows + R"(,"base_resp":{"status_code":"1004"}})", UsageProviderError::needsAuth()},
        {"code when there is no status", "{" + windows + R"(,"base_resp":{"code":403}})", UsageProviderError::needsAuth()},
        {"a message about logging in", "{" + windows + R"(,"base_resp":{"status_code":500,"status_msg":"Please LOG IN"}})",
         UsageProviderError::needsAuth()},
        {"msg when there is no status_msg", "{" + windows + R"(,"base_resp":{"status_code":500,"msg":"cookie expired"}})",
         UsageProviderError::needsAuth()},
        {"another failure", "{" + windows + R"(,"base_resp":{"status_code":500,"status_msg":"busy"}})",
         UsageProviderError::badResponse(500)},
        {"the root's sign-in wins over data's failure",
         R"({"base_resp":{"status_code":401},"data":{"base_resp":{"status_code":1002},)" + windows + "}}",
         UsageProviderError::needsAuth()},
        {"between two failures, data's", R"({"base_resp":{"status_code":1001},"data":{"base_resp":{"status_code":1002},)" + windows + "}}",
         UsageProviderError::badResponse(1002)},
        {"not JSON", "<html>", UsageProviderError::badResponse(0)},
        {"not an object", "[1]", UsageProviderError::badResponse(0)},
        {"no lanes", R"({"base_resp":{"status_code":0}})", noWindows()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rejection(c.body), c.error);
    }
}

TEST(MiniMaxUsage, TheGeneralLaneIsReadFirstAndOnlyTextLanesAreRead)
{
    // The lanes of other models come first with readable percentages, so order alone would give
    // 0.9. "General" is found whatever its case, but its total of 0 yields no window, so the
    // search goes on to the second one: 30 percent left, 0.7 used.
    const QByteArray body = R"({"model_remains":[
        "not an entry",
        {"model_name":"MiniMax-M1","current_interval_remaining_percent":10},
        {"current_interval_remaining_percent":20},
        {"model_name":"General","current_interval_total_count":0,"current_interval_usage_count":5},
        {"model_name":"general","current_interval_remaining_percent":30}]})";
    // The first "general" lane has no window; the second one has.
    EXPECT_EQ(MiniMaxUsage::parse(body, now).windows.first().usedFraction, 0.7);

    EXPECT_EQ(MiniMaxUsage::parse(R"({"model_remains":[{"model_name":"MiniMax-M1","current_interval_remaining_percent":10},
        {"current_interval_remaining_percent":20}]})", now).windows.first().usedFraction, 0.9)
        << "without a general lane, the answer's order";
    // The percentage is readable, so it is the lane's name alone that leaves the answer without
    // windows.
    EXPECT_EQ(rejection(lane(R"("model_name":"speech-02-hd","current_interval_remaining_percent":10)")), noWindows());

    for (const char *name : {"general", "Text Generation", "text-generation", "minimax-m2", "M2.5"})
        EXPECT_TRUE(MiniMaxUsage::isTextLane(QString::fromLatin1(name))) << name;
    // A missing or blank name counts as text; otherwise an answer that does not name its lane
    // would show nothing.
    EXPECT_TRUE(MiniMaxUsage::isTextLane(std::nullopt));
    EXPECT_TRUE(MiniMaxUsage::isTextLane(QStringLiteral("  ")));
    EXPECT_FALSE(MiniMaxUsage::isTextLane(QStringLiteral("video-01")));
}

TEST(MiniMaxUsage, UsedSharesAndCounts)
{
    // The count named usage is what is left: a total of 100 with 30 gives 70 used. More left than
    // the total, 130 of 100, gives 0 used and keeps the 130. A percentage above 100 stops at 0
    // used, but one below 0 goes past full: -50 gives 1.5, that is 150 of 100 units with 0
    // remaining. In the row with the qint64 limits the plain difference would overflow, so used
    // stops at the largest value. The last row has a weekly percentage only to keep parse from
    // throwing.
    const struct
    {
        const char *members;
        std::optional<double> fraction; // absent: no session window
        std::optional<qint64> used;
        std::optional<qint64> remaining;
    } cases[] = {
        {R"("current_interval_remaining_percent":40)", 0.6, {}, {}},
        {R"("current_interval_remaining_percent":"40","interval_boost_permill":1000)", 0.6, 60, 40},
        {R"("current_interval_remaining_percent":120)", 0, {}, {}},
        {R"("current_interval_remaining_percent":-50,"interval_boost_permill":1000)", 1.5, 150, 0},
        {R"("current_interval_total_count":100,"current_interval_usage_count":30)", 0.7, 70, 30},
        {R"("current_interval_total_count":"100.9","current_interval_usage_count":130)", 0, 0, 130},
        {R"("current_interval_total_count":9223372036854775807,"current_interval_usage_count":-9223372036854775808)", 1,
         9223372036854775807, -9223372036854775807 - 1},
        {R"("current_interval_total_count":0,"current_interval_usage_count":0,"current_weekly_remaining_percent":1)", {}, {}, {}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.members);
        const QList<LimitWindow> windows = MiniMaxUsage::parse(lane(QByteArray(c.members)), now).windows;
        const bool hasSession = !windows.isEmpty() && windows.first().id == QLatin1String("session");
        // Stops the row on a mismatch, as the optionals below are dereferenced without another
        // check.
        ASSERT_EQ(hasSession, c.fraction.has_value());
        if (!hasSession)
            continue;
        EXPECT_DOUBLE_EQ(*windows.first().usedFraction, *c.fraction);
        EXPECT_EQ(windows.first().used, c.used);
        EXPECT_EQ(windows.first().remaining, c.remaining);
        EXPECT_EQ(windows.first().duration, 18'000);
    }
    // One per mille of 100 units is 0.1, raised to one unit; half of it rounds up to 1 used, which
    // leaves 0. A share too large for qint64 or a boost of 0 gives no counts at all.
    EXPECT_EQ(MiniMaxUsage::scaledCounts(0.5, 1), std::make_pair(qint64(1), qint64(0))) << "at least one unit; halves up";
    EXPECT_EQ(MiniMaxUsage::scaledCounts(1e300, 1000), std::nullopt);
    EXPECT_EQ(MiniMaxUsage::scaledCounts(0.5, 0), std::nullopt);
}

// Status 3 with 100 percent left is the idle state, and it is recognised as a number and as text.
// An idle session window is dropped, while the weekly one stays at 0 used. Its total of 5 has no
// usage count beside it, so no counts are shown.
TEST(MiniMaxUsage, AWindowThatIsNotRunning)
{
    // The five-hour window is idle: the weekly one decides, a placeholder when idle too.
    const MiniMaxUsage::Reading idle = MiniMaxUsage::parse(
        lane(R"("current_interval_status":3,"current_interval_remaining_percent":100,
                "current_weekly_status":"3","current_weekly_remaining_percent":100,"current_weekly_total_count":5)"),
        now);
    ASSERT_EQ(idle.windows.size(), 1);
    EXPECT_EQ(idle.windows[0].id, "weekly");
    EXPECT_EQ(idle.windows[0].usedFraction, 0);
    EXPECT_EQ(idle.windows[0].used, std::nullopt);
    EXPECT_EQ(idle.windows[0].resetsAt, std::nullopt);

    // Counts keep a five-hour window in that state.
    EXPECT_EQ(MiniMaxUsage::parse(lane(R"("current_interval_status":3,"current_interval_remaining_percent":100,
        "current_interval_total_count":10,"current_interval_usage_count":10)"), now).windows.first().id, "session");
}

TEST(MiniMaxUsage, ResetTimesAndDurations)
{
    // The unit of end_time is told from its size: the first row is in milliseconds, the second in
    // seconds. An end that is already past gives way to remains_time, always milliseconds, and a
    // remainder of 0 gives no reset. The duration is end minus start, as in 14400, but falls back
    // to five hours when the start is missing, lies after the end or is implausibly far back.
    const struct
    {
        QString members;
        std::optional<QDateTime> reset;
        double duration;
    } cases[] = {
        {QString(R"("end_time":%1)").arg((nowSeconds + 3600) * 1000), now.addSecs(3600), 18'000},
        {QString(R"("end_time":%1)").arg(nowSeconds + 60), now.addSecs(60), 18'000},
        {QString(R"("end_time":%1,"remains_time":600000)").arg(nowSeconds - 60), now.addSecs(600), 18'000},
        {QString(R"("end_time":1000,"remains_time":"600000")"), now.addSecs(600), 18'000},
        {QString(R"("remains_time":0)"), std::nullopt, 18'000},
        {QString(R"("start_time":%1,"end_time":%2)").arg(nowSeconds).arg(nowSeconds + 14'400), now.addSecs(14'400), 14'400},
        {QString(R"("start_time":%1,"end_time":%2)").arg(nowSeconds + 10).arg(nowSeconds), std::nullopt, 18'000},
        {QString(R"("start_time":1000000000,"end_time":%1)").arg(nowSeconds + 10), now.addSecs(10), 18'000},
        {QString(R"("end_time":1e300)"), std::nullopt, 18'000},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.members.toStdString());
        // The percentage gives every row a session window, so first() has something to return
        // whatever the times are.
        const QByteArray body = lane(R"("current_interval_remaining_percent":50,)" + c.members.toUtf8());
        const LimitWindow session = MiniMaxUsage::parse(body, now).windows.first();
        EXPECT_EQ(session.resetsAt, c.reset);
        EXPECT_EQ(session.duration, c.duration);
    }
}

TEST(MiniMaxUsage, TheEnvelopeStatusForTheRequestLayer)
{
    // The places are tried in order: status_code and code at the root, then base_resp, then
    // data.base_resp. One that cannot be read is passed over, so "4x" leads on to code 12. A JSON
    // number loses its fraction, 1.9 becoming 1, while text must be a whole number that fits
    // qint64: "1.5" and the twenty nines give nothing.
    const struct
    {
        const char *body;
        std::optional<qint64> status;
    } cases[] = {
        {R"({"status_code":"429"})", 429},
        {R"({"status_code":" -7 "})", -7},
        {R"({"status_code":"4x","code":12})", 12},
        {R"({"status_code":"4x","base_resp":{"status_code":2045}})", 2045},
        {R"({"data":{"base_resp":{"status_code":2045}}})", 2045},
        {R"({"base_resp":[],"data":{"base_resp":{"code":1004}}})", 1004},
        {R"({"code":1,"base_resp":{"status_code":2}})", 1},
        {R"({"status_code":1.9})", 1},
        {R"({"status_code":true})", 1},
        {R"({"status_code":"1.5"})", std::nullopt},
        {R"({"status_code":"99999999999999999999"})", std::nullopt},
        {R"({"base_resp":{}})", std::nullopt},
        {R"([{"status_code":1}])", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.body);
        EXPECT_EQ(MiniMaxUsage::envelopeStatus(QByteArray(c.body)), c.status);
    }
}

} // namespace MiniMaxUsageTests
