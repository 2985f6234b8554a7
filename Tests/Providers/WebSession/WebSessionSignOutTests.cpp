/*
 * Checks what signing out removes and what it leaves alone, first with two sites side by side and
 * then with a site that has no host. The helpers run script inside a provider's page to write a
 * storage item and to read it back together with the session the console sees. The state is read
 * before and after signOut, so a passing check cannot come from data that was never there.
 */
#include "Providers/WebSession/WebSessionProviderTesting.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>

namespace WebSessionSignOutTests {

using WebSessionTesting::FakeConsole;

namespace {
// What the page keeps for the site: its storage item and whether the console sees a session.
QString keptState(WebSessionProvider &p)
{
    // evaluate is asynchronous, so runSync waits for it. The answer joins both facts in one
    // string, such as "first-token alice", or "nothing signed-out" when the item is missing and
    // /whoami does not answer 200.
    const WebSessionPage::Result result = Testing::runSync(p.webView()->evaluate(
        "const r = await fetch('/whoami', { credentials: 'include' });"
        "return (localStorage.getItem('kept') || 'nothing') + ' ' + (r.status === 200 ? await r.text() : 'signed-out');"));
    // A script failure returns its own text, so the failed comparison in the test shows the cause.
    return result.ok ? result.value.toString() : result.failure;
}

// The value is pasted into a single-quoted script literal, so it must hold no quote or backslash.
// A failed assertion leaves only this helper, not the calling test.
void keep(WebSessionProvider &p, const QString &value)
{
    ASSERT_TRUE(Testing::runSync(p.webView()->evaluate(QStringLiteral("localStorage.setItem('kept', '%1');").arg(value))).ok);
}
}

TEST_F(WebSessionProviderTest, SigningOutRemovesThisSitesDataAndNothingElse)
{
    FakeConsole other;
    auto first = provider(consoleSite(console.origin(), QStringLiteral("first")));
    auto second = provider(consoleSite(other.origin(), QStringLiteral("second")));
    signIn(*first, console, "alice");
    signIn(*second, other, "bob");
    fetch(*first);
    fetch(*second);
    keep(*first, QStringLiteral("first-token"));
    keep(*second, QStringLiteral("second-token"));
    EXPECT_EQ(keptState(*first), "first-token alice");
    // Lies directly in the storage root, so it would vanish if signing out cleared more than the
    // site's own folder.
    QFile unrelated(QDir(storageRoot()).filePath(QStringLiteral("unrelated.txt")));
    ASSERT_TRUE(unrelated.open(QIODevice::WriteOnly));
    unrelated.close();
    // Taken before signing out, so the check afterwards looks at the folder that was really in
    // use.
    const QString firstFolder = first->storageFolder();
    ASSERT_TRUE(QDir(firstFolder).exists());

    Testing::runSync(first->signOut());
    EXPECT_FALSE(flag(QStringLiteral("first")));
    EXPECT_EQ(first->webView(), nullptr);
    EXPECT_EQ(first->lastAuthFingerprint(), std::nullopt);
    EXPECT_FALSE(QDir(firstFolder).exists());
    EXPECT_TRUE(unrelated.exists());
    EXPECT_EQ(first->account(), std::nullopt);
    // Fetches fail at once, without a page, until the user signs in again.
    EXPECT_EQ(describe(failureOf(*first)), "needs sign-in");
    EXPECT_EQ(first->webView(), nullptr);

    // The other site keeps its session and storage.
    EXPECT_TRUE(flag(QStringLiteral("second")));
    EXPECT_EQ(fetch(*second).windows.value(0).usedFraction, 0.25);
    EXPECT_EQ(keptState(*second), "second-token bob");

    // The next sign-in window starts from nothing.
    first->presentSignIn(false);
    ASSERT_NE(first->webView(), nullptr);
    // Once the gate has seen the signed-out state, a page has loaded and been probed, so the
    // script below runs on the console's origin.
    ASSERT_TRUE(Testing::pumpUntil([&] { return first->switchGate() && first->switchGate()->sawLogout; }));
    EXPECT_EQ(keptState(*first), "nothing signed-out");
}

TEST_F(WebSessionProviderTest, SigningOutOfASiteWithoutHostsKeepsItsPage)
{
    // about:blank has no host, and with the probe removed as well, opening the window is enough to
    // set the flag.
    WebSessionSite site = consoleSite(QUrl(QStringLiteral("about:blank")));
    site.authProbeScript.reset();
    auto p = provider(site);
    p->presentSignIn(false);
    EXPECT_TRUE(flag());
    WebSessionPage *page = p->webView();
    ASSERT_NE(page, nullptr);
    dynamic_cast<QWidget *>(p->signInWindow())->close();

    Testing::runSync(p->signOut());
    EXPECT_FALSE(flag());
    // The same page object survives, unlike in the test above where webView becomes null; only its
    // loaded state is reset.
    EXPECT_EQ(p->webView(), page);
    EXPECT_FALSE(p->isLoaded());
}

} // namespace WebSessionSignOutTests
