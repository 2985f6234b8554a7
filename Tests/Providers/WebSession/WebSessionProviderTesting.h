#pragma once

#include "Model/UsageProviderError.h"
#include "Platform/UserDefaults.h"
#include "Providers/WebSession/WebSessionProvider.h"
#include "Providers/WebSession/WebSessionTesting.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

// A console site over the fake console: its usage script reads "/usage" with the page's
// cookies, its probe reads "/whoami"; the body {"used":x} is one window "session", the body
// "signed-out" means signed out and any other body is a failure named after it.
inline WebSessionSite consoleSite(const QUrl &origin, const QString &id = QStringLiteral("console"))
{
    WebSessionSite site;
    site.id = id;
    site.displayName = QStringLiteral("Console");
    site.glyph = ProviderGlyph::deepseek;
    site.origin = origin;
    site.fidelity = Fidelity::derived;
    site.authProbeScript = QStringLiteral(R"JS(
const r = await fetch("/whoami", { credentials: "include" });
return r.status === 200 ? JSON.stringify({ authenticated: true, fingerprint: await r.text() })
                        : JSON.stringify({ authenticated: false });)JS");
    site.pollsDuringSignIn = true;
    site.managePath = QStringLiteral("usage");
    site.headlineID = QStringLiteral("session");
    site.script = QStringLiteral(R"JS(
const r = await fetch("/usage", { credentials: "include" });
return JSON.stringify({ status: r.status, body: await r.text() });)JS");
    site.parse = [](const QString &body, const QDateTime &) -> QList<LimitWindow> {
        if (body == QLatin1String("signed-out"))
            throw UsageProviderError::needsAuth();
        const QJsonObject object = QJsonDocument::fromJson(body.toUtf8()).object();
        if (!object.contains(QLatin1String("used")))
            throw UsageProviderError::apiError(body);
        LimitWindow window;
        window.id = QStringLiteral("session");
        window.label = QStringLiteral("Session");
        window.usedFraction = object.value(QLatin1String("used")).toDouble();
        return {window};
    };
    return site;
}

class WebSessionProviderTest : public ::testing::Test
{
protected:
    QTemporaryDir folder;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    WebSessionTesting::FakeConsole console;

    // The engine lets go of a profile's files a little after the profile is gone.
    void TearDown() override
    {
        Testing::pumpUntil([this] { return QDir(folder.path()).removeRecursively(); }, std::chrono::seconds(10));
    }

    QString storageRoot() const { return folder.filePath(QStringLiteral("WebSessions")); }

    // Quick checks and polls on the real clock, with room for a slow machine.
    WebSessionProvider::Environment environment(Async::Clock *clock = nullptr)
    {
        WebSessionProvider::Environment e;
        e.defaults = &defaults;
        e.storageRoot = storageRoot();
        e.clock = clock;
        e.timing.loadCheckInterval = std::chrono::milliseconds(50);
        e.timing.loadChecks = 400;
        e.timing.signInPollInterval = std::chrono::milliseconds(50);
        e.signInWindows = WebSessionPage::signInWindows();
        WebSessionTesting::engine();
        return e;
    }

    std::unique_ptr<WebSessionProvider> provider(WebSessionSite site, Async::Clock *clock = nullptr)
    {
        return std::make_unique<WebSessionProvider>(std::move(site), environment(clock));
    }

    bool flag(const QString &id = QStringLiteral("console")) const
    {
        return defaults.boolValue(id + QStringLiteral(".signedIn")).value_or(false);
    }

    // The user loads a page of the console in the sign-in window.
    static void browse(WebSessionProvider &p, const QUrl &url)
    {
        p.webView()->load(url, std::chrono::seconds(30));
    }

    // Signs in through the sign-in window, as the user would.
    static void signIn(WebSessionProvider &p, WebSessionTesting::FakeConsole &on, const QByteArray &name)
    {
        p.presentSignIn(false);
        ASSERT_TRUE(Testing::pumpUntil([&] { return p.switchGate() && p.switchGate()->sawLogout; }, std::chrono::seconds(20)));
        browse(p, on.server.url(QStringLiteral("/signin?as=") + QString::fromUtf8(name)));
        ASSERT_TRUE(Testing::pumpUntil([&] { return p.isSignedIn() && !p.signInWindow(); }, std::chrono::seconds(20)));
    }

    static ProviderSnapshot fetch(WebSessionProvider &p)
    {
        return Testing::runSync(p.fetchSnapshot({}), std::chrono::seconds(30));
    }

    // The failure of a fetch that must fail.
    static std::exception_ptr failureOf(WebSessionProvider &p)
    {
        try {
            fetch(p);
        } catch (...) {
            return std::current_exception();
        }
        return nullptr;
    }
};

// The case of a UsageProviderError, or a note that it was something else.
inline std::string describe(const std::exception_ptr &failure)
{
    if (!failure)
        return "no failure";
    try {
        std::rethrow_exception(failure);
    } catch (const UsageProviderError &error) {
        return error.what();
    } catch (const std::exception &error) {
        return std::string("other: ") + error.what();
    }
}
