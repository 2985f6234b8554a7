#include "Files/DroppedFiles.h"
#include "Files/FilesError.h"
#include "Files/GuardedDownload.h"
#include "Files/HopTransport.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSslKey>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace GuardedDownloadTests {

using namespace std::chrono_literals;
using Testing::CannedResponse;

// A self-signed certificate for files.example.com only (not for 127.0.0.1 nor localhost).
const char filesCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBwDCCAWegAwIBAgIUW5R2RD3ue+23iyz/sPGkh/Sfax8wCgYIKoZIzj0EAwIw
HDEaMBgGA1UEAwwRZmlsZXMuZXhhbXBsZS5jb20wIBcNMjYxMjE4MDE1MDI0WhgP
MjEyNjExMjQwMTUwMjRaMBwxGjAYBgNVBAMMEWZpbGVzLmV4YW1wbGUuY29tMFkw
EwYHKoZIzj0CAQYIKoZIzj0DAQcDQgAEmZVTk1u57li17EaJiRQHQSjfZ7YQm9gL
grrnweu/j2B62VA33A5cwa3cOWgQua9YmErV9i/ywZ3GxCPmABFXq6OBhDCBgTAd
BgNVHQ4EFgQUpHbSMchh0HQvFKIMoQDbIzSYVLswHwYDVR0jBBgwFoAUpHbSMchh
0HQvFKIMoQDbIzSYVLswHAYDVR0RBBUwE4IRZmlsZXMuZXhhbXBsZS5jb20wDAYD
VR0TAQH/BAIwADATBgNVHSUEDDAKBggrBgEFBQcDATAKBggqhkjOPQQDAgNHADBE
AiA6JC7VwN9fYZgjpBc8DomP84REoxU0mGn0969/zFYx7QIgAd56A00kEqNJPRga
rF6dhA9bQY/IiyIgaBh06bDiF3U=
-----END CERTIFICATE-----
)";
const char filesKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgudwVXE1+cP5UaoMF
jj+c/nc1tyu+cEb4Lswk+1AuwUqhRANCAASZlVOTW7nuWLXsRomJFAdBKN9nthCb
2AuCuufB67+PYHrZUDfcDlzBrdw5aBC5r1iYStX2L/LBncbEI+YAEVer
-----END PRIVATE KEY-----
)";

QCoro::Task<QStringList> answerOf(Async::Promise<QStringList> promise)
{
    co_return co_await promise.task();
}

// Public names resolve to public addresses (as the checks require); the transport's test route
// sends each of those addresses to a server on 127.0.0.1, so nothing leaves the machine.
class GuardedDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        DroppedFiles::Testing::setTemporaryDirectory(temporary.path());
    }
    void TearDown() override { DroppedFiles::Testing::setTemporaryDirectory({}); }

    DroppedFiles::Resolver resolver()
    {
        return [this](QString host) -> QCoro::Task<QStringList> {
            lookups += host;
            if (const auto pending = pendingNames.find(host); pending != pendingNames.end())
                return answerOf(pending.value());
            return answerOf(answered(host));
        };
    }

    Async::Promise<QStringList> answered(const QString &host)
    {
        Async::Promise<QStringList> promise;
        if (names.contains(host))
            promise.resolve(names.value(host));
        else
            promise.reject(std::make_exception_ptr(FilesError(QStringLiteral("Could not resolve ") + host)));
        return promise;
    }

    std::unique_ptr<DroppedFiles::NetworkHopTransport> makeTransport(QList<QSslCertificate> authorities = {})
    {
        DroppedFiles::NetworkHopTransport::TestRoute route;
        route.authorities = std::move(authorities);
        route.endpoint = [this](const QString &address, int port) {
            connections += address + u' ' + QString::number(port);
            Testing::LoopbackHttpServer *server = servers.value(address);
            if (!server)
                ADD_FAILURE() << "a connection to an unexpected address " << address.toStdString();
            return DroppedFiles::NetworkHopTransport::Endpoint{QStringLiteral("127.0.0.1"), server ? server->port() : 9};
        };
        return std::make_unique<DroppedFiles::NetworkHopTransport>(clock, std::move(route));
    }

    Async::SharedTask<QUrl> start(const QString &link)
    {
        if (!transport)
            transport = makeTransport();
        download = std::make_unique<DroppedFiles::GuardedDownload>(resolver(), *transport, clock);
        return Async::share(download->run(link));
    }

    QString fetched(const QString &link) { return Testing::runSync(start(link), 60s).toLocalFile(); }

    QString failure(const QString &link)
    {
        try {
            Testing::runSync(start(link), 60s);
        } catch (const FilesError &error) {
            return error.message();
        }
        return {};
    }

    static QString failureOf(const Async::SharedTask<QUrl> &task)
    {
        try {
            task.result();
        } catch (const FilesError &error) {
            return error.message();
        }
        return {};
    }

    static QByteArray contents(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        return file.readAll();
    }

    QString link(const char *path) const { return QStringLiteral("http://files.example.com") + QString::fromLatin1(path); }

    bool wroteNothing() const { return !QFileInfo::exists(temporary.path() + QStringLiteral("/quibdeck-drops")); }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    QTemporaryDir temporary;
    Async::ManualClock clock;
    Testing::LoopbackHttpServer files, cdn;
    QHash<QString, QStringList> names{
        {QStringLiteral("files.example.com"), {QStringLiteral("93.184.216.34")}},
        {QStringLiteral("cdn.example.net"), {QStringLiteral("2606:4700::6810:84e5")}},
        {QStringLiteral("internal.example.com"), {QStringLiteral("10.0.0.7")}},
    };
    QHash<QString, Async::Promise<QStringList>> pendingNames;
    QHash<QString, Testing::LoopbackHttpServer *> servers{
        {QStringLiteral("93.184.216.34"), &files},
        {QStringLiteral("2606:4700::6810:84e5"), &cdn},
    };
    QStringList lookups, connections;
    std::unique_ptr<DroppedFiles::NetworkHopTransport> transport;
    std::unique_ptr<DroppedFiles::GuardedDownload> download;
};

TEST_F(GuardedDownloadTest, ALinkIsFetchedFromItsCheckedAddressUnderItsOwnName)
{
    CannedResponse photo = CannedResponse::text(200, "JPEG bytes");
    photo.headers = {{"Content-Type", "image/jpeg; quality=high"}};
    files.setResponse("/photos/cat", photo);

    const QString path = fetched(QStringLiteral("HTTP://files.example.com/photos/cat?size=big"));

    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("cat.jpg"));
    EXPECT_EQ(contents(path), QByteArray("JPEG bytes"));
    EXPECT_EQ(QFileInfo(QFileInfo(path).path()).path(), temporary.path() + QStringLiteral("/quibdeck-drops"));
    // One lookup, and the connection went to the address it gave: a second answer of the
    // resolver (a rebinding) has no say.
    EXPECT_EQ(lookups, QStringList{QStringLiteral("files.example.com")});
    EXPECT_EQ(connections, QStringList{QStringLiteral("93.184.216.34 80")});
    ASSERT_EQ(files.requestCount(), 1);
    EXPECT_EQ(files.requests().at(0).header("Host"), QByteArray("files.example.com"));
    EXPECT_EQ(files.requests().at(0).target, QByteArray("/photos/cat?size=big"));
    EXPECT_FALSE(files.requests().at(0).header("Cookie").has_value());
}

TEST_F(GuardedDownloadTest, RedirectsAreFollowedByHandEachHopCheckedAndAtMostFive)
{
    files.setResponse("/r0", CannedResponse::redirect(301, "/r1"));
    files.setResponse("/r1", CannedResponse::redirect(302, "r2"));
    files.setResponse("/r2", CannedResponse::redirect(303, "http://cdn.example.net:8080/r3"));
    cdn.setResponse("/r3", CannedResponse::redirect(307, "http://files.example.com/r4"));
    files.setResponse("/r4", CannedResponse::redirect(308, "/image"));
    CannedResponse image = CannedResponse::text(200, "PNG");
    image.headers = {{"Content-Type", "image/png"}};
    files.setResponse("/image", image);

    const QString path = fetched(link("/r0"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("image.png"));
    EXPECT_EQ(lookups.size(), 6) << "each hop is checked";
    EXPECT_EQ(connections.at(3), QStringLiteral("2606:4700::6810:84e5 8080"));
    ASSERT_EQ(cdn.requestCount(), 1);
    EXPECT_EQ(cdn.requests().at(0).header("Host"), QByteArray("cdn.example.net:8080"));

    files.setResponse("/image", CannedResponse::redirect(302, "/again"));
    const int before = files.requestCount() + cdn.requestCount();
    EXPECT_EQ(failure(link("/r0")), QStringLiteral("Too many redirects"));
    EXPECT_EQ(files.requestCount() + cdn.requestCount() - before, 6) << "the sixth redirect is answered, not followed";
    EXPECT_EQ(files.requests().last().path(), QByteArray("/image"));
}

TEST_F(GuardedDownloadTest, ARedirectThatFailsItsCheckSendsNothingThere)
{
    const QByteArray loopback = "http://127.0.0.1:" + QByteArray::number(files.port()) + "/secret";
    const struct
    {
        QByteArray location;
        QString failure;
    } cases[] = {
        {loopback, QStringLiteral("Blocked host")},
        {"http://2130706433/secret", QStringLiteral("Blocked host")},
        {"http://[::ffff:a9fe:a9fe]/latest", QStringLiteral("Blocked host")},
        {"http://internal.example.com/secret", QStringLiteral("Blocked host")},
        {"http://localhost./secret", QStringLiteral("Blocked host")},
        {"ftp://files.example.com/secret", QStringLiteral("Only http(s) URLs are supported")},
        {"file:///etc/passwd", QStringLiteral("Only http(s) URLs are supported")},
        {"http://exa mple.com/", QStringLiteral("Invalid URL")},
    };
    files.setResponse("/secret", CannedResponse::text(200, "secret"));
    for (const auto &c : cases) {
        files.setResponse("/go", CannedResponse::redirect(302, c.location));
        const int before = files.requestCount();
        EXPECT_EQ(failure(link("/go")), c.failure) << c.location.toStdString();
        EXPECT_EQ(files.requestCount() - before, 1) << c.location.toStdString();
    }
    for (const auto &request : files.requests())
        EXPECT_NE(request.path(), QByteArray("/secret"));
    EXPECT_TRUE(wroteNothing());
}

TEST_F(GuardedDownloadTest, AnswersOutsideSuccessOrWithoutBytesWriteNothing)
{
    files.setResponse("/gone", CannedResponse::text(404, "not here"));
    files.setResponse("/broken", CannedResponse::text(500, "oops"));
    files.setResponse("/nothing", CannedResponse::text(204, ""));
    files.setResponse("/empty", CannedResponse::text(200, ""));
    files.setResponse("/odd", CannedResponse::redirect(302, ""));

    EXPECT_EQ(failure(link("/gone")), QStringLiteral("Download failed (HTTP 404)"));
    EXPECT_EQ(failure(link("/broken")), QStringLiteral("Download failed (HTTP 500)"));
    EXPECT_EQ(failure(link("/nothing")), QStringLiteral("Empty download"));
    EXPECT_EQ(failure(link("/empty")), QStringLiteral("Empty download"));
    EXPECT_EQ(failure(link("/odd")), QStringLiteral("Download failed (HTTP 302)"));
    EXPECT_EQ(failure(QStringLiteral("ftp://files.example.com/a")), QStringLiteral("Only http(s) URLs are supported"));
    EXPECT_EQ(failure(QStringLiteral("files.example.com/a")), QStringLiteral("Only http(s) URLs are supported"));
    EXPECT_TRUE(wroteNothing());
}

TEST_F(GuardedDownloadTest, TheSizeCapHoldsForAnnouncedAndForStreamedBodies)
{
    const qint64 cap = DroppedFiles::maximumDownloadSize;
    CannedResponse exact = CannedResponse::streamed(cap);
    exact.headers = {{"Content-Type", "application/pdf"}, {"Content-Length", QByteArray::number(cap)}};
    files.setResponse("/exact", exact);
    const QString path = fetched(link("/exact"));
    EXPECT_EQ(QFileInfo(path).size(), cap);
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("exact.pdf"));
    QFile::remove(path);

    CannedResponse announced = CannedResponse::streamed(cap + 1);
    announced.headers = {{"Content-Length", QByteArray::number(cap + 1)}};
    files.setResponse("/announced", announced);
    const qint64 streamedBefore = files.streamedBytes();
    EXPECT_EQ(failure(link("/announced")), QStringLiteral("Download too large"));
    EXPECT_LT(files.streamedBytes() - streamedBefore, cap / 4) << "refused from the announcement, not read";

    // Announcing nothing (chunked) does not get past the cap either.
    files.setResponse("/unannounced", CannedResponse::streamed(cap + 1024 * 1024));
    EXPECT_EQ(failure(link("/unannounced")), QStringLiteral("Download too large"));
    EXPECT_EQ(QDir(temporary.path() + QStringLiteral("/quibdeck-drops")).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(), 1)
        << "only the accepted download left a folder";
}

TEST_F(GuardedDownloadTest, OneThirtySecondBudgetCoversEveryHop)
{
    files.setResponse("/slow", CannedResponse::silent());
    const Async::SharedTask<QUrl> slow = start(link("/slow"));
    ASSERT_TRUE(Testing::pumpUntil([this] { return files.requestCount() == 1; }));
    clock.advance(29'999ms);
    EXPECT_FALSE(slow.isDone());
    clock.advance(1ms);
    ASSERT_TRUE(Testing::pumpUntil([&slow] { return slow.isDone(); }));
    EXPECT_EQ(failureOf(slow), QStringLiteral("Download timed out"));

    // 20 s spent resolving the second hop leave 10 s for its request.
    files.setResponse("/hop", CannedResponse::redirect(302, "http://cdn.example.net/slow"));
    cdn.setResponse("/slow", CannedResponse::silent());
    pendingNames.insert(QStringLiteral("cdn.example.net"), Async::Promise<QStringList>());
    const Async::SharedTask<QUrl> hops = start(link("/hop"));
    ASSERT_TRUE(Testing::pumpUntil([this] { return lookups.endsWith(QStringLiteral("cdn.example.net")); }));
    clock.advance(20s);
    pendingNames.value(QStringLiteral("cdn.example.net")).resolve(names.value(QStringLiteral("cdn.example.net")));
    ASSERT_TRUE(Testing::pumpUntil([this] { return cdn.requestCount() == 1; }));
    clock.advance(9'999ms);
    EXPECT_FALSE(hops.isDone());
    clock.advance(1ms);
    ASSERT_TRUE(Testing::pumpUntil([&hops] { return hops.isDone(); }));
    EXPECT_EQ(failureOf(hops), QStringLiteral("Download timed out"));
    EXPECT_TRUE(wroteNothing());
}

TEST_F(GuardedDownloadTest, TlsVerifiesTheLinksHostWhileConnectingToItsAddress)
{
    const QSslCertificate certificate(QByteArray(filesCertificate), QSsl::Pem);
    Testing::LoopbackHttpServer secure(certificate, QSslKey(QByteArray(filesKey), QSsl::Ec, QSsl::Pem));
    secure.setResponse("/doc", CannedResponse::text(200, "over TLS"));
    servers.insert(QStringLiteral("93.184.216.34"), &secure);
    names.insert(QStringLiteral("other.example.com"), {QStringLiteral("93.184.216.34")});
    transport = makeTransport({certificate});

    const QString path = fetched(QStringLiteral("https://files.example.com/doc"));
    EXPECT_EQ(contents(path), QByteArray("over TLS"));
    EXPECT_EQ(connections.last(), QStringLiteral("93.184.216.34 443"));
    ASSERT_EQ(secure.requestCount(), 1);
    EXPECT_EQ(secure.requests().at(0).header("Host"), QByteArray("files.example.com"));

    // Same address, another name: the certificate does not name it, so nothing is sent.
    const QString refused = failure(QStringLiteral("https://other.example.com/doc"));
    EXPECT_FALSE(refused.isEmpty());
    EXPECT_EQ(secure.requestCount(), 1);

    // And without trusting the test's own authority, not even the right name passes.
    transport = makeTransport();
    EXPECT_FALSE(failure(QStringLiteral("https://files.example.com/doc")).isEmpty());
    EXPECT_EQ(secure.requestCount(), 1);
}

} // namespace GuardedDownloadTests
