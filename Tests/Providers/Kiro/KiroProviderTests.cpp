/*
 * Runs the Kiro provider end to end against a fake tool, a real SQLite state database and a
 * loopback HTTPS server. A fetch reads the tool's printed report first, then asks the service for
 * exact figures with the token and ARN from the database, and merges the two. The report and the
 * service's answer give different fractions, so a test can tell from the first window which source
 * was used. The tests cover that merge, the back-off after a 429, cancellation, presence without
 * the tool, unusual database files and the store's handling of failed runs. Time comes from a
 * manual clock and moves when a test advances it.
 */
#include "Providers/Kiro/KiroProvider.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Model/UsageStore.h"
#include "Platform/UserDefaults.h"
#include "Providers/LocalhostTrust.h"

#include "TestSupport/UsageLogCapture.h"
#include "Providers/Kiro/FakeKiroCLI.h"
#include "Providers/Kiro/KiroStateDatabase.h"
#include "TestSupport/ForeignFiles.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/TestCertificate.h"
#include "TestSupport/Testing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

namespace KiroProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {

// Stored in the database by the fixture and expected back in the body of the service request.
const QString arn = QStringLiteral("arn:aws:codewhisperer:us-east-1:123:profile/P");

// 20 % of the plan used, a monthly reset, and a bonus.
const QString report = QStringLiteral("Estimated Usage | resets on 2030-02-01 | KIRO FREE\n"
                                      "\u2588\u2588 20%\nBonus credits: 5/10\n");

// Plan usage works out as 60 - 10 = 50 of 200, or 0.25, against the report's 0.2. Overage is 10 of
// 40, and the reset is 2030-02-01 00:00 UTC.
const QByteArray limitsAnswer = R"({"usageBreakdownList":[{"resourceType":"CREDIT","currentUsageWithPrecision":60,
    "usageLimitWithPrecision":200,"currentOverages":10,"overageCap":40,"nextDateReset":1896134400}],
    "overageConfiguration":{"overageStatus":"ENABLED"}})";

// Without a value the header is left out altogether, which is not the same as sending an
// unreadable one.
CannedResponse rateLimited(std::optional<QByteArray> retryAfter = std::nullopt)
{
    CannedResponse response = CannedResponse::text(429, "slow down");
    if (retryAfter)
        response.headers.append(qMakePair(QByteArray("Retry-After"), *retryAfter));
    return response;
}

// State shared by the providers of one test. They use the same database file, defaults and clock,
// so building a second provider behaves like a restart of the program. Members are initialised in
// the order they are declared, so dir has to stay above those that take their paths from it.
class KiroProviderTest : public ::testing::Test
{
protected:
    KiroProviderTest()
    {
        // The loopback server presents a self-signed certificate, which the session has to accept
        // before a request can succeed.
        LocalhostTrust::apply(session);
        KiroStateDatabase::write(database, {{"auth_kv", "kirocli:odic:token", R"({"access_token":"tok-1"})"},
                                            {"state", "api.codewhisperer.profile", R"({"arn":")" + arn + R"("})"}});
    }

    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("d.json")};
    // Standing still during a fetch lets the tests compare back-off deadlines exactly instead of
    // within a tolerance.
    Async::ManualClock clock{QDateTime(QDate(2030, 1, 10), QTime(12, 0), QTimeZone::utc())};
    Testing::LoopbackHttpServer server{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Async::HttpSession session;
    const QString database = dir.filePath("data.sqlite3");

    std::mutex lock; // the tool's output is read on a worker thread
    QString output = report;

    // With the tool, the report comes from the output member under the lock; the closure captures
    // the fixture, so the provider must not outlive it. Without the tool, the locator finds no
    // binary. In both cases authURL sends the service call to the loopback server instead of the
    // host the ARN would give.
    std::unique_ptr<KiroProvider> make(bool withTool = true)
    {
        KiroProvider::Options options;
        if (withTool) {
            options.cli = [this] {
                std::lock_guard guard(lock);
                return output;
            };
        } else {
            options.locateBinary = [] { return std::optional<QString>(); };
        }
        options.authURL = server.url("/");
        return std::make_unique<KiroProvider>(session, database, UsageArchive(defaults), options, clock);
    }

    // Gives either the reading or the provider's error as a value. Other exceptions are not
    // caught, so cancellation or an unexpected failure still ends the test. The limit of 20 s
    // belongs to the wait, not to the manual clock.
    std::variant<ProviderSnapshot, UsageProviderError> fetch(KiroProvider &provider)
    {
        try {
            return Testing::runSync(provider.fetchSnapshot({}), 20s);
        } catch (const UsageProviderError &error) {
            return error;
        }
    }

    // Keeps the order of the windows, since the tests check their position as well as their
    // presence.
    static QStringList ids(const ProviderSnapshot &snapshot)
    {
        QStringList list;
        for (const LimitWindow &window : snapshot.windows)
            list.append(window.id);
        return list;
    }
};

}

TEST_F(KiroProviderTest, TheServicesFiguresMakeTheReportExact)
{
    server.setResponse("/", CannedResponse::json(200, limitsAnswer));
    auto provider = make();
    const auto result = fetch(*provider);
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
    const ProviderSnapshot &reading = std::get<ProviderSnapshot>(result);

    EXPECT_EQ(reading.id, "kiro");
    EXPECT_EQ(reading.fidelity, Fidelity::official);
    EXPECT_EQ(reading.headlineID, "credits");
    EXPECT_EQ(reading.weeklyID, std::nullopt);
    EXPECT_EQ(reading.plan, "Kiro Free");
    // The service's credits replace the report's, the bonus is kept from the report, and the
    // overage is added at the end.
    EXPECT_EQ(ids(reading), (QStringList{"credits", "bonus", "overage"}));
    const LimitWindow &credits = reading.windows[0];
    EXPECT_EQ(credits.usedFraction, 0.25);
    EXPECT_EQ(credits.used, 50);
    EXPECT_EQ(credits.resetsAt, QDateTime::fromSecsSinceEpoch(1'896'134'400, QTimeZone::utc()));
    // 30 days of 86,400 s, a nominal month; it is not measured from the calendar.
    EXPECT_EQ(credits.duration, 2'592'000);
    EXPECT_EQ(reading.windows[1].usedFraction, 0.5) << "the bonus window is the report's";
    EXPECT_EQ(reading.windows[2].usedFraction, 0.25);
    EXPECT_EQ(reading.windows[2].label, L10n::t("Overage", L10n::locale()));

    ASSERT_EQ(server.requestCount(), 1);
    const Testing::ReceivedRequest request = server.requests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.path(), "/");
    EXPECT_EQ(request.header("Content-Type"), "application/x-amz-json-1.0");
    EXPECT_EQ(request.header("X-Amz-Target"), "AmazonCodeWhispererService.GetUsageLimits");
    EXPECT_EQ(request.header("Authorization"), "Bearer tok-1");
    // Comparing the whole parsed body also proves that nothing but the ARN is sent.
    EXPECT_EQ(nlohmann::json::parse(request.body.toStdString()), nlohmann::json({{"profileArn", arn.toStdString()}}));

    // The account's plan is the one read by the fetch above; a provider that has the tool but has
    // not fetched yet could not know it.
    EXPECT_EQ(provider->account(),
              (ProviderAccount{std::nullopt, QString("Kiro Free"), QString("Kiro CLI"), KiroLimits::manageURL()}));
    EXPECT_TRUE(provider->isVisibleWhenAbsent());
    EXPECT_EQ(provider->signInRoute().kind(), SignInRoute::Case::guidance);
}

TEST_F(KiroProviderTest, MergingPutsTheCreditsFirstAndTheOverageLast)
{
    // Calls apply directly with hand-made figures, so neither the tool nor the server takes part.
    // The credits should come to 2.5 / 10 = 0.25 and the overage to 10 / 40 = 0.25.
    KiroLimits::CreditLimits limits;
    limits.planUsed = 2.5;
    limits.planLimit = 10;
    limits.overageUsed = 10;
    limits.overageCap = 40;
    limits.resetAt = QDateTime::fromSecsSinceEpoch(1'896'134'400, QTimeZone::utc());

    LimitWindow bonus;
    bonus.id = "bonus";
    bonus.label = "Credits";
    bonus.usedFraction = 0.1;
    LimitWindow oldOverage;
    oldOverage.id = "overage";
    oldOverage.label = "old";

    KiroUsage::Reading reading;
    // The report holds no credits window here, so the new one has to be inserted ahead of the
    // bonus rather than put in place of an old one.
    reading.windows = {bonus};
    KiroProvider::apply(limits, reading);
    EXPECT_TRUE(reading.hasUsageMetrics);
    ASSERT_EQ(reading.windows.size(), 3);
    EXPECT_EQ(reading.windows[0].id, "credits");
    EXPECT_EQ(reading.windows[0].used, 3) << "2.5 rounds away from zero";
    EXPECT_EQ(reading.windows[0].label, L10n::t("Credits", L10n::locale()));
    EXPECT_EQ(reading.windows[0].duration, 2'592'000) << "a known reset makes it monthly";
    EXPECT_EQ(reading.windows[1], bonus);
    EXPECT_EQ(reading.windows[2].id, "overage");

    // Bonus credits mixed into the figures: the report's credits stay, the overage still moves.
    limits.hasUnseparatedBonus = true;
    LimitWindow reported;
    reported.id = "credits";
    reported.label = "Credits";
    // Far from the 0.25 that the limits would give, so an overwritten credits window would be
    // noticed.
    reported.usedFraction = 0.9;
    reading = KiroUsage::Reading();
    // The old overage stands in the middle on purpose: removing it and appending a new one would
    // change the order.
    reading.windows = {reported, oldOverage, bonus};
    KiroProvider::apply(limits, reading);
    EXPECT_EQ(reading.windows[0], reported);
    EXPECT_EQ(reading.windows[1].id, "overage");
    EXPECT_EQ(reading.windows[1].usedFraction, 0.25) << "replaced in place";
    EXPECT_EQ(reading.windows[2], bonus);

    // Overage switched off: no overage window, and the report's is left alone.
    limits.overageCap.reset();
    // hasUnseparatedBonus is still set from the step above, so no credits window is added either
    // and the reading must come out unchanged.
    reading.windows = {oldOverage};
    KiroProvider::apply(limits, reading);
    EXPECT_EQ(reading.windows, QList<LimitWindow>{oldOverage});
}

TEST_F(KiroProviderTest, RateLimitsPostponeOnlyTheServiceCall)
{
    // The wait is the longer of the server's and the provider's own, capped at 900 s. After n
    // earlier 429s in a row the provider's own wait is 60 × 2^n: first 60, where the server's 300
    // wins, then 120, 240 and 480, then 960, which the cap cuts to 900. The date in the last row
    // lies before the clock's start, so it asks for no wait and the provider's own applies.
    const struct
    {
        std::optional<QByteArray> retryAfter;
        double delay;
    } steps[] = {
        {QByteArray("300"), 300},          // the server's longer wait
        {std::nullopt, 120},               // then 60 × 2^n
        {QByteArray("soon"), 240},         // unreadable counts as absent
        {std::nullopt, 480},
        {QByteArray("3600"), 900},         // never more than 900 s
        {QByteArray("Thu, 10 Jan 2030 00:00:00 GMT"), 900},
    };
    auto provider = make();
    for (const auto &step : steps) {
        server.setResponse("/", rateLimited(step.retryAfter));
        const QDateTime asked = clock.now();
        const auto result = fetch(*provider);
        ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result)) << "the report's windows stand";
        // The first window is the report's credits at 20 %; a 429 must cost the exact figures but
        // not the reading.
        EXPECT_EQ(std::get<ProviderSnapshot>(result).windows.first().usedFraction, 0.2);
        EXPECT_EQ(provider->retryNoEarlierThan(), asked.addSecs(qint64(step.delay)));
        // Advancing by exactly the delay shows that the service may be asked again at the deadline
        // itself, not just after it. Stopping short would skip the request, and the next row's
        // wait would not be set.
        clock.advance(std::chrono::seconds(qint64(step.delay)));
    }
    EXPECT_TRUE(defaults.contains("backoffUntil.kiro"));

    // An HTTP date ten minutes ahead.
    defaults.remove("backoffUntil.kiro");
    provider = make();
    // Ten minutes is longer than the 60 s of a first 429 and below the cap, so the date alone
    // decides the result.
    server.setResponse("/", rateLimited(clock.now().addSecs(600).toString("ddd, dd MMM yyyy HH:mm:ss 'GMT'").toLatin1()));
    fetch(*provider);
    EXPECT_EQ(provider->retryNoEarlierThan(), clock.now().addSecs(600));

    // Within the back-off, and after a restart, the report is read but the service is not asked.
    const int requests = server.requestCount();
    {
        Testing::UsageLogCapture log;
        // One second short of the 600 s deadline, the last moment at which the service must still
        // be left alone.
        clock.advance(599s);
        EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*provider)));
        // This provider is new and has seen no 429 itself; it can know of the back-off through the
        // stored deadline alone.
        EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*make())));
        EXPECT_FALSE(log.all().contains("POST GetUsageLimits")) << log.all().toStdString();
    }
    EXPECT_EQ(server.requestCount(), requests);

    // A server error leaves the back-off as it is; a good answer clears it.
    clock.advance(1s);
    server.setResponse("/", CannedResponse::text(500, "oops"));
    fetch(*provider);
    // The count is still that of the one 429 this provider received. A 500 neither raises it nor
    // resets it, and the stored deadline stays although its time has come.
    EXPECT_EQ(provider->consecutiveRateLimits(), 1);
    EXPECT_TRUE(defaults.contains("backoffUntil.kiro"));
    server.setResponse("/", CannedResponse::json(200, limitsAnswer));
    // 0.25 instead of 0.2 shows that the service was asked and its figures were used.
    EXPECT_EQ(std::get<ProviderSnapshot>(fetch(*provider)).windows.first().usedFraction, 0.25);
    EXPECT_EQ(provider->consecutiveRateLimits(), 0);
    EXPECT_FALSE(defaults.contains("backoffUntil.kiro"));
    server.setResponse("/", rateLimited());
    fetch(*provider);
    // The good answer reset the count, so the wait starts over at 60 × 2^0 = 60 s.
    EXPECT_EQ(provider->retryNoEarlierThan(), clock.now().addSecs(60));
}

TEST_F(KiroProviderTest, AServiceThatFailsLeavesTheReportsWindows)
{
    // Three ways to fail: no answer at all, a 200 whose list is empty and so does not parse, and a
    // refusal. Even the 403 must not turn into a sign-in error, because the tool's own report was
    // read without trouble.
    const struct
    {
        const char *name;
        CannedResponse response;
    } cases[] = {
        {"connection dropped", [] {
             CannedResponse r;
             r.delivery = CannedResponse::Delivery::dropConnection;
             return r;
         }()},
        {"an unreadable answer", CannedResponse::json(200, R"({"usageBreakdownList":[]})")},
        {"unauthorised", CannedResponse::text(403, "no")},
    };
    auto provider = make();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        server.setResponse("/", c.response);
        const auto result = fetch(*provider);
        ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result));
        // No overage window appears, because the report has none and that figure could come from
        // the service alone.
        EXPECT_EQ(ids(std::get<ProviderSnapshot>(result)), (QStringList{"credits", "bonus"}));
        EXPECT_EQ(std::get<ProviderSnapshot>(result).windows.first().usedFraction, 0.2);
    }

    // Without the database file nothing is asked.
    const int requests = server.requestCount();
    // The token and the ARN go with the file, while the tool still prints its report, so a reading
    // is still made.
    QFile::remove(database);
    EXPECT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*provider)));
    EXPECT_EQ(server.requestCount(), requests);
}

TEST_F(KiroProviderTest, CancellingTheFetchWhileTheServiceIsAskedCancelsIt)
{
    // The server takes the request and never answers, which keeps the fetch waiting on the service
    // until it is cancelled.
    server.setResponse("/", CannedResponse::silent());
    auto provider = make();
    Async::CancellationSource source;
    Async::SharedTask<ProviderSnapshot> task = Async::share(provider->fetchSnapshot(source.token()));
    // Cancelling before the request has arrived would test an earlier stage of the fetch.
    ASSERT_TRUE(Testing::pumpUntil([&] { return server.requestCount() == 1; }));
    source.cancel();
    // Cancellation must not be treated like a failed service call, which would end the fetch
    // normally with the report's windows.
    EXPECT_THROW(Testing::runSync(task), Async::Cancelled);
}

TEST_F(KiroProviderTest, PresenceNeedsTheToolOrALogin)
{
    QFile::remove(database);
    // The database is deleted and no binary is found, so neither sign of the tool exists at first.
    auto provider = make(false);
    EXPECT_FALSE(provider->isVisibleWhenAbsent());
    EXPECT_EQ(provider->account(), std::nullopt);

    // The database is read in the background; asking starts a read and answers at once.
    KiroStateDatabase::write(database, {{"auth_kv", "kirocli:odic:token", R"({"accessToken":"t"})"}});
    // Each poll asks again, and asking is what starts the background read, so the answer turns
    // true once a read has seen the new file.
    ASSERT_TRUE(Testing::pumpUntil([&] { return provider->isVisibleWhenAbsent(); }));
    ASSERT_TRUE(provider->account());
    EXPECT_EQ(provider->account()->source, "Kiro CLI");

    // A fetch reads it afresh before it ends, so the store's question after a failure sees
    // the database as it is then.
    QFile::remove(database);
    EXPECT_EQ(std::get<UsageProviderError>(fetch(*provider)),
              UsageProviderError::nothingMetered(L10n::t("Kiro CLI is not installed", L10n::locale())));
    // Asked without pumping the event loop, so a stale true from before the deletion would be
    // caught here.
    EXPECT_FALSE(provider->isVisibleWhenAbsent());
}

// A pipe in place of the state database held the main thread in open() at start-up, and with
// the tool present a worker, so that no reading ever came.
TEST_F(KiroProviderTest, APipeInPlaceOfTheDatabaseHoldsNothingUp)
{
    QFile::remove(database);
    // Opening a named pipe for reading blocks until a writer appears, and none does here.
    Testing::makeFifo(database);
    const Testing::PipeRelease release({database});

    // Both questions are put under a guard that gives no value if they block, so a hang becomes a
    // failed assertion instead of a stuck test run.
    const auto answers = Testing::withoutBlocking({database}, [&] {
        auto absent = make(false);
        return std::make_pair(absent->isVisibleWhenAbsent(), KiroLimits::accessToken(database));
    });
    ASSERT_TRUE(answers) << "waited on the pipe";
    EXPECT_FALSE(answers->first);
    EXPECT_EQ(answers->second, std::nullopt);

    server.setResponse("/", CannedResponse::json(200, limitsAnswer));
    auto provider = make();
    const auto result = fetch(*provider);
    ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(result)) << "the report alone makes the reading";
    EXPECT_EQ(ids(std::get<ProviderSnapshot>(result)), (QStringList{"credits", "bonus"}));
    // With no readable database there is neither token nor ARN, so the service is not asked even
    // though the tool is present.
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(KiroProviderTest, ALinkInPlaceOfTheDatabaseIsNotFollowed)
{
    const QString elsewhere = dir.filePath("elsewhere.sqlite3");
    // The real file is moved aside and a link takes its name. Reading the moved file directly
    // still gives the token, so the link alone explains the refusal.
    ASSERT_TRUE(QFile::rename(database, elsewhere));
    ASSERT_TRUE(QFile::link(elsewhere, database));
    EXPECT_EQ(KiroLimits::accessToken(database), std::nullopt);
    EXPECT_EQ(KiroLimits::accessToken(elsewhere), "tok-1");
}

// A 50 MB token was held and sent as a 50 MB header. A login far larger than any real one is
// refused as unreadable: not held, not sent, and it makes no account.
TEST_F(KiroProviderTest, ALoginFarLargerThanAnyRealOneIsNeitherHeldNorSent)
{
    const QString bigToken(1'000'000, u'x');
    // 64 × 1024 = 65,536 characters of one byte each, the largest token still accepted; the bound
    // itself is included.
    const QString fits(64 * 1024, u'y');
    const struct
    {
        const char *what;
        QString value;
        std::optional<QString> token;
    } cases[] = {
        {"a token of a megabyte", R"({"access_token":")" + bigToken + R"("})", std::nullopt},
        {"a small token in a row of two megabytes",
         R"({"access_token":"tok-2","padding":")" + QString(2'000'000, u'p') + R"("})", std::nullopt},
        {"a token of exactly the bound", R"({"access_token":")" + fits + R"("})", fits},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(database);
        KiroStateDatabase::write(database, {{"auth_kv", "kirocli:odic:token", c.value},
                                            {"state", "api.codewhisperer.profile", R"({"arn":")" + arn + R"("})"}});
        EXPECT_EQ(KiroLimits::accessToken(database), c.token);

        auto absent = make(false);
        // The result is ignored, as there is no tool to report anything. The call matters because
        // a fetch reads the database again before it ends, which makes the answer on the next line
        // current.
        fetch(*absent);
        EXPECT_EQ(absent->isVisibleWhenAbsent(), c.token.has_value()) << "a refused login is no account";

        const int before = server.requestCount();
        server.setResponse("/", CannedResponse::json(200, limitsAnswer));
        auto provider = make();
        ASSERT_TRUE(std::holds_alternative<ProviderSnapshot>(fetch(*provider)));
        ASSERT_EQ(server.requestCount(), before + 1) << "the test service is asked even without a login";
        const Testing::ReceivedRequest request = server.requests().last();
        // A refused token means no header at all, not a Bearer with nothing behind it.
        EXPECT_EQ(request.header("Authorization"),
                  c.token ? std::optional<QByteArray>("Bearer " + c.token->toUtf8()) : std::nullopt);
    }
}

// The real road: a fake `kiro-cli` found by the locator, run through the process engine, and
// the store that shows the reading.
TEST_F(KiroProviderTest, AFailedRunKeepsTheLastGoodReadingAndOnlySignedOutAsksForSignIn)
{
    const QString tool = dir.filePath("kiro-cli");
    // Overwrites the same path with a new script, so later steps change what the tool does without
    // rebuilding the provider or the store.
    const auto install = [&](const QByteArray &body) { installFakeTool(tool, "#!/bin/sh\n" + body); };
    // The shell's printf turns the octal codes into an escape character and the three UTF-8 bytes
    // of the bar's block, and %% into one percent sign. The output therefore carries colour codes
    // as the real tool's would.
    install("printf '\\033[1mEstimated Usage\\033[0m | KIRO PRO\\n\\342\\226\\210 30%%\\n'\n");
    // With the service failing, the readings in this test rest on the tool's output alone.
    server.setResponse("/", CannedResponse::text(500, "down"));

    KiroProvider::Options options;
    options.locateBinary = [tool] { return KiroCLI::locateBinary({{"KIRO_CLI_PATH", tool}}); };
    options.authURL = server.url("/");
    auto provider = std::make_shared<KiroProvider>(session, database, UsageArchive(defaults), options, clock);
    UsageStore store({provider}, UsageStore::Intervals{}, UsageArchive(defaults), {}, {}, clock);
    // One full round through the store. The clock moves on so that successive rounds differ in
    // time, and draining lets queued work finish before the snapshot is read.
    const auto refresh = [&] {
        Testing::runSync(store.refresh(), 30s);
        clock.advance(1s);
        Testing::drain();
        return store.snapshots.value().first();
    };

    ProviderSnapshot shown = refresh();
    EXPECT_EQ(shown.status, ProviderStatus::ok());
    EXPECT_EQ(shown.plan, "Kiro Pro");
    ASSERT_EQ(shown.windows.size(), 1);
    EXPECT_EQ(shown.windows[0].usedFraction, 0.3);

    install("echo 'error: dispatch failure' >&2\nexit 1\n");
    // The error text says nothing about signing in, so it must count as a passing failure: the old
    // window stays and no sign-in is asked for.
    shown = refresh();
    EXPECT_EQ(shown.windows.size(), 1) << "the last good reading stays";
    EXPECT_NE(shown.status, ProviderStatus::needsAuth());

    install("echo 'error: You are not logged in, please log in with kiro-cli login' >&2\nexit 1\n");
    // Being signed out is the one failure here that clears the windows, since the last reading no
    // longer stands for a usable login.
    shown = refresh();
    EXPECT_EQ(shown.status, ProviderStatus::needsAuth());
    EXPECT_TRUE(shown.windows.isEmpty());
    store.stop();
}

} // namespace KiroProviderTests
