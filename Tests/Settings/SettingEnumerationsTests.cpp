/*
 * Checks the setting enums through their shared free functions: toRaw and fromRaw for the stored
 * text, allCases for listing, and title, explanation, localeOf and seconds for what the user sees
 * or feels. A templated helper walks each enum through text and back, and the later tests pin
 * single values. The title test depends on order, since it reads an English title before it
 * switches the language.
 */
#include "AppLanguage.h"
#include "Settings/SettingEnumerations.h"
#include "TestSupport/AppLanguageScope.h"

#include <gtest/gtest.h>

namespace SettingEnumerationsTests {

using Testing::AppLanguageScope;

template <typename E>
static void expectRoundTrips()
{
    for (E value : allCases<E>()) {
        const QString raw = toRaw(value);
        SCOPED_TRACE(raw.toStdString());
        // fromRaw returns an optional, and an empty one never equals a value, so a raw text that
        // is not recognised fails here.
        EXPECT_EQ(fromRaw<E>(raw), value);
    }
}

TEST(SettingEnumerations, RawValuesRoundTripInDeclarationOrder)
{
    expectRoundTrips<AccentColorChoice>();
    expectRoundTrips<AntigravityHeadlineLimit>();
    expectRoundTrips<AntigravityHeadlineModel>();
    expectRoundTrips<AppLanguage>();
    expectRoundTrips<AppPresence>();
    expectRoundTrips<NotchScreenScope>();
    expectRoundTrips<NotchSize>();
    expectRoundTrips<NotchSurfaceStyle>();
    expectRoundTrips<NotchVisibility>();
    expectRoundTrips<PeekDuration>();
    expectRoundTrips<WeeklyRing>();
    EXPECT_EQ(allCases<AppLanguage>().size(), 12u);
    EXPECT_EQ(allCases<AppLanguage>().front(), AppLanguage::system);
    EXPECT_EQ(allCases<AccentColorChoice>().back(), AccentColorChoice::offWhite);
    // The raw text is independent of the enumerator's name: long_ needs its underscore because
    // long is a keyword, and no C++ name can begin with a digit as "3p" does.
    EXPECT_EQ(toRaw(PeekDuration::long_), "long");
    EXPECT_EQ(toRaw(AntigravityHeadlineModel::thirdParty), "3p");
}

TEST(SettingEnumerations, OnlyExactRawValuesConstructACase)
{
    EXPECT_EQ(fromRaw<AntigravityHeadlineLimit>(u"5H"), std::nullopt);
    EXPECT_EQ(fromRaw<AppLanguage>(u"pt-br"), std::nullopt);
    EXPECT_EQ(fromRaw<AccentColorChoice>(u"FF33E1"), std::nullopt);
    EXPECT_EQ(fromRaw<AccentColorChoice>(u"#ff33e1"), std::nullopt);
    EXPECT_EQ(fromRaw<NotchSize>(u""), std::nullopt);
    EXPECT_EQ(fromRaw<NotchSize>(u" small"), std::nullopt);
}

TEST(SettingEnumerations, TitlesFollowTheLanguageButNamesAndColoursStayFixed)
{
    const QString englishSmall = title(NotchSize::small);
    EXPECT_EQ(englishSmall, "Small");
    AppLanguageScope german(QStringLiteral("de"));
    EXPECT_NE(title(NotchSize::small), englishSmall);
    EXPECT_NE(explanation(WeeklyRing::inside), QString());
    EXPECT_EQ(title(AppLanguage::french), "Français");
    EXPECT_EQ(title(AccentColorChoice::red), "#EB4236");
    EXPECT_NE(title(AccentColorChoice::system), "Device accent color");
}

TEST(SettingEnumerations, LanguagesAndTheirLocales)
{
    EXPECT_EQ(localeOf(AppLanguage::system), std::nullopt);
    EXPECT_EQ(localeOf(AppLanguage::traditionalChinese)->identifier(), "zh-Hant");
    const QString uzbek = title(AppLanguage::uzbek);
    // The second letter has to be U+02BB, the turned comma of Uzbek Latin spelling, not the ASCII
    // apostrophe.
    EXPECT_EQ(uzbek.at(1), QChar(0x02BB));
    EXPECT_FALSE(uzbek.contains(QLatin1Char('\'')));
}

TEST(SettingEnumerations, PeekLengths)
{
    EXPECT_EQ(seconds(PeekDuration::brief), 3.0);
    EXPECT_EQ(seconds(PeekDuration::standard), 5.0);
    EXPECT_EQ(seconds(PeekDuration::long_), 10.0);
}

} // namespace SettingEnumerationsTests
