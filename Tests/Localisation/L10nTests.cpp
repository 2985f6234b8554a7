#include "TestSupport/AppLanguageScope.h"
#include "L10n.h"
#include "Retranslation.h"
#include "Platform/NotificationCenter.h"
#include "Platform/UserDefaults.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace L10nTests {

using Testing::AppLanguageScope;

namespace {
struct EnvScope
{
    QByteArray name;
    std::optional<QByteArray> saved;
    EnvScope(const char *n, const char *value) : name(n)
    {
        if (qEnvironmentVariableIsSet(n))
            saved = qgetenv(n);
        if (value)
            qputenv(n, value);
        else
            qunsetenv(n);
    }
    ~EnvScope()
    {
        if (saved)
            qputenv(name, *saved);
        else
            qunsetenv(name);
    }
};
}

TEST(L10n, TheApplicationLocaleFollowsTheStoredLanguage)
{
    EnvScope lang("LANG", "ko_KR.UTF-8");
    EnvScope all("LC_ALL", nullptr);
    EnvScope messages("LC_MESSAGES", nullptr);
    EnvScope language("LANGUAGE", nullptr);

    struct Row { const char *stored; bool underTest; const char *expected; };
    const Row rows[] = {
        {"de", true, "de"},
        {"pt-BR", true, "pt-BR"},
        {"", true, "en"},        // nothing stored under the test host
        {"system", true, "en"},
        {"", false, "ko-KR"},    // nothing stored: the desktop's language
        {"system", false, "ko-KR"},
        {"xx", false, "ko-KR"},
        {"xx", true, "ko-KR"},
        {"ja", false, "ja"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(std::string(row.stored) + (row.underTest ? " under test" : ""));
        EnvScope host("QUIBCREST_UNDER_TEST", row.underTest ? "1" : nullptr);
        AppLanguageScope scope(QString::fromUtf8(row.stored));
        EXPECT_EQ(L10n::locale().identifier(), row.expected);
    }
}

TEST(L10n, UnderTheTestHostTheStandardStoreAlwaysMeansEnglish)
{
    UserDefaults::standard().set("appLanguage", QStringLiteral("ja"));
    EXPECT_EQ(L10n::locale().identifier(), "en");
    UserDefaults::standard().remove("appLanguage");
}

TEST(L10n, ApplySwitchesLanguageWithoutRestartAndAnnouncesIt)
{
    AppLanguageScope scope(QString{});
    QSignalSpy spy(&NotificationCenter::defaultCenter(), &NotificationCenter::posted);
    const char *text = "Resetting…";
    EXPECT_EQ(L10n::t(text, L10n::locale()), "Resetting…");

    L10n::apply(AppLanguage::french);
    EXPECT_EQ(scope.store().string("appLanguage"), "fr");
    EXPECT_EQ(L10n::locale().identifier(), "fr");
    EXPECT_NE(L10n::t(text, L10n::locale()), "Resetting…");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "languageChanged");

    L10n::apply(AppLanguage::system);
    EXPECT_FALSE(scope.store().contains("appLanguage"));
    EXPECT_EQ(L10n::t(text, L10n::locale()), "Resetting…");
    EXPECT_EQ(spy.count(), 2);
}

TEST(L10n, TextsFallBackToEnglishWithTheirValues)
{
    EXPECT_EQ(L10n::t("Resets in %1h %2m", Locale("xx"), {3, 20}), "Resets in 3h 20m");
    EXPECT_EQ(L10n::t("A text nobody translated: %1", Locale("de"), {"x"}), "A text nobody translated: x");
    EXPECT_EQ(L10n::t("%1 ago", Locale("en-GB"), {"12 min"}), "12 min ago");
}

TEST(L10n, EachLanguagePicksItsOwnTable)
{
    const QStringList available = L10n::availableLocalisations();
    EXPECT_EQ(available.size(), 10);
    struct Row { const char *locale; std::optional<QString> expected; };
    const Row rows[] = {
        {"pt-BR", "pt-BR"}, {"pt-PT", "pt-BR"}, {"pt", "pt-BR"},
        {"zh-Hant", "zh-Hant"}, {"zh-TW", "zh-Hant"}, {"zh-HK", "zh-Hant"},
        {"zh-Hans", "zh-Hans"}, {"zh-CN", "zh-Hans"}, {"zh", "zh-Hans"},
        {"de-AT", "de"}, {"uz", "uz"}, {"en", std::nullopt}, {"en-GB", std::nullopt}, {"xx", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.locale);
        EXPECT_EQ(L10n::bestLocalisation(Locale(row.locale), available), row.expected);
    }
    // Traditional and Simplified Chinese really are different tables.
    EXPECT_NE(L10n::t("Resetting…", Locale("zh-Hant")), L10n::t("Resetting…", Locale("zh-Hans")));
}

TEST(L10n, ValuesAreInsertedOnceAndWrittenPlainly)
{
    EXPECT_EQ(L10n::substitute("%2 then %1", {"a", "b"}), "b then a");
    EXPECT_EQ(L10n::substitute("%1", {"%2"}), "%2") << "a value's own placeholder is not expanded";
    EXPECT_EQ(L10n::substitute("100%", {"x"}), "100%");
    EXPECT_EQ(L10n::substitute("%1 of %3", {"a"}), "a of %3");
    EXPECT_EQ(L10n::t("%1 min", Locale("en"), {123456}), "123456 min") << "no grouping";
}

// A reading keeps the texts made when it was read; after a change of language they are made
// again in the new one, values and all, and a text t() never made stays as it is.
TEST(L10n, TextsMadeEarlierAreMadeAgainInAnotherLanguage)
{
    const Locale de("de"), ja("ja"), en("en");
    const QString label = L10n::t("Current session", de);
    const QString tokens = L10n::t("%1 tokens", de, {"%2 8.192"});
    ASSERT_NE(label, "Current session");
    EXPECT_EQ(L10n::retranslated(label, ja), L10n::t("Current session", ja));
    EXPECT_EQ(L10n::retranslated(tokens, ja), L10n::t("%1 tokens", ja, {"%2 8.192"}));
    EXPECT_EQ(L10n::retranslated(L10n::t("Current session", en), de), label) << "from English too";
    EXPECT_EQ(L10n::retranslated("Opus 4 from the vendor", ja), "Opus 4 from the vendor");
}

// A text made again in another language can be made again in a third, and back: a reading kept
// through several changes of language follows each. The value is this test's own, so no other
// test has made the German text through t().
TEST(L10n, ATextMadeAgainIsMadeAgainOnceMore)
{
    const Locale de("de"), ja("ja"), en("en");
    const QString english = L10n::t("Account usage (%1)", en, {"chain-of-languages"});
    const QString german = L10n::retranslated(english, de);
    EXPECT_EQ(german, QStringLiteral("Kontonutzung (chain-of-languages)"));
    EXPECT_EQ(L10n::retranslated(german, ja), QStringLiteral("アカウントの利用額（chain-of-languages）"));
    EXPECT_EQ(L10n::retranslated(L10n::retranslated(german, ja), en), english);
}

// One English word, two meanings: the git overview's "Working" counts the working tree's changed
// files, the agents' "Working" is a status. Each has its own translation, and each is made
// again as itself in another language; without a translation the English source is shown.
TEST(L10n, AMeaningGivesOneSourceATranslationOfItsOwn)
{
    const char *const changedFiles = "git: the working tree's changed files";
    const Locale ru("ru"), uk("uk"), de("de"), en("en");
    const QString status = L10n::t("Working", ru);
    const QString counter = L10n::t("Working", changedFiles, ru);
    EXPECT_EQ(counter, QStringLiteral("Изменено"));
    EXPECT_NE(status, counter);
    EXPECT_EQ(L10n::retranslated(counter, uk), L10n::t("Working", changedFiles, uk));
    EXPECT_EQ(L10n::retranslated(L10n::t("Working", changedFiles, de), uk), QStringLiteral("Змінено"));
    EXPECT_EQ(L10n::t("Working", changedFiles, en), QStringLiteral("Working"));
    EXPECT_EQ(L10n::t("%1 files", "a meaning no table has", Locale("xx"), {3}), QStringLiteral("3 files"));
}

} // namespace L10nTests
