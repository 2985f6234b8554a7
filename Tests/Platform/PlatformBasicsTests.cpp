#include "Platform/DateFormatter.h"
#include "Platform/Locale.h"
#include "Platform/Observable.h"
#include "Platform/Paths.h"
#include "Platform/Runtime.h"
#include "Platform/Text.h"
#include "Platform/Gui/Screens.h"
#include "Platform/Log.h"

#include <QCoreApplication>
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace PlatformBasicsTests {

namespace {
struct EnvScope
{
    QList<QPair<QByteArray, std::optional<QByteArray>>> saved;
    void set(const char *name, const char *value)
    {
        saved.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        if (value)
            qputenv(name, value);
        else
            qunsetenv(name);
    }
    ~EnvScope()
    {
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second)
                qputenv(it->first, *it->second);
            else
                qunsetenv(it->first);
        }
    }
};
}

TEST(Paths, FollowTheXdgVariablesAndOverrides)
{
    EnvScope env;
    env.set("HOME", "/home/ann");
    env.set("XDG_CONFIG_HOME", nullptr);
    env.set("XDG_DATA_HOME", "relative/ignored");
    EXPECT_EQ(Paths::appConfig(), "/home/ann/.config/quibcrest");
    EXPECT_EQ(Paths::appData(), "/home/ann/.local/share/quibcrest");
    env.set("XDG_CONFIG_HOME", "/cfg/");
    EXPECT_EQ(Paths::appConfig(), "/cfg/quibcrest");
    Paths::overrideAppData("/tmp/data");
    EXPECT_EQ(Paths::appData(), "/tmp/data");
    Paths::overrideAppData({});
}

// A variable set but empty counts as unset; one that is set is taken exactly as written.
TEST(Paths, AgentFoldersFollowTheirVariableElseTheHomeFolder)
{
    EnvScope env;
    env.set("CLAUDE_CONFIG_DIR", nullptr);
    env.set("CODEX_HOME", "");
    EXPECT_EQ(Paths::claudeConfig("/home/ann"), "/home/ann/.claude");
    EXPECT_EQ(Paths::codexHome("/home/ann/"), "/home/ann/.codex");
    env.set("CLAUDE_CONFIG_DIR", "/work/claude/");
    env.set("CODEX_HOME", "relative/codex");
    EXPECT_EQ(Paths::claudeConfig("/home/ann"), "/work/claude/");
    EXPECT_EQ(Paths::codexHome("/home/ann"), "relative/codex");
}

// No tilde expansion and no clean-up: a value that is set is a path as written.
TEST(Paths, TheConsoleDataIsItsVariableAsWrittenElseQuibdeckInTheDataHome)
{
    EnvScope env;
    env.set("HOME", "/home/ann");
    env.set("XDG_DATA_HOME", nullptr);
    env.set("QUIB_USER_DATA_DIR", "");
    EXPECT_EQ(Paths::consoleData(), "/home/ann/.local/share/Quibdeck");
    env.set("XDG_DATA_HOME", "/data/");
    EXPECT_EQ(Paths::consoleData(), "/data/Quibdeck");
    env.set("QUIB_USER_DATA_DIR", "~/deck/");
    EXPECT_EQ(Paths::consoleData(), "~/deck/");
}

TEST(Paths, JoinedPutsOneSlashBetween)
{
    const struct { const char *folder, *relative, *joined; } rows[] = {
        {"/home/a", "b", "/home/a/b"},     {"/home/a/", "b", "/home/a/b"}, {"/home/a//", "/b/c", "/home/a/b/c"},
        {"/", "usr/bin", "/usr/bin"},      {"/", "/usr/bin", "/usr/bin"},  {"relative", "x", "relative/x"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Paths::joined(row.folder, row.relative), row.joined) << row.folder << " + " << row.relative;
}

TEST(Paths, LastComponentNamesTheFolderAsAFileManagerDoes)
{
    const struct { const char *path, *last; } rows[] = {
        {"/a/b", "b"}, {"/a/b/", "b"}, {"/a//b//", "b"}, {"b", "b"}, {"a//", "a"},
        {"/", "/"},    {"///", "/"},   {"", ""},         {"/a", "a"},
    };
    for (const auto &row : rows)
        EXPECT_EQ(Paths::lastComponent(row.path), row.last) << row.path;
}

TEST(Text, TrimsSpacesAndTabsButNotLineBreaks)
{
    EXPECT_EQ(Text::trimmedSpacesAndTabs(QString::fromUtf8(" \t\u00A0\u2009Opus 4\u3000\t ")), "Opus 4");
    EXPECT_EQ(Text::trimmedSpacesAndTabs("\nline\n"), "\nline\n");
    EXPECT_EQ(Text::trimmedSpacesAndTabs(" \t "), "");
}

TEST(Text, LineBreaks)
{
    for (const char32_t c : {U'\n', U'\r', U'\v', U'\f', U'\u0085', U'\u2028', U'\u2029'})
        EXPECT_TRUE(Text::isLineBreak(c)) << int(c);
    for (const char32_t c : {U'\t', U' ', U'a', U'\u00A0', U'\u2027', U'\u202A', U'\U0001F600'})
        EXPECT_FALSE(Text::isLineBreak(c)) << int(c);
}

TEST(Runtime, TheTestRunnerMarksTheProcess)
{
    EXPECT_TRUE(Runtime::isUnderTest());
    EnvScope env;
    env.set("QUIBCREST_UNDER_TEST", "");
    EXPECT_TRUE(Runtime::testHostEnvironmentPresent()) << "an empty value still counts";
    env.set("QUIBCREST_UNDER_TEST", nullptr);
    EXPECT_FALSE(Runtime::testHostEnvironmentPresent());
    EXPECT_TRUE(Runtime::isUnderTest()) << "computed once";
}

TEST(Locale, CurrentFollowsThePosixVariables)
{
    struct Row { const char *language, *all, *messages, *lang, *expected; };
    const Row rows[] = {
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de-DE"},
        {nullptr, nullptr, "fr_CA.UTF-8", "de_DE.UTF-8", "fr-CA"},
        {nullptr, "ja_JP.UTF-8", "fr_CA.UTF-8", "de_DE.UTF-8", "ja-JP"},
        {"pt_BR:en", nullptr, nullptr, "de_DE.UTF-8", "pt-BR"},
        {"pt_BR", nullptr, nullptr, "C.UTF-8", "en"},
        {nullptr, nullptr, nullptr, "POSIX", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, nullptr, nullptr, "sr_RS@latin", "sr-RS"},
    };
    for (const Row &row : rows) {
        EnvScope env;
        env.set("LANGUAGE", row.language);
        env.set("LC_ALL", row.all);
        env.set("LC_MESSAGES", row.messages);
        env.set("LANG", row.lang);
        SCOPED_TRACE(row.expected);
        EXPECT_EQ(Locale::current().identifier(), row.expected);
    }
    EXPECT_EQ(Locale("zh-Hant").languageCode(), "zh");
    EXPECT_EQ(Locale("pt-BR").icuName(), "pt_BR");
}

TEST(RelativeDates, TheTextChangesExactlyWhenItSaysItWillAndNotBefore)
{
    const QDateTime date = QDateTime(QDate(2024, 1, 30), QTime(10, 20, 30), Qt::LocalTime);
    const struct
    {
        qint64 age; // seconds
        qint64 untilChange;
    } rows[] = {
        {0, 1},
        {59, 1},
        {14 * 60 + 47, 13},
        {3 * 3600 + 5, 3600 - 5},
        {26 * 3600, 22 * 3600},
        {8 * 86400 + 60, 6 * 86400 - 60},
        {27 * 86400, -1}, // at the month boundary, as the calendar has it
        {45 * 86400, -1},
        {400 * 86400, -1},
        {3 * 365 * 86400, -1},
    };
    for (const Locale &locale : {Locale(QStringLiteral("en")), Locale(QStringLiteral("de"))}) {
        for (const auto &row : rows) {
            SCOPED_TRACE(row.age);
            const QDateTime now = date.addSecs(row.age);
            const QDateTime next = relativeDateTextChangesAt(date, now);
            ASSERT_GT(next, now);
            if (row.untilChange >= 0) {
                EXPECT_EQ(now.secsTo(next), row.untilChange);
            }
            const QString shown = relativeDateText(date, now, locale);
            EXPECT_EQ(relativeDateText(date, next.addMSecs(-1), locale), shown);
            EXPECT_NE(relativeDateText(date, next, locale), shown);
        }
    }
    EXPECT_EQ(relativeDateText(date, date.addSecs(14 * 60 + 47), Locale(QStringLiteral("en"))), QStringLiteral("14 min. ago"));
    EXPECT_FALSE(relativeDateTextChangesAt(QDateTime(), date).isValid());
}

TEST(Log, PrivateValuesNeverAppearInClear)
{
    EXPECT_EQ(Log::privateValue("sk-ant-secret"), "<private>");
    EXPECT_FALSE(Log::privateValue("sk-ant-secret").contains("sk-"));
    EXPECT_STREQ(Log::usage().categoryName(), "com.quibdeck.quibcrest.usage");
    EXPECT_STREQ(Log::sessions().categoryName(), "com.quibdeck.quibcrest.sessions");
    EXPECT_STREQ(Log::console().categoryName(), "com.quibdeck.quibcrest.console");
}

TEST(Log, AnAnswersShapeNamesItsSizeAndFieldsButNoneOfItsValues)
{
    const struct
    {
        QByteArray answer;
        QString shape;
    } cases[] = {
        {R"({"data":{"token":"sk-secret"},"status":200})", "43 bytes, JSON object: data, status"},
        {R"({"someone@example.com":1,"ok":true,"sk-a-key-far-too-long-to-be-any-field-name":2})",
         "82 bytes, JSON object: ok (+2 more)"},
        {R"({})", "2 bytes, JSON object"},
        {R"([1,2,3])", "7 bytes, JSON array of 3"},
        {R"("sk-secret")", "11 bytes, JSON string"},
        {"<html>sk-secret</html>", "22 bytes, not JSON"},
        {"", "0 bytes, not JSON"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.answer.toStdString());
        EXPECT_EQ(Log::shapeOf(c.answer), c.shape);
    }
}

TEST(Observable, DeliversTheCurrentValueAfterReturningToTheLoopThenEveryAssignment)
{
    Observable<int> value(1);
    QObject context;
    QList<int> seen;
    Subscription subscription = value.subscribe(&context, [&](const int &v) { seen.append(v); });
    EXPECT_TRUE(seen.isEmpty()) << "nothing is delivered while the subscriber is still being set up";
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, QList<int>{1});
    value.set(2);
    value.set(2);
    EXPECT_EQ(seen, (QList<int>{1, 2, 2}));
    subscription.reset();
    value.set(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (QList<int>{1, 2, 2}));
}

TEST(Observable, QueuedSubscribersAndDeadContextsGetNothingAfterTheyEnd)
{
    Observable<QString> value(QStringLiteral("a"));
    QList<QString> seen;
    auto context = std::make_unique<QObject>();
    Subscription queued = value.subscribe(context.get(), [&](const QString &v) { seen.append(v); }, Delivery::queued);
    value.set(QStringLiteral("b"));
    EXPECT_TRUE(seen.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(seen, (QList<QString>{"a", "b"}));
    value.set(QStringLiteral("c"));
    context.reset(); // the queued delivery of "c" dies with its context
    QCoreApplication::processEvents();
    value.set(QStringLiteral("d"));
    EXPECT_EQ(seen, (QList<QString>{"a", "b"}));
}

TEST(Screens, IdentifiersAreStableAndNeedSomeIdentity)
{
    const ScreenFacts dell{"DP-1", "Dell", "U2720Q", "ABC123", "Dell U2720Q"};
    const auto id = Screens::displayIdentifier(dell);
    ASSERT_TRUE(id);
    EXPECT_EQ(id, Screens::displayIdentifier(dell));
    EXPECT_EQ(id->size(), 36);
    ScreenFacts otherPort = dell;
    otherPort.name = "DP-2";
    EXPECT_NE(Screens::displayIdentifier(otherPort), id);
    EXPECT_EQ(Screens::displayIdentifier(ScreenFacts{}), std::nullopt);
}

} // namespace PlatformBasicsTests
