/*
 * Checks the pure side of reading Kiro's credit limits: where the tool's state database lies,
 * which values may be taken from it, which service address a profile ARN leads to, and how the
 * service's JSON answer becomes figures. No network is used; the database tests build real SQLite
 * files in a temporary folder and read them back. The parsing tests wrap small JSON fragments into
 * a whole answer and compare the parsed struct, or the error that was thrown, with the expected
 * value.
 */
#include "Providers/Kiro/KiroLimits.h"

#include "Model/UsageProviderError.h"
#include "Platform/Paths.h"
#include "Providers/Kiro/KiroStateDatabase.h"

#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace KiroLimitsTests {

namespace {

// Turns a thrown error into a value that can be compared. Nothing comes back when the body parses,
// so an expected rejection that does not happen shows up as a mismatch; an exception of another
// type passes through and fails the test.
std::optional<UsageProviderError> rejection(const QByteArray &body)
{
    try {
        KiroLimits::parse(body);
    } catch (const UsageProviderError &error) {
        return error;
    }
    return std::nullopt;
}

// The breakdown goes inside the list's brackets and the rest straight after them, so a non-empty
// rest has to begin with its own comma. An empty breakdown gives an empty list, not a missing one.
QByteArray answer(const QByteArray &breakdown, const QByteArray &rest = {})
{
    return R"({"usageBreakdownList":[)" + breakdown + "]" + rest + "}";
}

}

TEST(KiroLimits, TheStateDatabaseLivesInTheDataFolder)
{
    using Environment = QMap<QString, QString>;
    EXPECT_EQ(KiroLimits::stateDatabasePath(QString("/home/me"), Environment{}), "/home/me/.local/share/kiro-cli/data.sqlite3");
    // A value of blanks counts as unset and falls back to the default folder.
    EXPECT_EQ(KiroLimits::stateDatabasePath(QString("/home/me"), Environment{{"KIRO_DATA_DIR", "  "}}),
              "/home/me/.local/share/kiro-cli/data.sqlite3");
    // Surrounding whitespace and the trailing slash are both dropped, otherwise the joined path
    // would hold a newline or a double slash.
    EXPECT_EQ(KiroLimits::stateDatabasePath(QString("/home/me"), Environment{{"KIRO_DATA_DIR", " /srv/kiro/\n"}}),
              "/srv/kiro/data.sqlite3");
    // The tilde stands for the home passed in, not the home of the process running the tests.
    EXPECT_EQ(KiroLimits::stateDatabasePath(QString("/home/me"), Environment{{"KIRO_DATA_DIR", "~/kiro"}}),
              "/home/me/kiro/data.sqlite3");
    // With no home given, the user's data folder (the test runner's temporary one).
    EXPECT_EQ(KiroLimits::stateDatabasePath(std::nullopt, Environment{}), Paths::dataHome() + "/kiro-cli/data.sqlite3");
}

TEST(KiroLimits, ValuesAreReadFromTheToolsDatabaseReadOnly)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("data.sqlite3");
    // The blank access_token has to be passed over in favour of accessToken, whose value is then
    // trimmed to "tok-2". The secrets table repeats a known key, so only the table's name can be
    // the cause when it is not read.
    KiroStateDatabase::write(path, {{"auth_kv", "kirocli:odic:token", R"({"access_token":"  ","accessToken":" tok-2 "})"},
                                    {"state", "api.codewhisperer.profile", R"({"arn":"arn:aws:codewhisperer:us-east-1:1:profile/P"})"},
                                    {"state", "broken", "not json"},
                                    {"secrets", "kirocli:odic:token", R"({"access_token":"other"})"}});
    const QByteArray before = KiroStateDatabase::digest(path);

    EXPECT_EQ(KiroLimits::accessToken(path), "tok-2");
    EXPECT_EQ(KiroLimits::profileArn(path), "arn:aws:codewhisperer:us-east-1:1:profile/P");
    EXPECT_EQ(KiroLimits::jsonValue(path, "state", "broken", {"arn"}), std::nullopt);
    EXPECT_EQ(KiroLimits::jsonValue(path, "state", "missing", {"arn"}), std::nullopt);
    EXPECT_EQ(KiroLimits::jsonValue(path, "secrets", "kirocli:odic:token", {"access_token"}), std::nullopt)
        << "only the two known tables are read";
    // SQLite cannot bind a table name as a parameter, so an unknown name has to be refused rather
    // than placed in the statement.
    EXPECT_EQ(KiroLimits::jsonValue(path, "state; DROP TABLE state", "x", {"arn"}), std::nullopt);
    // Opening a missing path must not create it; the folder listing below would show the new file,
    // as it would a journal left behind by a read.
    EXPECT_EQ(KiroLimits::accessToken(folder.filePath("none.sqlite3")), std::nullopt);
    EXPECT_EQ(KiroStateDatabase::digest(path), before) << "the tool's file is left as it was";
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"data.sqlite3"});

    // A path that a file: address would cut short is refused, even when the file is there.
    QDir().mkpath(folder.filePath("odd#name"));
    QFile::copy(path, folder.filePath("odd#name/data.sqlite3"));
    // The copy holds the same login as the original, so the refusal comes from the path: in a URI,
    // # begins the fragment.
    EXPECT_EQ(KiroLimits::accessToken(folder.filePath("odd#name/data.sqlite3")), std::nullopt);
    EXPECT_EQ(KiroLimits::accessToken("data.sqlite3"), std::nullopt) << "a relative path";

    // The names are tried in order and a value that is not a string is skipped: a holds a number,
    // so b is taken and trimmed.
    EXPECT_EQ(KiroLimits::jsonString(R"({"a":1,"b":" x "})", {"a", "b"}), "x");
    EXPECT_EQ(KiroLimits::jsonString(R"(["a"])", {"a"}), std::nullopt);
}

TEST(KiroLimits, AnAccountNeedsALoginOrTheTool)
{
    QTemporaryDir folder;
    const QString withToken = folder.filePath("with.sqlite3");
    KiroStateDatabase::write(withToken, {{"auth_kv", "kirocli:odic:token", R"({"access_token":"t"})"}});
    const QString withoutToken = folder.filePath("without.sqlite3");
    // An empty token is stored here, which must count as no login although the row exists.
    KiroStateDatabase::write(withoutToken, {{"auth_kv", "kirocli:odic:token", R"({"access_token":""})"}});

    const ProviderAccount account{std::nullopt, std::nullopt, "Kiro CLI", KiroLimits::manageURL()};
    // With neither a binary nor a usable token there is no account; the next two lines show that
    // one of them is enough.
    EXPECT_EQ(KiroCredentials::account(std::nullopt, withoutToken), std::nullopt);
    EXPECT_EQ(KiroCredentials::account(std::nullopt, withToken), account);
    EXPECT_EQ(KiroCredentials::account(QString("/usr/bin/kiro-cli"), withoutToken), account);
    EXPECT_EQ(account.manageURL->path(), "/account/usage");
}

TEST(KiroLimits, TheProfileArnNamesTheRegionalService)
{
    // Two regions lead to a host; us-west-2 is well formed but leads to none. The other refused
    // rows each spoil one part: a missing or empty account number, an empty profile name,
    // whitespace, another service or another resource type. The row ending in a newline matters
    // because a pattern closed with $ would accept it.
    const struct
    {
        const char *arn;
        std::optional<QString> host;
    } cases[] = {
        {"arn:aws:codewhisperer:us-east-1:123:profile/ABC", "q.us-east-1.amazonaws.com"},
        {"arn:aws:codewhisperer:eu-central-1:123:profile/A:B", "q.eu-central-1.amazonaws.com"},
        {"arn:aws:codewhisperer:us-west-2:123:profile/ABC", std::nullopt},
        {"arn:aws:codewhisperer:us-east-1:profile/ABC", std::nullopt},
        {"arn:aws:codewhisperer:us-east-1:123:profile/", std::nullopt},
        {"arn:aws:codewhisperer:us-east-1::profile/ABC", std::nullopt},
        {"arn:aws:codewhisperer:us-east-1:123:profile/ABC\n", std::nullopt},
        {"arn:aws:codewhisperer:us-east-1:123:profile/A BC", std::nullopt},
        {"arn:aws:s3:us-east-1:123:profile/ABC", std::nullopt},
        {"arn:aws:codewhisperer:us-east-1:123:user/ABC", std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arn);
        const std::optional<QUrl> url = KiroLimits::endpoint(QString::fromLatin1(c.arn));
        EXPECT_EQ(url ? std::optional<QString>(url->host()) : std::nullopt, c.host);
        if (url) {
            EXPECT_EQ(url->scheme(), "https");
            EXPECT_EQ(url->path(), "/");
        }
    }
}

TEST(KiroLimits, AnAnswerBecomesTheCreditFigures)
{
    // The precise usage wins over the plain one, and overages are taken out of it: 60.5 - 10 =
    // 50.5, not 99 - 10. The entry's own reset wins over the top-level one, the status is matched
    // whatever its case, and the entry of another resource type is ignored.
    const KiroLimits::CreditLimits limits = KiroLimits::parse(answer(
        R"({"resourceType":"CREDIT","currentUsageWithPrecision":60.5,"currentUsage":99,"usageLimit":200,
            "currentOverages":10,"overageCapWithPrecision":40,"overageCharges":-1,"nextDateReset":4102444800},
           {"resourceType":"AGENTIC_REQUEST","currentUsage":5,"usageLimit":1})",
        R"(,"overageConfiguration":{"overageStatus":"enabled"},"nextDateReset":1800000000,"extra":true)"));
    KiroLimits::CreditLimits expected;
    expected.planUsed = 50.5;
    expected.planLimit = 200;
    expected.overageUsed = 10;
    expected.overageCap = 40;
    expected.overageEnabled = true;
    expected.resetAt = QDateTime(QDate(2100, 1, 1), QTime(0, 0), QTimeZone::utc());
    EXPECT_EQ(limits, expected) << "negative charges are dropped, not rejected";

    // Plan usage is 130 - 20 = 110, above the limit of 100. That is accepted because the bonuses
    // list is not empty, which marks the figures as mixed; the same usage without bonuses is among
    // the rejected answers below.
    const KiroLimits::CreditLimits bonus = KiroLimits::parse(answer(
        R"({"resourceType":"CREDIT","currentUsage":130,"currentOverages":20,"usageLimit":100,"bonuses":[{}],
            "nextDateReset":999999999})",
        R"(,"nextDateReset":1800000000,"overageConfiguration":{"overageStatus":"ENABLED"})"));
    EXPECT_EQ(bonus.planUsed, 110);
    EXPECT_TRUE(bonus.hasUnseparatedBonus);
    EXPECT_EQ(bonus.resetAt, std::nullopt) << "an out-of-range reset is not replaced by the top-level one";
    EXPECT_EQ(bonus.overageEnabled, std::nullopt) << "enabled without a ceiling settles nothing";

    // The entry has no reset of its own, so the top-level one is used. Unlike ENABLED, DISABLED
    // gives a definite answer without a cap.
    const KiroLimits::CreditLimits fallback = KiroLimits::parse(
        answer(R"({"resourceType":"CREDIT","currentUsage":1,"usageLimit":2})",
               R"(,"nextDateReset":1800000000,"overageConfiguration":{"overageStatus":"DISABLED"})"));
    EXPECT_EQ(fallback.resetAt, QDateTime::fromSecsSinceEpoch(1'800'000'000, QTimeZone::utc()));
    EXPECT_EQ(fallback.overageEnabled, false);
    EXPECT_EQ(fallback.overageCap, std::nullopt);
}

TEST(KiroLimits, AnswersThatAreRejected)
{
    // Besides malformed JSON and wrong container types, these are figures that contradict
    // themselves: two CREDIT entries, 130 - 20 = 110 over a limit of 100 with no bonus to explain
    // it, and 15 - 20 = -5. A precise figure of the wrong type is rejected even though a valid
    // plain one stands beside it, and a negative cap is rejected where negative charges were
    // merely dropped.
    for (const QByteArray &body : {
             QByteArray("not json"),
             QByteArray("[]"),
             QByteArray(R"({"usageBreakdownList":null})"),
             QByteArray(R"({})"),
             answer(""),
             answer(R"({"resourceType":"credit","currentUsage":1,"usageLimit":2})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":1,"usageLimit":2},{"resourceType":"CREDIT","currentUsage":1,"usageLimit":2})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":130,"currentOverages":20,"usageLimit":100})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":15,"currentOverages":20,"usageLimit":100})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":"1","usageLimit":2})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":1,"usageLimit":2,"currentUsageWithPrecision":true})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":-1,"usageLimit":2})"),
             answer(R"({"resourceType":"CREDIT","usageLimit":2})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":1,"usageLimit":2,"overageCap":-4})",
                    R"(,"overageConfiguration":{"overageStatus":"ENABLED"})"),
             answer(R"({"resourceType":"CREDIT","currentUsage":1,"usageLimit":2,"bonuses":{}})"),
             answer(R"(7)"),
             answer(R"({"resourceType":"CREDIT","currentUsage":1,"usageLimit":2})", R"(,"overageConfiguration":[])"),
         }) {
        SCOPED_TRACE(body.toStdString());
        EXPECT_EQ(rejection(body), UsageProviderError::badResponse(0));
    }
    // Case is ignored but whitespace is not trimmed, so a leading space makes the status unknown,
    // which is different from disabled.
    EXPECT_EQ(KiroLimits::overageAvailability(QString(" ENABLED")), std::nullopt);
    EXPECT_EQ(KiroLimits::overageAvailability(QString()), std::nullopt);
}

} // namespace KiroLimitsTests
