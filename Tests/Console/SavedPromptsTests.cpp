/*
 * Runs the prompt store against real files to pin down what it reads, writes, keeps and refuses. A
 * test plants files first and then calls start(), which waits for the initial load; later changes
 * made behind the store's back need a reload() to show in its lists. Results are checked twice, in
 * the lists the store offers and in the bytes or JSON on disk, since the two may differ on
 * purpose. A manual clock makes ids and timestamps predictable.
 */
#include "Console/State/SavedPrompts.h"

#include "Platform/Clock.h"
#include "TestSupport/ForeignFiles.h"
#include "TestSupport/Testing.h"
#include "ConsoleDataFolder.h"
#include "StateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace SavedPromptsTests {

using Json = nlohmann::ordered_json;
using Scope = SavedPrompts::Scope;

using StateFiles::contents;
using StateFiles::parsed;
using StateFiles::plant;

// Keeps order and duplicates, so one comparison shows which entries were accepted and where they
// stand.
QStringList titles(const QList<SavedPrompt> &prompts)
{
    QStringList result;
    for (const SavedPrompt &prompt : prompts)
        result.append(prompt.title);
    return result;
}

class PromptFiles : public ::testing::Test
{
protected:
    // Only prepares folders; the store is left for start(), because many tests must plant a file
    // before the first load.
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        data = dataFolder.path();
        project = root.filePath("project");
        QDir().mkpath(project);
    }

    // Creating the global file and moving an old project file both belong to the start, so their
    // results can be checked once this returns.
    std::unique_ptr<SavedPrompts> start(std::optional<QString> projectPath = std::nullopt)
    {
        auto prompts = std::make_unique<SavedPrompts>(std::move(projectPath), clock);
        Testing::runSync(prompts->started());
        return prompts;
    }
    // The project's list sits in a folder of its own inside the project, while the global one lies
    // directly in the data folder.
    QString projectFile() const { return project + "/.quibdeck/saved-prompts.json"; }

    ConsoleDataFolder dataFolder;
    QTemporaryDir root;
    QString data;
    QString project;
    // The 6 milliseconds are there to show up in timestamps and ids: ".006Z" and the ending of
    // 1767323045006.
    Async::ManualClock clock{QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5, 6), Qt::UTC)};
};

TEST_F(PromptFiles, FirstStartMakesTheGlobalFileAndAProjectFileOnlyWithItsFirstPrompt)
{
    const auto prompts = start(project);
    EXPECT_EQ(parsed(data + "/saved-prompts.json"), Json::parse(R"({"prompts": []})"));
    // Looking for a project's prompts must not leave anything in the project; the folder comes
    // with the first add.
    EXPECT_FALSE(QFileInfo::exists(project + "/.quibdeck"));

    const std::optional<SavedPrompt> added = Testing::runSync(prompts->add(Scope::project, "", "Explain", ""));
    ASSERT_TRUE(added);
    EXPECT_EQ(added->title, "Untitled Prompt");
    EXPECT_EQ(added->category, "general");
    EXPECT_FALSE(added->favorite);
    EXPECT_EQ(added->createdAt, QStringLiteral("2026-01-02T03:04:05.006Z"));
    EXPECT_EQ(added->updatedAt, added->createdAt);
    // The middle part is the clock's time in milliseconds since 1970, followed by six lower-case
    // letters or digits that tell apart prompts made in the same millisecond.
    EXPECT_TRUE(QRegularExpression("^prompt-1767323045006-[0-9a-z]{6}$").match(added->id).hasMatch()) << added->id.toStdString();
    EXPECT_EQ(prompts->project(), QList<SavedPrompt>{*added});
    EXPECT_TRUE(prompts->global().isEmpty());
    EXPECT_EQ(parsed(projectFile())["prompts"][0]["id"], added->id.toStdString());
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(projectFile()).constData(), &status), 0);
    // The mask drops the file type and keeps the permission bits; 0600 lets the owner read and
    // write and nobody else.
    EXPECT_EQ(status.st_mode & 07777, 0600u) << "written through the atomic writer";

    const auto blank = Testing::runSync(prompts->add(Scope::global, "  ", "x", "ops"));
    ASSERT_TRUE(blank);
    EXPECT_EQ(blank->title, "  ") << "only an empty title is replaced";
}

TEST_F(PromptFiles, UnknownKeysSurviveAddUpdateAndDelete)
{
    // Mixes entries the store must carry along: a numeric id, one id used twice, a missing title,
    // a favourite that is text, and keys it does not know at both levels.
    plant(data + "/saved-prompts.json", R"({
  "schema": 3,
  "prompts": [
    {"id": 7, "title": "numbered"},
    {"id": "a", "title": "First a", "tags": ["x"], "favorite": "yes"},
    {"id": "a", "title": "Second a"},
    {"id": "b", "content": "only content", "createdAt": "then"}
  ],
  "owner": {"name": "me"}
})");
    const auto prompts = start();
    // The entry with the numeric id is missing from the list though it stays in the file, and the
    // one without a title gets a replacement name.
    EXPECT_EQ(titles(prompts->global()), (QStringList{"First a", "Second a", "Untitled Prompt"}));
    EXPECT_FALSE(prompts->global()[0].favorite) << "a favourite of the wrong type is false";

    const auto added = Testing::runSync(prompts->add(Scope::global, "New", "text", "work"));
    ASSERT_TRUE(added);
    EXPECT_EQ(prompts->global().last(), *added) << "a new prompt goes last";

    clock.advance(std::chrono::minutes(1));
    // An empty QString sets the title to nothing, while nullopt leaves a field as it is. Mixing
    // the two up would erase content or ignore the change.
    const auto updated = Testing::runSync(prompts->update(Scope::global, "a", QString(), std::nullopt, std::nullopt, true));
    ASSERT_TRUE(updated);
    EXPECT_EQ(updated->title, "") << "an empty title is stored as given";
    EXPECT_TRUE(updated->favorite);
    EXPECT_EQ(updated->updatedAt, QStringLiteral("2026-01-02T03:05:05.006Z"));
    EXPECT_EQ(titles(prompts->global()), (QStringList{"", "Second a", "Untitled Prompt", "New"})) << "the first of two ids";

    EXPECT_FALSE(Testing::runSync(prompts->update(Scope::global, "7", "x", {}, {}, {}))) << "a numeric id is no id";
    EXPECT_FALSE(Testing::runSync(prompts->remove(Scope::global, "7")));
    EXPECT_TRUE(Testing::runSync(prompts->remove(Scope::global, "b")));

    const Json document = parsed(data + "/saved-prompts.json");
    EXPECT_EQ(document["schema"], 3);
    EXPECT_EQ(document["owner"]["name"], "me");
    // Four planted, one added and one removed leave four. The hidden numeric entry still takes
    // index 0, so positions in the file are one higher than in the store's list.
    ASSERT_EQ(document["prompts"].size(), 4u);
    EXPECT_EQ(document["prompts"][0]["id"], 7);
    EXPECT_EQ(document["prompts"][1]["tags"], Json::parse(R"(["x"])"));
    // The update replaced the text "yes" with a real boolean, while "tags" in the same entry
    // stayed untouched.
    EXPECT_EQ(document["prompts"][1]["favorite"], true);
    EXPECT_EQ(document["prompts"][2]["title"], "Second a");
    EXPECT_EQ(document["prompts"][3]["title"], "New");

    // With nothing to change the time is still stamped and the file written.
    clock.advance(std::chrono::minutes(1));
    const auto stamped = Testing::runSync(prompts->update(Scope::global, "a", {}, {}, {}, {}));
    ASSERT_TRUE(stamped);
    EXPECT_EQ(stamped->updatedAt, QStringLiteral("2026-01-02T03:06:05.006Z"));
}

TEST_F(PromptFiles, TheProjectScopeWithoutAProjectTouchesNothing)
{
    const auto prompts = start();
    const QByteArray before = contents(data + "/saved-prompts.json");
    EXPECT_FALSE(Testing::runSync(prompts->add(Scope::project, "t", "c", "")));
    EXPECT_FALSE(Testing::runSync(prompts->update(Scope::project, "a", "t", {}, {}, {})));
    EXPECT_FALSE(Testing::runSync(prompts->remove(Scope::project, "a")));
    // Compared byte for byte, so a refused project change that fell back to the global list, or
    // merely rewrote the file, would be noticed.
    EXPECT_EQ(contents(data + "/saved-prompts.json"), before);
    EXPECT_FALSE(QFileInfo::exists(project + "/.quibdeck"));

    // A switch of project shows the new project's list after the reload.
    plant(projectFile(), R"({"prompts":[{"id":"p","title":"Here"}]})");
    prompts->setProjectPath(project);
    Testing::runSync(prompts->reload());
    EXPECT_EQ(titles(prompts->project()), QStringList{"Here"});
    // Dropping the project empties its list after a reload; otherwise prompts of a closed project
    // would linger.
    prompts->setProjectPath(std::nullopt);
    Testing::runSync(prompts->reload());
    EXPECT_TRUE(prompts->project().isEmpty());
}

TEST_F(PromptFiles, AFileLeftAtTheTopOfTheProjectMovesIntoItsFolder)
{
    plant(project + "/saved-prompts.json", R"({"prompts":[{"id":"old","title":"Legacy"}]})");
    const auto prompts = start(project);
    // The old file is both moved and loaded in a single start, with no second reload needed.
    EXPECT_EQ(titles(prompts->project()), QStringList{"Legacy"});
    EXPECT_FALSE(QFileInfo::exists(project + "/saved-prompts.json"));
    EXPECT_EQ(parsed(projectFile())["prompts"][0]["id"], "old");

    // With both there, the one at the top is ignored and stays.
    plant(project + "/saved-prompts.json", R"({"prompts":[{"id":"stray"}]})");
    Testing::runSync(prompts->reload());
    EXPECT_EQ(titles(prompts->project()), QStringList{"Legacy"});
    EXPECT_TRUE(QFileInfo::exists(project + "/saved-prompts.json"));
}

TEST_F(PromptFiles, EveryUnusableVersionIsKeptBeforeItIsReplaced)
{
    const QString global = data + "/saved-prompts.json";
    // Valid JSON, but without a prompts list, so the store treats it as unusable and copies it
    // while loading, before anything overwrites it.
    plant(global, "{}");
    const auto prompts = start();
    EXPECT_TRUE(prompts->global().isEmpty());
    EXPECT_EQ(contents(global + ".backup"), "{}");
    EXPECT_FALSE(Testing::runSync(prompts->update(Scope::global, "x", "t", {}, {}, {})));
    EXPECT_EQ(contents(global), "{}") << "an update finds nothing and writes nothing";

    ASSERT_TRUE(Testing::runSync(prompts->add(Scope::global, "Only", "", "")));
    EXPECT_EQ(titles(prompts->global()), QStringList{"Only"});
    EXPECT_EQ(parsed(global)["prompts"].size(), 1u);

    // A second corruption gets a copy of its own; the first copy stays.
    plant(global, R"({"prompts": "not a list"})");
    Testing::runSync(prompts->reload());
    EXPECT_EQ(contents(global + ".backup"), "{}");
    EXPECT_EQ(contents(global + ".backup.2"), R"({"prompts": "not a list"})");
    Testing::runSync(prompts->reload());
    EXPECT_FALSE(QFileInfo::exists(global + ".backup.3")) << "the same bytes are kept once";

    // A file too large to read is moved aside whole before the next write replaces it.
    plant(global, "[]");
    ASSERT_TRUE(QFile::resize(global, 9 * 1024 * 1024));
    // No reload comes first: add() itself has to notice that the file on disk changed and keep it
    // before writing.
    ASSERT_TRUE(Testing::runSync(prompts->add(Scope::global, "After", "", "")));
    EXPECT_EQ(QFileInfo(global + ".backup.3").size(), 9 * 1024 * 1024);
    // "Only" is gone because the planted file had already replaced it on disk; the list follows
    // the file, not what was loaded earlier.
    EXPECT_EQ(titles(prompts->global()), QStringList{"After"});
}

TEST_F(PromptFiles, AProjectsFilesAreNeverReadOrWrittenThroughALink)
{
    const QString outside = root.filePath("outside");
    plant(outside + "/saved-prompts.json", R"({"prompts":[{"id":"secret","title":"Outside"}]})");
    const QByteArray outsideBefore = contents(outside + "/saved-prompts.json");

    // The folder itself a link: nothing read, nothing written there.
    ASSERT_TRUE(QFile::link(outside, project + "/.quibdeck"));
    auto prompts = start(project);
    EXPECT_TRUE(prompts->project().isEmpty());
    EXPECT_FALSE(Testing::runSync(prompts->add(Scope::project, "t", "c", "")));
    EXPECT_EQ(contents(outside + "/saved-prompts.json"), outsideBefore);
    // Checks for extra names as well: a backup or temporary file made through the linked folder
    // would land outside the project.
    EXPECT_EQ(QDir(outside).entryList(QDir::Files), QStringList{"saved-prompts.json"});

    // The file a link: not read, and the link (not its target) is kept aside at the next write.
    QFile::remove(project + "/.quibdeck");
    QDir().mkpath(project + "/.quibdeck");
    ASSERT_TRUE(QFile::link(outside + "/saved-prompts.json", projectFile()));
    Testing::runSync(prompts->reload());
    EXPECT_TRUE(prompts->project().isEmpty());
    // Here the add succeeds, unlike with the linked folder, because replacing the link itself
    // leaves its target alone.
    ASSERT_TRUE(Testing::runSync(prompts->add(Scope::project, "Mine", "", "")));
    EXPECT_EQ(titles(prompts->project()), QStringList{"Mine"});
    EXPECT_EQ(contents(outside + "/saved-prompts.json"), outsideBefore);
    // The backup is still a link with the old target, which proves it was moved and not read and
    // copied.
    EXPECT_EQ(QFileInfo(projectFile() + ".backup").symLinkTarget(), outside + "/saved-prompts.json");

    // A named pipe in its place neither blocks the reader nor is opened for writing.
    QFile::remove(projectFile());
    // Opening a pipe for reading normally waits until a writer appears, so a reader that opened it
    // like a file would never let the reload below finish.
    Testing::makeFifo(projectFile());
    const Testing::PipeRelease release({projectFile()});
    Testing::runSync(prompts->reload());
    EXPECT_TRUE(prompts->project().isEmpty());
}

}
