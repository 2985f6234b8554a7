/*
 * Drives ClaudeTokenRefresher with a hand-moved clock and with lambdas in place of the stored
 * expiry and the command, so only the last test starts real processes. A test sets expiry and
 * afterReload and runs a check; the refresher reads the expiry, decides whether to launch, and
 * judges the result by the reloaded expiry. The launch count and the outcome show what it decided.
 * The lambdas reach the fixture's fields through this, so a refresher must not outlive its
 * fixture.
 */
#include "Providers/Claude/ClaudeTokenRefresher.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace ClaudeTokenRefresherTests {

using namespace std::chrono_literals;
using Outcome = ClaudeTokenRefresher::Outcome;

namespace {
class ClaudeTokenRefresherTest : public ::testing::Test
{
protected:
    // A fixed moment that tests move by hand, so distances such as 240 s and 239 s are exact.
    Async::ManualClock clock{QDateTime(QDate(2030, 1, 1), QTime(12, 0), QTimeZone::utc())};
    std::optional<QDateTime> expiry;
    // What the reload gives. It also becomes expiry from then on, so a later read agrees with the
    // reload.
    std::optional<QDateTime> afterReload;
    std::optional<qint32> exitStatus = 0;
    int launches = 0;
    bool launchFails = false;

    std::unique_ptr<ClaudeTokenRefresher> make(std::optional<QString> cli = QString("/usr/bin/claude"))
    {
        auto read = [this]() -> QCoro::Task<std::optional<QDateTime>> {
            // Read when called, not when make() runs, so a test may change expiry between two
            // checks.
            std::optional<QDateTime> copy = expiry; // co_return moves from what it is given
            co_return copy;
        };
        auto reload = [this]() -> QCoro::Task<std::optional<QDateTime>> {
            expiry = afterReload;
            std::optional<QDateTime> copy = afterReload;
            co_return copy;
        };
        auto launcher = [this](const QString &, std::chrono::milliseconds) {
            // Counted before the throw below, so a start that fails counts as an attempt too.
            ++launches;
            if (launchFails)
                throw std::runtime_error("no such file");
            ClaudeTokenRefresher::Launched launched;
            // No such process has to exist, because the exit status comes from the lambda below.
            launched.pid = 4242;
            launched.exit = [this]() -> QCoro::Task<std::optional<qint32>> {
                std::optional<qint32> copy = exitStatus;
                co_return copy;
            };
            return launched;
        };
        return std::make_unique<ClaudeTokenRefresher>(read, reload, cli, ClaudeTokenRefresher::Settings(), launcher, clock);
    }

    void check(ClaudeTokenRefresher &refresher) { Testing::runSync(refresher.considerRenewing(clock.now())); }
};
}

TEST_F(ClaudeTokenRefresherTest, RenewsOnlyShortlyBeforeTheExpiry)
{
    auto refresher = make();
    // The limit is strict: 240 s before the expiry nothing runs, at 239 s the command is launched.
    expiry = clock.now().addSecs(240);
    check(*refresher);
    EXPECT_EQ(launches, 0) << "240 s away is not yet";
    expiry = clock.now().addSecs(239);
    afterReload = clock.now().addSecs(8 * 3600);
    exitStatus = 1;
    check(*refresher);
    EXPECT_EQ(launches, 1);
    EXPECT_EQ(refresher->outcome.value(), Outcome::refreshed(*afterReload)) << "the exit status plays no part";
    EXPECT_EQ(refresher->launchedPID(), std::nullopt);
}

TEST_F(ClaudeTokenRefresherTest, AFailedExpiryIsTriedOnceAndAttemptsAreSpacedOut)
{
    auto refresher = make();
    expiry = clock.now().addSecs(-30); // already past
    // The reload finds the same expiry, so the attempt counts as failed although the exit status
    // is 0.
    afterReload = expiry;
    check(*refresher);
    EXPECT_EQ(refresher->outcome.value().kind(), Outcome::Case::failed);
    EXPECT_EQ(launches, 1);
    // Longer than the 600 s spacing, so only the unchanged expiry can hold back a second launch
    // here.
    clock.advance(700s);
    check(*refresher);
    EXPECT_EQ(launches, 1) << "the same expiry is not tried again";

    expiry = clock.now().addSecs(60);
    afterReload = expiry;
    check(*refresher);
    EXPECT_EQ(launches, 2) << "a new expiry after the cooldown is";
    // Again a new expiry, so the rule against repeating one does not apply and only the spacing,
    // 599 s of 600 s, stops the launch.
    expiry = clock.now().addSecs(30);
    clock.advance(599s);
    check(*refresher);
    EXPECT_EQ(launches, 2) << "within 600 s of the last attempt nothing runs";
}

TEST_F(ClaudeTokenRefresherTest, MissingOrUnstartableCommandsFail)
{
    auto without = make(std::nullopt);
    // Inside the renewal window, so the check gets as far as needing the command.
    expiry = clock.now().addSecs(10);
    check(*without);
    EXPECT_TRUE(without->outcome.value().message().contains("isn't installed"));

    launchFails = true;
    auto broken = make();
    check(*broken);
    EXPECT_EQ(broken->outcome.value(), Outcome::failed("Couldn't run `claude` to renew Claude's saved login."));
}

TEST_F(ClaudeTokenRefresherTest, TheTimerChecksOnceAMinute)
{
    auto refresher = make();
    // Already inside the 240 s window, so a check made at start() would launch at once and the
    // count at 59 s would not be 0.
    expiry = clock.now().addSecs(100);
    afterReload = clock.now().addSecs(3600);
    refresher->start();
    clock.advance(59s);
    Testing::drain();
    EXPECT_EQ(launches, 0) << "no check during the first minute";
    clock.advance(1s);
    Testing::drain();
    EXPECT_EQ(launches, 1);
    refresher->stop();
}

TEST(ClaudeTokenRefresher, RealCommandsEndWithTheirStatusOrAreStopped)
{
    QTemporaryDir dir;
    const auto script = [&](const char *name, const QByteArray &body) {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write("#!/bin/sh\n" + body + "\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return path;
    };
    const auto quick = ClaudeTokenRefresher::run(script("quick", "exit 3"), 30s);
    EXPECT_GT(quick.pid, 0);
    EXPECT_EQ(Testing::runSync(quick.exit(), 10s), 3);

    // An ignored SIGTERM stays ignored across exec, so sleep does not react to it either and a
    // stronger signal has to end it. The 10 s wait is shorter than the sleep, so an empty status
    // can't come from sleep ending by itself.
    const auto hanging = ClaudeTokenRefresher::run(script("hang", "trap '' TERM; exec sleep 30"), 300ms);
    EXPECT_EQ(Testing::runSync(hanging.exit(), 10s), std::nullopt) << "stopped at the time-out";

    EXPECT_THROW(ClaudeTokenRefresher::run(dir.filePath("missing"), 30s), std::runtime_error);
}

} // namespace ClaudeTokenRefresherTests
