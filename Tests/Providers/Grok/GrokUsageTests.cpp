/*
 * Checks how GrokUsage turns a billing answer into limit windows, which error it gives when there
 * are none, and how product codes become labels. Each case supplies only the inside of "config";
 * the test wraps it, parses it and compares the windows field by field with a list of Expected.
 * The error tests separate an answer that is well formed but has nothing to show, nothingMetered,
 * from one without a usable config, badResponse(0).
 */
#include "Model/UsageProviderError.h"
#include "Providers/Grok/GrokUsage.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace GrokUsageTests {

namespace {
const QDateTime periodStart(QDate(2029, 12, 1), QTime(0, 0), QTimeZone::utc());
const QDateTime periodEnd(QDate(2030, 1, 1), QTime(0, 0), QTimeZone::utc());
// A fragment without braces, to which a case appends further members starting with a comma. The
// start has no fraction of a second and the end has one, so both ways of writing a date are read.
const QByteArray period = R"("currentPeriod":{"type":"MONTHLY","start":"2029-12-01T00:00:00Z","end":"2030-01-01T00:00:00.000Z"})";

struct Expected
{
    QString id;
    QString label;
    std::optional<double> fraction;
    std::optional<QDateTime> resetsAt;
    std::optional<double> duration;
};

UsageProviderError failureOf(const QByteArray &body)
{
    try {
        GrokUsage::windows(body);
    } catch (const UsageProviderError &error) {
        return error;
    }
    // The body gave windows where an error was expected. The test is marked failed, and the
    // placeholder lets the caller finish its comparison.
    ADD_FAILURE() << "read " << body.toStdString();
    return UsageProviderError::apiError("none");
}
}

TEST(GrokUsage, CreditWindows)
{
    // December has 31 days, so this is 31 x 86400 = 2678400 seconds.
    const double month = double(periodStart.secsTo(periodEnd));
    struct Case
    {
        const char *name;
        QByteArray config;
        QList<Expected> windows;
    };
    // An overall share gives one window and the products only lend it a label. Without it each
    // product with a numeric share gets a window: the first is "credits" and the later ones take
    // their code, or the label "Usage", as id, so ids can repeat. Dates are taken as a pair: the
    // start of 15 December is dropped along with its missing end, or the length would be 17 days
    // and not 31. A weekly period without any share still gives a window, at 0.
    const Case cases[] = {
        {"the overall share, labelled by the first product",
         period + R"(,"creditUsagePercent":42,"productUsage":[{"product":"GrokBuild","usagePercent":40},{"product":"GrokImagine","usagePercent":2}])",
         {{"credits", "Grok Build", 0.42, periodEnd, month}}},
        {"the overall share without products", period + R"(,"creditUsagePercent":42)", {{"credits", "Grok Build", 0.42, periodEnd, month}}},
        {"one window per product",
         period + R"(,"productUsage":[{"product":"GrokBuild","usagePercent":10},{"product":"GrokImagine","usagePercent":55}])",
         {{"credits", "Grok Build", 0.1, periodEnd, month}, {"GrokImagine", "Grok Imagine", 0.55, periodEnd, month}}},
        {"a product without a share is skipped; the next one is credits",
         period + R"(,"productUsage":[{"product":"GrokBuild"},{"product":"GrokImagine","usagePercent":150}])",
         {{"credits", "Grok Imagine", 1.5, periodEnd, month}}},
        {"products without a code take the label as id",
         period + R"(,"productUsage":[{"product":"A","usagePercent":1},{"usagePercent":2},{"usagePercent":"3"},{"usagePercent":4}])",
         {{"credits", "A", 0.01, periodEnd, month}, {"Usage", "Usage", 0.02, periodEnd, month}, {"Usage", "Usage", 0.04, periodEnd, month}}},
        {"a period without an end takes both dates from the config",
         R"("currentPeriod":{"start":"2029-12-15T00:00:00Z"},"billingPeriodStart":"2029-12-01T00:00:00Z","billingPeriodEnd":"2030-01-01T00:00:00Z","creditUsagePercent":0)",
         {{"credits", "Grok Build", 0.0, periodEnd, month}}},
        {"an end without a start gives no length", R"("billingPeriodEnd":"2030-01-01T00:00:00Z","creditUsagePercent":5)",
         {{"credits", "Grok Build", 0.05, periodEnd, std::nullopt}}},
        {"only a weekly period",
         R"("currentPeriod":{"type":"BILLING_WEEKLY","end":"2030-01-03T00:00:00Z"},"productUsage":[{"product":"X"}])",
         {{"credits", "Weekly limit", 0.0, QDateTime(QDate(2030, 1, 3), QTime(0, 0), QTimeZone::utc()), std::nullopt}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QList<LimitWindow> windows = GrokUsage::windows("{\"config\":{" + c.config + "}}");
        // Stops the test on a different count, because the loop below indexes both lists by the
        // same number.
        ASSERT_EQ(windows.size(), c.windows.size());
        for (qsizetype i = 0; i < windows.size(); ++i) {
            EXPECT_EQ(windows[i].id, c.windows[i].id);
            EXPECT_EQ(windows[i].label, c.windows[i].label);
            // Compared without tolerance, so a change in how a percentage becomes a fraction may
            // fail here on the last bit alone.
            EXPECT_EQ(windows[i].usedFraction, c.windows[i].fraction);
            EXPECT_EQ(windows[i].resetsAt, c.windows[i].resetsAt);
            EXPECT_EQ(windows[i].duration, c.windows[i].duration);
            EXPECT_FALSE(windows[i].used || windows[i].remaining || windows[i].group);
        }
    }
}

TEST(GrokUsage, AnswersWithoutWindows)
{
    // An empty config is a valid answer from an account without usage, so it gets a message of its
    // own and not badResponse.
    const UsageProviderError nothing = failureOf(R"({"config":{}})");
    EXPECT_EQ(nothing.kind(), UsageProviderError::Case::nothingMetered);
    EXPECT_EQ(nothing.message(), "Grok has nothing metered on this account yet");
    EXPECT_EQ(failureOf(R"({"config":{"currentPeriod":{"type":"weekly"}}})").kind(), UsageProviderError::Case::nothingMetered)
        << "the weekly test is case-sensitive";
    // The first product alone would have given a window; the text beside it makes the whole list
    // unusable.
    EXPECT_EQ(failureOf(R"({"config":{"productUsage":[{"product":"A","usagePercent":1},"text"]}})").kind(),
              UsageProviderError::Case::nothingMetered)
        << "one element that is not an object spoils the products";
    // A boolean is not converted to a number; otherwise true could pass as 1 percent.
    EXPECT_EQ(failureOf(R"({"config":{"creditUsagePercent":true}})").kind(), UsageProviderError::Case::nothingMetered);
    for (const QByteArray &body : {QByteArray("[]"), QByteArray(R"({"billing":{}})"), QByteArray(R"({"config":[]})"), QByteArray("")})
        EXPECT_EQ(failureOf(body), UsageProviderError::badResponse(0)) << body.toStdString();
}

TEST(GrokUsage, HumanizedProductCodes)
{
    // A space goes before each capital except at the very start, with no exception for
    // abbreviations, hence "A P I".
    EXPECT_EQ(GrokUsage::humanize("GrokBuild"), "Grok Build");
    EXPECT_EQ(GrokUsage::humanize("API"), "A P I");
    EXPECT_EQ(GrokUsage::humanize("grok"), "grok");
    EXPECT_EQ(GrokUsage::humanize(""), "");
    // Capitals outside ASCII count too: the Ö starts a new word, and the É at the start gets no
    // space.
    EXPECT_EQ(GrokUsage::humanize(QString::fromUtf8("ÉtéÖl")), QString::fromUtf8("Été Öl"));
}

} // namespace GrokUsageTests
