/*
 * Runs a ConsoleAppearance against a settings file in a temporary data folder and checks both what
 * the model reports and what reaches the disk. Each test creates the folder first, puts a file in
 * it, and then builds the model, because the model takes its starting state from that file.
 * Changes pass through two stages: a call queues its change to be sent later, and colour edits
 * also wait on a manual clock that moves when the test advances it. So a test advances the clock
 * where a colour is pending, settles the model, and then compares the file, the error and the
 * count of onSaved calls.
 */
#include "ConsoleKit/AppearanceSettings.h"
#include "Console/State/ConsoleAppearance.h"
#include "ConsoleDataFolder.h"
#include "ConsolePrinters.h"
#include "Platform/Clock.h"
#include "TestSupport/Testing.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace std::chrono_literals;

namespace ConsoleAppearanceTests {

// Text that does not parse becomes the clear colour instead of failing here, so a mistyped literal
// shows up as a mismatch in the comparison that uses it.
ConsoleColor hex(const char *text)
{
    return ConsoleColor::fromHex(QString::fromLatin1(text)).value_or(ConsoleColor::clear());
}

// Loads the file afresh on each call, so it shows what was saved and not what the model holds in
// memory. Any palette name other than "light" reads the dark one, and an absent key gives an empty
// string.
QString stored(const char *palette, const char *key)
{
    const AppearanceSettings settings = AppearanceSettings::load().settings;
    return (QLatin1String(palette) == QLatin1String("light") ? settings.light : settings.dark).colors.value(QString::fromLatin1(key));
}

// Replaces the whole file with the defaults plus this mode. Call it after the ConsoleDataFolder
// exists, so that it writes into the temporary folder, and before the model is built.
void storeMode(const char *mode)
{
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = QString::fromLatin1(mode);
    AppearanceSettings::save(settings);
}

TEST(ConsoleAppearanceTests, TheModelStartsFromTheFileAndTheCatalogue)
{
    ConsoleDataFolder folder;
    storeMode("system");
    Async::ManualClock clock;
    ConsoleAppearance model(clock, QStringLiteral("1.2.3"));
    EXPECT_EQ(model.mode(), QStringLiteral("system"));
    EXPECT_FALSE(model.glass());
    EXPECT_EQ(model.editingPalette(), QStringLiteral("dark")); // system keeps the initial palette
    EXPECT_EQ(model.settings().value(QStringLiteral("version")).toInt(), 1);
    EXPECT_EQ(model.paletteID(QStringLiteral("light")), QStringLiteral("paper"));
    EXPECT_EQ(model.paletteID(QStringLiteral("neither")), std::nullopt);
    EXPECT_EQ(model.color(QStringLiteral("accent-primary")), hex("#a78bfa"));
    EXPECT_EQ(model.color(QStringLiteral("accent-light")), ConsoleColor::clear());
    EXPECT_EQ(model.appVersion(), QStringLiteral("1.2.3"));
    EXPECT_EQ(model.error(), std::nullopt);

    ASSERT_EQ(model.themes().size(), 8);
    EXPECT_EQ(model.themes().first(), (ConsoleAppearance::Theme{"violet", "Violet", "dark", hex("#101018"), hex("#16161e"),
                                                                hex("#e4e4ed"), hex("#a78bfa")}));
    EXPECT_EQ(model.themes().at(5).mode, QStringLiteral("light"));
    EXPECT_EQ(model.primaryColors(), (QList<ConsoleAppearance::ColorEntry>{{"accent-primary", "Accent"}, {"folder-icon", "Folders"}}));
    EXPECT_EQ(model.interfaceColors().size(), 22);
    EXPECT_EQ(model.terminalColors().size(), 16);
    EXPECT_EQ(model.terminalColors().last(), (ConsoleAppearance::ColorEntry{"ansi-brightWhite", "Bright White"}));

    // What a catalogue lacks: a swatch without a preview is left out, one without a name
    // shows its id, without a mode counts as dark, an unusable colour is gray; a colour
    // without a key is left out and one without a label shows its key.
    model.loadCatalog({
        {"themes", QVariantList{QVariantMap{{"id", "plain"}, {"preview", QVariantMap{{"bg", "#000000"}, {"text", "nope"}}}},
                                QVariantMap{{"id", "bare"}, {"name", "Bare"}}}},
        {"primaryColors", QVariantList{QVariantMap{{"key", "bg-deep"}}, QVariantMap{{"label", "Lost"}}}},
        {"interfaceColors", "not a list"},
    });
    ASSERT_EQ(model.themes().size(), 1);
    // Only "bg" holds a usable colour, so it becomes black; "text" does not parse and the other
    // two are absent, so all three turn gray.
    EXPECT_EQ(model.themes().first(), (ConsoleAppearance::Theme{"plain", "plain", "dark", hex("#000000"), ConsoleColor::gray(),
                                                                ConsoleColor::gray(), ConsoleColor::gray()}));
    EXPECT_EQ(model.primaryColors(), (QList<ConsoleAppearance::ColorEntry>{{"bg-deep", "bg-deep"}}));
    // A value that is not a list counts as an empty one. The terminal colours, absent from this
    // catalogue, are emptied too: loading replaces the earlier lists and does not merge into them.
    EXPECT_TRUE(model.interfaceColors().isEmpty());
    EXPECT_TRUE(model.terminalColors().isEmpty());
}

// Lets the changes sent come back from the writer.
void settle(ConsoleAppearance &model)
{
    // Draining first lets the queued changes start, so that the wait below covers their saves. A
    // failed ASSERT leaves just this helper, and the calling test goes on.
    Testing::drain();
    ASSERT_TRUE(Testing::pumpUntil([&model] { return !model.isSaving(); }));
}

TEST(ConsoleAppearanceTests, ChangesAreSentAfterTheCallReturnsAndSavedOrShownAsErrors)
{
    ConsoleDataFolder folder;
    storeMode("light");
    Async::ManualClock clock;
    ConsoleAppearance model(clock);
    EXPECT_EQ(model.editingPalette(), QStringLiteral("light"));
    int saved = 0;
    model.onSaved = [&] { ++saved; };

    model.setMode(QStringLiteral("system"));
    EXPECT_EQ(AppearanceSettings::load().settings.mode, QStringLiteral("light")); // not yet
    settle(model);
    EXPECT_EQ(AppearanceSettings::load().settings.mode, QStringLiteral("system"));
    EXPECT_EQ(model.mode(), QStringLiteral("system"));
    EXPECT_EQ(model.editingPalette(), QStringLiteral("light")); // system leaves it
    EXPECT_EQ(saved, 1);

    // Theme ids are matched with their case: "Ivory" is refused while "ivory" below is accepted.
    // The refusal sets the error, keeps the old palette and does not count as a save.
    model.chooseTheme(QStringLiteral("Ivory"));
    settle(model);
    EXPECT_EQ(model.error(), QStringLiteral("Unknown theme."));
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(model.paletteID(QStringLiteral("light")), QStringLiteral("paper"));

    model.chooseTheme(QStringLiteral("ivory"));
    // Queued behind the theme change before either is sent. Both are saved and counted separately,
    // taking the count from 1 to 3, and the earlier error is cleared.
    model.setGlass(true);
    settle(model);
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_EQ(saved, 3);
    EXPECT_EQ(model.paletteID(QStringLiteral("light")), QStringLiteral("ivory"));
    EXPECT_TRUE(model.glass());

    model.reset();
    settle(model);
    EXPECT_EQ(AppearanceSettings::load().settings, AppearanceSettings::defaults());
    // The default mode is dark, so the reset also moves the editor off the light palette.
    EXPECT_EQ(model.editingPalette(), QStringLiteral("dark"));
    // After a reset the key is absent, not stored as false.
    EXPECT_FALSE(model.settings().contains(QStringLiteral("glass")));
    EXPECT_EQ(saved, 4);
}

TEST(ConsoleAppearanceTests, AnUnreadableFileShowsTheDefaultsAndRefusesEveryChange)
{
    ConsoleDataFolder folder;
    // Well-formed JSON, but with version 2 where the model's own settings carry version 1, which
    // is enough for the file to be refused.
    folder.write(QStringLiteral("appearance.json"), "{\"version\": 2}");
    Async::ManualClock clock;
    ConsoleAppearance model(clock);
    // The failed load stays silent at first; the error appears once a change is attempted.
    EXPECT_EQ(model.error(), std::nullopt);
    EXPECT_EQ(model.paletteID(QStringLiteral("dark")), QStringLiteral("violet"));
    int saved = 0;
    model.onSaved = [&] { ++saved; };
    model.reset();
    model.setColor(QStringLiteral("bg-deep"), hex("#123456"));
    // This sends the reset. The colour is still waiting on the clock, so it needs the advance and
    // the second settle below.
    settle(model);
    clock.advance(200ms);
    settle(model);
    EXPECT_EQ(model.error(), QStringLiteral("Could not read appearance.json. The original file is preserved."));
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(folder.read(QStringLiteral("appearance.json")), QByteArray("{\"version\": 2}"));
}

TEST(ConsoleAppearanceTests, ColourEditsWaitForAPauseAndGoToThePaletteEditedWhenPicked)
{
    ConsoleDataFolder folder;
    storeMode("dark");
    Async::ManualClock clock;
    ConsoleAppearance model(clock);
    int saved = 0;
    model.onSaved = [&] { ++saved; };

    // Five reports 0.1 s apart: one change, with the last colour, 0.2 s after the last.
    model.setEditingPalette(QStringLiteral("light"));
    // The edits fall at 0, 100, 200, 300 and 400 ms and the loop ends at 500. Each edit restarts
    // the 200 ms wait, so the change is due at 600: nothing at 599, then the last step of 1 ms
    // releases it.
    for (const char *colour : {"#100000", "#200000", "#300000", "#400000", "#500000"}) {
        model.setColor(QStringLiteral("accent-primary"), hex(colour));
        clock.advance(100ms);
    }
    EXPECT_EQ(saved, 0);
    clock.advance(99ms);
    EXPECT_EQ(saved, 0);
    clock.advance(1ms);
    settle(model);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stored("light", "accent-primary"), QStringLiteral("#500000"));
    // Changing a single colour turns the palette's id from a named theme into "custom".
    EXPECT_EQ(model.paletteID(QStringLiteral("light")), QStringLiteral("custom"));
    EXPECT_EQ(stored("dark", "accent-primary"), QStringLiteral("#a78bfa"));
    // After the save the editor shows the mode's palette again.
    EXPECT_EQ(model.editingPalette(), QStringLiteral("dark"));

    // A palette switch after the pick does not move the change.
    model.setColor(QStringLiteral("bg-deep"), hex("#010203"));
    // The pick above was made while dark was being edited, so its target is fixed before this
    // switch.
    model.setEditingPalette(QStringLiteral("light"));
    clock.advance(200ms);
    settle(model);
    EXPECT_EQ(stored("dark", "bg-deep"), QStringLiteral("#010203"));
    EXPECT_NE(stored("light", "bg-deep"), QStringLiteral("#010203"));

    // All colours share one pending slot: a second key drops the first; a colour without a
    // hex form schedules nothing and leaves the pending one.
    saved = 0;
    model.setColor(QStringLiteral("bg-hover"), hex("#0a0b0c"));
    clock.advance(100ms);
    model.setColor(QStringLiteral("bg-primary"), hex("#0d0e0f"));
    model.setColor(QStringLiteral("bg-primary"), ConsoleColor{std::nan(""), 0, 0, 1});
    // Counting from the first pick, "bg-hover" was due at 200 ms but was replaced at 100, which
    // moves the due time to 300. This advance reaches exactly that, so the ignored NaN colour has
    // neither cancelled nor replaced the pending edit.
    clock.advance(200ms);
    settle(model);
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(stored("dark", "bg-primary"), QStringLiteral("#0d0e0f"));
    EXPECT_EQ(stored("dark", "bg-hover"), AppearanceSettings::darkColors().value(QStringLiteral("bg-hover")));
    EXPECT_EQ(model.color(QStringLiteral("bg-primary")), hex("#0d0e0f"));

    // A model that is gone sends nothing.
    auto doomed = std::make_unique<ConsoleAppearance>(clock);
    // Leaves one change of each kind outstanding: a colour waiting on the clock and a mode change
    // waiting in the queue.
    doomed->setColor(QStringLiteral("bg-primary"), hex("#ffffff"));
    doomed->setMode(QStringLiteral("light"));
    doomed.reset();
    // The clock outlives the destroyed model. Advancing it and then draining gives both leftover
    // changes their chance to run, so the unchanged file shows that neither did.
    clock.advance(200ms);
    Testing::drain();
    EXPECT_EQ(stored("dark", "bg-primary"), QStringLiteral("#0d0e0f"));
    EXPECT_EQ(AppearanceSettings::load().settings.mode, QStringLiteral("dark"));
}

}
