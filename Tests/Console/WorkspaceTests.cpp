/*
 * Checks how the list of projects is loaded from its JSON file, changed and written back. load
 * reads the file, a Workspace is built on the result, and add, open and remove change it in memory
 * while the file is saved behind them. Tests therefore call waitForSaves, or destroy the
 * workspace, before they read or replace the file. Much of the rest is about keeping data: unknown
 * keys survive, documents of another shape are repaired, and content that would be lost goes to
 * numbered backups.
 */
#include "Console/State/Workspace.h"

#include "Platform/Clock.h"
#include "Platform/Paths.h"
#include "TestSupport/Testing.h"
#include "StateFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace WorkspaceTests {

using Json = nlohmann::ordered_json;

using StateFiles::contents;
using StateFiles::parsed;
using StateFiles::plant;

QStringList paths(const QList<WorkspaceProject> &projects)
{
    QStringList result;
    for (const WorkspaceProject &project : projects)
        result.append(project.path);
    return result;
}

class WorkspaceFile : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // The override has to come before defaultFile, which puts the file below the home folder;
        // in the other order the test would work on the real one.
        Paths::overrideHome(home.path());
        file = Workspace::defaultFile();
    }
    void TearDown() override { Paths::overrideHome(QString()); }

    // Loads as a program start does, then waits for what the start itself writes, such as the
    // default document, so that a test can check the file at once.
    std::unique_ptr<Workspace> load()
    {
        auto workspace = std::make_unique<Workspace>(Testing::runSync(Workspace::load(file, clock.now())), clock);
        workspace->waitForSaves();
        return workspace;
    }

    QTemporaryDir home;
    QString file;
    // The fixed time gives the stamps expected below: 5:06:07 and 89 ms is written as
    // 05:06:07.089Z.
    Async::ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7, 89), Qt::UTC)};
};

TEST_F(WorkspaceFile, FirstStartWritesTheDefaultDocumentOwnerOnly)
{
    EXPECT_EQ(file, home.path() + "/.quibdeck/workspaces.json");
    const auto workspace = load();
    EXPECT_TRUE(workspace->projects().isEmpty());
    EXPECT_FALSE(workspace->currentProject());

    const Json document = parsed(file);
    EXPECT_EQ(document["version"], "1.1");
    EXPECT_EQ(document["activeWorkspace"], "default");
    EXPECT_EQ(document["workspaces"]["default"]["name"], "Default Workspace");
    EXPECT_EQ(document["workspaces"]["default"]["createdAt"], "2026-03-04T05:06:07.089Z");
    EXPECT_EQ(document["workspaces"]["default"]["projects"], Json::array());
    struct stat status = {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &status), 0);
    // The mask 07777 drops the file type bits. 0600 lets the owner read and write and gives
    // nothing to others.
    EXPECT_EQ(status.st_mode & 07777, 0600u) << "written through the atomic writer";
}

TEST_F(WorkspaceFile, UnknownKeysAnywhereSurviveAddOpenAndRemove)
{
    plant(file, R"({
  "version": "0.9",
  "theme": {"accent": "#ff0000"},
  "activeWorkspace": "work",
  "workspaces": {
    "home": {"name": "Home", "projects": [{"path": "/h"}]},
    "work": {
      "name": "Work",
      "colour": "blue",
      "projects": [
        {"path": "/srv/a/", "pinned": true, "lastOpenedAt": null},
        42,
        {"name": "no path"},
        {"path": "/srv/b", "name": ""}
      ]
    }
  }
})");
    const auto workspace = load();
    // 42 and the entry without a path are not projects, so two of the four entries are listed, and
    // index 1 here is index 3 in the file.
    ASSERT_EQ(paths(workspace->projects()), (QStringList{"/srv/a/", "/srv/b"}));
    EXPECT_EQ(workspace->projects()[0].name, "a") << "a missing name is the folder's last component";
    EXPECT_EQ(workspace->projects()[1].name, "") << "a stored empty name is shown as it is";
    EXPECT_FALSE(workspace->projects()[0].lastOpenedAt);
    EXPECT_EQ(contents(file).count("pinned"), 1) << "an existing file is left as it is at start";

    EXPECT_TRUE(workspace->add("/srv/c"));
    workspace->open("/srv/a/");
    workspace->remove("/srv/b");
    workspace->waitForSaves();

    const Json document = parsed(file);
    EXPECT_EQ(document["version"], "0.9");
    EXPECT_EQ(document["theme"]["accent"], "#ff0000");
    EXPECT_EQ(document["workspaces"]["home"]["projects"][0]["path"], "/h");
    const Json &work = document["workspaces"]["work"];
    EXPECT_EQ(work["colour"], "blue");
    // Four entries again: one was added and one removed, while 42 and the entry without a path
    // stay where they were.
    ASSERT_EQ(work["projects"].size(), 4u);
    EXPECT_EQ(work["projects"][0]["pinned"], true);
    EXPECT_EQ(work["projects"][0]["lastOpenedAt"], "2026-03-04T05:06:07.089Z");
    EXPECT_EQ(work["projects"][1], 42);
    EXPECT_EQ(work["projects"][2]["name"], "no path");
    EXPECT_EQ(work["projects"][3]["path"], "/srv/c");
    EXPECT_EQ(work["projects"][3]["name"], "c");
    EXPECT_EQ(work["projects"][3]["addedAt"], "2026-03-04T05:06:07.089Z");
    EXPECT_TRUE(work["projects"][3]["lastOpenedAt"].is_null());
    // Written as a person would read it: indented, "/" as it is.
    EXPECT_TRUE(contents(file).contains("\n  \"version\": \"0.9\""));
    EXPECT_TRUE(contents(file).contains("\"/srv/c\""));
}

TEST_F(WorkspaceFile, AddRemoveAndOpenFollowThePathsExactly)
{
    auto workspace = load();
    QSignalSpy projectsChanged(workspace.get(), &Workspace::projectsChanged);
    // A null name falls back to the folder's name, here one, while a given name keeps its blanks.
    EXPECT_TRUE(workspace->add("/p/one", QString()));
    EXPECT_TRUE(workspace->add("/p/one/")) << "a trailing separator makes another project";
    EXPECT_TRUE(workspace->add("/p/two", QStringLiteral("  Two ")));
    workspace->waitForSaves();
    const QByteArray before = contents(file);

    EXPECT_FALSE(workspace->add("/p/two", QStringLiteral("other")));
    workspace->waitForSaves();
    EXPECT_EQ(contents(file), before) << "a listed path changes nothing";
    EXPECT_EQ(workspace->projects()[0].name, "one");
    EXPECT_EQ(workspace->projects()[2].name, "  Two ");
    // The three adds that worked have signalled, the refused one has not.
    EXPECT_EQ(projectsChanged.count(), 3);

    workspace->open("/elsewhere");
    workspace->waitForSaves();
    EXPECT_EQ(workspace->currentProject(), QStringLiteral("/elsewhere"));
    EXPECT_EQ(contents(file), before) << "opening an unlisted path writes nothing";

    clock.advance(std::chrono::seconds(1));
    workspace->open("/p/two");
    EXPECT_EQ(workspace->projects()[2].lastOpenedAt, QStringLiteral("2026-03-04T05:06:08.089Z"));
    workspace->remove("/p/two");
    EXPECT_FALSE(workspace->currentProject()) << "removing the current project clears it";
    EXPECT_EQ(paths(workspace->projects()), (QStringList{"/p/one", "/p/one/"}));
    // The old workspace has to be gone before the file is replaced, or a late save could overwrite
    // the planted text.
    workspace.reset();

    // Every entry of a path listed twice goes; the list comes back from the file.
    plant(file, R"({"activeWorkspace":"default","workspaces":{"default":{"projects":[
        {"path":"/x"},{"path":"/y"},{"path":"/x"}]}}})");
    workspace = load();
    workspace->remove("/x");
    workspace->waitForSaves();
    // Assignment alone would run load first and destroy the old workspace afterwards, so it is
    // released here before the file is read again.
    workspace.reset();
    workspace = load();
    EXPECT_EQ(paths(workspace->projects()), QStringList{"/y"});
}

// One document and what must come of it: the key of the workspace in use after a change, the
// projects listed on load, and whether the original bytes go to a backup.
struct Repair
{
    const char *name;
    QByteArray file;
    std::string active; // empty: the default document
    QStringList projects;
    bool copyKept;
};

TEST_F(WorkspaceFile, DocumentsOfAnotherShapeAreRepairedAndWhatIsDroppedIsKept)
{
    // In the first row b stands before a in the text and 0 holds a string, so a is taken, the
    // smallest key with an object. Nothing is dropped there and no copy is made. In the row with
    // oops the string has to give way to a list, so a copy is kept.
    const Repair repairs[] = {
        {"the first object workspace by key when the active one is missing",
         R"({"activeWorkspace":"gone","workspaces":{"0":"not an object","b":{"projects":[{"path":"/b"}]},"a":{"projects":[{"path":"/a"}]}}})",
         "a", {"/a"}, false},
        {"the empty key when none is named",
         R"({"workspaces":{"":{"projects":[{"path":"/e"}]}}})", "", {"/e"}, false},
        {"projects of the wrong type read as none", R"({"activeWorkspace":"w","workspaces":{"w":{"projects":"oops"}}})",
         "w", {}, true},
        {"an array", "[1, 2]", "default", {}, true},
        {"no workspace object", R"({"workspaces":{"x":1}})", "default", {}, true},
        {"not JSON", "{\"workspaces\": ", "default", {}, true},
    };
    for (const Repair &repair : repairs) {
        SCOPED_TRACE(repair.name);
        // The folder is cleared for each row, or a backup left by the row before would be taken
        // for this one's.
        QDir(home.path() + "/.quibdeck").removeRecursively();
        plant(file, repair.file);
        auto workspace = load();
        EXPECT_EQ(paths(workspace->projects()), repair.projects);
        // This comes before add, so the copy has to exist as soon as the document is loaded and
        // not just at the first change.
        EXPECT_EQ(QFileInfo::exists(file + ".backup"), repair.copyKept);
        if (repair.copyKept) {
            EXPECT_EQ(contents(file + ".backup"), repair.file);
        }
        workspace->add("/new");
        workspace->waitForSaves();
        EXPECT_EQ(parsed(file)["activeWorkspace"], repair.active);
    }
}

TEST_F(WorkspaceFile, EveryCorruptVersionIsKeptUnderItsOwnNumber)
{
    plant(file, "first corruption");
    // The temporary workspace is destroyed at the end of the statement. No wait follows, so its
    // destructor has to finish the save before the file is replaced.
    load()->add("/one");
    plant(file, "second corruption");
    load()->add("/two");
    EXPECT_EQ(parsed(file)["workspaces"]["default"]["projects"][0]["path"], "/two");
    plant(file, "second corruption");
    load();

    EXPECT_EQ(contents(file + ".backup"), "first corruption");
    EXPECT_EQ(contents(file + ".backup.2"), "second corruption");
    EXPECT_FALSE(QFileInfo::exists(file + ".backup.3")) << "the same bytes are kept once";
}

TEST_F(WorkspaceFile, AFileThatCannotBeReadIsMovedAsideBeforeTheFirstChange)
{
    // Larger than any list: not read at all.
    plant(file, "{}");
    // The two bytes grow to 9437184, which is over the size that is still read.
    ASSERT_TRUE(QFile::resize(file, 9 * 1024 * 1024));
    auto workspace = load();
    EXPECT_TRUE(workspace->projects().isEmpty());
    EXPECT_EQ(QFileInfo(file).size(), 9 * 1024 * 1024) << "untouched until a change";
    EXPECT_FALSE(QFileInfo::exists(file + ".backup"));

    // The first change moves the large file to the backup name and puts a new document in its
    // place, so the backup has the full 9 MiB.
    workspace->add("/p");
    workspace->waitForSaves();
    EXPECT_EQ(QFileInfo(file + ".backup").size(), 9 * 1024 * 1024);
    EXPECT_EQ(parsed(file)["workspaces"]["default"]["projects"][0]["path"], "/p");

    // A folder in its place is left alone: nothing to keep, nothing can replace it.
    workspace.reset();
    QFile::remove(file);
    // A folder with the file's name can be neither read nor replaced by a save, so the list starts
    // empty and /q is never written.
    QDir().mkpath(file);
    workspace = load();
    workspace->add("/q");
    workspace->waitForSaves();
    EXPECT_TRUE(QFileInfo(file).isDir());
    EXPECT_EQ(paths(workspace->projects()), QStringList{"/q"}) << "the change stays in memory";
}

}
