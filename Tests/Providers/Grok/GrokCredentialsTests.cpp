/*
 * Checks how Grok credentials are picked out of the JSON text of a sign-in file, how its dates are
 * read and how the account is built from the file on disk. The time is always passed in, so expiry
 * is tested against a fixed `now` and not the system clock. entry() builds one member of the file,
 * and decoded() maps the needsAuth error to an empty optional, which lets one table hold both
 * successes and failures.
 */
#include "Model/UsageProviderError.h"
#include "Providers/Grok/GrokCredentials.h"
#include "TestSupport/Printers.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace GrokCredentialsTests {

namespace {
const QDateTime now(QDate(2029, 12, 31), QTime(12, 0), QTimeZone::utc());
// The part before "::" is what makes an entry count as the issuer's; the part after it may vary.
const QByteArray issuerKey = "https://auth.x.ai::client-4f2a";

// An empty result stands for needsAuth. Any other UsageProviderError also returns empty but fails
// the test, so the two cannot be confused.
std::optional<GrokCredentials> decoded(const QByteArray &bytes)
{
    try {
        return GrokCredentials::decode(bytes, now);
    } catch (const UsageProviderError &error) {
        EXPECT_EQ(error, UsageProviderError::needsAuth());
        return std::nullopt;
    }
}

// `key` is put between quotes, while `expires` is raw JSON: a date brings its own quotes, and null
// or a number can be passed too. `extra` has to start with its comma.
QByteArray entry(const QByteArray &key, const QByteArray &expires, const QByteArray &extra = {})
{
    return R"({"key":")" + key + R"(","expires_at":)" + expires + extra + "}";
}
}

TEST(GrokCredentials, PicksATrustedEntryThatHasNotExpired)
{
    struct Case
    {
        const char *name;
        QByteArray file;
        std::optional<QString> token;
        std::optional<QDateTime> expiresAt;
    };
    const QDateTime inAnHour = now.addSecs(3600);
    // 30 x 86400 seconds, the lifetime given to an entry whose expiry is missing or cannot be
    // read.
    const QDateTime thirtyDays = now.addSecs(2'592'000);
    // The first trusted entry that expires after `now` wins; if all have expired, the first
    // trusted one is returned, expired as it is. "First" means the order in the file: "::b" sorts
    // before "::client-4f2a" yet is expected second, so a parser that sorts member names would
    // break these cases. In the slash case both the name and oidc_issuer differ from the issuer by
    // one character, and neither is enough.
    const Case cases[] = {
        {"the issuer's entry with everything",
         "{\"" + issuerKey + "\":" + entry("tok", "\"2029-12-31T13:00:00.000Z\"", R"(,"email":"me@example.com")") + "}", "tok", inAnHour},
        {"trusted by its oidc_issuer alone",
         R"({"other-name":)" + entry("oidc", "\"2029-12-31T13:00:00Z\"", R"(,"oidc_issuer":"https://auth.x.ai")") + "}", "oidc", inAnHour},
        {"an issuer with a trailing slash is not the issuer",
         R"({"https://auth.x.ai/::c":)" + entry("slash", "\"2029-12-31T13:00:00Z\"", R"(,"oidc_issuer":"https://auth.x.ai/")") + "}",
         std::nullopt, std::nullopt},
        {"the member name without a separator, whole",
         R"({"https://auth.x.ai":)" + entry("whole", "null") + "}", "whole", thirtyDays},
        {"the first expired, the second valid: the second",
         "{\"" + issuerKey + "\":" + entry("old", "\"2029-12-31T11:00:00Z\"") + ",\"https://auth.x.ai::b\":"
             + entry("new", "\"2029-12-31T13:00:00Z\"") + "}",
         "new", inAnHour},
        {"both expired: the first",
         "{\"" + issuerKey + "\":" + entry("old", "\"2029-12-31T11:00:00Z\"") + ",\"https://auth.x.ai::b\":"
             + entry("older", "\"2029-12-30T11:00:00Z\"") + "}",
         "old", now.addSecs(-3600)},
        {"an expiry equal to now counts as expired",
         "{\"" + issuerKey + "\":" + entry("now", "\"2029-12-31T12:00:00Z\"") + ",\"https://auth.x.ai::b\":"
             + entry("later", "\"2029-12-31T12:00:01Z\"") + "}",
         "later", now.addSecs(1)},
        {"a date without a time is no expiry: 30 days from now",
         "{\"" + issuerKey + "\":" + entry("d", "\"2029-12-31\"") + "}", "d", thirtyDays},
        {"a number is no expiry", "{\"" + issuerKey + "\":" + entry("n", "1893456000") + "}", "n", thirtyDays},
        {"other members and values of other types are skipped",
         "{\"version\":2,\"list\":[1],\"" + issuerKey + "\":" + entry("ok", "\"2029-12-31T13:00:00Z\"") + "}", "ok", inAnHour},
        {"an empty key", "{\"" + issuerKey + "\":" + entry("", "\"2029-12-31T13:00:00Z\"") + "}", std::nullopt, std::nullopt},
        {"a key that is a number", "{\"" + issuerKey + R"(":{"key":5}})", std::nullopt, std::nullopt},
        {"no trusted entry", R"({"https://accounts.example.com::x":{"key":"k"}})", std::nullopt, std::nullopt},
        {"not an object", "[]", std::nullopt, std::nullopt},
        {"not JSON", "{", std::nullopt, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<GrokCredentials> credentials = decoded(c.file);
        // Wrapping the field in an optional gives both branches one type, so a missing result and
        // a wrong token are caught by the same comparison.
        EXPECT_EQ(credentials ? std::optional(credentials->accessToken) : std::nullopt, c.token);
        EXPECT_EQ(credentials ? std::optional(credentials->expiresAt) : std::nullopt, c.expiresAt);
    }
    EXPECT_EQ(decoded(cases[0].file)->email, "me@example.com");
    EXPECT_EQ(decoded(cases[1].file)->email, std::nullopt);
}

TEST(GrokCredentials, DatesWithAndWithoutFractions)
{
    EXPECT_EQ(GrokCredentials::date(u"2025-06-01T12:00:00Z"), QDateTime(QDate(2025, 6, 1), QTime(12, 0), QTimeZone::utc()));
    // Noon at +02:00 is 10:00 UTC, and .250 is 250 milliseconds. Both the offset and the fraction
    // must survive.
    EXPECT_EQ(GrokCredentials::date(u"2025-06-01T12:00:00.250+02:00"), QDateTime(QDate(2025, 6, 1), QTime(10, 0, 0, 250), QTimeZone::utc()));
    EXPECT_EQ(GrokCredentials::date(u"2025-06-01"), std::nullopt);
    EXPECT_EQ(GrokCredentials::date(u"2025-06-01T12:00:00"), std::nullopt) << "a zone is required";
}

TEST(GrokCredentials, AccountFromTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("auth.json");
    // The file does not exist yet, which means no account and is not an error.
    EXPECT_EQ(GrokCredentials::account(path, now), std::nullopt);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("{\"" + issuerKey + "\":" + entry("tok", "\"2029-12-31T13:00:00Z\"") + "}");
    // Closing writes out what is still buffered; account() opens the file by its path and would
    // otherwise find it empty or cut short.
    file.close();
    const ProviderAccount account = *GrokCredentials::account(path, now);
    // The entry was written without an email, so there is nothing to label the account with.
    EXPECT_EQ(account.label, std::nullopt);
    EXPECT_EQ(account.source, "Grok");
    EXPECT_EQ(account.manageURL, QUrl("https://grok.com/?_s=usage"));
    EXPECT_EQ(GrokCredentials::standardPath(), qEnvironmentVariable("HOME") + "/.grok/auth.json");
}

} // namespace GrokCredentialsTests
