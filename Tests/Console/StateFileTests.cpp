/*
 * Checks how state files are read and written, using real files in a temporary folder. Reading
 * sorts each path into a kind, with a parsed tree for documents and the raw bytes for broken JSON.
 * Writing is compared character by character.
 */
#include "Console/State/StateFile.h"

#include "StateFiles.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace StateFileTests {

using StateFile::Found;

TEST(StateFile, ReadsWhatItCanUseAndNamesWhatItCannot)
{
    QTemporaryDir dir;
    StateFiles::plant(dir.filePath("good.json"), R"({"b": 1, "a": "x/y"})");
    StateFiles::plant(dir.filePath("broken.json"), "{\"a\": ");
    // Nested far beyond any state file: refused rather than written back by deep recursion.
    StateFiles::plant(dir.filePath("deep.json"), QByteArray(200000, '['));
    // Well-formed JSON, 300 arrays deep: the refusal comes from the depth, not from a syntax
    // error.
    StateFiles::plant(dir.filePath("deep-closed.json"), QByteArray(300, '[') + QByteArray(300, ']'));
    QDir().mkpath(dir.filePath("folder.json"));
    ASSERT_TRUE(QFile::link(dir.filePath("good.json"), dir.filePath("link.json")));

    const struct
    {
        const char *name;
        bool followLink;
        Found found;
    } cases[] = {
        {"good.json", false, Found::document}, {"missing.json", false, Found::absent},
        {"broken.json", false, Found::notJson}, {"deep.json", false, Found::notJson},
        {"deep-closed.json", false, Found::notJson}, {"folder.json", false, Found::folder},
        {"link.json", false, Found::unreadable}, {"link.json", true, Found::document},
    };
    for (const auto &file : cases) {
        SCOPED_TRACE(file.name);
        const StateFile::Contents contents = StateFile::read(dir.filePath(file.name), file.followLink);
        EXPECT_EQ(contents.found, file.found);
        // A tree is present for a document and for no other kind.
        EXPECT_EQ(bool(contents.json), file.found == Found::document);
        if (file.found == Found::notJson) {
            EXPECT_EQ(contents.bytes, StateFiles::contents(dir.filePath(file.name))) << "kept for the copy";
        }
    }
}

TEST(StateFile, WritesIndentedInTheTreesOwnOrderWithSlashesAsTheyAre)
{
    // The keys are deliberately not alphabetical, so a tree that sorts them would fail here.
    const auto document = StateFile::Json::parse(R"({"zeta": "a/b", "alpha": [1, {"y": null, "x": "é"}]})");
    EXPECT_EQ(StateFile::serialise(document),
              "{\n  \"zeta\": \"a/b\",\n  \"alpha\": [\n    1,\n    {\n      \"y\": null,\n      \"x\": \"é\"\n    }\n  ]\n}\n");
    // An offset of 3600 seconds is one hour ahead of UTC, so 07:08:09 becomes 06:08:09, and 10 ms
    // is padded to .010.
    EXPECT_EQ(StateFile::timeText(QDateTime(QDate(2026, 5, 6), QTime(7, 8, 9, 10), Qt::OffsetFromUTC, 3600)),
              "2026-05-06T06:08:09.010Z");
}

}
