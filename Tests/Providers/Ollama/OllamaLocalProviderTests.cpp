/*
 * Checks the reading of a local Ollama server's list of running models, first the parser on its
 * own, then the provider against a loopback HTTP server. The parser accepts or refuses a listing
 * as a whole and returns the models sorted by name. The provider asks /api/ps under its base
 * address and puts the parsed reading into a snapshot, or throws an OllamaError whose text is
 * meant for the user. The server's answers are swapped between fetches, so one provider meets
 * several failures in turn, and the last tests cover cancellation and the session's own rules for
 * redirects and cookies.
 */
#include "Model/OllamaError.h"
#include "Providers/Ollama/OllamaLocalProvider.h"
#include "Providers/Ollama/OllamaLocalUsage.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QNetworkRequest>
#include <QTcpServer>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace OllamaLocalProviderTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

namespace {
// True only for an OllamaError of kind invalidResponse. An OllamaError of another kind counts as
// not refused, and other exceptions escape to the test.
bool refused(const QByteArray &body)
{
    try {
        OllamaLocalUsage::parse(body);
    } catch (const OllamaError &error) {
        return error.kind() == OllamaError::Kind::invalidResponse;
    }
    return false;
}

// Keeps the reading's own order, so comparing the list checks the sorting as well as the names.
QStringList names(const LocalRuntimeReading &reading)
{
    QStringList list;
    for (const auto &model : reading.models)
        list << model.name;
    return list;
}

// The failure of one fetch, as the store would show it.
std::optional<OllamaError> failure(OllamaLocalProvider &provider)
{
    try {
        Testing::runSync(provider.fetchSnapshot({}), 10s);
    } catch (const OllamaError &error) {
        return error;
    }
    // Empty when the fetch succeeded. Callers that use the result at once depend on the fetch
    // having failed.
    return std::nullopt;
}

// The first model has every detail, padded text and an expiry with nanoseconds and an offset; the
// second has only a few members. They stand in reverse order of name, so a parser that did not
// sort would be noticed.
const QByteArray listing = R"({"models":[
  {"name":"qwen3:8b","model":"qwen3:8b","size":6654289920,"digest":"500a1f","details":{"parent_model":"","format":"gguf",
   "family":"qwen3","families":["qwen3"],"parameter_size":"8.2B","quantization_level":" Q4_K_M "},
   "expires_at":"2025-06-01T10:05:00.123456789+02:00","size_vram":6654289920,"context_length":8192},
  {"name":"all-minilm:latest","size":46000000,"size_vram":0,"expires_at":"2025-06-01T08:10:00Z"}]})";
}

TEST(OllamaLocalUsage, ReadsTheRunningModels)
{
    const LocalRuntimeReading reading = OllamaLocalUsage::parse(listing);
    EXPECT_FALSE(reading.measuresSpeed);
    // Must hold before models is indexed below, since a short list would be read past its end.
    ASSERT_EQ(names(reading), (QStringList{"all-minilm:latest", "qwen3:8b"}));
    const auto &qwen = reading.models[1];
    EXPECT_EQ(qwen.memoryBytes, 6654289920);
    EXPECT_EQ(qwen.gpuMemoryBytes, 6654289920);
    EXPECT_EQ(qwen.contextLength, 8192);
    EXPECT_EQ(qwen.quantizationLevel, "Q4_K_M");
    // 10:05 at +02:00 is 08:05 UTC, and the nine digits of the fraction are cut to 123 ms.
    EXPECT_EQ(qwen.expiresAt, QDateTime(QDate(2025, 6, 1), QTime(8, 5, 0, 123), QTimeZone::utc()));
    EXPECT_EQ(qwen.memoryKind, LocalRuntimeReading::Model::MemoryKind::allocation);
    EXPECT_FALSE(qwen.modelKey);
    const auto &minilm = reading.models[0];
    // Zero is a real value here and must not be taken for a missing one.
    EXPECT_EQ(minilm.gpuMemoryBytes, 0) << "held in main memory";
    EXPECT_FALSE(minilm.contextLength);
    EXPECT_FALSE(minilm.quantizationLevel);
    EXPECT_EQ(minilm.expiresAt, QDateTime(QDate(2025, 6, 1), QTime(8, 10), QTimeZone::utc()));

    // An empty list is a valid answer: the server runs but holds no model, which differs from a
    // refused body.
    EXPECT_EQ(OllamaLocalUsage::parse(R"({"models":[]})").summary(), "Server reachable · No models loaded");
}

TEST(OllamaLocalUsage, JudgesTheAnswerWhole)
{
    // One bad entry refuses the whole listing, so no partial list is ever shown. Names must be
    // text with something in it and may not repeat; they are compared as sent, so "a" and " a" are
    // two models. Sizes must be whole and not negative, and a context length must be above 0. A
    // null size or details counts as absent, and a blank quantization level does no harm.
    const std::pair<const char *, bool> cases[] = {
        {R"({"models":[{"name":"a"},{"name":"a"}]})", true},
        {R"({"models":[{"name":"a"},{"name":" a"}]})", false},
        {R"({"models":[{"name":"  "}]})", true},
        {R"({"models":[{"name":"a","context_length":0}]})", true},
        {R"({"models":[{"name":"a","size":-1}]})", true},
        {R"({"models":[{"name":"a","size_vram":-5}]})", true},
        {R"({"models":[{"name":"a","size":"big"}]})", true},
        {R"({"models":[{"name":"a","size":1.5}]})", true},
        {R"({"models":[{"name":"a","size":null,"details":null}]})", false},
        {R"({"models":[{"name":7}]})", true},
        {R"({"models":[{}]})", true},
        {R"({"models":["a"]})", true},
        {R"({"models":{}})", true},
        {R"({"object":"list","data":[{"id":"gpt-4o"}]})", true}, // another kind of server
        {R"({"models":[{"name":"a","details":"none"}]})", true},
        {R"({"models":[{"name":"a","details":{"quantization_level":"   "}}]})", false},
        {R"([])", true},
        {"<html>", true},
        {"", true},
    };
    for (const auto &[body, refuses] : cases)
        EXPECT_EQ(refused(body), refuses) << body;
}

TEST(OllamaLocalUsage, KeepsModelsWhoseExpiryCannotBeRead)
{
    // An expiry is treated more mildly than the sizes: "June 1st" costs beta only its expiry, not
    // the listing.
    const LocalRuntimeReading reading = OllamaLocalUsage::parse(R"({"models":[
        {"name":"zeta","expires_at":"2025-06-01T10:00:00.5-01:00"},
        {"name":"Alpha","expires_at":"2025-06-01T10:00:00Z"},
        {"name":"beta","expires_at":"June 1st"}]})");
    EXPECT_EQ(names(reading), (QStringList{"Alpha", "beta", "zeta"}));
    EXPECT_TRUE(reading.models[0].expiresAt);
    EXPECT_FALSE(reading.models[1].expiresAt);
    // 10:00 at -01:00 is 11:00 UTC. The single digit in .5 is a fraction, so it means 500 ms, not
    // 5.
    EXPECT_EQ(reading.models[2].expiresAt, QDateTime(QDate(2025, 6, 1), QTime(11, 0, 0, 500), QTimeZone::utc()));
}

TEST(OllamaLocalProvider, AsksTheServerForItsRunningModels)
{
    Testing::LoopbackHttpServer server;
    server.setResponse("/api/ps", CannedResponse::json(200, listing));
    // The provider gets only the server's base address and adds /api/ps itself, as the request
    // target shows below.
    OllamaLocalProvider provider(server.url(QString()));
    EXPECT_EQ(provider.id(), "ollama-local");
    EXPECT_EQ(provider.kind(), ProviderKind::localRuntime);
    EXPECT_FALSE(provider.isVisibleWhenAbsent());
    EXPECT_EQ(provider.signInRoute(), SignInRoute::openApp("com.electron.ollama", "Ollama"));

    const ProviderSnapshot snapshot = Testing::runSync(provider.fetchSnapshot({}), 10s);
    EXPECT_EQ(snapshot.id, "ollama-local");
    EXPECT_EQ(snapshot.glyph, ProviderGlyph::ollamaLocal);
    EXPECT_EQ(snapshot.kind, ProviderKind::localRuntime);
    EXPECT_TRUE(snapshot.status.is(ProviderStatus::Case::ok));
    // A local runtime has no limits to report; its data travels in localRuntime instead.
    EXPECT_TRUE(snapshot.windows.isEmpty());
    ASSERT_TRUE(snapshot.localRuntime);
    EXPECT_EQ(snapshot.localRuntime->models.size(), 2);
    const auto request = server.requests().first();
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.target, "/api/ps");
    EXPECT_EQ(request.header("Accept"), "application/json");
    // The local server is asked without credentials.
    EXPECT_FALSE(request.header("Authorization"));
}

TEST(OllamaLocalProvider, ReportsWhatWentWrongInTheUsersWords)
{
    Testing::LoopbackHttpServer server;
    server.setResponse("/api/ps", CannedResponse::text(404, "404 page not found"));
    OllamaLocalProvider provider(server.url(QString()));
    std::optional<OllamaError> error = failure(provider);
    // Guards the dereference below: a fetch that succeeded would leave error empty.
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorDescription(), "Ollama returned HTTP 404. Check the server address and configuration.");

    // /elsewhere holds a valid listing, so following the redirect would make the fetch succeed and
    // leave no failure to check.
    server.setResponse("/api/ps", CannedResponse::redirect(301, server.url("/elsewhere").toString().toUtf8()));
    server.setResponse("/elsewhere", CannedResponse::json(200, listing));
    error = failure(provider);
    ASSERT_TRUE(error);
    EXPECT_EQ(error->status(), 301);
    EXPECT_EQ(server.requests().last().path(), "/api/ps") << "the redirect is not followed";

    // 204 is a success code in HTTP but brings no listing, so it is reported like any other
    // unexpected status.
    server.setResponse("/api/ps", CannedResponse::text(204, ""));
    EXPECT_EQ(failure(provider)->status(), 204);

    // This body is valid JSON sent with 200; only the lack of a models list gives it away.
    server.setResponse("/api/ps", CannedResponse::json(200, R"({"version":"0.9.0"})"));
    EXPECT_EQ(failure(provider)->errorDescription(), "This server did not return an Ollama model listing.");

    // Nothing listens at the address.
    QTcpServer probe;
    // Listening without a port number lets the system pick a free one. Once the probe is closed, a
    // connection to that port is refused.
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const quint16 closed = probe.serverPort();
    probe.close();
    // The new address applies to the same provider from its next fetch on.
    provider.setEndpoint(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(closed)));
    EXPECT_EQ(failure(provider)->errorDescription(), "Ollama server unavailable. Open Ollama and check the server address.");
}

TEST(OllamaLocalProvider, ACancelledReadingEndsSilently)
{
    Testing::LoopbackHttpServer server;
    // With no answer ever coming, the fetch can end only by cancellation or by a timeout.
    server.setResponse("/api/ps", CannedResponse::silent());
    OllamaLocalProvider provider(server.url(QString()));
    Async::CancellationSource source;
    auto task = Async::share(provider.fetchSnapshot(source.token()));
    // The request must have reached the server before cancel() is called, or the test would only
    // cover a fetch that was never sent.
    ASSERT_TRUE(Testing::pumpUntil([&] { return server.requestCount() == 1; }));
    source.cancel();
    // Cancelling has to surface as Async::Cancelled, not as an OllamaError that would be shown to
    // the user as a server failure.
    EXPECT_THROW(Testing::runSync(task), Async::Cancelled);
}

TEST(OllamaLocalProvider, TheLocalSessionNeitherFollowsRedirectsNorKeepsCookies)
{
    Testing::LoopbackHttpServer server;
    ASSERT_TRUE(server.isListening());
    server.setResponse("/moved", Testing::CannedResponse::redirect(302, server.url("/elsewhere").toString().toUtf8()));
    Testing::CannedResponse withCookie = Testing::CannedResponse::text(200, "ok");
    // Path=/ makes the cookie valid for every path on the server, so a session that stored it
    // would send it with the next request.
    withCookie.headers.append(qMakePair(QByteArray("Set-Cookie"), QByteArray("session=abc; Path=/")));
    server.setResponse("/cookie", withCookie);
    server.setResponse("/elsewhere", Testing::CannedResponse::text(200, "followed"));

    // The session is used directly here, so the results are its own and not the work of checks in
    // the provider.
    auto session = OllamaLocalProvider::makeSession();
    const Async::HttpResponse moved = Testing::runSync(session->send(QNetworkRequest(server.url("/moved")), "GET", {}, 5s));
    EXPECT_EQ(moved.status, 302);
    EXPECT_EQ(server.requestCount(), 1) << "no second request";

    Testing::runSync(session->send(QNetworkRequest(server.url("/cookie")), "GET", {}, 5s));
    Testing::runSync(session->send(QNetworkRequest(server.url("/cookie")), "GET", {}, 5s));
    const auto requests = server.requests();
    // One request to /moved and two to /cookie. The last is the one that could carry the cookie
    // set by the one before.
    ASSERT_EQ(requests.size(), 3);
    EXPECT_FALSE(requests.last().header("Cookie").has_value());
}

} // namespace OllamaLocalProviderTests
