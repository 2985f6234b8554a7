#pragma once

#include "Model/UsageProvider.h"
#include "Model/UsageProviderError.h"
#include "Platform/Clock.h"
#include "Platform/HttpSession.h"
#include "Platform/UserDefaults.h"
#include "Providers/LocalhostTrust.h"
#include "TestSupport/LoopbackHttpServer.h"
#include "TestSupport/TestCertificate.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <variant>

inline void PrintTo(const UsageProviderError &error, std::ostream *out) { *out << error.what(); }

// For the providers that read a vendor's API with a borrowed key: a TLS server on loopback
// standing in for the vendor, a session that trusts it (and times requests out on the test's
// clock), user defaults and a home folder of the test's own.
class VendorApiTest : public ::testing::Test
{
protected:
    VendorApiTest() { LocalhostTrust::apply(session); }

    QTemporaryDir home;
    UserDefaults defaults{home.filePath("defaults.json")};
    Async::ManualClock clock{QDateTime(QDate(2029, 12, 31), QTime(12, 0), QTimeZone::utc())};
    Testing::LoopbackHttpServer server{Testing::selfSignedCertificate(), Testing::selfSignedKey()};
    Async::HttpSession session{clock};

    // Writes a file under the home folder, with its folders; returns its path.
    QString write(const QString &relative, const QByteArray &bytes)
    {
        const QString path = home.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
            ADD_FAILURE() << "cannot write " << path.toStdString();
        return path;
    }

    // HTTP 429, with a Retry-After header when one is given.
    static Testing::CannedResponse tooMany(std::optional<QByteArray> retryAfter = std::nullopt)
    {
        Testing::CannedResponse response = Testing::CannedResponse::text(429, "slow down");
        if (retryAfter)
            response.headers.append(qMakePair(QByteArray("Retry-After"), *retryAfter));
        return response;
    }

    // A reading, the provider's own failure, or the description of any other failure.
    using Outcome = std::variant<ProviderSnapshot, UsageProviderError, std::string>;

    Outcome fetch(UsageProvider &provider)
    {
        try {
            return Testing::runSync(provider.fetchSnapshot({}), std::chrono::seconds(20));
        } catch (const UsageProviderError &error) {
            return error;
        } catch (const std::exception &error) {
            return std::string(error.what());
        }
    }

    static ProviderSnapshot reading(const Outcome &outcome)
    {
        if (const auto *failure = std::get_if<UsageProviderError>(&outcome))
            ADD_FAILURE() << "failed: " << failure->what();
        if (const auto *other = std::get_if<std::string>(&outcome))
            ADD_FAILURE() << "failed: " << *other;
        const auto *snapshot = std::get_if<ProviderSnapshot>(&outcome);
        return snapshot ? *snapshot : ProviderSnapshot();
    }

    static UsageProviderError failure(const Outcome &outcome)
    {
        if (const auto *error = std::get_if<UsageProviderError>(&outcome))
            return *error;
        ADD_FAILURE() << (std::holds_alternative<ProviderSnapshot>(outcome) ? "gave a reading" : std::get<std::string>(outcome));
        return UsageProviderError::apiError(QStringLiteral("no provider error"));
    }

    // Identity, status and fidelity of a good reading of the vendor's own service.
    static void expectOfficialReadingOf(const ProviderSnapshot &snapshot, const UsageProvider &provider)
    {
        EXPECT_EQ(snapshot.id, provider.id());
        EXPECT_EQ(snapshot.displayName, provider.displayName());
        EXPECT_EQ(snapshot.glyph, provider.glyph());
        EXPECT_EQ(snapshot.fidelity, Fidelity::official);
        EXPECT_TRUE(snapshot.status.is(ProviderStatus::Case::ok));
        EXPECT_EQ(snapshot.kind, ProviderKind::usage);
    }

    struct FailureCase
    {
        const char *name;
        Testing::CannedResponse answer;
        UsageProviderError expected;
    };

    // Each answer in turn at `path`, and the failure it must give.
    void expectFailures(UsageProvider &provider, const QByteArray &path, std::initializer_list<FailureCase> cases)
    {
        for (const FailureCase &c : cases) {
            SCOPED_TRACE(c.name);
            server.setResponse(path, c.answer);
            EXPECT_EQ(failure(fetch(provider)), c.expected);
        }
    }

    // Oversized, redirected and silent answers are not readings.
    void expectAnswersThatAreNotReadings(UsageProvider &provider, const QByteArray &path, const QByteArray &goodAnswer)
    {
        expectOversizedAnswerRefused(provider, path, goodAnswer);
        expectNoRedirectFollowed(provider, path);
        expectTimeOutAfterFifteenSeconds(provider, path);
    }

    // The request goes out, the vendor stays silent, and the session's 15 s limit ends it on
    // the test's clock; not a moment before.
    void expectTimeOutAfterFifteenSeconds(UsageProvider &provider, const QByteArray &path)
    {
        server.setResponse(path, Testing::CannedResponse::silent());
        const int earlier = server.requestCount();
        const Async::SharedTask<ProviderSnapshot> pending = Async::share(provider.fetchSnapshot({}));
        ASSERT_TRUE(Testing::pumpUntil([&] { return server.requestCount() > earlier; }));
        clock.advance(std::chrono::milliseconds(14'999));
        Testing::drain();
        EXPECT_FALSE(pending.isDone());
        clock.advance(std::chrono::milliseconds(1));
        ASSERT_TRUE(Testing::pumpUntil([&] { return pending.isDone(); }));
        try {
            pending.result();
            ADD_FAILURE() << "a silent vendor gave a reading";
        } catch (const Async::HttpError &error) {
            EXPECT_EQ(error.kind(), Async::HttpError::Kind::timedOut) << error.message().toStdString();
        } catch (const std::exception &error) {
            ADD_FAILURE() << "failed otherwise: " << error.what();
        }
    }

    // The vendor's answer redirects elsewhere: the redirect is the answer, and the other
    // server never sees the key.
    void expectNoRedirectFollowed(UsageProvider &provider, const QByteArray &path, int expectedStatus = 302)
    {
        Testing::LoopbackHttpServer elsewhere(Testing::selfSignedCertificate(), Testing::selfSignedKey());
        elsewhere.setResponse(path, Testing::CannedResponse::json(200, "{}"));
        server.setResponse(path, Testing::CannedResponse::redirect(302, elsewhere.url(QString::fromLatin1(path)).toEncoded()));
        const Outcome outcome = fetch(provider);
        EXPECT_EQ(failure(outcome), UsageProviderError::badResponse(expectedStatus));
        EXPECT_EQ(elsewhere.requestCount(), 0);
    }

    // A good answer padded far beyond any usage answer is refused, not parsed.
    void expectOversizedAnswerRefused(UsageProvider &provider, const QByteArray &path, QByteArray goodAnswer)
    {
        const QByteArray padding = "\"pad\":\"" + QByteArray(3 * 1024 * 1024, 'x') + "\",";
        server.setResponse(path, Testing::CannedResponse::json(200, goodAnswer.insert(goodAnswer.indexOf('{') + 1, padding)));
        const Outcome outcome = fetch(provider);
        EXPECT_FALSE(std::holds_alternative<ProviderSnapshot>(outcome));
        if (const auto *error = std::get_if<UsageProviderError>(&outcome)) {
            EXPECT_EQ(*error, UsageProviderError::badResponse(0));
        }
    }
};
