/*
 * Settles which hosts may show a certificate that no authority has signed, and that the exception
 * holds only for a session it was applied to. The names are checked first, directly and through
 * the policy, and then a real TLS exchange with a self-signed loopback server is tried with and
 * without the exception.
 */
#include "Providers/LocalhostTrust.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/Printers.h"
#include "TestSupport/TestCertificate.h"
#include "TestSupport/Testing.h"

#include <QNetworkRequest>
#include <gtest/gtest.h>

namespace LocalhostTrustTests {

using namespace std::chrono_literals;

namespace {
// The status of a GET through the session, or the error text.
QString fetch(Async::HttpSession &session, const QUrl &url)
{
    // Only an HttpError becomes "error"; any other exception still fails the test. The request's
    // limit of 10 s lies below the 15 s of the wait, so a stuck request ends first.
    try {
        const Async::HttpResponse response = Testing::runSync(session.send(QNetworkRequest(url), "GET", {}, 10s), 15s);
        return QString::number(response.status);
    } catch (const Async::HttpError &) {
        return QStringLiteral("error");
    }
}
}

TEST(LocalhostTrust, OnlyTheExactLoopbackNamesAreTrusted)
{
    for (const char *host : {"127.0.0.1", "localhost", "::1"})
        EXPECT_TRUE(LocalhostTrust::isTrustedHost(host)) << host;
    for (const char *host : {"127.0.0.2", "127.1", "[::1]", "localhost.", "example.com", "0.0.0.0", ""})
        EXPECT_FALSE(LocalhostTrust::isTrustedHost(host)) << host;

    const auto policy = LocalhostTrust::policy();
    EXPECT_TRUE(policy({}, QUrl("https://[::1]:8443/")));
    EXPECT_FALSE(policy({}, QUrl("https://127.0.0.2:8443/")));
    EXPECT_FALSE(policy({}, QUrl("https://example.com/")));
}

TEST(LocalhostTrust, ASelfSignedLoopbackServerIsAcceptedOnlyThroughTheTrustingSession)
{
    Testing::LoopbackHttpServer server(Testing::selfSignedCertificate(), Testing::selfSignedKey());
    ASSERT_TRUE(server.isListening());
    server.setResponse("/ok", Testing::CannedResponse::text(200, "fine"));

    QUrl url = server.url("/ok");
    // Over plain http no certificate would be shown and both sessions would behave alike.
    url.setScheme("https");

    Async::HttpSession plain;
    EXPECT_EQ(fetch(plain, url), "error") << "the ordinary session keeps the certificate checks";

    Async::HttpSession trusting;
    LocalhostTrust::apply(trusting);
    EXPECT_EQ(fetch(trusting, url), "200");
    // The same server is asked under its other name, since the decision goes by the host in the
    // address.
    url.setHost("localhost");
    EXPECT_EQ(fetch(trusting, url), "200");
}

} // namespace LocalhostTrustTests
