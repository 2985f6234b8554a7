/*
 * Checks stored appearance settings from their bytes on disk to the colour tables derived from
 * them. load(), save() and apply() take no path: they meet at appearance.json in the folder a
 * ConsoleDataFolder provides, so a test that touches the file needs one alive first. applyChange()
 * works on a value in memory, while apply() reads the file, changes the result and writes it back.
 * Expected bytes come from two golden files, and edited() rebuilds the second of them in code.
 * Refusals arrive as AppearanceSettings::Failure, whose text the tables compare word for word.
 */
#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleDataFolder.h"
#include "Platform/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include <sys/stat.h>

namespace AppearanceSettingsTests {

// Reads a golden file as raw bytes, since the comparisons cover line ends and number format too.
QByteArray fixture(const char *name)
{
    QFile file(QStringLiteral(QUIBCREST_FIXTURES_DIR "/Console/") + QString::fromLatin1(name));
    // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
    // returns a value. A missing fixture is therefore reported here by name, and the caller goes
    // on with empty bytes.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// load() reports this one text for each kind of unusable file, and save() and apply() throw it as
// well.
const QString unreadable = QStringLiteral("Could not read appearance.json. The original file is preserved.");

// The message normalising fails with, or empty when it succeeds.
QString refusal(const char *text)
{
    try {
        // The text must be valid JSON. Only Failure is caught, so a parse error would escape and
        // fail the test instead of being returned as a refusal.
        AppearanceSettings::normalize(nlohmann::json::parse(text));
        return {};
    } catch (const AppearanceSettings::Failure &failure) {
        return failure.message();
    }
}

// The message a change is refused with, or empty when it is accepted. It starts from the defaults
// in memory, so no data folder is needed and nothing is written. The argument is optional because
// a missing change is itself a case to refuse.
QString changeRefusal(const std::optional<QVariantMap> &change)
{
    try {
        AppearanceSettings::applyChange(AppearanceSettings::defaults(), change);
        return {};
    } catch (const AppearanceSettings::Failure &failure) {
        return failure.message();
    }
}

// The edited settings of the second golden file, reached through the changes a user makes.
AppearanceSettings edited()
{
    using Change = QVariantMap;
    AppearanceSettings settings = AppearanceSettings::defaults();
    // Each change is applied to the result of the one before, so the order counts. Midnight goes
    // to the dark slot and ivory to the light one. The light accent must follow ivory, because
    // choosing a theme replaces its whole slot and would drop the colour again.
    for (const Change &change :
         {Change{{"kind", "mode"}, {"value", "system"}}, Change{{"kind", "theme"}, {"value", "midnight"}},
          Change{{"kind", "theme"}, {"value", "ivory"}},
          Change{{"kind", "color"}, {"palette", "light"}, {"key", "accent-primary"}, {"value", "#FF0000"}},
          Change{{"kind", "glass"}, {"value", "on"}}})
        settings = AppearanceSettings::applyChange(settings, change);
    // The style is set directly because changes have no kind for it: "style" is refused as an
    // unknown appearance change. Index 2 is the soft style.
    settings.style = AppearanceSettings::styles().at(2);
    // The three values cover different number forms in the golden file: a fraction (2.5), a whole
    // number without a decimal point (16) and an exponent (1e-05).
    settings.style.radius = 2.5;
    settings.style.spacing = 16;
    settings.style.shadow = 0.00001;
    return settings;
}

// Compares whole files rather than parsed values, so a change in key order, indentation or number
// format fails here even when the JSON still means the same.
TEST(AppearanceSettingsTests, TheFileIsWrittenByteForByteInItsOrderAndNumberFormat)
{
    ConsoleDataFolder folder;
    EXPECT_EQ(AppearanceSettings::defaults().encoded(), fixture("appearance-defaults.json"));
    EXPECT_EQ(edited().encoded(), fixture("appearance-edited.json"));

    // No file yet: the defaults, no message; saving creates the folder and the file.
    const auto first = AppearanceSettings::load();
    EXPECT_EQ(first.settings, AppearanceSettings::defaults());
    EXPECT_TRUE(first.error.isEmpty());
    // save() returns the settings as they were stored. Getting edited() back unchanged shows that
    // normalising leaves settings alone that are already in normal form.
    EXPECT_EQ(AppearanceSettings::save(edited()), edited());
    EXPECT_EQ(folder.read(QStringLiteral("appearance.json")), fixture("appearance-edited.json"));
    struct stat info{};
    ASSERT_EQ(::stat(QFile::encodeName(AppearanceSettings::filePath()).constData(), &info), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for group or
    // others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const auto back = AppearanceSettings::load();
    EXPECT_EQ(back.settings, edited());
    EXPECT_TRUE(back.error.isEmpty());

    // What is saved is normalised first: names from ids, slot modes, lower-case colours.
    AppearanceSettings messy = AppearanceSettings::defaults();
    // Only the id changes here, while the colours stay those of the default theme. The name is
    // looked up from the id, so "Not this" becomes "Midnight" although the colours are not
    // midnight's.
    messy.dark.id = QStringLiteral("midnight");
    messy.dark.name = QStringLiteral("Not this");
    // A palette's mode follows from the slot it sits in, so "light" inside the dark slot is
    // written as "dark".
    messy.dark.mode = QStringLiteral("light");
    messy.dark.colors[QStringLiteral("bg-deep")] = QStringLiteral("#ABCDEF");
    messy.style.name = QStringLiteral("Mine");
    const AppearanceSettings saved = AppearanceSettings::save(messy);
    EXPECT_EQ(saved.dark.name, QStringLiteral("Midnight"));
    EXPECT_EQ(saved.dark.mode, QStringLiteral("dark"));
    EXPECT_EQ(saved.dark.colors.value(QStringLiteral("bg-deep")), QStringLiteral("#abcdef"));
    EXPECT_EQ(saved.style.name, QStringLiteral("Classic"));
    // Checks the file as well as the returned value. The six spaces are three levels of two: the
    // root object, the dark palette, then its colours.
    EXPECT_TRUE(folder.read(QStringLiteral("appearance.json")).contains("      \"bg-deep\": \"#abcdef\",\n"));
}

// Covers the number format the golden files rely on and the colour check that normalising relies
// on.
TEST(AppearanceSettingsTests, NumbersAreWrittenAsTheFileExpects)
{
    // Whole numbers lose their decimal point, and a fraction gets as many digits as it takes to
    // read the same double back, which is 17 for 0.1 + 0.2. The switch to an exponent falls
    // between 0.0001, still written plainly, and 0.00001, written "1e-05" with two exponent
    // digits.
    const std::pair<double, const char *> cases[] = {
        {6, "6"}, {0, "0"}, {10, "10"}, {16, "16"}, {0.3, "0.3"}, {0.18, "0.18"}, {10.5, "10.5"}, {2.5, "2.5"},
        {0.0001, "0.0001"}, {0.00001, "1e-05"}, {0.1 + 0.2, "0.30000000000000004"}, {-3, "-3"}, {1e16, "1e+16"}};
    for (const auto &[value, text] : cases)
        EXPECT_EQ(AppearanceSettings::jsNumber(value), QString::fromLatin1(text)) << value;
    for (const char *hex : {"#abcdef", "#ABCDEF", "#012345"})
        EXPECT_TRUE(AppearanceSettings::isHex(QString::fromLatin1(hex))) << hex;
    // Several of these have the right length and fail for one reason only: a letter past f, or no
    // leading #. The last one has seven characters once decoded from UTF-8, so it is refused for
    // the é and not for its length.
    for (const char *text : {"#abcdeg", "abcdef1", "#abcdef0", "#abc", "", "#abcdéf"})
        EXPECT_FALSE(AppearanceSettings::isHex(QString::fromUtf8(text))) << text;
}

// The rule under test is that a file which cannot be used stays exactly as it is until somebody
// deals with it. Loading falls back to the defaults with a message, and every attempt to write is
// refused.
TEST(AppearanceSettingsTests, AnUnusableFileLoadsTheDefaultsAndIsNeverOverwrittenNorCopied)
{
    // Starting from a valid file means each altered copy below has a single defect that can
    // explain the refusal.
    const QByteArray valid = fixture("appearance-edited.json");
    // What stands at "appearance.json", made in the data folder.
    const std::pair<const char *, std::function<void(const ConsoleDataFolder &)>> cases[] = {
        {"a folder", [](const ConsoleDataFolder &f) { QDir().mkpath(f.file(QStringLiteral("appearance.json"))); }},
        {"a link to a valid file",
         [&valid](const ConsoleDataFolder &f) {
             f.write(QStringLiteral("elsewhere.json"), valid);
             // The link leads to settings that would load if they were a plain file, so being a
             // link is reason enough to refuse.
             QFile::link(f.file(QStringLiteral("elsewhere.json")), f.file(QStringLiteral("appearance.json")));
         }},
        {"32,001 bytes", [&valid](const ConsoleDataFolder &f) {
             // JSON allows trailing white space, so padding keeps the content valid and only the
             // size is wrong.
             f.write(QStringLiteral("appearance.json"), valid + QByteArray(32001 - valid.size(), ' '));
         }},
        {"not JSON", [](const ConsoleDataFolder &f) { f.write(QStringLiteral("appearance.json"), "{\"version\": 1,"); }},
        {"an array", [](const ConsoleDataFolder &f) { f.write(QStringLiteral("appearance.json"), "[1]"); }},
        {"a number", [](const ConsoleDataFolder &f) { f.write(QStringLiteral("appearance.json"), "1"); }},
        {"version 2", [&valid](const ConsoleDataFolder &f) {
             // replace() edits in place, hence the copy: valid is shared by the other cases. The
             // search text must match the fixture exactly, spacing included. If it did not, the
             // file would stay valid, load as edited() and fail the comparison with the defaults.
             f.write(QStringLiteral("appearance.json"), QByteArray(valid).replace("\"version\": 1", "\"version\": 2"));
         }},
        {"version as text", [&valid](const ConsoleDataFolder &f) {
             f.write(QStringLiteral("appearance.json"), QByteArray(valid).replace("\"version\": 1", "\"version\": \"1\""));
         }},
        {"an upper-case eight-digit colour", [&valid](const ConsoleDataFolder &f) {
             // normalize() would name the colour as the problem, but load() folds that into the
             // general message about the file.
             f.write(QStringLiteral("appearance.json"), QByteArray(valid).replace("\"#090f1b\"", "\"#090F1B00\""));
         }},
    };
    for (const auto &[what, make] : cases) {
        SCOPED_TRACE(what);
        // A fresh folder for each case, so nothing made by an earlier case can stand in the way or
        // hide a result.
        ConsoleDataFolder folder;
        make(folder);
        // Taken before the first load, so it would also reveal a load that repairs or rewrites the
        // file.
        const QByteArray before = folder.read(QStringLiteral("appearance.json"));
        const auto loaded = AppearanceSettings::load();
        EXPECT_EQ(loaded.settings, AppearanceSettings::defaults());
        EXPECT_EQ(loaded.error, unreadable);

        // save() looks at what stands there before it writes. Without the failure added after the
        // call, a save that went through would pass unnoticed.
        try {
            AppearanceSettings::save(AppearanceSettings::defaults());
            ADD_FAILURE() << "saved over it";
        } catch (const AppearanceSettings::Failure &failure) {
            EXPECT_EQ(failure.message(), unreadable);
        }
        try {
            // A reset does not need the old contents, yet it is refused as well, because apply()
            // starts by reading the file.
            AppearanceSettings::apply(QVariantMap{{"kind", "reset"}});
            ADD_FAILURE() << "reset over it";
        } catch (const AppearanceSettings::Failure &failure) {
            EXPECT_EQ(failure.message(), unreadable);
        }
        EXPECT_EQ(folder.read(QStringLiteral("appearance.json")), before);
        // Neither a numbered backup nor a temporary file may remain, so the refusal has to come
        // before any writing starts.
        EXPECT_FALSE(QFileInfo::exists(FileStore::backupName(folder.file(QStringLiteral("appearance.json")), 1)));
        EXPECT_FALSE(QFileInfo::exists(folder.file(QStringLiteral("appearance.json.tmp"))));
    }

    // The link's target is left alone too; the largest accepted file is 32,000 bytes.
    ConsoleDataFolder folder;
    // One byte less than the refused case above, with the same padding, which puts the limit at
    // exactly 32,000 bytes inclusive.
    folder.write(QStringLiteral("appearance.json"), valid + QByteArray(32000 - valid.size(), ' '));
    const auto loaded = AppearanceSettings::load();
    EXPECT_TRUE(loaded.error.isEmpty());
    EXPECT_EQ(loaded.settings, edited());
}

// Draws the line between what normalising fills in, such as missing colours, ids and style values,
// and what it refuses, such as a value that is present but has the wrong type or range.
TEST(AppearanceSettingsTests, NormalisingFillsWhatIsMissingAndRefusesWhatIsWrong)
{
    // Builds a whole settings text around the part under test. The version is written 1.0, so each
    // accepted case also shows that a float equal to 1 passes. The extra text lands after the
    // style, so it has to bring its own leading comma.
    const auto base = [](const char *dark, const char *style, const char *extra = "") {
        return QByteArray("{\"version\": 1.0, \"mode\": \"dark\", \"dark\": ") + dark +
               ", \"light\": {\"colors\": {}}, \"style\": " + style + extra + "}";
    };
    const char *plain = "{\"colors\": {}}";
    const char *classic = "{\"id\": \"classic\"}";
    // The short entries also fix the order of the checks: version, then mode, then palettes. With
    // mode "auto" the palettes are missing too, yet the mode is what gets reported. A palette
    // without colours is refused, whereas an empty colours object is accepted and filled. true
    // does not count as 1, either as a version or as a radius.
    const std::pair<QByteArray, const char *> refused[] = {
        {"[]", "Unsupported appearance settings. The saved file was preserved."},
        {"{\"version\": true}", "Unsupported appearance settings. The saved file was preserved."},
        {"{\"version\": 1, \"mode\": \"auto\"}", "Invalid appearance mode."},
        {"{\"version\": 1, \"mode\": \"dark\", \"dark\": {\"colors\": []}}", "Invalid saved palette."},
        {"{\"version\": 1, \"mode\": \"dark\", \"dark\": {}}", "Invalid saved palette."},
        {base("{\"colors\": {\"bg-deep\": \"abcdef1\"}}", classic), "Use six-digit HEX colors."},
        {base("{\"colors\": {\"bg-deep\": \"#abcdeg\"}}", classic), "Use six-digit HEX colors."},
        {base("{\"colors\": {\"bg-deep\": 1}}", classic), "Use six-digit HEX colors."},
        {base(plain, "{\"id\": \"Classic\"}"), "Invalid theme style."},
        {base(plain, "[]"), "Invalid theme style."},
        {base(plain, "{\"id\": \"flat\", \"radius\": 16.5}"), "Invalid theme style value."},
        {base(plain, "{\"id\": \"flat\", \"radius\": -1}"), "Invalid theme style value."},
        {base(plain, "{\"id\": \"flat\", \"radius\": true}"), "Invalid theme style value."},
        {base(plain, "{\"id\": \"flat\", \"shadow\": 0.51}"), "Invalid theme style value."},
        {base(plain, classic, ", \"glass\": 1"), "Invalid glass setting."},
    };
    for (const auto &[text, message] : refused)
        EXPECT_EQ(refusal(text.constData()), QString::fromLatin1(message)) << text.constData();

    const auto normalized = [](const QByteArray &text) { return AppearanceSettings::normalize(nlohmann::json::parse(text.constData())); };

    // An empty palette takes the slot's default theme whatever its id says; the id names it.
    const auto empty = normalized(base("{\"id\": \"midnight\", \"name\": \"Else\", \"mode\": \"light\", \"colors\": {}}", classic));
    // Themes 0 and 4 are the ones that fill an empty dark and an empty light slot.
    EXPECT_EQ(empty.dark.colors, AppearanceSettings::themes().at(0).colors);
    EXPECT_EQ(empty.dark.name, QStringLiteral("Midnight"));
    EXPECT_EQ(empty.dark.mode, QStringLiteral("dark"));
    EXPECT_EQ(empty.light.colors, AppearanceSettings::themes().at(4).colors);
    // The light palette in base() has no id at all, which reads as a custom palette.
    EXPECT_EQ(empty.light.id, QStringLiteral("custom"));

    // An id that is not text is treated like a missing one, not refused. The unknown key "other"
    // is dropped before its value is checked, so the 5 does no harm. The colours that are missing
    // are filled in, which brings the palette to its full 40.
    const auto numberId = normalized(base("{\"id\": 42, \"colors\": {\"bg-deep\": \"#ABCDEF\", \"other\": 5}}", classic));
    EXPECT_EQ(numberId.dark.id, QStringLiteral("custom"));
    EXPECT_EQ(numberId.dark.name, QStringLiteral("Custom"));
    EXPECT_EQ(numberId.dark.colors.value(QStringLiteral("bg-deep")), QStringLiteral("#abcdef"));
    EXPECT_EQ(numberId.dark.colors.size(), 40);

    // Ids are cut to 80 user-perceived characters.
    const QString flags = QString::fromUtf8("\U0001F1EB\U0001F1F7").repeated(100);
    const QByteArray longId = "{\"id\": \"" + flags.toUtf8() + "\", \"colors\": {}}";
    EXPECT_EQ(normalized(base(longId, classic)).dark.id, QString::fromUtf8("\U0001F1EB\U0001F1F7").repeated(80));

    // With only an id given, radius, spacing and shadow all come from the built-in style.
    const auto soft = normalized(base(plain, "{\"id\": \"soft\"}", ", \"glass\": false"));
    EXPECT_EQ(soft.style, AppearanceSettings::styles().at(2));
    EXPECT_EQ(soft.style.radius, 10);
    EXPECT_EQ(soft.style.shadow, 0.18);
    EXPECT_FALSE(soft.glass);
    // A glass setting that is off is left out of the file, so false and absent are stored alike.
    EXPECT_FALSE(soft.encoded().contains("glass"));
    // 16 and 0.5 are the largest accepted radius and shadow; 16.5 and 0.51 are refused above.
    // Spacing is not given and comes from the flat style, and the name follows the id whatever the
    // file says.
    const auto flat = normalized(base(plain, "{\"id\": \"flat\", \"name\": \"Mine\", \"radius\": 16, \"shadow\": 0.5}"));
    EXPECT_EQ(flat.style.radius, 16);
    EXPECT_EQ(flat.style.shadow, 0.5);
    EXPECT_EQ(flat.style.spacing, 6);
    EXPECT_EQ(flat.style.name, QStringLiteral("Flat"));
}

TEST(AppearanceSettingsTests, ChangesAreCheckedAppliedAndSavedFromTheFile)
{
    using Change = QVariantMap;
    // Ids are matched with their case, so "Ivory" is unknown. accent-light is refused because it
    // is derived when the settings are resolved and is not one of the stored colours. Glass takes
    // the text "on", not a boolean.
    const std::pair<std::optional<Change>, const char *> refused[] = {
        {std::nullopt, "Unknown appearance change."},
        {Change{}, "Unknown appearance change."},
        {Change{{"kind", 1}}, "Unknown appearance change."},
        {Change{{"kind", "style"}, {"value", "flat"}}, "Unknown appearance change."},
        {Change{{"kind", "mode"}, {"value", "auto"}}, "Invalid appearance mode."},
        {Change{{"kind", "mode"}}, "Invalid appearance mode."},
        {Change{{"kind", "theme"}, {"value", "Ivory"}}, "Unknown theme."},
        {Change{{"kind", "color"}, {"palette", "dark"}, {"key", "accent-light"}, {"value", "#ff0000"}}, "Unknown color."},
        {Change{{"kind", "color"}, {"palette", "both"}, {"key", "bg-deep"}, {"value", "#ff0000"}}, "Unknown color."},
        {Change{{"kind", "color"}, {"palette", "dark"}, {"key", "bg-deep"}, {"value", "red"}}, "Use six-digit HEX colors."},
        {Change{{"kind", "glass"}, {"value", true}}, "Invalid glass setting."},
    };
    for (const auto &[change, message] : refused)
        EXPECT_EQ(changeRefusal(change), QString::fromLatin1(message)) << message;

    ConsoleDataFolder folder;
    // There is no file yet, so the change is applied to the defaults and the file is created.
    const AppearanceSettings system = AppearanceSettings::apply(Change{{"kind", "mode"}, {"value", "system"}});
    EXPECT_EQ(system.mode, QStringLiteral("system"));
    EXPECT_TRUE(folder.read(QStringLiteral("appearance.json")).contains("\"mode\": \"system\""));

    // A refused change writes nothing.
    const QByteArray before = folder.read(QStringLiteral("appearance.json"));
    EXPECT_THROW(AppearanceSettings::apply(Change{{"kind", "mode"}, {"value", "auto"}}), AppearanceSettings::Failure);
    EXPECT_EQ(folder.read(QStringLiteral("appearance.json")), before);

    // A theme replaces only its own slot; a colour makes its palette custom.
    const AppearanceSettings ivory = AppearanceSettings::apply(Change{{"kind", "theme"}, {"value", "ivory"}});
    // Theme 5 is ivory. The mode stays "system" from the first call, which shows that this call
    // picked up the stored result.
    EXPECT_EQ(ivory.light, AppearanceSettings::themes().at(5));
    EXPECT_EQ(ivory.dark, AppearanceSettings::defaults().dark);
    EXPECT_EQ(ivory.mode, QStringLiteral("system"));
    const AppearanceSettings red = AppearanceSettings::apply(
        Change{{"kind", "color"}, {"palette", "dark"}, {"key", "accent-primary"}, {"value", "#FF0000"}});
    EXPECT_EQ(red.dark.colors.value(QStringLiteral("accent-primary")), QStringLiteral("#ff0000"));
    EXPECT_EQ(red.dark.id, QStringLiteral("custom"));
    EXPECT_EQ(red.dark.name, QStringLiteral("Custom"));
    // The light slot keeps its theme id, since a colour change affects only the palette it names.
    EXPECT_EQ(red.light.id, QStringLiteral("ivory"));
    EXPECT_TRUE(AppearanceSettings::apply(Change{{"kind", "glass"}, {"value", "on"}}).glass);
    // glass is the last key, and the file ends at the closing brace without a newline.
    EXPECT_TRUE(folder.read(QStringLiteral("appearance.json")).endsWith("\"glass\": true\n}"));

    // Each change starts from the file, not from what the caller holds.
    folder.write(QStringLiteral("appearance.json"), fixture("appearance-edited.json"));
    // The fixture is already in system mode, so this change alters nothing. The result can equal
    // edited() only if the file just written was read again, because the previous call left a red
    // dark palette behind.
    EXPECT_EQ(AppearanceSettings::apply(Change{{"kind", "mode"}, {"value", "system"}}), edited());
    EXPECT_EQ(AppearanceSettings::apply(Change{{"kind", "reset"}}), AppearanceSettings::defaults());
    EXPECT_EQ(folder.read(QStringLiteral("appearance.json")), fixture("appearance-defaults.json"));
}

// Covers what the rest of the console consumes: the full colour table, the terminal's theme and
// the lists the settings page is built from.
TEST(AppearanceSettingsTests, TheSettingsResolveToTheColourTableTheTerminalAndTheCatalogue)
{
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = QStringLiteral("system");
    // The argument tells whether the system is dark, and it decides only while the mode is
    // "system". The fixed modes further down ignore it.
    const auto dark = settings.variables(true);
    EXPECT_EQ(dark.mode, QStringLiteral("dark"));
    // The 40 stored colours plus six derived ones: accent-light, accent-secondary, two accent
    // shadows and two borders.
    EXPECT_EQ(dark.values.size(), 46);
    EXPECT_EQ(dark.values.value(QStringLiteral("accent-light")), QStringLiteral("#a78bfa"));
    EXPECT_EQ(dark.values.value(QStringLiteral("accent-secondary")), QStringLiteral("#a78bfa"));
    // Shadows and borders are an opaque colour with an alpha byte appended: the accent at 0.3 and
    // 0.4, and #e4e4ed at 0.12 and 0.2.
    EXPECT_EQ(dark.values.value(QStringLiteral("accent-shadow")), QStringLiteral("#a78bfa4d"));
    EXPECT_EQ(dark.values.value(QStringLiteral("accent-shadow-hover")), QStringLiteral("#a78bfa66"));
    EXPECT_EQ(dark.values.value(QStringLiteral("border-subtle")), QStringLiteral("#e4e4ed1f"));
    EXPECT_EQ(dark.values.value(QStringLiteral("border-default")), QStringLiteral("#e4e4ed33"));
    const auto light = settings.variables(false);
    EXPECT_EQ(light.mode, QStringLiteral("light"));
    EXPECT_EQ(light.values.value(QStringLiteral("bg-primary")), QStringLiteral("#ffffff"));
    EXPECT_EQ(light.values.value(QStringLiteral("accent-shadow")), QStringLiteral("#6240bd4d"));
    settings.mode = QStringLiteral("light");
    EXPECT_EQ(settings.variables(true).mode, QStringLiteral("light"));
    settings.mode = QStringLiteral("dark");
    EXPECT_EQ(settings.variables(false).mode, QStringLiteral("dark"));

    // The alpha byte is the fraction times 255, rounded to nearest and written as two hex digits.
    // For example, 0.3 gives 76.5, which becomes 77 or 4d, and 0.12 gives 30.6, which becomes 31
    // or 1f. Zero still needs both digits.
    for (const auto &[fraction, digits] :
         {std::pair{0.3, "4d"}, {0.4, "66"}, {0.12, "1f"}, {0.2, "33"}, {0.25, "40"}, {0.0, "00"}, {1.0, "ff"}})
        EXPECT_EQ(AppearanceSettings::alpha(QStringLiteral("#123456"), fraction), QStringLiteral("#123456") + QLatin1String(digits));

    const auto terminal = AppearanceSettings::terminalTheme(dark.values);
    // Five fixed entries and the sixteen terminal colours. The cursor's accent takes the
    // background colour, so it changes along with it.
    EXPECT_EQ(terminal.size(), 21);
    EXPECT_EQ(terminal.value(QStringLiteral("background")), QStringLiteral("#12121a"));
    EXPECT_EQ(terminal.value(QStringLiteral("cursorAccent")), QStringLiteral("#12121a"));
    EXPECT_EQ(terminal.value(QStringLiteral("foreground")), QStringLiteral("#d4d4e4"));
    EXPECT_EQ(terminal.value(QStringLiteral("cursor")), QStringLiteral("#a78bfa"));
    EXPECT_EQ(terminal.value(QStringLiteral("selectionBackground")), QStringLiteral("#a78bfa40"));
    EXPECT_EQ(terminal.value(QStringLiteral("black")), QStringLiteral("#16161e"));
    EXPECT_EQ(terminal.value(QStringLiteral("brightWhite")), QStringLiteral("#f0f0f8"));
    // With an empty table the sixteen terminal colours are left out, but the five fixed entries
    // remain. The selection then consists of its alpha digits alone, since there is no colour to
    // put them after.
    const auto bare = AppearanceSettings::terminalTheme({});
    EXPECT_EQ(bare.size(), 5);
    EXPECT_EQ(bare.value(QStringLiteral("selectionBackground")), QStringLiteral("40"));
    EXPECT_EQ(bare.value(QStringLiteral("cursor")), QString());

    const QVariantMap catalog = AppearanceSettings::settingsCatalog();
    const QVariantList themes = catalog.value(QStringLiteral("themes")).toList();
    ASSERT_EQ(themes.size(), 8);
    EXPECT_EQ(themes.first().toMap().value(QStringLiteral("id")), QStringLiteral("violet"));
    EXPECT_EQ(themes.first().toMap().value(QStringLiteral("preview")).toMap().value(QStringLiteral("bg")), QStringLiteral("#101018"));
    EXPECT_EQ(themes.at(7).toMap().value(QStringLiteral("preview")).toMap().value(QStringLiteral("accent")), QStringLiteral("#92514e"));
    // Collects the labels of one list in catalogue order, which is the order the expectations
    // below compare.
    const auto labels = [&catalog](const char *list) {
        QStringList out;
        for (const QVariant &entry : catalog.value(QString::fromLatin1(list)).toList())
            out << entry.toMap().value(QStringLiteral("label")).toString();
        return out;
    };
    EXPECT_EQ(labels("primaryColors"), (QStringList{"Accent", "Folders"}));
    const QStringList interface = labels("interfaceColors");
    // The three lists hold 2, 22 and 16 labels, which add up to the 40 colours a palette stores.
    ASSERT_EQ(interface.size(), 22);
    EXPECT_EQ(interface.first(), QStringLiteral("Background"));
    EXPECT_EQ(interface.last(), QStringLiteral("Markdown files"));
    EXPECT_EQ(labels("terminalColors"),
              (QStringList{"black", "red", "green", "yellow", "blue", "magenta", "cyan", "white", "Bright Black",
                           "Bright Red", "Bright Green", "Bright Yellow", "Bright Blue", "Bright Magenta",
                           "Bright Cyan", "Bright White"}));
}

}
