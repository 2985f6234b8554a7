#pragma once

#include "Providers/WebSession/WebSessionPage.h"
#include "TestSupport/LoopbackHttpServer.h"

#include <QByteArray>
#include <QUrl>
#include <optional>

namespace WebSessionTesting {

// The browser engine from its module in the build, loaded as the program loads it: after the
// application exists, the first time a page is needed.
WebEngine::Engine &engine();

// The value of a cookie the request carried.
std::optional<QByteArray> cookie(const Testing::ReceivedRequest &request, QByteArrayView name);
Testing::CannedResponse html(QByteArray body, QList<QPair<QByteArray, QByteArray>> headers = {});
// A redirect that sets or clears the "session" cookie.
Testing::CannedResponse redirectSettingSession(QByteArray location, const QByteArray &session);
// The query item of a request's target.
QString queryItem(const Testing::ReceivedRequest &request, const QString &name);
// How many requests for `path` the server received, and the last one (empty when none).
int requestCount(const Testing::LoopbackHttpServer &server, const QByteArray &path);
Testing::ReceivedRequest lastRequest(const Testing::LoopbackHttpServer &server, const QByteArray &path);

// A fake console on 127.0.0.1 for the engine's own tests. Pages "/", "/console" (any query);
// "/signin?as=<name>" sets the session cookie and goes on to "/console?as=<name>"; "/signout"
// clears it and goes on to "/?out"; "/whoami" answers the session's name, or 401; "/usage"
// answers {"used":0.25} to a session, else 401.
class FakeConsole
{
public:
    FakeConsole();
    Testing::LoopbackHttpServer server;
    QUrl origin() const { return server.url(QStringLiteral("/")); }
    int count(const QByteArray &path) const { return requestCount(server, path); }
};

// A page on an off-the-record profile, for running a console's scripts against a fake console.
class ScriptPage
{
public:
    ScriptPage();
    ~ScriptPage();
    ScriptPage(const ScriptPage &) = delete;
    ScriptPage &operator=(const ScriptPage &) = delete;

    // Loads the page and waits until it finished; false when it failed.
    bool open(const QUrl &url);
    WebSessionPage::Result run(const QString &body);
    WebSessionPage &page() { return *m_page; }

private:
    WebSessionPage *m_page = nullptr;
};

}
