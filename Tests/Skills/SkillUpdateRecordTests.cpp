/*
 * Checks how an update plan is saved as JSON, read back and judged, using real record files under
 * a temporary data folder. A Plan becomes a record, the record is stored at a path derived from
 * agent and id, and reading it gives a Plan, null or an error. Later tests derive the rollback and
 * recovery flags from such records and compare live files with the snapshots a plan holds. The
 * fixture empties the shared map of plans around each test and points the data folder at its own
 * scratch folder, so neither plans nor records carry over.
 */
#include "SkillScratchHome.h"

#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

#include <unistd.h>

namespace SkillUpdateRecordTests {

using SkillScratchHome::ScopedVariable;
using SkillUpdater::Agent;
using SkillUpdater::Plan;
using SkillUpdater::Snapshot;
using SkillUpdater::Target;

// Expected word for word whenever a record is present but does not decode, so a change to the
// wording has to be made here as well.
const QString unreadable = QStringLiteral("The update record is unreadable. Recover your files from the backup folder.");

class SkillUpdateRecord : public ::testing::Test
{
protected:
    // plans() outlives a single test, and state() takes its view from it, so a plan left behind
    // would show up in a later test.
    void SetUp() override { SkillUpdater::plans().clear(); }
    void TearDown() override { SkillUpdater::plans().clear(); }

    // Puts arbitrary bytes where readRecord looks, bypassing the encoder, so damaged records can
    // be tried. The file is closed when the function returns, which puts the bytes on disk before
    // the next read. A failed ASSERT leaves only this helper, not the calling test.
    void writeRaw(const QByteArray &bytes, const QString &id = "rtk")
    {
        const QString path = SkillUpdater::recordPath(Agent::claude, id);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    // Turns the outcome of a read into text that can be compared. A record that is simply not
    // there also gives "no failure", because readRecord returns null for it without throwing.
    QString readFailure()
    {
        try {
            SkillUpdater::readRecord(Agent::claude, "rtk");
        } catch (const SkillError &error) {
            // The JSON library's parse_error is itself a std::exception, so its handler has to
            // stand before the general one to be told apart.
            return error.message();
        } catch (const nlohmann::json::parse_error &) {
            return "parse error";
        } catch (const std::exception &error) {
            return QString::fromUtf8(error.what());
        }
        return "no failure";
    }

    QTemporaryDir scratch;
    // Declared after scratch because its value is built from scratch.path(), and members are
    // initialised in the order of their declaration.
    ScopedVariable data{"QUIB_USER_DATA_DIR", scratch.path().toUtf8() + "/data"};
};

TEST_F(SkillUpdateRecord, RecordRoundTripKeepsThePersistedFieldsOnly)
{
    Plan plan(Agent::codex, "rtk", scratch.path() + "/review-abcdefgh", "0f1e2d3c-aaaa-bbbb-cccc-111122223333",
              "2026-12-18T09:00:00Z");
    plan.mode = "files";
    plan.phase = "applied";
    plan.backedUp = true;
    plan.latest = "v2";
    plan.commands = {{"npm", {"install", "-g", "x"}}};
    plan.view.canApply = true;
    // The first target fills every optional field and the second none, so both the present and the
    // absent form go through the file.
    auto first = std::make_shared<Target>("/home/u/.codex/skills/rtk", Snapshot{"aa", true});
    first->backup = plan.directory + "/backup/0";
    first->after = Snapshot{"bb", true};
    first->source = "/staged";
    auto second = std::make_shared<Target>("/home/u/bin/rtk", Snapshot{"cc", false});
    plan.targets = {first, second};

    // Writing and reading meet only through the path: both derive it from the same agent and id,
    // here codex and rtk.
    SkillFiles::writeJSON(plan.record(), SkillUpdater::recordPath(plan.agent, plan.id));
    const std::shared_ptr<Plan> read = SkillUpdater::readRecord(Agent::codex, "rtk");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->agent, Agent::codex);
    EXPECT_EQ(read->id, plan.id);
    EXPECT_EQ(read->directory, plan.directory);
    EXPECT_EQ(read->token, plan.token);
    EXPECT_EQ(read->checkedAt, plan.checkedAt);
    EXPECT_EQ(read->mode, "files");
    EXPECT_EQ(read->phase, QStringLiteral("applied"));
    EXPECT_TRUE(read->backedUp);
    // Stops the test here on a wrong count, since the lines below index into the list.
    ASSERT_EQ(read->targets.size(), 2);
    EXPECT_EQ(read->targets[0]->path, first->path);
    EXPECT_EQ(read->targets[0]->before, first->before);
    EXPECT_EQ(read->targets[0]->backup, first->backup);
    EXPECT_EQ(read->targets[0]->after, first->after);
    EXPECT_EQ(read->targets[1]->before, second->before);
    EXPECT_EQ(read->targets[1]->backup, std::nullopt);
    EXPECT_EQ(read->targets[1]->after, std::nullopt);
    // What lives only in memory comes back new.
    EXPECT_EQ(read->targets[0]->source, std::nullopt);
    EXPECT_TRUE(read->commands.isEmpty());
    EXPECT_EQ(read->latest, std::nullopt);
    EXPECT_FALSE(read->view.canApply);

    // The record holds exactly the nine keys; no phase is written as null.
    plan.phase.reset();
    // The phase key stays in the record with a null value instead of being dropped, so the count
    // is nine with or without a phase.
    const nlohmann::json record = plan.record();
    EXPECT_EQ(record.size(), 9u);
    EXPECT_TRUE(record.at("phase").is_null());
    EXPECT_EQ(Plan::fromRecord(record)->phase, std::nullopt);
    EXPECT_EQ(Plan::fromRecord(record)->launchersBefore, std::nullopt);

    // A tool plan's launcher folders and the names noted before its package manager ran.
    plan.mode = "cli";
    plan.binDirectory = "/home/u/.local/bin";
    plan.toolDirectory = "/home/u/.local/share/uv/tools/rtk";
    plan.launchersBefore = QStringList{"rtk", "other tool"};
    // From here the records are converted in memory only; the file written above is not touched
    // again.
    const std::shared_ptr<Plan> tool = Plan::fromRecord(plan.record());
    ASSERT_TRUE(tool);
    EXPECT_EQ(tool->binDirectory, plan.binDirectory);
    EXPECT_EQ(tool->toolDirectory, plan.toolDirectory);
    EXPECT_EQ(tool->launchersBefore, plan.launchersBefore);
    // Folders without noted names are not recorded: nothing would tell the update's launchers apart.
    plan.launchersBefore.reset();
    // Both folders are still set on the plan at this point, yet neither adds a key:
    // launchersBefore decides for all three.
    EXPECT_EQ(plan.record().size(), 9u);

    // The group of the package manager's run, for a recovery after the program was killed.
    plan.commandGroup = ProcessTable::GroupMark{4242, 987654321, "5f1c2e7a-0d4b-4a51-9c3e-7b2a8d6f1e04"};
    // The mark's three values sit together under one key, so the count goes from nine to ten.
    EXPECT_EQ(plan.record().size(), 10u);
    EXPECT_EQ(Plan::fromRecord(plan.record())->commandGroup, plan.commandGroup);
}

TEST_F(SkillUpdateRecord, RecordsThatDecodeAndRecordsThatDoNot)
{
    // Four keys are enough for a record to decode. The expectations below fix the defaults for the
    // rest: empty text, no phase, not backed up, no targets.
    const nlohmann::json minimal = {{"provider", "claude"}, {"id", "rtk"}, {"directory", "/r"}, {"token", "t"}};
    const std::shared_ptr<Plan> plan = Plan::fromRecord(minimal);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->mode, "");
    EXPECT_EQ(plan->checkedAt, "");
    EXPECT_EQ(plan->phase, std::nullopt);
    EXPECT_FALSE(plan->backedUp);
    EXPECT_TRUE(plan->targets.isEmpty());

    // Both helpers work on a copy of minimal, so each record differs from a decodable one by a
    // single key and a refusal can be put down to that key.
    const auto with = [&](const char *key, const nlohmann::json &value) {
        nlohmann::json object = minimal;
        object[key] = value;
        return object;
    };
    const auto without = [&](const char *key) {
        nlohmann::json object = minimal;
        object.erase(key);
        return object;
    };
    // Targets of another type are no targets; a target without a hashed before spoils the record;
    // an after without a hash is just absent.
    EXPECT_TRUE(Plan::fromRecord(with("targets", "x"))->targets.isEmpty());
    EXPECT_TRUE(Plan::fromRecord(with("targets", nlohmann::json::object()))->targets.isEmpty());
    // Braces whose entries are pairs starting with a string become JSON objects, while json::array
    // keeps the outer list an array even with one element. Here before has a hash but no exists,
    // which decodes as false.
    const nlohmann::json halfAfter = with("targets", nlohmann::json::array({{{"path", "/p"}, {"before", {{"hash", "h"}}}, {"after", {{"exists", true}}}}}));
    ASSERT_TRUE(Plan::fromRecord(halfAfter));
    EXPECT_EQ(Plan::fromRecord(halfAfter)->targets[0]->after, std::nullopt);
    EXPECT_FALSE(Plan::fromRecord(halfAfter)->targets[0]->before.exists);
    // Launcher fields decode together or not at all, so a record of an older version, or a
    // damaged one, recovers without removing launchers.
    nlohmann::json launchers = with("launchersBefore", nlohmann::json::array({"a"}));
    launchers["binDirectory"] = "/bin";
    launchers["toolDirectory"] = "/tools/x";
    ASSERT_TRUE(Plan::fromRecord(launchers));
    EXPECT_EQ(Plan::fromRecord(launchers)->launchersBefore, QStringList{"a"});
    // Three fields, each once missing and once of the wrong shape, make six records. All of them
    // must still decode as plans, only without the launcher fields.
    for (const char *spoilt : {"launchersBefore", "binDirectory", "toolDirectory"}) {
        nlohmann::json missing = launchers;
        missing.erase(spoilt);
        nlohmann::json wrong = launchers;
        // The same value is wrong in two ways: for the folders it is a list instead of text, for
        // launchersBefore it is a list whose entry is not text.
        wrong[spoilt] = nlohmann::json::array({1});
        for (const nlohmann::json &record : {missing, wrong}) {
            const std::shared_ptr<Plan> decoded = Plan::fromRecord(record);
            ASSERT_TRUE(decoded) << spoilt;
            EXPECT_EQ(decoded->launchersBefore, std::nullopt) << spoilt;
            EXPECT_EQ(decoded->binDirectory, std::nullopt) << spoilt;
        }
    }

    struct Case
    {
        const char *what;
        nlohmann::json record;
    };
    // Provider names are matched exactly, so "Claude" fails where "claude" decodes. A process
    // group of 0 and a negative start are refused although both are whole numbers.
    const Case bad[] = {
        {"capitalised provider", with("provider", "Claude")},
        {"other agent", with("provider", "cursor")},
        {"no token", without("token")},
        {"id not text", with("id", 3)},
        {"target without before", with("targets", nlohmann::json::array({{{"path", "/p"}}}))},
        {"before without hash", with("targets", nlohmann::json::array({{{"path", "/p"}, {"before", {{"exists", true}}}}}))},
        {"empty target", with("targets", nlohmann::json::array({nlohmann::json::object()}))},
        // A group that cannot be read would let a recovery go on while the update's processes run.
        {"group not an object", with("commandGroup", 4242)},
        {"group without boot", with("commandGroup", {{"group", 4242}, {"leaderStartTicks", 9}})},
        {"group of no process", with("commandGroup", {{"group", 0}, {"leaderStartTicks", 9}, {"boot", "b"}})},
        {"negative start", with("commandGroup", {{"group", 4242}, {"leaderStartTicks", -9}, {"boot", "b"}})},
    };
    for (const Case &item : bad) {
        EXPECT_FALSE(Plan::fromRecord(item.record)) << item.what;
        // The second pass goes through the file, where the null from fromRecord becomes an error.
        // The file name comes from the helper's default id, so even the record whose id is 3 is
        // found under rtk.
        writeRaw(QByteArray::fromStdString(item.record.dump()));
        EXPECT_EQ(readFailure(), unreadable) << item.what;
    }

    // This parses as JSON but is not an object, so it gets the record's own message. Text that
    // does not parse lets the library's exception through instead.
    writeRaw("[1,2]");
    EXPECT_EQ(readFailure(), unreadable);
    writeRaw("not json at all");
    EXPECT_EQ(readFailure(), "parse error");

    const QString path = SkillUpdater::recordPath(Agent::claude, "rtk");
    QFile::remove(path);
    // No file means no update was recorded, which is an ordinary answer and not an error.
    EXPECT_EQ(SkillUpdater::readRecord(Agent::claude, "rtk"), nullptr);
    // The link points nowhere, so a check that follows links would report no file. It has to count
    // as an unreadable record, not as a missing one. The path was cleared above because symlink
    // fails on an existing name.
    ASSERT_EQ(::symlink("/nowhere/at/all", QFile::encodeName(path).constData()), 0);
    EXPECT_EQ(readFailure(), unreadable);
    // Nothing replaced the link: the record stays for the user to recover from.
    EXPECT_TRUE(SkillFiles::isSymbolicLink(path));
}

TEST_F(SkillUpdateRecord, RecordPathAndDerivedState)
{
    const QString claude = SkillUpdater::recordPath(Agent::claude, "rtk");
    // The file is named by the hash of "claude:rtk", so agent and id both count and the same id
    // under codex has a record of its own.
    EXPECT_EQ(claude, scratch.path() + "/data/skill-updates/" + SkillInventory::sha256("claude:rtk") + ".json");
    EXPECT_NE(SkillUpdater::recordPath(Agent::codex, "rtk"), claude);

    struct Row
    {
        bool record;
        bool backedUp;
        std::optional<QString> phase;
        bool canRollback;
        bool recoveryNeeded;
    };
    // Without a backup nothing can be rolled back or recovered. With one, rollback is offered
    // unless the phase is exactly "rolled-back", and recovery is needed unless it is "applied" or
    // "rolled-back". The comparison minds case: "Applied" still asks for recovery.
    const Row rows[] = {
        {false, false, std::nullopt, false, false},
        {true, false, QStringLiteral("applying"), false, false},
        {true, true, std::nullopt, true, true},
        {true, true, QStringLiteral("backed-up"), true, true},
        {true, true, QStringLiteral("applying"), true, true},
        {true, true, QStringLiteral("failed"), true, true},
        {true, true, QStringLiteral("Applied"), true, true},
        {true, true, QStringLiteral("applied"), true, false},
        {true, true, QStringLiteral("rolled-back"), false, false},
    };
    for (const Row &row : rows) {
        // Clears the previous row's record, so a row that writes none really has none.
        QFile::remove(claude);
        Plan plan(Agent::claude, "rtk", "/r", "t", "");
        plan.backedUp = row.backedUp;
        plan.phase = row.phase;
        if (row.record)
            SkillUpdater::writeRecord(plan);
        const SkillUpdater::State state = SkillUpdater::state(Agent::claude, "rtk");
        const std::string label = row.phase.value_or("none").toStdString();
        EXPECT_EQ(state.lastAction, row.record ? row.phase : std::nullopt) << label;
        EXPECT_EQ(state.canRollback, row.canRollback) << label;
        EXPECT_EQ(state.recoveryNeeded, row.recoveryNeeded) << label;
        // No plan was checked in this process: no view, whatever the record says.
        EXPECT_FALSE(state.view) << label;
    }
    auto plan = std::make_shared<Plan>(Agent::claude, "rtk", "/r", "t", "");
    plan->view.note = "shown";
    // Only the map is changed here; the view comes from it, under the key of agent and id, and not
    // from the record file.
    SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, "rtk"), plan);
    ASSERT_TRUE(SkillUpdater::state(Agent::claude, "rtk").view);
    EXPECT_EQ(SkillUpdater::state(Agent::claude, "rtk").view->note, "shown");
    EXPECT_FALSE(SkillUpdater::state(Agent::codex, "rtk").view);
}

TEST_F(SkillUpdateRecord, LiveFilesAgainstSnapshots)
{
    const QString folder = scratch.path() + "/skill";
    QDir().mkpath(folder);
    QFile file(folder + "/SKILL.md");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("v1");
    // Closing writes the bytes out before the folder is hashed on the next line.
    file.close();
    const SkillInventory now = SkillInventory::of(folder, false);
    auto present = std::make_shared<Target>(folder, Snapshot{now.hash, true});
    // A path that does not exist is a valid snapshot too: exists is false, and the hash is that of
    // the text "{}".
    auto absent = std::make_shared<Target>(scratch.path() + "/launcher", Snapshot{SkillInventory::sha256("{}"), false});
    // With false the files are compared with each target's before, with true with its after. An
    // empty list passes either way.
    EXPECT_NO_THROW(SkillUpdater::unchanged({present, absent}, false));
    EXPECT_NO_THROW(SkillUpdater::unchanged({}, true));

    const auto failure = [](const std::function<void()> &work) -> QString {
        try {
            work();
        } catch (const SkillError &error) {
            return error.message();
        }
        return "no failure";
    };
    // The target has no after, so there is nothing to compare with. That is reported as an
    // incomplete record, not as changed files.
    EXPECT_EQ(failure([&] { SkillUpdater::unchanged({present}, true); }),
              "The update record is incomplete. Current files were kept; recover from the backup folder.");
    const QString changed = "Files changed since the review or update. Nothing was overwritten. Review again, or recover files from the backup.";
    // The added file is empty, so the change is noticed by its name and not by any content.
    QFile extra(folder + "/added");
    ASSERT_TRUE(extra.open(QIODevice::WriteOnly));
    extra.close();
    EXPECT_EQ(failure([&] { SkillUpdater::unchanged({present}, false); }), changed);
    // Brings the folder back to its snapshot, so the next failure can only come from the launcher.
    QFile::remove(folder + "/added");
    QFile launcher(scratch.path() + "/launcher");
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.close();
    // A file where the snapshot recorded none counts as a change just like an altered one.
    EXPECT_EQ(failure([&] { SkillUpdater::unchanged({present, absent}, false); }), changed);
}

}
