/*
 * Checks the words that readings turn into, from a single percentage up to a whole snapshot. The
 * Percent cases fix rounding and clamping, while the window and snapshot cases fix which of
 * several possible texts wins when more than one value is set. The error cases fix the status that
 * a failed fetch becomes, and the status message cases show how such a status is worded. Several
 * tests keep changing one object step by step, so the order of their lines matters. Cases that
 * depend on the clock pass in a fixed time and a UTC calendar.
 */
#include "Model/Percent.h"
#include "Model/ProviderSnapshot.h"
#include "Model/UsageProvider.h"
#include "Model/UsageProviderError.h"
#include "Platform/HttpSession.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Printers.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace ReadingTextsTests {

namespace {
// Handed to summary, which takes a locale; headlineText and statusMessage take none.
const Locale en("en");
}

TEST(Percent, TextsOfSomeFractions)
{
    struct Row { double fraction; const char *text, *whole, *used, *left; };
    // The whole form shows 100 only from a fraction of 1 upwards: 0.995 gives "99", so a limit
    // does not look used up early. Halves are matched to add up: 12.5 % gives 13 and 87, where
    // rounding each side separately would give 13 and 88. Near the end they keep a decimal, 99.5
    // and 0.5. What is left stops at 0 for 120 % used but may exceed 100 when the fraction is
    // negative.
    const Row rows[] = {
        {0, "0", "0", "0", "100"},
        {0.0004, "<0.1", "<1", "<0.1", ">99.9"},
        {0.0008, "0.1", "<1", "0.1", ">99.9"},
        {0.004, "0.4", "<1", "0.4", "99.6"},
        {0.0099, "1.0", "<1", "1.0", "99.0"},
        {0.01, "1", "1", "1", "99"},
        {0.125, "13", "13", "13", "87"},
        {0.985, "99", "99", "99", "1"},
        {0.99, "99", "99", "99", "1"},
        {0.995, "100", "99", "99.5", "0.5"},
        {0.9995, "100", "99", ">99.9", "<0.1"},
        {1.0, "100", "100", "100", "0"},
        {1.2, "120", "120", "120", "0"},
        {-0.05, "-5", "0", "-5", "105"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.fraction);
        EXPECT_EQ(Percent::text(row.fraction), row.text);
        EXPECT_EQ(Percent::whole(row.fraction), row.whole);
        const auto [used, left] = Percent::halves(row.fraction);
        EXPECT_EQ(used, row.used);
        EXPECT_EQ(left, row.left);
    }
    // Values with no defined text still give one.
    for (const double odd : {std::nan(""), std::numeric_limits<double>::infinity(), 1e300}) {
        // Only the presence of a text is required, not its wording. Converting NaN, infinity or
        // 1e300 to an integer is undefined in C++, so such values need handling before any cast.
        EXPECT_FALSE(Percent::text(odd).isEmpty());
        EXPECT_FALSE(Percent::halves(odd).first.isEmpty());
        EXPECT_FALSE(Percent::whole(odd).isEmpty());
    }
}

// Counts stay exact below 10000 and are then cut, not rounded: 999999 gives "999k", since rounding
// would give "1000k". From a million on there is one decimal.
TEST(LimitWindow, CompactCountsAndSummaries)
{
    EXPECT_EQ(LimitWindow::compact(9999), "9999");
    EXPECT_EQ(LimitWindow::compact(10000), "10k");
    EXPECT_EQ(LimitWindow::compact(999999), "999k");
    EXPECT_EQ(LimitWindow::compact(1000000), "1.0M");
    EXPECT_EQ(LimitWindow::compact(2500000), "2.5M");
    EXPECT_EQ(LimitWindow::compact(-42), "-42");

    // The same window gains values step by step, and each step shows which one wins. The fraction
    // beats the remaining count, which beats the used count, and a used text replaces the used
    // count but needs that count to be set.
    LimitWindow w;
    EXPECT_EQ(w.summary(en), "No reading");
    w.usedText = QString("$3 of $10");
    EXPECT_EQ(w.summary(en), "No reading") << "a used text alone is no reading";
    w.used = 3;
    EXPECT_EQ(w.summary(en), "$3 of $10");
    // The text has to go first, or it would still be shown in place of the bare count.
    w.usedText.reset();
    w.used = 12345;
    EXPECT_EQ(w.summary(en), "12k used");
    w.remaining = 200;
    EXPECT_EQ(w.summary(en), "200 left") << "the remaining count wins over the used one";
    w.usedFraction = 0.125;
    EXPECT_EQ(w.summary(en), "13% Used · 87% left");
    // Shows that the locale is honoured without fixing the German wording here.
    EXPECT_NE(w.summary(Locale("de")), "13% Used · 87% left");
}

TEST(ProviderSnapshot, HeadlineTexts)
{
    ProviderSnapshot s;
    s.id = "glm";
    EXPECT_EQ(s.headlineText(), "—");
    LimitWindow w;
    w.id = "tokens";
    w.remaining = 12345;
    // The headline comes from a window, so without one there is only the dash.
    s.windows = {w};
    EXPECT_EQ(s.headlineText(), "12k");
    s.windows[0].usedText = QString("$4");
    // The used text leads only while this flag is set. Once it is cleared, the fraction wins,
    // although the remaining count and the text are both still there.
    s.windows[0].prefersUsedText = true;
    EXPECT_EQ(s.headlineText(), "$4");
    s.windows[0].prefersUsedText = false;
    s.windows[0].usedFraction = 0.004;
    EXPECT_EQ(s.headlineText(), "0.4%");

    ProviderSnapshot local;
    local.kind = ProviderKind::localRuntime;
    EXPECT_EQ(local.headlineText(), "—");
    // With performance display on, the unit appears even before there is a speed to show.
    local.showsLocalPerformance = true;
    EXPECT_EQ(local.headlineText(), "— tok/s");
}

TEST(ProviderSnapshot, StatusMessages)
{
    ProviderSnapshot s;
    s.id = "claude-work";
    s.displayName = "Claude (work)";
    // Stale since the distant past stands for never having been read, so the message speaks of a
    // first reading.
    s.status = ProviderStatus::stale(ProviderStatus::distantPast());
    EXPECT_EQ(s.statusMessage(), "Waiting for the first reading…");
    s.status = ProviderStatus::error("HTTP 500");
    EXPECT_EQ(s.statusMessage(), "Couldn't read usage — HTTP 500");
    s.status = ProviderStatus::unsupported("No plan");
    EXPECT_EQ(s.statusMessage(), "No plan");
    s.status = ProviderStatus::accessDenied();
    EXPECT_TRUE(s.statusMessage()->contains("Claude (work)'s saved login"));

    struct Row { const char *id; const char *prompt; };
    // A suffix after a known id names a separate home directory, so claude-work points to
    // ~/.claude-work. An empty suffix, as in "codex-", and an id without its own prompt, as in
    // "kimi", fall back to the display name, which is still "Claude (work)" from above.
    const Row prompts[] = {
        {"claude", "Sign in to Claude Code to read your usage"},
        {"claude-work", "Sign in to Claude Code in ~/.claude-work to read your usage"},
        {"codex-", "Sign in to Claude (work) to read your usage"},
        {"codex-2", "Sign in to Codex in ~/.codex-2 to read your usage"},
        {"antigravity-x", "Sign in to Antigravity in ~/.gemini/antigravity-x to read your usage"},
        {"ollama-local", "Start Ollama to monitor your local models"},
        {"kimi", "Sign in to Claude (work) to read your usage"},
    };
    s.status = ProviderStatus::needsAuth();
    for (const Row &row : prompts) {
        s.id = row.id;
        EXPECT_EQ(s.statusMessage(), row.prompt) << row.id;
    }

    LimitWindow w;
    w.id = "x";
    s.windows = {w};
    // The status is still needsAuth here, so it is the window alone that silences the message.
    EXPECT_EQ(s.statusMessage(), std::nullopt) << "a snapshot with windows shows them";

    ProviderSnapshot local;
    local.kind = ProviderKind::localRuntime;
    local.displayName = "LM Studio";
    // For a local engine the error text stands without a prefix. With an ok status the message
    // depends on whether a reading has arrived.
    local.status = ProviderStatus::error("refused");
    EXPECT_EQ(local.statusMessage(), "refused") << "no \"Couldn't read usage\" for an engine";
    local.status = ProviderStatus::ok();
    EXPECT_EQ(local.statusMessage(), "Connecting to LM Studio…");
    local.localRuntime = LocalRuntimeReading{};
    EXPECT_EQ(local.statusMessage(), local.localRuntime->summary());
}

TEST(UsageBlock, WordsTheTimeItLasts)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(9, 0), QTimeZone::utc());
    const Calendar utc{QTimeZone::utc(), std::nullopt};
    // A reset time already in the past adds nothing, so only the reason remains.
    UsageBlock block{"Paused", now.addSecs(-60)};
    EXPECT_EQ(block.summary(now, utc, Locale("en-GB")), "Paused");
    block.resetsAt = now.addSecs(3 * 3600);
    EXPECT_EQ(block.summary(now, utc, Locale("en-GB")), "Paused until 12:00");
    // 26 hours after Thursday 09:00 is Friday 11:00, so the weekday is added. Three hours ahead is
    // still the same day and needs only the time.
    block.resetsAt = now.addSecs(26 * 3600);
    EXPECT_EQ(block.summary(now, utc, Locale("en-GB")), "Paused until Fri 11:00");
    EXPECT_EQ(nonEmptyPlan(" Max 20x \n"), "Max 20x");
    // A plan made up only of white space counts as no plan, not as an empty name.
    EXPECT_EQ(nonEmptyPlan(" \n\t"), std::nullopt);
}

TEST(UsageProviderError, StatusOfEachFailure)
{
    const QDateTime now(QDate(2026, 12, 17), QTime(9, 0), QTimeZone::utc());
    // The generic lambda keeps each error's concrete type, which make_exception_ptr needs to store
    // the object whole. A base class parameter would slice it.
    const auto statusOf = [&](auto error) { return UsageProviderError::status(std::make_exception_ptr(error), now); };
    EXPECT_EQ(statusOf(UsageProviderError::badResponse(500)), ProviderStatus::error("HTTP 500"));
    EXPECT_EQ(statusOf(UsageProviderError::apiError("quota service down")), ProviderStatus::error("quota service down"));
    // Being rate limited or holding an expired credential makes a reading old, not wrong, so both
    // become stale as of now. The 120 does not show up in the status.
    EXPECT_EQ(statusOf(UsageProviderError::rateLimited(120)), ProviderStatus::stale(now));
    EXPECT_EQ(statusOf(UsageProviderError::credentialExpired()), ProviderStatus::stale(now));
    EXPECT_EQ(statusOf(UsageProviderError::nothingMetered("Free plan")), ProviderStatus::unsupported("Free plan"));
    EXPECT_EQ(statusOf(UsageProviderError::needsAuth()), ProviderStatus::needsAuth());
    EXPECT_EQ(statusOf(UsageProviderError::accessDenied()), ProviderStatus::accessDenied());
    EXPECT_EQ(statusOf(UsageProviderError::signedOutByOwner()), ProviderStatus::signedOutByOwner());
    EXPECT_EQ(statusOf(UsageProviderError::timedOut()), ProviderStatus::error("no response"));
    EXPECT_EQ(statusOf(std::runtime_error("disk on fire")), ProviderStatus::error("disk on fire"));
    // HTTP session errors are worded by their kind, and their own message is dropped. Other
    // exceptions, like the runtime_error above, pass their text through.
    EXPECT_EQ(statusOf(Async::HttpError(Async::HttpError::Kind::tooLarge, "The answer from host is longer than 2 MiB")),
              ProviderStatus::error("The service's answer was too large to read."));
    EXPECT_EQ(statusOf(Async::HttpError(Async::HttpError::Kind::transport, "The request to host failed")),
              ProviderStatus::error("The service could not be reached.")) << "the session's English message is for the log";
}

namespace {
// Overrides only what it must to be instantiable. If another member of UsageProvider became pure
// virtual, this class would stop compiling, which makes it a check on the interface itself.
class MinimalProvider : public UsageProvider
{
public:
    QString id() const override { return "minimal"; }
    QString displayName() const override { return "Minimal"; }
    ProviderGlyph glyph() const override { return ProviderGlyph::third; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken) override { co_return ProviderSnapshot{}; }
    std::optional<ProviderAccount> account() const override { return std::nullopt; }
    SignInRoute signInRoute() const override { return SignInRoute::guidance("Run minimal login"); }
};
}

TEST(UsageProvider, ProvidersOfOnlyTheRequiredMembersGetTheDefaults)
{
    MinimalProvider provider;
    EXPECT_EQ(provider.kind(), ProviderKind::usage);
    EXPECT_TRUE(provider.isVisibleWhenAbsent());
    EXPECT_EQ(provider.customIconFilename(), std::nullopt);
    // These three calls have no expectations: the defaults just have to return without throwing.
    provider.presentSignIn();
    provider.presentAccountSwitch();
    provider.forgetCachedCredential();
    auto signOut = provider.signOut();
    // The task must be finished without an event loop having run, so the default cannot wait for
    // anything.
    EXPECT_TRUE(signOut.isReady()) << "signing out does nothing and returns at once";
}

} // namespace ReadingTextsTests
