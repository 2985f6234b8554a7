/*
 * Checks how the stored Kimi sign-in is decoded, where it is looked for and what account it
 * yields. Decoding cases go through decoded(), which turns the expected needsAuth error into
 * nullopt, so accepted and refused input compare alike. The path case changes the process
 * environment, and the account case uses a file in a temporary folder.
 */
#include "Model/UsageProviderError.h"
#include "Providers/Kimi/KimiCredentials.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace KimiCredentialsTests {

namespace {
// Only UsageProviderError is caught, and one other than needsAuth fails the test here; the nullopt
// still goes back to the caller.
std::optional<KimiCredentials> decoded(const QByteArray &bytes)
{
    try {
        return KimiCredentials::decode(bytes);
    } catch (const UsageProviderError &error) {
        EXPECT_EQ(error, UsageProviderError::needsAuth());
        return std::nullopt;
    }
}
}

TEST(KimiCredentials, TokenAndPositiveNumericExpiry)
{
    const std::optional<KimiCredentials> loaded = decoded(R"({"access_token":"kimi-token","refresh_token":"r","expires_at":1893459600})");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->accessToken, "kimi-token");
    // 2030 begins at 1893456000, and the 3600 seconds above that give 01:00 UTC.
    EXPECT_EQ(loaded->expiresAt, QDateTime(QDate(2030, 1, 1), QTime(1, 0), QTimeZone::utc()));
    EXPECT_EQ(decoded(R"({"access_token":"t","expires_at":1893459600.25})")->expiresAt,
              QDateTime(QDate(2030, 1, 1), QTime(1, 0, 0, 250), QTimeZone::utc()));
    // 1e300 seconds does not fit a 64-bit count of milliseconds, so decoding has to survive the
    // overflow.
    EXPECT_TRUE(decoded(R"({"access_token":"t","expires_at":1e300})")) << "far future, not a failure";

    for (const QByteArray &bytes : {QByteArray(R"({"access_token":"t","expires_at":"1893459600"})"),
                                   QByteArray(R"({"access_token":"t","expires_at":0})"),
                                   QByteArray(R"({"access_token":"t","expires_at":-5})"),
                                   QByteArray(R"({"access_token":"t","expires_at":true})"),
                                   QByteArray(R"({"access_token":"t"})"),
                                   QByteArray(R"({"access_token":"","expires_at":1893459600})"),
                                   QByteArray(R"({"access_token":7,"expires_at":1893459600})"),
                                   QByteArray("[]"), QByteArray("nope")})
        EXPECT_EQ(decoded(bytes), std::nullopt) << bytes.toStdString();
}

TEST(KimiCredentials, HomeFolderFromTheEnvironment)
{
    const QString home = qEnvironmentVariable("HOME");
    qputenv("KIMI_CODE_HOME", "/opt/kimi");
    EXPECT_EQ(KimiCredentials::authPath(), "/opt/kimi/credentials/kimi-code.json");
    // An empty variable counts as unset; taken literally it would give a path under the root
    // folder.
    qputenv("KIMI_CODE_HOME", "");
    EXPECT_EQ(KimiCredentials::authPath(), home + "/.kimi-code/credentials/kimi-code.json");
    qunsetenv("KIMI_CODE_HOME");
    EXPECT_EQ(KimiCredentials::authPath(), home + "/.kimi-code/credentials/kimi-code.json");
}

TEST(KimiCredentials, AccountOnlyTellsThatASignInIsThere)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("credentials/kimi-code.json");
    EXPECT_EQ(KimiCredentials::account(path), std::nullopt);
    QDir().mkpath(dir.filePath("credentials"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The expiry is one second after the epoch, so account() must report a sign-in without judging
    // whether it has expired.
    file.write(R"({"access_token":"t","expires_at":1})");
    file.close();
    EXPECT_EQ(KimiCredentials::account(path),
              (ProviderAccount{std::nullopt, std::nullopt, "Kimi Code", QUrl("https://www.kimi.com/code/console")}));
}

} // namespace KimiCredentialsTests
