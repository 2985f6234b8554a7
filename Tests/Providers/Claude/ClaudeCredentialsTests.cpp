#include "Providers/Claude/ClaudeCredentials.h"
#include "Providers/Claude/ClaudeKeychain.h"
#include "Providers/Claude/ClaudeProfile.h"

#include "Model/UsageProviderError.h"
#include "Platform/InMemoryKeychain.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"

#include "TestSupport/ForeignFiles.h"
#include "TestSupport/UsageLogCapture.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>

void PrintTo(const ClaudeCredentials &credentials, std::ostream *out)
{
    *out << "{token " << credentials.accessToken.toStdString() << ", expires "
         << credentials.expiresAt.toString(Qt::ISODateWithMs).toStdString() << ", plan "
         << credentials.subscriptionType.value_or("(none)").toStdString() << '}';
}

namespace ClaudeCredentialsTests {

using Failure = UsageProviderError::Case;

namespace {

const QDateTime start(QDate(2025, 6, 1), QTime(12, 0), Qt::UTC);
const QStringList defaultServices = {"Claude Code-credentials-8b1e2988", "Claude Code-credentials"};

QByteArray login(const QString &token, const QDateTime &expiresAt, const QString &plan = "max")
{
    return QStringLiteral(R"({"claudeAiOauth":{"accessToken":"%1","refreshToken":"r","expiresAt":%2,"scopes":["user:inference"],"subscriptionType":"%3"}})")
        .arg(token)
        .arg(expiresAt.toMSecsSinceEpoch())
        .arg(plan)
        .toUtf8();
}

// The case a call failed with, or absent when it succeeded.
std::optional<Failure> failureOf(const std::function<void()> &call)
{
    try {
        call();
    } catch (const UsageProviderError &error) {
        return error.kind();
    }
    return std::nullopt;
}

void writeFile(const QString &path, const QByteArray &bytes, const std::optional<QDateTime> &modified = std::nullopt)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
    file.flush();
    if (modified) {
        ASSERT_TRUE(file.setFileTime(*modified, QFileDevice::FileModificationTime));
    }
}

class KeychainTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    Keychain::Item insert(const QString &service, const QByteArray &data, std::optional<QDateTime> modifiedAt = start)
    {
        Keychain::Item item;
        item.service = service;
        item.account = "user";
        item.modifiedAt = modifiedAt;
        item.persistentRef = QByteArray("ref-") + QByteArray::number(++references);
        return keychain->insert(item, data);
    }

    QDateTime now = start;
    QTemporaryDir dir;
    int references = 0;
    std::shared_ptr<InMemoryKeychain> keychain = std::make_shared<InMemoryKeychain>([this] { return now; });
    Keychain::ScopedBackend backend{keychain};
};

} // namespace

TEST(ClaudeCredentialsDecode, TakesTheLoginAndRefusesEveryOtherShape)
{
    struct Case
    {
        const char *json;
        std::optional<ClaudeCredentials> expected; // absent: fails with needsAuth
    };
    const QDateTime nov2023(QDate(2023, 11, 14), QTime(22, 13, 20), Qt::UTC);
    const QDateTime epoch = QDateTime::fromMSecsSinceEpoch(0, Qt::UTC);
    const std::vector<Case> cases = {
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":1700000000000,"subscriptionType":"max"}})",
         ClaudeCredentials{"tok", nov2023, "max"}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":1700000000000}})", ClaudeCredentials{"tok", nov2023, {}}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":1700000000000,"subscriptionType":null}})",
         ClaudeCredentials{"tok", nov2023, {}}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":1.7e12,"other":{"deep":[1,2]}},"mcpOAuth":{}})",
         ClaudeCredentials{"tok", nov2023, {}}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":1700000000000.9}})", ClaudeCredentials{"tok", nov2023, {}}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":0}})", ClaudeCredentials{"tok", epoch, {}}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":-1500}})", ClaudeCredentials{"tok", epoch.addMSecs(-1500), {}}},
        {R"({"claudeAiOauth":{"accessToken":" ","expiresAt":0,"subscriptionType":""}})", ClaudeCredentials{" ", epoch, ""}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":"1700000000000"}})", {}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":true}})", {}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":null}})", {}},
        {R"({"claudeAiOauth":{"accessToken":"tok"}})", {}},
        {R"({"claudeAiOauth":{"expiresAt":0}})", {}},
        {R"({"claudeAiOauth":{"accessToken":null,"expiresAt":0}})", {}},
        {R"({"claudeAiOauth":{"accessToken":7,"expiresAt":0}})", {}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":0,"subscriptionType":3}})", {}},
        {R"({"claudeAiOauth":{"AccessToken":"tok","expiresAt":0}})", {}},
        {R"({"claude_ai_oauth":{"access_token":"tok","expires_at":0}})", {}},
        {R"({"claudeAiOauth":null})", {}},
        {R"({"claudeAiOauth":"tok"})", {}},
        {R"([{"claudeAiOauth":{"accessToken":"tok","expiresAt":0}}])", {}},
        {R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":0}}})", {}},
        {"", {}},
        {"not json", {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.json);
        if (c.expected) {
            EXPECT_EQ(ClaudeCredentials::decode(QByteArray(c.json), defaultServices), *c.expected);
        } else {
            EXPECT_EQ(failureOf([&] { ClaudeCredentials::decode(QByteArray(c.json), defaultServices); }), Failure::needsAuth);
        }
    }
}

TEST(ClaudeCredentialsDecode, ExpiriesBeyondTheCalendarStayOrderedAndValid)
{
    const auto expiry = [](const char *value) {
        const QByteArray json = QByteArray(R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":)") + value + "}}";
        return ClaudeCredentials::decode(json, {}).expiresAt;
    };
    const QDateTime farFuture = expiry("1e300");
    const QDateTime farPast = expiry("-1e300");
    EXPECT_TRUE(farFuture.isValid());
    EXPECT_TRUE(farPast.isValid());
    EXPECT_GT(farFuture, QDateTime(QDate(200000, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_LT(farPast, QDateTime(QDate(-200000, 1, 1), QTime(0, 0), Qt::UTC));
    EXPECT_EQ(expiry("18446744073709551615"), farFuture);
    EXPECT_EQ(expiry("-9223372036854775808"), farPast);
    EXPECT_EQ(failureOf([&] { expiry("1e400"); }), Failure::needsAuth) << "beyond a double: not JSON we can read";
}

TEST(ClaudeCredentialsDecode, AnEmptiedTokenMeansSignedOutAndIsLoggedWithoutSecrets)
{
    Testing::UsageLogCapture log;
    EXPECT_EQ(failureOf([] {
                  ClaudeCredentials::decode(R"({"claudeAiOauth":{"accessToken":"","expiresAt":1700000000000}})", defaultServices);
              }),
              Failure::signedOutByOwner);
    EXPECT_EQ(log.lines(), (QStringList{"Claude Code-credentials-8b1e2988, Claude Code-credentials holds an emptied "
                                        "credential \u2014 needs a fresh sign-in"}));
}

TEST(ClaudeCredentialsExplain, NamesTheStatusesOfARefusalOrAMissingItem)
{
    EXPECT_EQ(ClaudeCredentials::explain(Keychain::itemNotFound), "no such item \u2014 Claude Code has not signed in");
    EXPECT_EQ(ClaudeCredentials::explain(Keychain::interactionNotAllowed), "access not permitted without interaction");
    EXPECT_EQ(ClaudeCredentials::explain(Keychain::authorizationFailed), "authorisation failed");
    EXPECT_EQ(ClaudeCredentials::explain(Keychain::userCancelled), "the access prompt was dismissed or denied");
    EXPECT_EQ(ClaudeCredentials::explain(Keychain::notAvailable), "notAvailable");
}

TEST_F(KeychainTest, TheItemModifiedLastIsReadWhicheverNameItHas)
{
    for (const bool legacyIsNewer : {true, false}) {
        SCOPED_TRACE(legacyIsNewer ? "legacy newer" : "hashed newer");
        keychain = std::make_shared<InMemoryKeychain>();
        Keychain::ScopedBackend scoped(keychain);
        insert(defaultServices[0], login("hashed", start.addDays(1)), legacyIsNewer ? start : start.addSecs(5));
        insert(defaultServices[1], login("legacy", start.addDays(1)), legacyIsNewer ? start.addSecs(5) : start);
        EXPECT_EQ(ClaudeCredentials::read(defaultServices, false).accessToken, legacyIsNewer ? "legacy" : "hashed");
    }
}

TEST_F(KeychainTest, NoItemNeedsASignIn)
{
    insert("Claude Code-credentials-other", login("tok", start));
    Testing::UsageLogCapture log;
    EXPECT_EQ(failureOf([] { ClaudeCredentials::read(defaultServices, false); }), Failure::needsAuth);
    EXPECT_EQ(log.lines(), (QStringList{"keychain read failed: no item under Claude Code-credentials-8b1e2988, Claude Code-credentials"}));
    EXPECT_EQ(failureOf([] { ClaudeCredentials::read(QStringList{}, false); }), Failure::needsAuth);
}

TEST_F(KeychainTest, KeychainStatusesMapToFailures)
{
    enum class Setup { locked, dismissed, denied, refused };
    struct Case
    {
        const char *name;
        Setup setup;
        Keychain::Status status;
        bool interactive;
        Failure expected;
    };
    const std::vector<Case> cases = {
        {"locked, no prompt allowed", Setup::locked, Keychain::interactionNotAllowed, false, Failure::accessDenied},
        {"prompt dismissed", Setup::dismissed, Keychain::userCancelled, true, Failure::accessDenied},
        {"prompt denied", Setup::denied, Keychain::authorizationFailed, true, Failure::accessDenied},
        {"refused outright", Setup::refused, Keychain::authorizationFailed, false, Failure::accessDenied},
        {"service failure", Setup::refused, Keychain::serviceFailure, false, Failure::needsAuth},
        {"invalid request", Setup::refused, Keychain::invalidParameter, false, Failure::needsAuth},
        {"not available", Setup::refused, Keychain::notAvailable, false, Failure::needsAuth},
        {"gone meanwhile", Setup::refused, Keychain::itemNotFound, false, Failure::needsAuth},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        keychain = std::make_shared<InMemoryKeychain>();
        Keychain::ScopedBackend scoped(keychain);
        insert(defaultServices[1], login("tok", start.addDays(1)));
        if (c.setup == Setup::refused) {
            keychain->setReadRefusal(c.status);
        } else {
            keychain->setLocked(true);
            keychain->setPromptAnswer(c.setup == Setup::denied ? InMemoryKeychain::PromptAnswer::deny
                                                               : InMemoryKeychain::PromptAnswer::dismiss);
        }
        Testing::UsageLogCapture log;
        EXPECT_EQ(failureOf([&] { ClaudeCredentials::read(defaultServices, c.interactive); }), c.expected);
        EXPECT_EQ(log.lines(), (QStringList{QStringLiteral("keychain read of %1 failed: %2")
                                                .arg(defaultServices.join(", "), ClaudeCredentials::explain(c.status))}));
    }
}

TEST_F(KeychainTest, AnInteractiveReadUnlocksAndReads)
{
    insert(defaultServices[0], login("tok", start.addDays(1), "pro"));
    keychain->setLocked(true);
    const ClaudeCredentials credentials = ClaudeCredentials::read(defaultServices, true);
    EXPECT_EQ(credentials, (ClaudeCredentials{"tok", start.addDays(1), "pro"}));
    EXPECT_EQ(keychain->promptCount(), 1);
}

TEST_F(KeychainTest, TheLoginFileAndTheKeychainItemTheNewerWins)
{
    struct Case
    {
        const char *name;
        std::optional<QDateTime> fileDate; // absent: no file
        std::optional<std::optional<QDateTime>> itemDate; // absent: no item; inner absent: no date
        QString expected;
    };
    const std::vector<Case> cases = {
        {"file only", start, std::nullopt, "from-file"},
        {"item only", std::nullopt, start, "from-item"},
        {"file newer", start.addSecs(10), start, "from-file"},
        {"item newer", start, start.addSecs(10), "from-item"},
        {"same date", start, start, "from-file"},
        {"item without a date", start, std::optional<QDateTime>(), "from-file"},
    };
    int round = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        keychain = std::make_shared<InMemoryKeychain>();
        Keychain::ScopedBackend scoped(keychain);
        const QString file = dir.filePath(QStringLiteral("p%1/.credentials.json").arg(++round));
        if (c.fileDate)
            writeFile(file, login("from-file", start.addDays(1)), c.fileDate);
        if (c.itemDate)
            insert(defaultServices[0], login("from-item", start.addDays(1)), *c.itemDate);
        EXPECT_EQ(ClaudeCredentials::read(file, defaultServices, false).accessToken, c.expected);
        if (c.fileDate && c.itemDate && *c.itemDate)
            EXPECT_EQ(ClaudeCredentials::modifiedAt(file, defaultServices), std::max(*c.fileDate, **c.itemDate));
        else
            EXPECT_EQ(ClaudeCredentials::modifiedAt(file, defaultServices), c.fileDate ? c.fileDate : *c.itemDate);
    }
}

TEST_F(KeychainTest, TheLoginFileIsOnlyRead)
{
    const QString file = dir.filePath(".claude/.credentials.json");
    const QByteArray bytes = login("tok", start.addDays(1));
    writeFile(file, bytes, start);
    ASSERT_TRUE(QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner));

    EXPECT_EQ(ClaudeCredentials::read(file, defaultServices, false), (ClaudeCredentials{"tok", start.addDays(1), "max"}));
    EXPECT_EQ(ClaudeCredentials::readFile(file).accessToken, "tok");

    QFile check(file);
    ASSERT_TRUE(check.open(QIODevice::ReadOnly));
    EXPECT_EQ(check.readAll(), bytes);
    EXPECT_EQ(QFileInfo(file).lastModified(), start);
    const QFile::Permissions modeBits = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
        | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ(QFileInfo(file).permissions() & modeBits, QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_EQ(keychain->writeCount(), 0);
}

TEST_F(KeychainTest, WithoutFileOrItemTheFailureNamesBoth)
{
    const QString file = dir.filePath(".claude/.credentials.json");
    QDir().mkpath(file); // a folder of that name is not a login
    Testing::UsageLogCapture log;
    EXPECT_EQ(failureOf([&] { ClaudeCredentials::read(file, defaultServices, false); }), Failure::needsAuth);
    EXPECT_EQ(log.lines(), (QStringList{"keychain read failed: no item under " + file + ", " + defaultServices.join(", ")}));
    EXPECT_EQ(ClaudeCredentials::modifiedAt(file, defaultServices), std::nullopt);
    EXPECT_EQ(failureOf([&] { ClaudeCredentials::readFile(file); }), Failure::needsAuth);
}

TEST_F(KeychainTest, BadOrEmptiedLoginFiles)
{
    const QString file = dir.filePath(".claude/.credentials.json");
    writeFile(file, R"({"claudeAiOauth":{"accessToken":"tok"}})");
    EXPECT_EQ(failureOf([&] { ClaudeCredentials::read(file, defaultServices, false); }), Failure::needsAuth);

    writeFile(file, R"({"claudeAiOauth":{"accessToken":"","expiresAt":1}})");
    Testing::UsageLogCapture log;
    EXPECT_EQ(failureOf([&] { ClaudeCredentials::read(file, defaultServices, false); }), Failure::signedOutByOwner);
    EXPECT_EQ(log.lines(), (QStringList{file + " holds an emptied credential \u2014 needs a fresh sign-in"}));
}

// Whatever stands in place of the login file, or however large it is, the read ends at once
// with "needs sign-in"; nothing far larger than any real login is held.
TEST_F(KeychainTest, WhatIsNoLoginFileNeedsASignIn)
{
    const QString file = dir.filePath(".claude/.credentials.json");
    const QString real = dir.filePath("real.json");
    const QByteArray good = login("tok", start.addDays(1));
    const QByteArray padded = QByteArray(good).insert(1, "\"padding\":\"" + QByteArray(2'000'000, 'p') + "\",");
    const struct
    {
        const char *what;
        std::function<void()> plant;
        std::optional<Failure> failure;
    } cases[] = {
        {"a login file", [&] { writeFile(file, good); }, std::nullopt},
        {"a named pipe", [&] { Testing::makeFifo(file); }, Failure::needsAuth},
        {"a link to a login file",
         [&] {
             writeFile(real, good);
             ASSERT_TRUE(QFile::link(real, file));
         },
         Failure::needsAuth},
        {"a login padded past a megabyte", [&] { writeFile(file, padded); }, Failure::needsAuth},
        {"a token of a hundred kilobytes", [&] { writeFile(file, login(QString(100'000, u'x'), start.addDays(1))); },
         Failure::needsAuth},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        QDir().mkpath(QFileInfo(file).path());
        c.plant();
        const auto failure = Testing::withoutBlocking({file}, [&] {
            return std::make_pair(failureOf([&] { ClaudeCredentials::readFile(file); }),
                                  failureOf([&] { ClaudeCredentials::read(file, defaultServices, false); }));
        });
        ASSERT_TRUE(failure) << "the read waited on what it found";
        EXPECT_EQ(failure->first, c.failure);
        EXPECT_EQ(failure->second, c.failure);
    }
}

TEST_F(KeychainTest, AKeychainItemWithAnOversizedTokenNeedsASignIn)
{
    insert(defaultServices.first(), login(QString(100'000, u'x'), start.addDays(1)));
    Testing::UsageLogCapture log;
    EXPECT_EQ(failureOf([&] { ClaudeCredentials::read(defaultServices, false); }), Failure::needsAuth);
    EXPECT_FALSE(log.all().contains("xxxxxxxx"));
}

TEST_F(KeychainTest, TheTokenNeverReachesALogLineOrAnError)
{
    const QString token = "sk-ant-oat01-VERY-SECRET";
    const QString file = dir.filePath("p/.credentials.json");
    writeFile(file, login(token, start.addDays(1)), start);
    insert(defaultServices[0], login(token, start.addDays(1)), start.addSecs(1));

    Testing::UsageLogCapture log;
    QStringList errors;
    const auto attempt = [&](const std::function<void()> &call) {
        try {
            call();
        } catch (const std::exception &error) {
            errors.append(QString::fromUtf8(error.what()));
        }
    };
    attempt([&] { ClaudeCredentials::read(file, defaultServices, false); });
    keychain->setReadRefusal(Keychain::interactionNotAllowed);
    attempt([&] { ClaudeCredentials::read(file, defaultServices, false); });
    keychain->setReadRefusal(std::nullopt);
    writeFile(file, QByteArray(R"({"claudeAiOauth":{"accessToken":")") + token.toUtf8() + R"(","expiresAt":"x"}})",
              start.addSecs(5));
    attempt([&] { ClaudeCredentials::read(file, defaultServices, false); });

    EXPECT_EQ(errors.size(), 2);
    EXPECT_FALSE(log.all().contains("SECRET")) << log.all().toStdString();
    EXPECT_FALSE(errors.join('\n').contains("SECRET"));
}

namespace {

class ClaudeKeychainTest : public KeychainTest
{
protected:
    void SetUp() override
    {
        KeychainTest::SetUp();
        defaults = std::make_unique<UserDefaults>(dir.filePath("defaults.json"));
    }

    // A relaunch: the defaults come back from their file, the reader starts afresh.
    void relaunch()
    {
        reader.reset();
        defaults.reset();
        defaults = std::make_unique<UserDefaults>(dir.filePath("defaults.json"));
    }

    std::shared_ptr<ClaudeKeychain> make(ClaudeKeychain::Reader custom = {})
    {
        reader = std::make_shared<ClaudeKeychain>(
            defaultServices, ClaudeKeychain::Options{.now = [this] { return now; }, .refusals = defaults.get(), .reader = std::move(custom)});
        return reader;
    }

    QString refusalKey() const { return "keychainRefused." + defaultServices[0]; }

    std::unique_ptr<UserDefaults> defaults;
    std::shared_ptr<ClaudeKeychain> reader;
};

} // namespace

TEST(ClaudeKeychainKey, TheRefusalKeyFollowsTheFirstServiceName)
{
    EXPECT_EQ(ClaudeKeychain::refusalKey(defaultServices), "keychainRefused.Claude Code-credentials-8b1e2988");
    EXPECT_EQ(ClaudeKeychain::refusalKey({"Claude Code-credentials-2bd86767"}), "keychainRefused.Claude Code-credentials-2bd86767");
    EXPECT_EQ(ClaudeKeychain::refusalKey({}), "keychainRefused.claude");

    ClaudeKeychain none(QStringList{});
    EXPECT_EQ(none.refusal().key(), "keychainRefused.claude");
    EXPECT_EQ(failureOf([&] { none.load(); }), Failure::needsAuth);
}

TEST_F(ClaudeKeychainTest, AValidLoginIsServedFromMemoryWithoutTouchingTheKeychain)
{
    insert(defaultServices[0], login("tok", start.addSecs(3600)));
    const std::shared_ptr<ClaudeKeychain> claude = make();

    EXPECT_EQ(claude->load().accessToken, "tok");
    const int finds = keychain->findCount();
    for (int i = 0; i < 5; ++i) {
        now = now.addSecs(600);
        EXPECT_EQ(claude->load().accessToken, "tok");
    }
    EXPECT_EQ(keychain->secretReadCount(), 1);
    EXPECT_EQ(keychain->findCount(), finds);
}

TEST_F(ClaudeKeychainTest, AnExpiredLoginIsReadAgainOnceTheItemChanges)
{
    insert(defaultServices[0], login("old", start)); // expires exactly now: expired
    const std::shared_ptr<ClaudeKeychain> claude = make();

    EXPECT_EQ(claude->load().accessToken, "old") << "an expired login is still handed over; judging it is the caller's";
    now = now.addSecs(400);
    EXPECT_EQ(claude->load().accessToken, "old") << "the item is unchanged";
    EXPECT_EQ(keychain->secretReadCount(), 1);

    ASSERT_EQ(keychain->update(Keychain::Query::byService(defaultServices[0]), login("renewed", now.addSecs(3600)), false),
              Keychain::success);
    EXPECT_EQ(claude->load().accessToken, "renewed");
    EXPECT_EQ(keychain->secretReadCount(), 2);
}

TEST_F(ClaudeKeychainTest, ARenewedLoginFileIsNoticedByItsDate)
{
    const QString home = dir.filePath("home");
    const ClaudeProfile profile{std::nullopt, home + "/.claude"};
    writeFile(profile.credentialsFilePath(), login("old", start), start.addSecs(-60));
    const std::shared_ptr<ClaudeKeychain> claude = ClaudeKeychain::forProfile(profile, defaults.get());
    EXPECT_EQ(claude->services(), profile.keychainServices());
    EXPECT_EQ(claude->refusal().key(), "keychainRefused." + profile.keychainServices()[0]);

    EXPECT_EQ(claude->load().accessToken, "old");
    writeFile(profile.credentialsFilePath(), login("new", QDateTime::currentDateTimeUtc().addDays(1)), start);
    EXPECT_EQ(claude->load().accessToken, "new");
}

TEST_F(ClaudeKeychainTest, ADeniedPromptIsRememberedAcrossARelaunchUntilAGrantedPromptSucceeds)
{
    insert(defaultServices[0], login("tok", start.addSecs(3600)));
    keychain->setLocked(true);
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::dismiss);
    std::shared_ptr<ClaudeKeychain> claude = make();

    EXPECT_EQ(failureOf([&] { claude->load(); }), Failure::accessDenied) << "no prompt allowed";
    EXPECT_FALSE(claude->isRefused()) << "a prompt-less refusal is not remembered";
    EXPECT_EQ(keychain->promptCount(), 0);

    claude->prompt().grant();
    claude->cache().forget();
    EXPECT_EQ(failureOf([&] { claude->load(); }), Failure::accessDenied);
    EXPECT_EQ(keychain->promptCount(), 1);
    EXPECT_TRUE(claude->isRefused());
    EXPECT_EQ(defaults->boolValue(refusalKey()), true);

    const int finds = keychain->findCount();
    const int reads = keychain->secretReadCount();
    claude->cache().forget();
    EXPECT_EQ(failureOf([&] { claude->load(); }), Failure::accessDenied);
    EXPECT_EQ(keychain->findCount(), finds) << "refused: the keychain is not asked";

    claude.reset();
    relaunch();
    claude = make();
    EXPECT_TRUE(claude->isRefused());
    EXPECT_EQ(failureOf([&] { claude->load(); }), Failure::accessDenied);
    EXPECT_EQ(keychain->findCount(), finds);
    EXPECT_EQ(keychain->secretReadCount(), reads);

    claude->prompt().grant();
    EXPECT_FALSE(claude->isRefused()) << "a granted prompt lifts the refusal for its minute";
    now = now.addSecs(61);
    EXPECT_TRUE(claude->isRefused()) << "and only for its minute";

    claude->prompt().grant();
    keychain->setPromptAnswer(InMemoryKeychain::PromptAnswer::unlock);
    EXPECT_EQ(claude->load().accessToken, "tok");
    EXPECT_FALSE(claude->isRefused());
    EXPECT_FALSE(defaults->contains(refusalKey())) << "the successful prompt clears the stored refusal";
}

TEST_F(ClaudeKeychainTest, OnlyAGrantedUnexpiredPromptMakesAReadInteractive)
{
    std::vector<bool> interactive;
    const std::shared_ptr<ClaudeKeychain> claude = make([&](const QStringList &services, bool prompt) {
        EXPECT_EQ(services, defaultServices);
        interactive.push_back(prompt);
        return ClaudeCredentials{"tok", now.addSecs(3600), std::nullopt};
    });

    claude->load();
    claude->prompt().grant();
    claude->cache().forget();
    claude->load();
    claude->cache().forget();
    claude->load();
    claude->prompt().grant();
    now = now.addSecs(60);
    claude->cache().forget();
    claude->load();

    EXPECT_EQ(interactive, (std::vector<bool>{false, true, false, false})) << "a grant is spent once and lasts under 60 s";
}

TEST_F(ClaudeKeychainTest, ARefusalIsNotRetriedButOtherFailuresAreAfterFiveMinutes)
{
    for (const Failure failure : {Failure::accessDenied, Failure::credentialExpired, Failure::needsAuth}) {
        SCOPED_TRACE(int(failure));
        keychain = std::make_shared<InMemoryKeychain>();
        Keychain::ScopedBackend scoped(keychain);
        insert(defaultServices[0], "{}");
        int reads = 0;
        const std::shared_ptr<ClaudeKeychain> claude = make([&](const QStringList &, bool) -> ClaudeCredentials {
            ++reads;
            switch (failure) {
            case Failure::accessDenied:
                throw UsageProviderError::accessDenied();
            case Failure::credentialExpired:
                throw UsageProviderError::credentialExpired();
            default:
                throw UsageProviderError::needsAuth();
            }
        });
        EXPECT_EQ(failureOf([&] { claude->load(); }), failure);
        now = now.addSecs(299);
        EXPECT_EQ(failureOf([&] { claude->load(); }), failure);
        EXPECT_EQ(reads, 1) << "the remembered failure, without reading";
        now = now.addSecs(1);
        EXPECT_EQ(failureOf([&] { claude->load(); }), failure);
        EXPECT_EQ(reads, failure == Failure::accessDenied ? 1 : 2);
        EXPECT_FALSE(claude->isRefused());
        now = start;
    }
}

TEST_F(ClaudeKeychainTest, LoadInBackgroundReadsOffTheCallingThread)
{
    std::atomic<QThread *> readOn = nullptr;
    const std::shared_ptr<ClaudeKeychain> claude = make([&](const QStringList &, bool) {
        readOn = QThread::currentThread();
        return ClaudeCredentials{"tok", now.addSecs(3600), "team"};
    });

    const ClaudeCredentials credentials = Testing::runSync(ClaudeKeychain::loadInBackground(claude));
    EXPECT_EQ(credentials.subscriptionType, "team");
    EXPECT_NE(readOn.load(), QThread::currentThread());

    defaults->set(refusalKey(), true);
    EXPECT_EQ(failureOf([&] { Testing::runSync(ClaudeKeychain::loadInBackground(claude)); }), Failure::accessDenied)
        << "the failure arrives as its own type";
}

} // namespace ClaudeCredentialsTests
