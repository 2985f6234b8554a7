/*
 * Saves readings and back-off dates through UsageArchive and loads them again, to pin down what
 * survives a restart. The fixture chains a temporary directory, a UserDefaults file inside it and
 * an archive on top. Tests either go through save and load or write raw bytes under the archive's
 * key to see how load treats damaged data. Some also look directly into the defaults, which fixes
 * key names and the stored format.
 */
#include "Model/UsageArchive.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Printers.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace UsageArchiveTests {

namespace {
// Both the fetch time handed to save and the base of the window reset times, so restored dates can
// be compared exactly.
const QDateTime fetched(QDate(2026, 12, 17), QTime(9, 30), QTimeZone::utc());

LimitWindow window(const char *id)
{
    LimitWindow w;
    w.id = id;
    w.label = id;
    w.usedFraction = 0.25;
    w.resetsAt = fetched.addSecs(3600);
    return w;
}

// The status is ok on purpose: a loaded reading must come back as stale, which would not show if
// it had been stale before.
ProviderSnapshot reading(const char *id, QList<LimitWindow> windows, ProviderGlyph glyph = ProviderGlyph::claude)
{
    ProviderSnapshot s;
    s.id = id;
    s.displayName = QString("Name of %1").arg(id);
    s.glyph = glyph;
    s.fidelity = Fidelity::derived;
    s.status = ProviderStatus::ok();
    s.windows = std::move(windows);
    return s;
}

class UsageArchiveTest : public ::testing::Test
{
protected:
    // The order of these three members matters: each is built from the one before, and on
    // destruction the directory is removed last.
    QTemporaryDir dir;
    UserDefaults defaults{dir.filePath("d.json")};
    UsageArchive archive{defaults};

    // Bypasses save, so a test can present bytes that the archive itself would not write.
    void store(const char *json) { defaults.set("lastGoodReadings", QByteArray(json)); }
};
}

TEST_F(UsageArchiveTest, ReadingsComeBackStaleSinceTheirFetch)
{
    archive.save({});
    // Saving nothing writes an empty list instead of removing the key.
    EXPECT_EQ(defaults.data("lastGoodReadings"), QByteArray("[]"));
    EXPECT_TRUE(archive.load().isEmpty());

    // Sets the optional fields so that the test can tell the stored ones from the dropped ones:
    // kind, local runtime, plan and block do not come back.
    ProviderSnapshot full = reading("claude", {window("session"), window("weekly")});
    full.headlineID = QString("session");
    full.weeklyID = QString("weekly");
    full.tokenUsage = CodexTokenUsage{nlohmann::json{{"total", 5}}, nlohmann::json::array({1, 2})};
    full.kind = ProviderKind::localRuntime;
    full.plan = QString("Max");
    full.localRuntime = LocalRuntimeReading{};
    full.block = UsageBlock{"paused", std::nullopt};
    const ProviderSnapshot bare = reading("glm", {});

    // The second map key differs from its snapshot's id on purpose. After loading, the entry is
    // found under "glm", not under "other key".
    archive.save({{"claude", {full, fetched}}, {"other key", {bare, fetched.addSecs(-60)}}});
    const UsageArchive::Mapping loaded = archive.load();
    ASSERT_EQ(loaded.size(), 2);
    const ProviderSnapshot restored = loaded.value("claude").snapshot;
    EXPECT_EQ(loaded.value("claude").fetchedAt, fetched);
    // The live status is replaced by stale, carrying the time of the fetch.
    EXPECT_EQ(restored.status, ProviderStatus::stale(fetched));
    EXPECT_EQ(restored.windows, full.windows);
    EXPECT_EQ(restored.headlineID, "session");
    EXPECT_EQ(restored.tokenUsage, full.tokenUsage);
    EXPECT_EQ(restored.fidelity, Fidelity::derived);
    // The saved kind was localRuntime; it falls back to usage because it is not restored.
    EXPECT_EQ(restored.kind, ProviderKind::usage);
    EXPECT_FALSE(restored.localRuntime);
    EXPECT_FALSE(restored.plan);
    EXPECT_FALSE(restored.block);
    EXPECT_TRUE(loaded.contains("glm")) << "keyed by the snapshot's own id";
    EXPECT_TRUE(loaded.value("glm").snapshot.windows.isEmpty());

    // Reads the stored JSON itself, since load could not tell a missing key from a null one. Empty
    // optionals must be left out altogether.
    const auto stored = nlohmann::json::parse(defaults.data("lastGoodReadings")->toStdString());
    for (const auto &entry : stored) {
        if (entry["id"] != "glm")
            continue;
        for (const char *absent : {"headlineID", "weeklyID", "tokenUsage", "usageDetail", "status", "plan"})
            EXPECT_FALSE(entry.contains(absent)) << absent;
    }
}

TEST_F(UsageArchiveTest, CodexKeepsOnlyItsKnownWindowsAndDevinGetsItsMark)
{
    // The "credits" window is dropped for codex. For codex-2 it was the only one, so the whole
    // entry goes, unlike a glm reading saved without windows, which is kept. The last two entries
    // share the same glyph, so only the provider id can make devin come back with another.
    archive.save({
        {"codex", {reading("codex", {window("primary"), window("credits"), window("spark-1"), window("code-review-x")}), fetched}},
        {"codex-2", {reading("codex-2", {window("credits")}), fetched}},
        {"devin", {reading("devin", {window("acu")}, ProviderGlyph::third), fetched}},
        {"third", {reading("third", {window("x")}, ProviderGlyph::third), fetched}},
    });
    const auto loaded = archive.load();
    QStringList codexWindows;
    for (const LimitWindow &w : loaded.value("codex").snapshot.windows)
        codexWindows.append(w.id);
    EXPECT_EQ(codexWindows, (QStringList{"primary", "spark-1", "code-review-x"}));
    EXPECT_FALSE(loaded.contains("codex-2")) << "nothing worth showing is left";
    EXPECT_EQ(loaded.value("devin").snapshot.glyph, ProviderGlyph::devin);
    EXPECT_EQ(loaded.value("third").snapshot.glyph, ProviderGlyph::third);
}

TEST_F(UsageArchiveTest, OneBadEntryLosesEveryEntry)
{
    // A complete entry placed before each bad one, to show that load does not keep what it had
    // parsed up to the failure.
    const char *good = R"({"id":"a","displayName":"A","glyph":"glm","fidelity":"official","windows":[],"fetchedAt":1})";
    // In turn: no fetch time, an unknown glyph, an unknown fidelity, and a window with nothing but
    // an id.
    for (const char *bad : {
             R"({"id":"b","displayName":"B","glyph":"glm","fidelity":"official","windows":[]})",
             R"({"id":"b","displayName":"B","glyph":"nope","fidelity":"official","windows":[],"fetchedAt":1})",
             R"({"id":"b","displayName":"B","glyph":"glm","fidelity":"guessed","windows":[],"fetchedAt":1})",
             R"({"id":"b","displayName":"B","glyph":"glm","fidelity":"official","windows":[{"id":"w"}],"fetchedAt":1})",
         }) {
        store(QByteArray("[") + good + "," + bad + "]");
        EXPECT_TRUE(archive.load().isEmpty()) << bad;
    }
    store("not json");
    EXPECT_TRUE(archive.load().isEmpty());
    // The key exists but holds a string value instead of bytes, which counts as nothing stored.
    defaults.set("lastGoodReadings", QStringLiteral("a text, not data"));
    EXPECT_TRUE(archive.load().isEmpty());

    // Both entries have the shape of the good one above and do load, so the empty results come
    // from the bad entries. The unknown "extra" key is tolerated.
    store(R"([{"id":"a","displayName":"First","glyph":"glm","fidelity":"official","windows":[],"fetchedAt":1},
              {"id":"a","displayName":"Second","glyph":"glm","fidelity":"official","windows":[],"fetchedAt":2,"extra":true}])");
    const auto loaded = archive.load();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.value("a").snapshot.displayName, "Second") << "the later entry wins";
}

TEST_F(UsageArchiveTest, BackoffDatesPerProvider)
{
    // The instant is captured once and passed to each load, so the time the test takes to run has
    // no influence.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    archive.saveBackoffUntil(now.addSecs(120), "claude");
    archive.saveBackoffUntil(now.addSecs(60), "commandcode");
    // Claude's date sits under the plain key, while other providers get their id appended after a
    // dot.
    EXPECT_TRUE(defaults.date("backoffUntil"));
    EXPECT_TRUE(defaults.date("backoffUntil.commandcode"));
    // Compared with the date as stored, not with now plus 60 seconds, so the check does not depend
    // on the precision the store keeps.
    EXPECT_EQ(archive.loadBackoffUntil("commandcode", now), defaults.date("backoffUntil.commandcode"));
    EXPECT_EQ(archive.loadBackoffUntil("commandcode", now.addSecs(60)), std::nullopt) << "a date equal to now is over";
    EXPECT_TRUE(defaults.contains("backoffUntil.commandcode")) << "and it is left stored";
    EXPECT_EQ(archive.loadBackoffUntil("glm", now), std::nullopt);

    defaults.set("backoffUntil.glm", 12345);
    EXPECT_EQ(archive.loadBackoffUntil("glm", now), std::nullopt) << "a value of the wrong type is no back-off";

    // Saving no date removes the key.
    archive.saveBackoffUntil(std::nullopt, "claude");
    EXPECT_FALSE(defaults.contains("backoffUntil"));

    // A restart reads the same dates.
    archive.saveBackoffUntil(now.addSecs(300), "kiro");
    // The second UserDefaults reads the file, so the values must have been written to disk first.
    ASSERT_TRUE(defaults.synchronize());
    UserDefaults reopened(dir.filePath("d.json"));
    EXPECT_TRUE(UsageArchive(reopened).loadBackoffUntil("kiro", now));
}

} // namespace UsageArchiveTests
