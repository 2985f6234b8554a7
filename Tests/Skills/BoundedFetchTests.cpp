/*
 * Exercises BoundedFetch end to end against loopback TLS servers, covering refused addresses,
 * redirects, byte limits, the time budget and certificate trust. A request passes through a fake
 * name lookup to a public-looking address, which the transport's test route then maps to a local
 * server. The fixture records lookups and connections on the way, so a test can show that
 * something was never attempted. Time comes from a manual clock shared by the transport and the
 * fetcher. Failures are compared as strings whose prefix tells which kind of error was thrown.
 */
#include "Files/FilesError.h"
#include "Files/HopTransport.h"
#include "Skills/Updates/BoundedFetch.h"
#include "Skills/SkillError.h"
#include "TestSupport/AppLanguageScope.h"
#include "UpdatesCertificate.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Testing.h"

#include <QFile>
#include <QSslKey>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

namespace BoundedFetchTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

// Taking the list by value matters in a coroutine: the copy lives in its frame, while a reference
// could dangle once the caller's expression ends.
QCoro::Task<QStringList> answerOf(QStringList addresses)
{
    co_return addresses;
}

QCoro::Task<QStringList> unknownName(QString host)
{
    // The co_return after the throw is never reached, but it is what makes this function a
    // coroutine. Without it the exception would leave the call itself instead of surfacing when
    // the task is awaited.
    throw FilesError(QStringLiteral("Could not resolve ") + host);
    co_return QStringList();
}

// Public names resolve to public addresses; the transport's test route sends those addresses
// to TLS servers on 127.0.0.1 that the transport alone is told to trust.
class BoundedFetchTest : public ::testing::Test
{
protected:
    BoundedFetchTest()
    {
        DroppedFiles::NetworkHopTransport::TestRoute route;
        route.authorities = {certificate};
        route.endpoint = [this](const QString &address, int port) {
            connections += address + u' ' + QString::number(port);
            Testing::LoopbackHttpServer *server = servers.value(address);
            if (!server)
                ADD_FAILURE() << "a connection to an unexpected address " << address.toStdString();
            // ADD_FAILURE records the failure and carries on, so an endpoint is still needed when
            // no server matches. The check on server avoids dereferencing null.
            return DroppedFiles::NetworkHopTransport::Endpoint{QStringLiteral("127.0.0.1"), server ? server->port() : 9};
        };
        transport = std::make_unique<DroppedFiles::NetworkHopTransport>(clock, std::move(route));
        // The lookup lambda is not a coroutine itself: it notes the host and hands back the task
        // of a free function. That way no suspended coroutine depends on the lambda's captures.
        fetch = std::make_unique<BoundedFetch>(
            [this](QString host) -> QCoro::Task<QStringList> {
                lookups += host;
                if (!names.contains(host))
                    return unknownName(host);
                return answerOf(names.value(host));
            },
            *transport, clock);
    }

    QString link(const char *path) const { return QStringLiteral("https://updates.example.com") + QString::fromLatin1(path); }

    // The message of what the call threw, naming the kind of error.
    template<typename T>
    QString failure(QCoro::Task<T> task)
    {
        // Success gives an empty string and the task's value is dropped. An exception of another
        // type is not caught here and fails the test by itself. The prefixes matter because
        // SkillError and FilesError both carry plain text that could otherwise be confused.
        try {
            Testing::runSync(std::move(task), 60s);
        } catch (const SkillError &error) {
            return QStringLiteral("skill: ") + error.message();
        } catch (const FilesError &error) {
            return QStringLiteral("network: ") + error.message();
        } catch (const nlohmann::json::parse_error &) {
            return QStringLiteral("json");
        }
        return {};
    }

    QString jsonFailure(const QString &address) { return failure(fetch->fetchJSON(address)); }
    // The default of 1024 bytes is ample for the short bodies used in the redirect tests; the
    // limit test passes its own number.
    QString downloadFailure(const QString &address, qint64 limit = 1024)
    {
        return failure(fetch->download(address, destination, limit));
    }

    QByteArray written() const
    {
        QFile file(destination);
        // The marker keeps a missing file apart from one that exists but is empty.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
    }

    // Members are built in this order and destroyed in reverse. The servers need certificate and
    // key, destination needs temporary, and fetch is given the transport and the clock, so it must
    // stay last and go first.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    QSslCertificate certificate{QByteArray(UpdatesCertificate::certificate), QSsl::Pem};
    QSslKey key{QByteArray(UpdatesCertificate::key), QSsl::Ec, QSsl::Pem};
    Testing::LoopbackHttpServer updates{certificate, key}, cdn{certificate, key};
    Async::ManualClock clock;
    // The last name looks public but leads to a private address, so it can only be refused after
    // the lookup. It has no entry in servers, and a connection to it would be reported as a
    // failure.
    QHash<QString, QStringList> names{
        {QStringLiteral("updates.example.com"), {QStringLiteral("93.184.216.34")}},
        {QStringLiteral("cdn.example.net"), {QStringLiteral("2606:4700::6810:84e5")}},
        {QStringLiteral("internal.example.com"), {QStringLiteral("10.0.0.7")}},
    };
    QHash<QString, Testing::LoopbackHttpServer *> servers{
        {QStringLiteral("93.184.216.34"), &updates},
        {QStringLiteral("2606:4700::6810:84e5"), &cdn},
    };
    // Both lists grow over the whole test and are not cleared between calls.
    QStringList lookups, connections;
    QTemporaryDir temporary;
    QString destination = temporary.filePath(QStringLiteral("bundle.zip"));
    std::unique_ptr<DroppedFiles::NetworkHopTransport> transport;
    std::unique_ptr<BoundedFetch> fetch;
};

TEST_F(BoundedFetchTest, LocalAndPlainAddressesAreRefusedBeforeAnyNetworkAccess)
{
    const char *refused[] = {
        "http://updates.example.com/a", "https:///a", "https://localhost/a", "https://LOCALHOST/a",
        "https://box.localhost/a", "https://printer.local/a", "https://[::1]/a", "https://10.1.2.3/a",
        "https://172.20.0.1/a", "https://100.100.0.1/a", "https://169.254.1.1/a", "https://192.168.0.10/a",
        "https://127.0.0.1/a", "https://0.0.0.0/a", "not a link",
        // A public-looking name that resolves to a private address.
        "https://internal.example.com/a",
    };
    for (const char *address : refused) {
        // Both entry points must refuse with the same message, so neither can be used to get round
        // the address rule.
        EXPECT_EQ(jsonFailure(QString::fromLatin1(address)), QStringLiteral("skill: Invalid update source.")) << address;
        EXPECT_EQ(downloadFailure(QString::fromLatin1(address)), QStringLiteral("skill: Invalid update source.")) << address;
    }
    // One lookup comes from fetchJSON and one from download. The other addresses were turned down
    // from their text alone, without asking for a name.
    EXPECT_EQ(lookups, (QStringList{QStringLiteral("internal.example.com"), QStringLiteral("internal.example.com")}));
    EXPECT_TRUE(connections.isEmpty());
    EXPECT_FALSE(QFile::exists(destination));

    for (const char *address : {"https://172.32.0.1/", "https://100.128.0.1/", "https://203.0.113.5/",
                                "https://updates.example.com/", "https://10.1.2.3.example.com/"})
        EXPECT_FALSE(BoundedFetch::isLocal(QUrl(QString::fromLatin1(address)))) << address;
    // The near side of the same boundaries, plus an IPv6 link-local address and a file URL, which
    // has no host at all.
    for (const char *address : {"https://[fe80::1]/", "https://172.31.255.255/", "https://100.64.0.1/", "file:///etc/passwd"})
        EXPECT_TRUE(BoundedFetch::isLocal(QUrl(QString::fromLatin1(address)))) << address;
}

TEST_F(BoundedFetchTest, JsonDocumentsComeOverVerifiedTlsWithTheirHeadersAndNoRedirect)
{
    updates.setResponse("/releases", CannedResponse::json(200, R"([{"tag_name":"v2.0.0"}])"));
    updates.setResponse("/empty", CannedResponse::json(200, "[]"));
    updates.setResponse("/html", CannedResponse::text(200, "<html>rate limited</html>"));
    updates.setResponse("/gone", CannedResponse::text(404, "no"));
    updates.setResponse("/broken", CannedResponse::text(500, "oops"));
    updates.setResponse("/moved", CannedResponse::redirect(301, "https://cdn.example.net/releases"));
    // The redirect target would answer with valid JSON, so following it would make the call
    // succeed and not go unnoticed.
    cdn.setResponse("/releases", CannedResponse::json(200, "[]"));

    const nlohmann::json releases = Testing::runSync(fetch->fetchJSON(link("/releases")), 60s);
    EXPECT_EQ(releases.at(0).at("tag_name"), "v2.0.0");
    ASSERT_EQ(updates.requestCount(), 1);
    const Testing::ReceivedRequest request = updates.requests().at(0);
    EXPECT_EQ(request.header("User-Agent"), QByteArray("Quibdeck"));
    EXPECT_EQ(request.header("Accept"), QByteArray("application/json"));
    // The connection goes to a numeric address, yet the server must still see the name from the
    // link.
    EXPECT_EQ(request.header("Host"), QByteArray("updates.example.com"));
    EXPECT_FALSE(request.header("Cookie").has_value());
    EXPECT_EQ(connections, QStringList{QStringLiteral("93.184.216.34 443")});

    EXPECT_TRUE(Testing::runSync(fetch->fetchJSON(link("/empty")), 60s).empty());
    // A 200 status is not enough: a body that is not JSON comes out as the parser's own exception,
    // not as a SkillError.
    EXPECT_EQ(jsonFailure(link("/html")), QStringLiteral("json"));
    EXPECT_EQ(jsonFailure(link("/gone")), QStringLiteral("skill: Update source returned HTTP 404. Retry later."));
    EXPECT_EQ(jsonFailure(link("/broken")), QStringLiteral("skill: Update source returned HTTP 500. Retry later."));
    EXPECT_EQ(jsonFailure(link("/moved")),
              QStringLiteral("skill: The update source redirected somewhere Quibdeck does not download from."));
    EXPECT_EQ(cdn.requestCount(), 0) << "a metadata request never follows a redirect, not even to HTTPS";
}

TEST_F(BoundedFetchTest, TheByteLimitHoldsForAnnouncedAndStreamedBodies)
{
    const qint64 limit = BoundedFetch::jsonLimit;
    ASSERT_EQ(limit, 4'194'304);
    CannedResponse announced = CannedResponse::streamed(limit + 1);
    // The header announces 4,194,305 bytes, one over the limit. The later cases set no such
    // header, so there the bytes have to be counted as they arrive.
    announced.headers = {{"Content-Length", QByteArray::number(limit + 1)}};
    updates.setResponse("/announced", announced);
    EXPECT_EQ(jsonFailure(link("/announced")), QStringLiteral("skill: The update source sent more than Quibdeck accepts."));

    // Exactly the limit, announced by nobody, is taken (and is not JSON); one byte more is not.
    updates.setResponse("/exact", CannedResponse::streamed(limit));
    // The parse error is the proof of acceptance: all 4,194,304 bytes got past the limit and
    // reached the parser.
    EXPECT_EQ(jsonFailure(link("/exact")), QStringLiteral("json"));
    updates.setResponse("/over", CannedResponse::streamed(limit + 1));
    EXPECT_EQ(jsonFailure(link("/over")), QStringLiteral("skill: The update source sent more than Quibdeck accepts."));

    updates.setResponse("/file", CannedResponse::streamed(2048));
    // The same 2048-byte body is tried with a limit of 2047 and then 2048, which shows the limit
    // is inclusive. The refused attempt must not leave a partial file at the destination.
    EXPECT_EQ(downloadFailure(link("/file"), 2047), QStringLiteral("skill: The update source sent more than Quibdeck accepts."));
    EXPECT_FALSE(QFile::exists(destination));
    Testing::runSync(fetch->download(link("/file"), destination, 2048), 60s);
    EXPECT_EQ(written().size(), 2048);
}

TEST_F(BoundedFetchTest, DownloadsFollowOnlyRedirectsToPublicHttpsHosts)
{
    updates.setResponse("/bundle", CannedResponse::redirect(302, "https://cdn.example.net/bundle.zip"));
    cdn.setResponse("/bundle.zip", CannedResponse::text(200, "PK archive bytes"));
    Testing::runSync(fetch->download(link("/bundle"), destination, 1024), 60s);
    EXPECT_EQ(written(), QByteArray("PK archive bytes"));
    ASSERT_EQ(cdn.requestCount(), 1);
    EXPECT_EQ(cdn.requests().at(0).header("User-Agent"), QByteArray("Quibdeck"));
    // Unlike fetchJSON, a download states no preferred content type.
    EXPECT_FALSE(cdn.requests().at(0).header("Accept").has_value());
    // The second hop was looked up on its own and reached the IPv6 address of the new host.
    EXPECT_EQ(connections.last(), QStringLiteral("2606:4700::6810:84e5 443"));

    const QString refused = QStringLiteral("skill: The update source redirected somewhere Quibdeck does not download from.");
    // Each target breaks the rule in another way: plain HTTP, a private address, a local name, and
    // a public name that resolves to a private address. The last shows that the lookup check is
    // repeated for a redirect.
    const QByteArray hops[] = {"http://cdn.example.net/bundle.zip", "https://192.168.0.10/bundle.zip",
                               "https://localhost/bundle.zip", "https://internal.example.com/bundle.zip"};
    for (const QByteArray &location : hops) {
        updates.setResponse("/bundle", CannedResponse::redirect(302, location));
        EXPECT_EQ(downloadFailure(link("/bundle")), refused) << location.toStdString();
    }
    // Still the single request from the successful download above, so none of the refused hops
    // reached the second server.
    EXPECT_EQ(cdn.requestCount(), 1);
    EXPECT_EQ(written(), QByteArray("PK archive bytes")) << "a failed download leaves the old file alone";

    // The location is relative and points to itself. Each hop is acceptable, so what ends the
    // chain is the cap on redirects, reported as a FilesError.
    updates.setResponse("/loop", CannedResponse::redirect(302, "/loop"));
    EXPECT_EQ(downloadFailure(link("/loop")), QStringLiteral("network: Too many redirects"));

    updates.setResponse("/empty", CannedResponse::text(200, ""));
    // A 200 answer without a body counts as a failure, so it cannot replace a good file with an
    // empty one.
    EXPECT_EQ(downloadFailure(link("/empty")), QStringLiteral("skill: The download was empty. Retry later."));
    EXPECT_EQ(written(), QByteArray("PK archive bytes"));
}

TEST_F(BoundedFetchTest, OneTimeBudgetCoversTheWholeTransferAndUntrustedCertificatesFail)
{
    updates.setResponse("/slow", CannedResponse::silent());
    const Async::SharedTask<nlohmann::json> slow = Async::share(fetch->fetchJSON(link("/slow")));
    // The clock may move only once the request has arrived. Advancing earlier would test the time
    // for connecting and not a server that stays silent.
    ASSERT_TRUE(Testing::pumpUntil([this] { return updates.requestCount() == 1; }));
    // 19,999 ms leaves the task pending and one more brings it to 20,000 ms, the whole budget. No
    // real time passes for this.
    clock.advance(19'999ms);
    EXPECT_FALSE(slow.isDone());
    clock.advance(1ms);
    ASSERT_TRUE(Testing::pumpUntil([&slow] { return slow.isDone(); }));
    EXPECT_THROW(slow.result(), FilesError);

    // A transport that does not trust the test's authority reaches nothing.
    DroppedFiles::NetworkHopTransport::TestRoute route;
    // This route leads to the same server but names no authorities, so trust is the one thing that
    // differs from the fixture's transport.
    route.endpoint = [this](const QString &, int) {
        return DroppedFiles::NetworkHopTransport::Endpoint{QStringLiteral("127.0.0.1"), updates.port()};
    };
    DroppedFiles::NetworkHopTransport untrusting(clock, std::move(route));
    BoundedFetch strict([](QString) { return answerOf({QStringLiteral("93.184.216.34")}); }, untrusting, clock);
    updates.setResponse("/doc", CannedResponse::json(200, "[]"));
    const int before = updates.requestCount();
    // Just the kind of error is checked, as the wording after the prefix is not fixed here. The
    // unchanged request count shows that the handshake failed before any HTTP request was
    // delivered.
    EXPECT_TRUE(failure(strict.fetchJSON(link("/doc"))).startsWith(QStringLiteral("network: ")));
    EXPECT_EQ(updates.requestCount(), before);
}

} // namespace BoundedFetchTests
