/*
 * Drives the sign-in window of a WebSessionProvider against a local fake console and checks when a
 * sign-in counts as complete. A test opens the window through presentSignIn or
 * presentAccountSwitch, moves its page with browse, and runs the event loop with pumpUntil until
 * the provider has reacted. The outcome is then read from the switch gate, the signed-in flag, the
 * fingerprint and the onAuthenticated counter. The callback is set before the window opens so that
 * no completion goes uncounted.
 */
#include "Providers/WebSession/WebSessionProviderTesting.h"
#include "TestSupport/Printers.h"

#include <QGuiApplication>
#include <QScreen>

namespace WebSessionSignInTests {

using WebSessionTesting::FakeConsole;

namespace {
QWidget *windowOf(WebSessionProvider &p)
{
    // The surface type is not itself known to be a widget here, so this is a checked cast: it
    // gives null when no window is open, and callers that dereference it must have opened one
    // first.
    return dynamic_cast<QWidget *>(p.signInWindow());
}
}

TEST_F(WebSessionProviderTest, APlainSignInCompletesOnTheFirstSignedInPageAfterASignedOutOne)
{
    auto p = provider(consoleSite(console.origin()));
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };
    p->presentSignIn(false);

    QWidget *window = windowOf(*p);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Sign in to Console");
    EXPECT_EQ(window->size(), QSize(1100, 800));
    EXPECT_TRUE(window->isVisible());
    const QPoint offCentre = window->geometry().center() - QGuiApplication::primaryScreen()->availableGeometry().center();
    // manhattanLength adds the horizontal and vertical offsets, so a window 2 pixels off both ways
    // still passes, while 3 and 2 does not.
    EXPECT_LE(offCentre.manhattanLength(), 4);
    EXPECT_FALSE(p->isLoaded());

    // The gate is optional, so it is tested before it is read. The signed-out page must be seen
    // before browsing on, because the sign-in completes on the change from signed out to signed
    // in.
    ASSERT_TRUE(Testing::pumpUntil([&] { return p->switchGate() && p->switchGate()->sawLogout; }));
    EXPECT_FALSE(flag());
    EXPECT_EQ(authenticated, 0);

    browse(*p, console.server.url("/signin?as=alice"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return authenticated > 0; }));
    // The wait above stops at the first callback. Draining lets queued work run, so a second
    // completion would show up as a count of 2.
    Testing::drain();
    EXPECT_EQ(authenticated, 1);
    EXPECT_TRUE(flag());
    EXPECT_EQ(p->signInWindow(), nullptr);
    EXPECT_EQ(p->switchGate(), std::nullopt);
    EXPECT_FALSE(p->isProbing());
    EXPECT_FALSE(p->isLoaded());
    EXPECT_EQ(p->lastAuthFingerprint(), "alice");
    // The page outlives the window and reads the new session.
    EXPECT_EQ(fetch(*p).windows.value(0).usedFraction, 0.25);
}

TEST_F(WebSessionProviderTest, ASignInWhileSignedInCompletesOnlyWhenTheWindowCloses)
{
    auto p = provider(consoleSite(console.origin()));
    signIn(*p, console, "alice");
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };
    // Signing in may already have caused probes, so the wait below compares with this count
    // instead of a fixed number.
    const int probes = console.count("/whoami");
    p->presentSignIn(false);
    ASSERT_TRUE(Testing::pumpUntil([&] { return console.count("/whoami") > probes; }));
    // Polls go on without completing.
    ASSERT_FALSE(Testing::pumpUntil([&] { return authenticated > 0; }, std::chrono::milliseconds(400)));
    EXPECT_NE(p->signInWindow(), nullptr);

    // The window is gone as soon as close returns, but the completion arrives through the event
    // loop and has to be waited for.
    windowOf(*p)->close();
    EXPECT_EQ(p->signInWindow(), nullptr);
    ASSERT_TRUE(Testing::pumpUntil([&] { return authenticated > 0; }));
    EXPECT_TRUE(flag());
    EXPECT_EQ(p->lastAuthFingerprint(), "alice");
}

TEST_F(WebSessionProviderTest, AnAccountSwitchEndsOnlyOnAnotherAccount)
{
    auto p = provider(consoleSite(console.origin()));
    signIn(*p, console, "alice");
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };
    p->presentAccountSwitch();
    ASSERT_TRUE(p->switchGate());
    EXPECT_EQ(p->switchGate()->baselineFingerprint, "alice");
    EXPECT_TRUE(p->switchGate()->requiresNewFingerprint);

    // With no gate the result is -1, which cannot be mistaken for the 0 that means the count was
    // reset.
    const auto samples = [&] { return p->switchGate() ? p->switchGate()->unauthenticatedSamples : -1; };
    // Each page is probed once; the gate counts signed-out pages in a row.
    browse(*p, console.server.url("/signout"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return samples() == 1; }));
    EXPECT_FALSE(p->switchGate()->sawLogout);
    // The query makes this a new address. /signout ended on /?out, and going there again would not
    // be probed a second time, so the count would stay at 1.
    browse(*p, console.server.url("/?again"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return samples() == 2; }));
    EXPECT_TRUE(p->switchGate()->sawLogout);
    browse(*p, console.server.url("/signin?as=alice"));
    // Being signed in sets the count from 2 back to 0, yet alice is the baseline account, so the
    // switch stays open until bob appears.
    ASSERT_TRUE(Testing::pumpUntil([&] { return samples() == 0; }));
    Testing::drain();
    EXPECT_EQ(authenticated, 0);
    EXPECT_NE(p->signInWindow(), nullptr);
    browse(*p, console.server.url("/signin?as=bob"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return authenticated > 0; }));
    EXPECT_EQ(p->lastAuthFingerprint(), "bob");
    EXPECT_EQ(p->signInWindow(), nullptr);
}

TEST_F(WebSessionProviderTest, APageIsProbedOncePerAddressAndAgainWhenTheWindowIsAskedFor)
{
    auto p = provider(consoleSite(console.origin()));
    p->presentSignIn(false);
    WebSignInSurface *window = p->signInWindow();
    ASSERT_TRUE(Testing::pumpUntil([&] { return console.count("/whoami") == 1; }));
    // Many poll intervals on the same page.
    Testing::pumpUntil([] { return false; }, std::chrono::milliseconds(500));
    EXPECT_EQ(console.count("/whoami"), 1);
    // Compared again at the end to show that asking for the window a second time probes the page
    // without reloading it.
    const int homeLoads = console.count("/");

    p->presentSignIn(false);
    EXPECT_EQ(p->signInWindow(), window);
    // Re-armed, and the page on screen is probed again.
    ASSERT_TRUE(Testing::pumpUntil([&] { return p->switchGate()->unauthenticatedSamples == 1; }));
    // A sample count of 1 could also be left from the first probe; the second /whoami request is
    // what tells the two apart.
    EXPECT_EQ(console.count("/whoami"), 2);
    EXPECT_EQ(console.count("/"), homeLoads);
}

TEST_F(WebSessionProviderTest, ASiteWithoutAProbeCountsAsSignedInOnceTheWindowOpens)
{
    WebSessionSite site = consoleSite(console.origin());
    site.authProbeScript.reset();
    auto p = provider(site);
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };
    p->presentSignIn(false);
    // Read without running the event loop: with no probe to wait for, the flag is set within
    // presentSignIn itself, and onAuthenticated is not called for it.
    EXPECT_TRUE(flag());
    EXPECT_TRUE(p->isLoaded());
    EXPECT_FALSE(p->isProbing());
    windowOf(*p)->close();
    Testing::drain();
    EXPECT_FALSE(p->isProbing());
    EXPECT_EQ(authenticated, 0);
    EXPECT_TRUE(flag());
}

TEST_F(WebSessionProviderTest, ASiteThatDoesNotPollDecidesWhenTheWindowCloses)
{
    WebSessionSite site = consoleSite(console.origin());
    site.pollsDuringSignIn = false;
    auto p = provider(site);
    int authenticated = 0;
    p->onAuthenticated = [&] { ++authenticated; };

    // Abandoned: closed while signed out, nothing changes.
    p->presentSignIn(false);
    ASSERT_TRUE(Testing::pumpUntil([&] { return p->webView()->isSettled() && console.count("/") > 0; }));
    windowOf(*p)->close();
    // Closing starts the only probe. Waiting for it to finish matters, because the flag would be
    // clear during the probe whatever its outcome.
    ASSERT_TRUE(Testing::pumpUntil([&] { return console.count("/whoami") == 1 && !p->isProbing(); }));
    EXPECT_FALSE(flag());

    p->presentSignIn(false);
    browse(*p, console.server.url("/signin?as=carol"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return p->webView()->url().path() == "/console" && p->webView()->isSettled(); }));
    // Still the one probe from the abandoned attempt: reaching /console with a session starts none
    // until the window closes.
    EXPECT_EQ(console.count("/whoami"), 1);
    windowOf(*p)->close();
    ASSERT_TRUE(Testing::pumpUntil([&] { return authenticated > 0; }));
    EXPECT_TRUE(flag());
    EXPECT_EQ(p->lastAuthFingerprint(), "carol");
}

} // namespace WebSessionSignInTests
