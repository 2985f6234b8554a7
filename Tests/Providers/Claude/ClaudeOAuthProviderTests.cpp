/*
 * Drives the Claude usage provider against a loopback HTTP server and a clock moved by hand, so
 * that back-off, expiry and the request timeout are checked without waiting for them. The first
 * fixture hands out the login through a counted callback; its tests set canned answers, fetch, and
 * look at the reading or error along with the request and login counts. The second fixture adds a
 * shell script in place of the `claude` command and mostly works through a UsageStore, which
 * decides what stays on show when a run fails. Providers made within one test share a UserDefaults
 * file, and stored state passes from one to the next that way.
 */
#include "Model/UsageProviderError.h"
#include "Platform/UserDefaults.h"
#include "Model/UsageStore.h"
#include "Providers/Claude/ClaudeOAuthProvider.h"
#include "TestSupport/ForeignFiles.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace ClaudeOAuthProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {
// Utilization is a percentage, so 42 must come back as a used fraction of 0.42. Both reset times
// lie after the fixture's clock, which starts at noon UTC on 31 December 2029.
const QByteArray usageBody = R"({"five_hour": {"utilization": 42, "resets_at": "2030-01-01T15:30:00Z"},
                                 "seven_day": {"utilization": 10, "resets_at": "2030-01-05T09:00:00Z"}})";

// A failed ASSERT leaves this helper but not the test that called it; the test is marked as failed
// and carries on. ASSERT also needs a function that returns void.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

class ClaudeOAuthProviderTest : public ::testing::Test
{
protected:
    // The order of these members matters: the defaults file lies in the directory, and both the
    // session and the login's expiry need the clock, so each is declared after what it uses.
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("d.json")};
    Async::ManualClock clock{QDateTime(QDate(2029, 12, 31), QTime(12, 0), QTimeZone::utc())};
    Testing::LoopbackHttpServer server;
    Async::HttpSession session{clock};
    int loads = 0;
    // The callback built in make reads this at the time of the call, so a test can change the
    // login or reset it after the provider exists. Empty stands for signed out.
    std::optional<ClaudeCredentials> login = ClaudeCredentials{"secret-token", clock.now().addDays(1), QString("max")};

    // Each call gives a provider with no memory of its own but the same defaults file and server,
    // so a second call within a test acts as a restart of the program. A slug of "work" puts the
    // profile in ".claude-work"; without one it is ".claude".
    std::unique_ptr<ClaudeOAuthProvider> make(std::optional<QString> slug = std::nullopt,
                                              std::optional<ClaudeUsageCLI> cli = std::nullopt)
    {
        ClaudeProfile profile;
        profile.slug = slug;
        profile.configDirectory = dir.filePath(slug ? ".claude-" + *slug : ".claude");
        ClaudeOAuthProvider::Options options;
        options.endpoint = server.url("/api/oauth/usage");
        options.refusals = &defaults;
        options.cli = std::move(cli);
        options.loadCredentials = [this]() -> QCoro::Task<ClaudeCredentials> {
            // Counted before the check below, so a load that fails for want of a login counts as
            // well.
            ++loads;
            if (!login)
                throw UsageProviderError::needsAuth();
            ClaudeCredentials copy = *login; // co_return would move from the member itself
            co_return copy;
        };
        return std::make_unique<ClaudeOAuthProvider>(profile, session, UsageArchive(defaults), options, clock);
    }

    // The snapshot, or the failure's case.
    std::variant<ProviderSnapshot, UsageProviderError> fetch(ClaudeOAuthProvider &provider)
    {
        // Other exceptions pass through to the test. The oversized-answer test relies on this, as
        // its failure arrives as an HttpError.
        try {
            return Testing::runSync(provider.fetchSnapshot({}), 20s);
        } catch (const UsageProviderError &error) {
            return error;
        }
    }
};
}

TEST_F(ClaudeOAuthProviderTest, ReadsTheEndpointWithTheSavedLogin)
{
    server.setResponse("/api/oauth/usage", CannedResponse::json(200, usageBody));
    auto provider = make();
    EXPECT_EQ(provider->id(), "claude");
    const auto result = fetch(*provider);
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
    const auto &reading = std::get<ProviderSnapshot>(result);
    EXPECT_EQ(reading.headlineID, "session");
    EXPECT_EQ(reading.weeklyID, "weekly_all");
    EXPECT_EQ(reading.headline()->usedFraction, 0.42);
    EXPECT_EQ(reading.plan, "max");
    const auto request = server.requests().first();
    EXPECT_EQ(request.header("Authorization"), "Bearer secret-token");
    EXPECT_EQ(request.header("anthropic-beta"), "oauth-2025-04-20");
    EXPECT_EQ(provider->tokenExpiry(), login->expiresAt);

    // A second fetch on the same provider; had it gone back to the callback, the count would be 2.
    fetch(*provider);
    EXPECT_EQ(loads, 1) << "the login stays in memory until it expires";
    EXPECT_EQ(make("work")->id(), "claude-work");
}

// The login file read for real: one far larger than any login, or a pipe in its place, is
// refused as needing a sign-in before anything is sent.
TEST_F(ClaudeOAuthProviderTest, ALoginFileThatIsNoLoginSendsNothing)
{
    server.setResponse("/api/oauth/usage", CannedResponse::json(200, usageBody));
    const QString folder = dir.filePath(".claude");
    const QString file = folder + "/.credentials.json";
    // The token is spliced into the JSON as it stands, so it must hold nothing that needs
    // escaping. The expiry is a day ahead, in milliseconds since the epoch, so a refusal cannot
    // come from an expired login.
    const auto loginWith = [&](const QByteArray &token) {
        return R"({"claudeAiOauth":{"accessToken":")" + token + R"(","expiresAt":)"
            + QByteArray::number(clock.now().addDays(1).toMSecsSinceEpoch()) + "}}";
    };
    const struct
    {
        const char *what;
        std::function<void()> plant;
        bool sent;
    } cases[] = {
        {"a login", [&] { writeFile(file, loginWith("secret-token")); }, true},
        {"a token of a megabyte", [&] { writeFile(file, loginWith(QByteArray(1'000'000, 'x'))); }, false},
        {"a named pipe", [&] { Testing::makeFifo(file); }, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one path. What the last one left must go first, so that the pipe can be
        // made where a file was.
        QFile::remove(file);
        ASSERT_TRUE(QDir().mkpath(folder));
        c.plant();
        const Testing::PipeRelease release({file});
        // The server's count runs on across the cases, so each case is measured from where it
        // began.
        const int before = server.requestCount();

        // Built by hand instead of through make, because make supplies loadCredentials. With that
        // option left unset the provider reads the login file in the profile's folder itself.
        ClaudeProfile profile;
        profile.configDirectory = folder;
        ClaudeOAuthProvider::Options options;
        options.endpoint = server.url("/api/oauth/usage");
        options.refusals = &defaults;
        ClaudeOAuthProvider provider(profile, session, UsageArchive(defaults), options, clock);
        const auto result = fetch(provider);
        EXPECT_EQ(std::holds_alternative<ProviderSnapshot>(result), c.sent);
        EXPECT_EQ(server.requestCount(), before + (c.sent ? 1 : 0));
        if (!c.sent) {
            EXPECT_EQ(std::get<UsageProviderError>(result).kind(), UsageProviderError::Case::needsAuth);
        }
    }
}

TEST_F(ClaudeOAuthProviderTest, UnauthorisedIsRetriedOnceWithAFreshLogin)
{
    // Queued answers are used up in order: the first request gets the 401, the repeat gets the
    // reading. The two loads are the one before the first request and the one after the refusal.
    server.queueResponse("/api/oauth/usage", CannedResponse::text(401, "no"));
    server.queueResponse("/api/oauth/usage", CannedResponse::json(200, usageBody));
    auto provider = make();
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*provider)));
    EXPECT_EQ(loads, 2);

    // This answer stands for every request, so a fresh login does not help either, and the
    // provider has to give up with needsAuth instead of trying on.
    server.setResponse("/api/oauth/usage", CannedResponse::text(403, "no"));
    auto again = make();
    const auto result = fetch(*again);
    ASSERT_TRUE(std::holds_alternative<UsageProviderError>(result));
    EXPECT_EQ(std::get<UsageProviderError>(result).kind(), UsageProviderError::Case::needsAuth);
}

TEST_F(ClaudeOAuthProviderTest, RateLimitsBackOffAndPersist)
{
    server.setResponse("/api/oauth/usage", CannedResponse::text(429, "slow down"));
    auto provider = make();
    // The delay doubles from 60 s and stops at 900: the fifth step would be 960. The sixth entry
    // shows that it stays at the limit.
    const double expected[] = {60, 120, 240, 480, 900, 900};
    for (const double delay : expected) {
        const auto result = fetch(*provider);
        ASSERT_TRUE(std::holds_alternative<UsageProviderError>(result));
        EXPECT_EQ(std::get<UsageProviderError>(result).retryAfter(), delay);
        // Moves exactly to the deadline, so the next round also shows that a deadline equal to now
        // has passed; otherwise that fetch would be skipped and the delay would not grow.
        clock.advance(std::chrono::milliseconds(qint64(delay * 1000)));
    }
    const int requests = server.requestCount();

    // While backing off, nothing is asked and nothing is read.
    server.setResponse("/api/oauth/usage", CannedResponse::text(429, "slow down"));
    // The clock already stands at the sixth deadline, so this fetch does go out, and its 429
    // starts another 900 s. It is the one extra request counted below; the fetch after it, by the
    // new provider, adds none.
    fetch(*provider);
    // This provider has seen no 429 itself. It can know of the wait only from the defaults file it
    // shares with the first.
    auto restarted = make();
    const auto skipped = fetch(*restarted);
    ASSERT_TRUE(std::holds_alternative<UsageProviderError>(skipped));
    EXPECT_NEAR(std::get<UsageProviderError>(skipped).retryAfter(), 900, 1) << "the deadline survives a restart";
    EXPECT_EQ(server.requestCount(), requests + 1);

    clock.advance(900s);
    server.setResponse("/api/oauth/usage", CannedResponse::json(200, usageBody));
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*restarted)));
    EXPECT_FALSE(defaults.contains("backoffUntil")) << "a reading clears the stored deadline";
    EXPECT_EQ(restarted->consecutiveRateLimits(), 0);
}

TEST_F(ClaudeOAuthProviderTest, RetryAfterInSecondsOrAsAnHttpDate)
{
    const QDateTime now = clock.now();
    // The clock reads 12:00:00, so a date of 12:10:00 is 600 s away. Dates in the past and
    // negative numbers give 0, which is a valid wait, while text that is neither a number nor a
    // date gives no value, as a missing header does.
    EXPECT_EQ(RateLimitBackoff::retryAfter(QByteArray(" 120 "), now), 120);
    EXPECT_EQ(RateLimitBackoff::retryAfter(QByteArray("-5"), now), 0);
    EXPECT_EQ(RateLimitBackoff::retryAfter(QByteArray("Mon, 31 Dec 2029 12:10:00 GMT"), now), 600);
    EXPECT_EQ(RateLimitBackoff::retryAfter(QByteArray("Mon, 31 Dec 2029 11:00:00 GMT"), now), 0);
    EXPECT_EQ(RateLimitBackoff::retryAfter(QByteArray("soon"), now), std::nullopt);
    EXPECT_EQ(RateLimitBackoff::retryAfter(std::nullopt, now), std::nullopt);

    CannedResponse limited = CannedResponse::text(429, "slow down");
    limited.headers.append(qMakePair(QByteArray("Retry-After"), QByteArray("3600")));
    server.setResponse("/api/oauth/usage", limited);
    auto provider = make();
    // A first 429 without the header would wait 60 s. The header's 3600 replaces that and is then
    // cut to 900.
    EXPECT_EQ(std::get<UsageProviderError>(fetch(*provider)).retryAfter(), 900) << "never more than 900 s";
}

TEST_F(ClaudeOAuthProviderTest, OtherAnswers)
{
    struct Row { CannedResponse response; UsageProviderError::Case expected; };
    const Row rows[] = {
        {CannedResponse::text(500, "oops"), UsageProviderError::Case::badResponse},
        {CannedResponse::json(200, "{}"), UsageProviderError::Case::nothingMetered},
    };
    // The 500 is a failed answer. The empty object is well-formed JSON with status 200 but holds
    // no usage window, which is reported as a case of its own.
    for (const Row &row : rows) {
        server.setResponse("/api/oauth/usage", row.response);
        auto provider = make();
        const auto result = fetch(*provider);
        ASSERT_TRUE(std::holds_alternative<UsageProviderError>(result));
        EXPECT_EQ(std::get<UsageProviderError>(result).kind(), row.expected);
    }

    // The server still answers with the empty object, so a request sent with this login would end
    // in nothingMetered. The different error shows that the expiry was what decided.
    login->expiresAt = clock.now();
    auto expired = make();
    EXPECT_EQ(std::get<UsageProviderError>(fetch(*expired)).kind(), UsageProviderError::Case::credentialExpired)
        << "an expiry equal to now counts as expired";
    EXPECT_EQ(expired->tokenExpiry(), clock.now());

}

TEST_F(ClaudeOAuthProviderTest, ASilentEndpointTimesOutAfterFifteenSeconds)
{
    server.setResponse("/api/oauth/usage", CannedResponse::silent());
    auto provider = make();
    // Sharing keeps the running fetch and its result in hand, so the test can move the clock while
    // the fetch is under way and ask later whether it is done.
    const Async::SharedTask<ProviderSnapshot> pending = Async::share(provider->fetchSnapshot({}));
    // The request must have reached the server before the clock moves, or the advance could fall
    // before the timeout has begun to count.
    ASSERT_TRUE(Testing::pumpUntil([&] { return server.requestCount() == 1; }));
    clock.advance(14'999ms);
    // Lets pending events run, so that a timeout that came too early would show in the next check.
    Testing::drain();
    EXPECT_FALSE(pending.isDone());

    // This completes 15,000 ms. There is no pumping afterwards: the fetch has to be finished by
    // the time advance returns.
    clock.advance(1ms);
    ASSERT_TRUE(pending.isDone());
    try {
        pending.result();
        ADD_FAILURE() << "a silent endpoint gave a reading";
    } catch (const UsageProviderError &error) {
        EXPECT_EQ(error.kind(), UsageProviderError::Case::timedOut);
    }
}

TEST_F(ClaudeOAuthProviderTest, AnOversizedAnswerIsAFailureNotAReading)
{
    // 64 MiB, or 67,108,864 bytes, far past what a usage answer needs. The count of bytes streamed
    // at the end must stay below this, which shows that the reader stopped early and did not take
    // in the whole body before judging its size.
    constexpr qint64 endless = 64 * 1024 * 1024;
    server.setResponse("/api/oauth/usage", CannedResponse::streamed(endless));
    auto provider = make();
    try {
        fetch(*provider);
        ADD_FAILURE() << "an oversized answer gave a reading";
    } catch (const Async::HttpError &error) {
        EXPECT_EQ(error.kind(), Async::HttpError::Kind::tooLarge) << error.message().toStdString();
    }
    EXPECT_LT(server.streamedBytes(), endless) << "the rest was never sent";
}

TEST_F(ClaudeOAuthProviderTest, TheSignInGuidanceNamesTheProfilesCommand)
{
    auto provider = make("work");
    const SignInRoute route = provider->signInRoute();
    EXPECT_EQ(route.kind(), SignInRoute::Case::guidance);
    // The expected text is taken from the profile, so this checks that the guidance passes the
    // command on, not how the command is spelled.
    EXPECT_TRUE(route.explanation().contains(provider->profile().signInCommand()));
    EXPECT_EQ(provider->account(), std::nullopt) << "no login read yet, and the settings list never waits for one";
}

namespace {
// A stand-in `claude` that notes each run in a file beside it, with the runs' time limit kept short.
class ClaudeCommandTest : public ClaudeOAuthProviderTest
{
protected:
    const QString tool = dir.filePath("claude");

    // The script notes its run before the body starts, so runs that fail or hang are counted too.
    // The notes are in a separate file, and installing another body does not reset the count.
    void install(const QByteArray &body)
    {
        QFile file(tool);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\necho run >> '" + QFile::encodeName(dir.filePath("runs")) + "'\n" + body);
        file.close();
        // The owner keeps write permission because tests install several bodies over one another.
        ASSERT_TRUE(file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    }
    // The quoted marker stops the shell from expanding anything in the report. The report must end
    // with a newline, or the closing REPORT would not stand alone on its line and the text would
    // not end there.
    static QByteArray printing(const char *report) { return QByteArray("cat <<'REPORT'\n") + report + "REPORT\n"; }

    int runs() const
    {
        QFile file(dir.filePath("runs"));
        // No file yet means no run yet.
        return file.open(QIODevice::ReadOnly) ? int(file.readAll().count('\n')) : 0;
    }

    // The limits are real time, unlike the fixture's clock: a script that sleeps for 60 s is
    // stopped after about a second while that clock stands still. The path and the limits are
    // copied into the closure, so it does not refer back to this function or the fixture.
    std::shared_ptr<ClaudeOAuthProvider> makeWithCommand()
    {
        ClaudeUsageCLI::RunLimits limits;
        limits.timeLimit = 1s;
        limits.killGrace = 500ms;
        const QString binary = tool;
        ClaudeUsageCLI cli{binary, [binary, limits](const ClaudeProfile &profile) {
                               return ClaudeUsageCLI::run(binary, profile, limits);
                           }};
        return std::shared_ptr<ClaudeOAuthProvider>(make(std::nullopt, cli));
    }

    // The first line gives the plan, "Max 5x", and the other two give one window each, hence the
    // two windows expected in the tests.
    static constexpr const char *report = "Claude Max 5x\nCurrent session: 37% used\nCurrent week (all models): 12% used\n";
    static constexpr const char *serverError =
        "echo 'API Error: 500 {\"type\":\"error\",\"error\":{\"type\":\"api_error\",\"message\":\"Internal server error\"}}'\n"
        "exit 1\n";
    // Exits with status 1 just as serverError does, so the two can be told apart only by what they
    // print.
    static constexpr const char *signedOut = "echo 'Invalid API key \302\267 Please run /login'\nexit 1\n";
};
}

TEST_F(ClaudeCommandTest, AFailedRunKeepsTheLastGoodReadingAndOnlySignedOutAsksForSignIn)
{
    login.reset(); // no saved login the endpoint could fall back on
    install(printing(report));
    auto provider = makeWithCommand();
    UsageStore store({provider}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {}, clock);
    // Takes the snapshot before moving the clock, so what is returned belongs to the refresh just
    // made. The 300 s come afterwards and make the next call run the command again.
    const auto refresh = [&] {
        Testing::runSync(store.refresh(), 30s);
        const ProviderSnapshot shown = store.snapshots.value().first();
        clock.advance(300s); // the command is due again
        return shown;
    };

    ProviderSnapshot shown = refresh();
    ASSERT_EQ(shown.status, ProviderStatus::ok());
    EXPECT_EQ(shown.windows.size(), 2);
    EXPECT_EQ(shown.plan, "Max 5x");

    const struct
    {
        const char *name;
        QByteArray body;
    } failures[] = {
        {"a server error", serverError},
        {"unexpected output", "echo 'Unknown command: /usage'\n"},
        {"hangs past the time limit", "sleep 60\n"},
    };
    for (const auto &c : failures) {
        SCOPED_TRACE(c.name);
        install(c.body);
        const int before = runs();
        shown = refresh();
        // Shows that the command really ran and failed. A run skipped for being too early would
        // leave the same windows on show.
        EXPECT_EQ(runs(), before + 1);
        EXPECT_EQ(shown.windows.size(), 2) << "the last good reading stays";
        EXPECT_NE(shown.status, ProviderStatus::needsAuth());
        EXPECT_TRUE(store.lastGood().contains("claude"));
    }

    install(signedOut);
    shown = refresh();
    EXPECT_EQ(shown.status, ProviderStatus::needsAuth());
    EXPECT_TRUE(shown.windows.isEmpty());
    EXPECT_FALSE(store.lastGood().contains("claude"));
    // Three failures and the signed-out run make four. The good run at the start did not ask for
    // the login.
    EXPECT_EQ(loads, 4) << "the endpoint was asked after every failed run";
    store.stop();
}

TEST_F(ClaudeCommandTest, AFailedRunWithoutAnEarlierReadingShowsWhatWentWrong)
{
    login.reset();
    const struct
    {
        const char *name;
        QByteArray body;
        std::optional<ProviderStatus> status; // absent: an error with the runner's sentence
    } cases[] = {
        {"signed out", signedOut, ProviderStatus::needsAuth()},
        {"a server error", serverError, std::nullopt},
        {"unexpected output", "echo 'Unknown command: /usage'\n", ProviderStatus::error("HTTP 0")},
        {"hangs past the time limit", "sleep 60\n", ProviderStatus::error("no response")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        install(c.body);
        // A new store and provider for each case, so the wait after one failed run does not hold
        // back the next although the clock stands still. The defaults file is shared, but no case
        // stores a reading.
        UsageStore store({makeWithCommand()}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {}, clock);
        Testing::runSync(store.refresh(), 30s);
        const ProviderStatus status = store.snapshots.value().first().status;
        if (c.status) {
            EXPECT_EQ(status, *c.status);
        } else {
            EXPECT_EQ(status.kind(), ProviderStatus::Case::error);
            // The sentence gives the exit status and not the JSON that the script printed.
            EXPECT_EQ(status.message(), QStringLiteral("claude exited with status 1."));
        }
        store.stop();
    }
}

TEST_F(ClaudeCommandTest, RefreshingByHandRunsTheCommandAtMostOnceEveryFiveMinutes)
{
    login.reset();
    install(printing(report));
    UsageStore store({makeWithCommand()}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {}, clock);
    // What "Refresh now" and "Refresh all" call.
    const auto refreshNow = [&] {
        store.refreshNow();
        EXPECT_TRUE(Testing::pumpUntil([&] { return !store.isRefreshing(); }, 30s));
        return store.snapshots.value().first();
    };

    EXPECT_EQ(refreshNow().windows.size(), 2);
    EXPECT_EQ(runs(), 1);
    // On the test's clock the first run is at 0 s. At 299 s the old report is shown again, and at
    // 300 s the second run takes place.
    clock.advance(299s);
    EXPECT_EQ(refreshNow().windows.size(), 2) << "the report of 299 s ago";
    EXPECT_EQ(runs(), 1);
    clock.advance(1s);
    refreshNow();
    EXPECT_EQ(runs(), 2);

    // After a failed run the command waits its five minutes too; meanwhile the endpoint is
    // asked, and its missing login does not turn the failure into a sign-in.
    install(serverError);
    // This is 600 s on the same clock, so the failing script makes the third run. The refresh at
    // 899 s starts none, and the one at 900 s makes the fourth.
    clock.advance(300s);
    EXPECT_EQ(refreshNow().windows.size(), 2);
    EXPECT_EQ(runs(), 3);
    clock.advance(299s);
    const ProviderSnapshot meanwhile = refreshNow();
    EXPECT_EQ(runs(), 3);
    EXPECT_EQ(meanwhile.windows.size(), 2);
    EXPECT_NE(meanwhile.status, ProviderStatus::needsAuth());
    install(printing(report));
    clock.advance(1s);
    EXPECT_EQ(refreshNow().status, ProviderStatus::ok());
    EXPECT_EQ(runs(), 4);
    store.stop();
}

} // namespace ClaudeOAuthProviderTests
