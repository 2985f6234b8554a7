#include "Providers/Ollama/OllamaLocalProvider.h"
#include "Support/LoopbackHttpServer.h"
#include "Support/Printers.h"
#include "Support/Testing.h"

#include <QNetworkRequest>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

TEST(OllamaLocalProvider, TheLocalSessionNeitherFollowsRedirectsNorKeepsCookies)
{
    Testing::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.setResponse("/moved", Testing::CannedResponse::redirect(302, server.url("/elsewhere").toString().toUtf8()));
    Testing::CannedResponse withCookie = Testing::CannedResponse::text(200, "ok");
    withCookie.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=abc; Path=/")));
    server.setResponse("/cookie", withCookie);
    server.setResponse("/elsewhere", Testing::CannedResponse::text(200, "followed"));

    auto session = OllamaLocalProvider::makeSession();
    const Async::HttpResponse moved = Testing::runSync(session->send(QNetworkRequest(server.url("/moved")), "GET", {}, 5s));
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(server.requestCount(), 1) << "no second request";

    Testing::runSync(session->send(QNetworkRequest(server.url("/cookie")), "GET", {}, 5s));
    Testing::runSync(session->send(QNetworkRequest(server.url("/cookie")), "GET", {}, 5s));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_FALSE(requests.last().header("Cookie").has_value());
}
