#include "Providers/WebSession/WebSessionTesting.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QJsonObject>
#include <gtest/gtest.h>

namespace WebSessionPageTests {

using WebSessionTesting::FakeConsole;
using WebSessionTesting::ScriptPage;

namespace {
struct Case
{
    const char *script;
    bool ok;
    QJsonValue value;
};
}

TEST(WebSessionPage, ScriptsAreAwaitedAndTheirValuesKeepTheirKind)
{
    FakeConsole console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.origin()));
    const Case cases[] = {
        {"return 'text';", true, QStringLiteral("text")},
        {"return 42;", true, 42},
        {"return false;", true, false},
        {"return;", true, QJsonValue::Null},
        {"return { status: 200 };", true, QJsonObject{{"status", 200}}},
        {"await new Promise((r) => setTimeout(r, 30)); return 'later';", true, QStringLiteral("later")},
        {"const r = await fetch('/whoami'); return r.status;", true, 401},
        {"throw new Error('no such thing');", false, {}},
        {"return (;", false, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.script);
        const WebSessionPage::Result result = page.run(QString::fromUtf8(c.script));
        EXPECT_EQ(result.ok, c.ok) << result.failure.toStdString();
        if (c.ok) {
            EXPECT_EQ(result.value, c.value);
        }
    }
    EXPECT_EQ(page.run("throw new Error('no such thing');").failure, "no such thing");
    EXPECT_EQ(page.run("return (;").failure, "the script could not run");
}

// The page's own script world holds its globals and may replace what it likes; ours runs apart
// from it with the page's storage, cookies and origin.
TEST(WebSessionPage, ScriptsRunApartFromThePagesOwnGlobals)
{
    FakeConsole console;
    console.server.setHandler("/", [](const Testing::ReceivedRequest &) {
        return WebSessionTesting::html("<script>window.secret = 'page'; localStorage.setItem('kept', 'yes');"
                                       "window.fetch = () => Promise.reject(new Error('patched'));</script>");
    });
    ScriptPage page;
    ASSERT_TRUE(page.open(console.origin()));
    const WebSessionPage::Result result = page.run(
        "const r = await fetch('/whoami');"
        "return [typeof window.secret, localStorage.getItem('kept'), r.status, location.origin].join(' ');");
    ASSERT_TRUE(result.ok) << result.failure.toStdString();
    EXPECT_EQ(result.value.toString(), QStringLiteral("undefined yes 401 http://127.0.0.1:%1").arg(console.server.port()));
    // The recorder still sees what the page itself fetches.
    const QVariant recorded = Testing::runSync(page.page().evaluateInPageWorld("typeof window.__notchCalls"));
    EXPECT_EQ(recorded.toString(), "object");
}

TEST(WebSessionPage, AScriptLeftBehindByANavigationFails)
{
    FakeConsole console;
    ScriptPage page;
    ASSERT_TRUE(page.open(console.origin()));
    Async::SharedTask<WebSessionPage::Result> running = page.page().evaluate("await new Promise(() => {});");
    page.page().load(console.server.url("/console"), std::chrono::seconds(30));
    const WebSessionPage::Result result = Testing::runSync(running);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.failure, "the page navigated away");
}

TEST(WebSessionPage, AScriptThatNeverEndsFailsAtTheTimeLimitOrWithItsPage)
{
    FakeConsole console;
    Async::ManualClock clock;
    auto *page = new WebSessionPage(WebSessionTesting::engine().openTab({}, {}), clock, std::chrono::seconds(60));
    bool loaded = false;
    QObject::connect(page, &WebSessionPage::loadFinished, [&loaded] { loaded = true; });
    page->load(console.origin(), std::chrono::seconds(60));
    ASSERT_TRUE(Testing::pumpUntil([&] { return loaded; }));

    Async::SharedTask<WebSessionPage::Result> running = page->evaluate("await new Promise(() => {});");
    clock.advance(std::chrono::milliseconds(59'999));
    Testing::drain();
    EXPECT_FALSE(running.isDone());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(Testing::runSync(running).failure, "the script took too long");

    Async::SharedTask<WebSessionPage::Result> orphan = page->evaluate("await new Promise(() => {});");
    Testing::drain();
    delete page;
    EXPECT_EQ(Testing::runSync(orphan).failure, "the page closed");
}

} // namespace WebSessionPageTests
