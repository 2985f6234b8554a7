#include "SkillsModelFixture.h"

#include "Platform/ChildProcess.h"
#include "Platform/FileStore.h"
#include "Skills/LoopbackUpstream.h"
#include "Skills/Updates/SkillFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcessEnvironment>

#include <atomic>
#include <csignal>
#include <iostream>
#include <map>

namespace SkillsModelRecoveryTests {

using namespace SkillsModelFixture;

const char *const killAtVariable = "QUIBCREST_SKILLS_MODEL_KILL_AT";
const char *const rollbackVariable = "QUIBCREST_SKILLS_MODEL_ROLLBACK";
const char *const upstreamVariable = "QUIBCREST_SKILLS_MODEL_UPSTREAM";
const char *const homeVariable = "QUIBCREST_SKILLS_MODEL_HOME";
const QString taste = QStringLiteral("design-taste-frontend");
std::atomic<int> stepsTaken{0};
int killAt = 0;

void countStep()
{
    if (++stepsTaken == killAt)
        ::raise(SIGKILL);
}

// In a child of the test program, in the outer test's scratch home: the user checks for an
// update and presses "Back up & update" (and then "Roll back"); the process is killed at the
// n-th change to the disk of the last press.
TEST(SkillsModelKilled, DISABLED_UpdatesUntilKilled)
{
    const QByteArray at = qgetenv(killAtVariable);
    if (at.isEmpty())
        GTEST_SKIP() << "run by SkillsModelRecovery.AnUpdateOrRollbackKilledAtAnyStepIsSettledWhenTheSkillsLoad";
    // The test program's start gave this process a home of its own, and the child's start an
    // environment of its own: the outer test's scratch home comes back.
    const QByteArray home = qgetenv(homeVariable);
    SkillScratchHome::ScopedVariable homeFolder("HOME", home);
    SkillScratchHome::ScopedVariable claudeFolder("CLAUDE_CONFIG_DIR", home + "/.claude");
    SkillScratchHome::ScopedVariable codexFolder("CODEX_HOME", home + "/.codex");
    SkillScratchHome::ScopedVariable state("XDG_STATE_HOME", std::nullopt);
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", home + "/data");
    SkillScratchHome::ScopedVariable tools("PATH", home + "/bin");
    Testing::AppLanguageScope english{QStringLiteral("en")};
    LoopbackUpstream::Server server;
    QTemporaryDir defaultsFolder;
    UserDefaults defaults{defaultsFolder.filePath(QStringLiteral("defaults.json"))};
    Async::ManualClock clock;
    SkillsModel::Setup setup;
    setup.defaults = &defaults;
    setup.clock = &clock;
    setup.agents = [] { return QList<Agent>{Agent::claude}; };
    setup.upstream = server.upstream(qEnvironmentVariable(upstreamVariable));
    SkillsModel model(std::move(setup));
    int published = 0;
    QObject::connect(&model, &SkillsModel::entriesChanged, [&] { ++published; });
    Testing::runSync(model.load(), 30s);
    SkillState skill;
    for (const SkillEntry &entry : model.entries())
        if (entry.id() == taste)
            skill = entry.states.first();
    ASSERT_EQ(skill.skill.id, taste);
    const auto press = [&](const std::function<void()> &action) {
        const int before = published;
        action();
        ASSERT_TRUE(Testing::pumpUntil([&] { return published > before && model.busy().isEmpty(); }, 60s));
        ASSERT_FALSE(model.errors().contains(taste)) << model.errors().value(taste).toStdString();
    };
    press([&] { model.checkUpdate(skill); });
    const bool rollback = !qgetenv(rollbackVariable).isEmpty();
    if (rollback)
        press([&] { model.applyUpdate(skill); });

    killAt = at.toInt();
    SkillFiles::Testing::setStepHook(countStep);
    FileStore::Testing::setStepHook([](FileStore::Testing::Step) { countStep(); });
    press([&] { rollback ? model.rollback(skill) : model.applyUpdate(skill); });
    SkillFiles::Testing::setStepHook(nullptr);
    FileStore::Testing::setStepHook(nullptr);
}

class SkillsModelRecovery : public ModelTest
{
protected:
    QString skillFolder() const { return home.claude + "/skills/" + taste; }
    void installOldRevision() const
    {
        SkillFiles::remove(home.claude + "/skills");
        SkillFiles::remove(home.data + "/skill-updates");
        Home::write(skillFolder() + "/SKILL.md", "---\nname: design-taste-frontend\n---\nold\n");
        Home::write(skillFolder() + "/notes/guide.md", "old guide\n");
    }
    void publishNewRevision() const
    {
        LoopbackUpstream::commit(upstream, QStringLiteral("Leonxlnx/taste-skill"),
                                 {{"SKILL.md", "---\nname: design-taste-frontend\n---\nnew\n"},
                                  {"notes/guide.md", "new guide\n"},
                                  {"notes/extra.md", "added\n"}});
    }
    QString installed() const { return SkillScratchHome::inventoryHash(skillFolder()); }
    QStringList leftovers() const
    {
        return QDir(home.claude + "/skills").entryList({"*.quib-*"}, QDir::AllEntries | QDir::Hidden | QDir::System);
    }

    // True when the child was killed, false when it ran to its end.
    bool runKilledChild(int at, bool rollback) const
    {
        ChildProcessSpec spec;
        spec.path = QCoreApplication::applicationFilePath();
        spec.arguments = {"--gtest_also_run_disabled_tests", "--gtest_filter=SkillsModelKilled.DISABLED_UpdatesUntilKilled"};
        const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
        for (const QString &key : system.keys())
            spec.environment.insert(key, system.value(key));
        spec.environment.insert(killAtVariable, QString::number(at));
        spec.environment.insert(upstreamVariable, upstream);
        spec.environment.insert(homeVariable, home.home);
        if (rollback)
            spec.environment.insert(rollbackVariable, QStringLiteral("1"));
        spec.timeLimit = std::chrono::seconds(120);
        const ChildProcessResult ended = ChildProcess::start(spec)->wait();
        if (ended.end == ChildProcessResult::End::signalled) {
            EXPECT_EQ(ended.status, SIGKILL);
            return true;
        }
        EXPECT_EQ(ended.end, ChildProcessResult::End::exited) << ended.stdout.toStdString();
        EXPECT_EQ(ended.status, 0) << ended.stdout.toStdString();
        return false;
    }

    LoopbackUpstream::Server server;
    const QString upstream = home.root + QStringLiteral("/upstream");
};

// What the user meets after the program was killed during an update or a rollback, at each
// step in turn, and started again: once the skills load, the card never reads "Recovery
// needed"; the files are exactly the old or the new version, as the card's last action says;
// nothing of the engine's is left beside the skill; a recovered update says so in a toast.
TEST_F(SkillsModelRecovery, AnUpdateOrRollbackKilledAtAnyStepIsSettledWhenTheSkillsLoad)
{
    publishNewRevision();
    installOldRevision();
    const QString before = installed();
    for (const bool rollback : {false, true}) {
        std::map<std::string, int> outcomes;
        int killed = 0;
        bool finished = false;
        QString after;
        for (int at = 1; at <= 2000 && !finished; ++at) {
            SCOPED_TRACE(testing::Message() << (rollback ? "rollback" : "apply") << " killed at " << at);
            SkillUpdater::plans().clear();
            installOldRevision();
            if (runKilledChild(at, rollback))
                ++killed;
            else
                finished = true;
            const bool interrupted = SkillUpdater::state(Agent::claude, taste).recoveryNeeded;

            make({Agent::claude}, server.upstream(upstream));
            const std::optional<SkillUpdater::State> update = model->update(state(taste, Agent::claude));
            ASSERT_TRUE(update);
            EXPECT_FALSE(update->recoveryNeeded);
            EXPECT_EQ(error(taste), std::nullopt);
            std::string outcome;
            if (update->lastAction == QStringLiteral("applied")) {
                if (after.isEmpty())
                    after = installed();
                EXPECT_EQ(installed(), after);
                EXPECT_NE(installed(), before);
                EXPECT_TRUE(update->canRollback);
                outcome = "applied";
            } else {
                EXPECT_EQ(installed(), before);
                outcome = update->lastAction ? update->lastAction->toStdString() : "nothing recorded";
            }
            if (interrupted) {
                EXPECT_EQ(toast(), (Toaster::Message{"An interrupted update of Taste Skill was undone. The previous files are back.", true}));
                outcome = "recovered to " + outcome;
            }
            EXPECT_TRUE(leftovers().isEmpty()) << leftovers().join(' ').toStdString();
            ++outcomes[outcome];
            model.reset();
            if (::testing::Test::HasFailure())
                break;
        }
        EXPECT_TRUE(finished);
        std::cout << (rollback ? "rollback" : "apply") << " kill points: " << killed << "\n";
        for (const auto &[outcome, count] : outcomes)
            std::cout << "  " << outcome << ": " << count << "\n";
        EXPECT_GT(killed, 10);
        EXPECT_GT(outcomes["recovered to rolled-back"], 0);
    }
}

// A backup that no longer verifies cannot be put back: the load leaves the update for the
// user and says so on the card; Repair then keeps what is installed, and the entry can be
// checked again.
TEST_F(SkillsModelRecovery, WhatRecoveryCannotSettleIsRepairedFromTheCard)
{
    publishNewRevision();
    installOldRevision();
    make({Agent::claude}, server.upstream(upstream));
    run([&] { model->checkUpdate(state(taste, Agent::claude)); });
    run([&] { model->applyUpdate(state(taste, Agent::claude)); });
    const QString updated = installed();
    ASSERT_NE(updated, QString());

    // As a kill during the apply leaves it, with a damaged backup.
    const std::shared_ptr<SkillUpdater::Plan> record = SkillUpdater::readRecord(Agent::claude, taste);
    ASSERT_TRUE(record);
    record->phase = QStringLiteral("applying");
    SkillUpdater::writeRecord(*record);
    Home::write(record->directory + "/backup/0/SKILL.md", "damaged");
    model.reset();

    make({Agent::claude}, server.upstream(upstream));
    std::optional<SkillUpdater::State> update = model->update(state(taste, Agent::claude));
    ASSERT_TRUE(update);
    EXPECT_TRUE(update->recoveryNeeded);
    EXPECT_EQ(error(taste), QStringLiteral("The interrupted update could not be undone. Use Repair to settle it.\n"
                                           "Backup integrity check failed. Current files were kept."));
    EXPECT_EQ(installed(), updated);
    // Tried once per run: a second load leaves it alone.
    load();
    EXPECT_EQ(error(taste)->section(u'\n', 0, 0), QStringLiteral("The interrupted update could not be undone. Use Repair to settle it."));

    run([&] { model->repair(state(taste, Agent::claude)); });
    EXPECT_EQ(toast(), (Toaster::Message{"The files as they are now were kept. Copies are in the backup folder.", true}));
    update = model->update(state(taste, Agent::claude));
    ASSERT_TRUE(update);
    EXPECT_FALSE(update->recoveryNeeded);
    EXPECT_FALSE(update->canRollback);
    EXPECT_EQ(update->lastAction, QStringLiteral("kept"));
    EXPECT_EQ(installed(), updated);
    EXPECT_EQ(SkillScratchHome::inventoryHash(record->directory + "/before-recovery/0"), updated);

    run([&] { model->checkUpdate(state(taste, Agent::claude)); });
    EXPECT_EQ(error(taste), std::nullopt);
}

// An update of a repository's three installed skills, interrupted once it had moved the second
// aside: the card counts what the recovery put back, not what the load read before it.
TEST_F(ModelTest, TheCardCountsWhatTheRecoveryPutBack)
{
    SkillCatalog::addRepository(QStringLiteral("someone/skills"));
    const QString id = QStringLiteral("repo:someone/skills");
    const QString token = QStringLiteral("6c1d7b2f-8e3a-4d4c-9b9f-1a2e3d4c5b6a");
    const QString review = home.data + QStringLiteral("/skill-updates/review-0A1B2C3D");
    const QStringList names{QStringLiteral("alpha"), QStringLiteral("beta"), QStringLiteral("gamma")};
    SkillUpdater::Plan plan(Agent::claude, id, review, token, QStringLiteral("2026-12-18T09:00:00Z"));
    plan.mode = QStringLiteral("files");
    QByteArray lock = "{\"skills\": {";
    for (qsizetype n = 0; n < names.size(); ++n) {
        const QString folder = home.claude + QStringLiteral("/skills/") + names[n];
        Home::skill(home.claude + QStringLiteral("/skills"), names[n], "---\nname: " + names[n].toUtf8() + "\n---\n");
        lock += (n ? ", \"" : "\"") + names[n].toUtf8()
            + "\": {\"source\": \"someone/skills\", \"sourceUrl\": \"https://github.com/someone/skills\"}";
        auto target = std::make_shared<SkillUpdater::Target>(folder, SkillUpdater::Snapshot{SkillScratchHome::inventoryHash(folder), true});
        target->backup = review + QStringLiteral("/backup/") + QString::number(n);
        SkillFiles::copy(folder, *target->backup, false);
        plan.targets.append(target);
    }
    Home::write(home.home + QStringLiteral("/.agents/.skill-lock.json"), lock + "}}");
    plan.backedUp = true;
    plan.phase = QStringLiteral("applying");
    SkillUpdater::writeRecord(plan);
    SkillFiles::rename(plan.targets[1]->path, plan.targets[1]->path + QStringLiteral(".quib-previous-") + token);

    make({Agent::claude});
    const SkillState recovered = state(id, Agent::claude);
    EXPECT_EQ(toast(), (Toaster::Message{QStringLiteral("An interrupted update of %1 was undone. The previous files are back.")
                                             .arg(recovered.skill.name),
                                         true}));
    EXPECT_EQ(recovered.installedSkills, names);
    EXPECT_EQ(SkillUpdater::state(Agent::claude, id).lastAction, QStringLiteral("rolled-back"));
}

} // namespace SkillsModelRecoveryTests
