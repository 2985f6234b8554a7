/*
 * Implements a small fake web console and the helpers that run page scripts against it. The
 * console keeps no record of who is signed in: /signin puts the name into a cookie, and /whoami
 * and /usage read it back from the request they receive. Tests look at the server's list of
 * received requests through requestCount and lastRequest. ScriptPage turns the asynchronous page
 * calls into blocking ones by running the event loop until they finish.
 */
#include "Providers/WebSession/WebSessionTesting.h"

#include "Providers/WebSession/WebEngineModule.h"
#include "TestSupport/Testing.h"

#include <QUrlQuery>

namespace WebSessionTesting {

std::optional<QByteArray> cookie(const Testing::ReceivedRequest &request, QByteArrayView name)
{
    const std::optional<QByteArray> header = request.header("Cookie");
    if (!header)
        return std::nullopt;
    // For "a=1; session=alice" the second piece is " session=alice", and trimming removes the
    // space that would spoil the name comparison.
    for (const QByteArray &pair : header->split(';')) {
        const QByteArray trimmed = pair.trimmed();
        const qsizetype equals = trimmed.indexOf('=');
        // Pieces with no equals sign or an empty name are skipped. Only the first equals sign
        // splits, so "session=a=b" yields "a=b".
        if (equals > 0 && trimmed.left(equals) == name)
            return trimmed.mid(equals + 1);
    }
    return std::nullopt;
}

Testing::CannedResponse html(QByteArray body, QList<QPair<QByteArray, QByteArray>> headers)
{
    Testing::CannedResponse response;
    response.status = 200;
    response.headers = {{"Content-Type", "text/html; charset=utf-8"}};
    // Appended after the content type, so an extra header is added to it and does not replace it.
    response.headers += headers;
    response.body = "<!doctype html><html><head><meta charset=\"utf-8\"></head><body>" + body + "</body></html>";
    return response;
}

Testing::CannedResponse redirectSettingSession(QByteArray location, const QByteArray &session)
{
    Testing::CannedResponse response = Testing::CannedResponse::redirect(302, std::move(location));
    // An empty name means signing out: Max-Age=0 makes the browser drop the cookie at once.
    // HttpOnly hides it from page scripts, which have to ask /whoami instead.
    response.headers.append({"Set-Cookie", session.isEmpty() ? QByteArray("session=; Path=/; Max-Age=0")
                                                             : "session=" + session + "; Path=/; HttpOnly"});
    return response;
}

QString queryItem(const Testing::ReceivedRequest &request, const QString &name)
{
    const qsizetype mark = request.target.indexOf('?');
    // "/signin?as=alice" leaves "as=alice" and yields "alice". A target without a query and a
    // query without the item both give an empty string.
    return mark < 0 ? QString() : QUrlQuery(QString::fromUtf8(request.target.mid(mark + 1))).queryItemValue(name);
}

FakeConsole::FakeConsole()
{
    server.setHandler("/", [](const Testing::ReceivedRequest &) { return html("<h1>Console</h1>"); });
    server.setHandler("/console", [](const Testing::ReceivedRequest &) { return html("<h1>Usage</h1>"); });
    server.setHandler("/signin", [](const Testing::ReceivedRequest &request) {
        // Without an "as" item the name is empty, so the redirect clears the session instead of
        // setting one.
        const QByteArray name = queryItem(request, QStringLiteral("as")).toUtf8();
        return redirectSettingSession("/console?as=" + name, name);
    });
    server.setHandler("/signout", [](const Testing::ReceivedRequest &) { return redirectSettingSession("/?out", {}); });
    server.setHandler("/whoami", [](const Testing::ReceivedRequest &request) {
        const std::optional<QByteArray> session = cookie(request, "session");
        // A cookie that is present but empty counts as signed out, the same as a missing one.
        return session && !session->isEmpty() ? Testing::CannedResponse::text(200, *session)
                                              : Testing::CannedResponse::text(401, "signed out");
    });
    server.setHandler("/usage", [](const Testing::ReceivedRequest &request) {
        const std::optional<QByteArray> session = cookie(request, "session");
        return session && !session->isEmpty() ? Testing::CannedResponse::json(200, R"({"used":0.25})")
                                              : Testing::CannedResponse::json(401, R"({"error":"signed out"})");
    });
}

int requestCount(const Testing::LoopbackHttpServer &server, const QByteArray &path)
{
    int n = 0;
    for (const Testing::ReceivedRequest &request : server.requests())
        n += request.path() == path ? 1 : 0;
    return n;
}

Testing::ReceivedRequest lastRequest(const Testing::LoopbackHttpServer &server, const QByteArray &path)
{
    // Later matches overwrite earlier ones, so the last in the list remains; with no match this
    // stays default-constructed.
    Testing::ReceivedRequest found;
    for (const Testing::ReceivedRequest &request : server.requests())
        if (request.path() == path)
            found = request;
    return found;
}

WebEngine::Engine &engine()
{
    // The module file has to be named before the engine is asked for.
    WebEngineModule::useFile(QStringLiteral(QUIBCREST_WEB_ENGINE_MODULE_FILE));
    WebEngine::Engine *loaded = WebEngineModule::engine();
    if (!loaded)
        qFatal("the browser engine's module did not load");
    return *loaded;
}

ScriptPage::ScriptPage()
{
    m_page = new WebSessionPage(engine().openTab({}, {}), Async::Clock::system(), std::chrono::seconds(30));
}

ScriptPage::~ScriptPage()
{
    // The page is owned here alone; copying is deleted in the class so that it cannot be freed
    // twice.
    delete m_page;
}

bool ScriptPage::open(const QUrl &url)
{
    bool finished = false;
    bool succeeded = false;
    // Connected before the load starts so that a quick finish is not missed. After a timeout
    // succeeded is still false, and the caller sees a failed load.
    const QMetaObject::Connection connection = QObject::connect(m_page, &WebSessionPage::loadFinished, [&](bool ok) {
        finished = true;
        succeeded = ok;
    });
    m_page->load(url, std::chrono::seconds(30));
    m_page->setVisible(true);
    Testing::pumpUntil([&] { return finished; }, std::chrono::seconds(30));
    // The handler refers to local variables, so a later load would write to dead stack memory if
    // it stayed connected.
    QObject::disconnect(connection);
    return succeeded;
}

WebSessionPage::Result ScriptPage::run(const QString &body)
{
    return Testing::runSync(m_page->evaluate(body), std::chrono::seconds(30));
}

}
