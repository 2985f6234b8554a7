#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "ConsoleDataFolder.h"
#include "ConsolePrinters.h"
#include "TestSupport/Testing.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace ConsoleThemeTests {

ConsoleColor hex(const char *text)
{
    return ConsoleColor::fromHex(QString::fromLatin1(text)).value_or(ConsoleColor::clear());
}

void store(const AppearanceSettings &settings)
{
    AppearanceSettings::save(settings);
}

TEST(ConsoleThemeTests, TheThemeFollowsTheStoredAppearanceAndTheDesktop)
{
    ConsoleDataFolder folder;
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = QStringLiteral("system");
    settings.glass = true;
    store(settings);

    bool desktopDark = false;
    QStringList steps;
    ConsoleTheme theme({[&] { return desktopDark; }, [&](const ConsoleTheme &t) {
                            steps << QStringLiteral("host %1").arg(t.values().value(QStringLiteral("bg-primary")));
                        }});
    // The first refresh ran inside the constructor.
    EXPECT_FALSE(theme.isDark());
    EXPECT_TRUE(theme.isTranslucent());
    EXPECT_EQ(theme.values(), settings.variables(false).values);
    EXPECT_EQ(steps, QStringList{QStringLiteral("host #ffffff")});
    EXPECT_EQ(theme.color(QStringLiteral("accent-primary")), hex("#6240bd"));
    EXPECT_EQ(theme.color(QStringLiteral("accent-shadow")), hex("#6240bd4d"));
    EXPECT_EQ(theme.color(QStringLiteral("no-such-key")), ConsoleColor::gray());

    // Every refresh announces all three values, also when nothing changed, then the host
    // colours, then onChange.
    QObject::connect(&theme, &ConsoleTheme::valuesChanged, [&] { steps << QStringLiteral("values"); });
    QObject::connect(&theme, &ConsoleTheme::isDarkChanged, [&] { steps << QStringLiteral("dark"); });
    QObject::connect(&theme, &ConsoleTheme::isTranslucentChanged, [&] { steps << QStringLiteral("glass"); });
    theme.onChange = [&] { steps << QStringLiteral("change"); };
    steps.clear();
    theme.refresh();
    EXPECT_EQ(steps, (QStringList{"values", "dark", "glass", "host #ffffff", "change"}));

    // A desktop switch refreshes on a later turn, not inside the caller.
    steps.clear();
    desktopDark = true;
    theme.systemAppearanceChanged();
    EXPECT_TRUE(steps.isEmpty());
    Testing::drain();
    EXPECT_TRUE(theme.isDark());
    EXPECT_EQ(steps, (QStringList{"values", "dark", "glass", "host #101018", "change"}));

    // A saved change shows at the next refresh; an unreadable file shows the defaults.
    store(AppearanceSettings::applyChange(AppearanceSettings::load().settings, QVariantMap{{"kind", "mode"}, {"value", "light"}}));
    theme.refresh();
    EXPECT_FALSE(theme.isDark());
    folder.write(QStringLiteral("appearance.json"), "not json");
    theme.refresh();
    EXPECT_TRUE(theme.isDark());
    EXPECT_FALSE(theme.isTranslucent());
    EXPECT_EQ(theme.values(), AppearanceSettings::defaults().variables(true).values);
}

TEST(ConsoleThemeTests, TerminalColoursKeepTheContrastRule)
{
    const TerminalTheme fallback = TerminalTheme::fallback();
    const QMap<QString, QString> violet = AppearanceSettings::defaults().variables(true).values;
    const TerminalTheme dark = ConsoleTheme::terminal(violet);
    EXPECT_EQ(dark.background, hex("#12121a"));
    EXPECT_EQ(dark.foreground, hex("#d4d4e4"));
    EXPECT_EQ(dark.cursor, hex("#a78bfa"));
    EXPECT_EQ(dark.selection, hex("#a78bfa40"));
    ASSERT_EQ(dark.ansi.size(), 16);
    EXPECT_EQ(dark.ansi.at(0), hex("#16161e")); // black stays, unreadable as it is
    for (int i = 1; i < 16; ++i) {
        if (i != 7 && i != 15) {
            EXPECT_GE(ConsoleColor::contrast(dark.ansi.at(i), dark.background), i == 8 ? 3.0 : 4.5) << i;
        }
    }

    // On a white terminal: white and bright white stay even though unreadable; bright black
    // is held to 3.0 only, so a grey of 3.03 stays there but is darkened as red.
    AppearanceSettings light = AppearanceSettings::defaults();
    light.mode = QStringLiteral("light");
    QMap<QString, QString> values = light.variables(true).values;
    values[QStringLiteral("ansi-brightBlack")] = QStringLiteral("#949494");
    values[QStringLiteral("ansi-red")] = QStringLiteral("#949494");
    values[QStringLiteral("ansi-white")] = QStringLiteral("#ffffff");
    values[QStringLiteral("ansi-brightWhite")] = QStringLiteral("#fefefe");
    const TerminalTheme paper = ConsoleTheme::terminal(values);
    EXPECT_EQ(paper.background, hex("#ffffff"));
    EXPECT_EQ(paper.ansi.at(8), hex("#949494"));
    EXPECT_NE(paper.ansi.at(1), hex("#949494"));
    EXPECT_GE(ConsoleColor::contrast(paper.ansi.at(1), paper.background), 4.5);
    EXPECT_EQ(paper.ansi.at(7), hex("#ffffff"));
    EXPECT_EQ(paper.ansi.at(15), hex("#fefefe"));

    // One missing or unreadable ANSI entry gives the whole fallback list, never a mix; a
    // missing base colour gives the fallback's own.
    values.remove(QStringLiteral("ansi-brightCyan"));
    EXPECT_EQ(ConsoleTheme::terminal(values).ansi, fallback.ansi);
    values[QStringLiteral("ansi-brightCyan")] = QStringLiteral("#abc");
    EXPECT_EQ(ConsoleTheme::terminal(values).ansi, fallback.ansi);
    const TerminalTheme bare = ConsoleTheme::terminal({});
    EXPECT_EQ(bare, fallback);
    EXPECT_EQ(fallback.selection, (ConsoleColor{0x8b / 255.0, 0x7c / 255.0, 0xf6 / 255.0, 0.25}));
}

}
