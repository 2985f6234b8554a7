#include "SkillScratchHome.h"

#include "Platform/ChildProcess.h"
#include "Platform/FileStore.h"
#include "Platform/ProcessTable.h"
#include "Platform/SharedTask.h"
#include "Skills/SkillError.h"
#include "Skills/SkillInstaller.h"
#include "Skills/SkillTools.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace SkillUpdateApplyTests {

using SkillUpdater::Agent;
using SkillUpdater::Plan;
using SkillUpdater::Snapshot;
using SkillUpdater::Target;

const QString token = QStringLiteral("5b0c6a1e-7d2f-4c3b-9a8e-0f1d2c3b4a59");
const QString changedFiles = QStringLiteral(
    "Files changed since the review or update. Nothing was overwritten. Review again, or recover files from the backup.");

void plant(const QString &path, const QByteArray &bytes, mode_t mode = 0644)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(bytes);
    file.close();
    ::chmod(QFile::encodeName(path).constData(), mode);
}

QString hashOf(const QString &path)
{
    return SkillInventory::of(path, false).hash;
}

// An installed skill folder (with a link and a read-only folder), a settings file, and a skill
// the update adds; beside them the staged sources of the new version.
struct Installation
{
    QString root;
    QString data() const { return root + "/data"; }
    QString review() const { return data() + "/skill-updates/review-1a2b3c4d"; }
    QStringList targets() const { return {root + "/live/skills/alpha", root + "/live/settings.json", root + "/live/skills/beta"}; }
    QStringList sources() const { return {root + "/staged/alpha", root + "/staged/settings.json", root + "/staged/beta"}; }

    void plantAll() const
    {
        SkillFiles::remove(root + "/live");
        SkillFiles::remove(root + "/staged");
        SkillFiles::remove(data());
        plant(root + "/live/skills/alpha/SKILL.md", "---\nname: alpha\n---\nv1\n");
        plant(root + "/live/skills/alpha/scripts/run.sh", "#!/bin/sh\necho v1\n", 0755);
        plant(root + "/live/skills/alpha/assets/logo.txt", "logo v1\n", 0444);
        ::chmod(QFile::encodeName(root + "/live/skills/alpha/assets").constData(), 0555);
        ::symlink("SKILL.md", QFile::encodeName(root + "/live/skills/alpha/README.md").constData());
        plant(root + "/live/settings.json", "{\"v\":1}\n", 0600);
        plant(root + "/staged/alpha/SKILL.md", "---\nname: alpha\n---\nv2, longer than before\n");
        plant(root + "/staged/alpha/tools/new.py", "print('v2')\n", 0755);
        plant(root + "/staged/alpha/assets/logo.txt", "logo v2\n", 0444);
        plant(root + "/staged/alpha/.git/HEAD", "ref: main\n");
        plant(root + "/staged/settings.json", "{\"v\":2}\n", 0600);
        plant(root + "/staged/beta/SKILL.md", "---\nname: beta\n---\n");
        QDir().mkpath(review());
    }

    QStringList hashes(const QStringList &paths) const
    {
        QStringList out;
        for (const QString &path : paths)
            out.append(hashOf(path) + (SkillFiles::exists(path) ? "+" : "-"));
        return out;
    }

    // Registers a reviewed files plan, as the check would.
    std::shared_ptr<Plan> registerPlan() const
    {
        auto plan = std::make_shared<Plan>(Agent::claude, "alpha", review(), token, "2026-12-18T09:00:00Z");
        plan->mode = "files";
        plan->view.canApply = true;
        for (qsizetype n = 0; n < targets().size(); ++n) {
            const SkillInventory live = SkillInventory::of(targets()[n], false);
            auto target = std::make_shared<Target>(targets()[n], Snapshot{live.hash, live.exists});
            target->source = sources()[n];
            target->sourceHash = SkillInventory::of(sources()[n], true).hash;
            plan->targets.append(target);
        }
        SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, "alpha"), plan);
        return plan;
    }

    // Anything the engine left beside a target.
    QStringList leftovers() const
    {
        QStringList found;
        for (const QString &folder : {root + "/live", root + "/live/skills"})
            for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                if (name.contains(".quib-"))
                    found.append(name);
        return found;
    }
};

QString failure(const std::function<void()> &work)
{
    try {
        work();
    } catch (const SkillError &error) {
        return error.message();
    } catch (const std::exception &error) {
        return QStringLiteral("other: ") + QString::fromUtf8(error.what());
    }
    return QStringLiteral("no failure");
}

class SkillUpdateApply : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SkillUpdater::plans().clear();
        site.root = scratch.path();
        site.plantAll();
        dataVariable.emplace("QUIB_USER_DATA_DIR", site.data().toUtf8());
        before = site.hashes(site.targets());
        for (const QString &source : site.sources())
            after.append(hashOf(source) + "+");
    }
    void TearDown() override { SkillUpdater::plans().clear(); }

    SkillUpdater::State apply(const QString &with = token)
    {
        return Testing::runSync(SkillUpdater::apply(Agent::claude, "alpha", with));
    }
    SkillUpdater::State rollback() { return Testing::runSync(SkillUpdater::rollback(Agent::claude, "alpha")); }

    QTemporaryDir scratch;
    Installation site;
    std::optional<SkillScratchHome::ScopedVariable> dataVariable;
    QStringList before;
    QStringList after;
};

TEST_F(SkillUpdateApply, ApplyThenRollbackGoesThereAndBackExactly)
{
    site.registerPlan();
    const SkillUpdater::State applied = apply();
    EXPECT_EQ(site.hashes(site.targets()), after);
    EXPECT_FALSE(applied.view);
    EXPECT_EQ(applied.lastAction, QStringLiteral("applied"));
    EXPECT_TRUE(applied.canRollback);
    EXPECT_FALSE(applied.recoveryNeeded);
    EXPECT_TRUE(SkillUpdater::plans().isEmpty());
    EXPECT_TRUE(site.leftovers().isEmpty()) << site.leftovers().join(' ').toStdString();
    // The backups are verified copies; the target the update added has a path but no copy.
    EXPECT_EQ(hashOf(site.review() + "/backup/0") + "+", before[0]);
    EXPECT_EQ(hashOf(site.review() + "/backup/1") + "+", before[1]);
    EXPECT_FALSE(SkillFiles::exists(site.review() + "/backup/2"));
    const std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, "alpha");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->targets.size(), 3);
    EXPECT_EQ(record->targets[2]->backup, site.review() + "/backup/2");
    EXPECT_EQ(record->targets[2]->after->hash + "+", after[2]);

    // A plan checked after the update is dropped by the rollback. The rollback reads the
    // record only, as after a restart.
    auto newer = std::make_shared<Plan>(Agent::claude, "alpha", site.review(), "other", "");
    SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, "alpha"), newer);
    const SkillUpdater::State rolledBack = rollback();
    EXPECT_EQ(site.hashes(site.targets()), before);
    EXPECT_EQ(rolledBack.lastAction, QStringLiteral("rolled-back"));
    EXPECT_FALSE(rolledBack.canRollback);
    EXPECT_FALSE(rolledBack.recoveryNeeded);
    EXPECT_FALSE(rolledBack.view);
    EXPECT_TRUE(SkillUpdater::plans().isEmpty());
    EXPECT_EQ(hashOf(site.review() + "/before-rollback/0") + "+", after[0]);
    EXPECT_EQ(hashOf(site.review() + "/before-rollback/2") + "+", after[2]);
    EXPECT_TRUE(site.leftovers().isEmpty());

    EXPECT_EQ(failure([&] { rollback(); }), "No update backup is available.");
    // The same token never applies twice.
    EXPECT_EQ(failure([&] { apply(); }), "Check updates again before applying.");
}

TEST_F(SkillUpdateApply, RefusalsBeforeAnythingIsTouched)
{
    const std::shared_ptr<Plan> plan = site.registerPlan();
    EXPECT_EQ(failure([&] { apply("another-token"); }), "Check updates again before applying.");
    {
        const SkillWork::Hold busy = SkillWork::enter();
        EXPECT_EQ(failure([&] { apply(); }), "Another skill operation is running. Wait for it to finish.");
    }
    EXPECT_EQ(failure([&] { rollback(); }), "No update backup is available.");

    plant(site.root + "/live/skills/alpha/added.md", "edited after the review");
    EXPECT_EQ(failure([&] { apply(); }), changedFiles);
    EXPECT_FALSE(SkillFiles::exists(site.review() + "/backup"));
    EXPECT_EQ(SkillUpdater::readRecord(Agent::claude, "alpha"), nullptr);
    QFile::remove(site.root + "/live/skills/alpha/added.md");

    plant(site.root + "/staged/settings.json", "{\"v\":3}\n", 0600);
    EXPECT_EQ(failure([&] { apply(); }), "The staged source changed. Check updates again.");
    plant(site.root + "/staged/settings.json", "{\"v\":2}\n", 0600);
    ::symlink("SKILL.md", QFile::encodeName(site.root + "/staged/beta/link").constData());
    EXPECT_EQ(failure([&] { apply(); }),
              QStringLiteral("The source contains symbolic links. Use the repository’s installer to review them."));
    QFile::remove(site.root + "/staged/beta/link");

    // The plan stayed registered and unbacked through all of it.
    EXPECT_FALSE(plan->backedUp);
    EXPECT_EQ(site.hashes(site.targets()), before);
    EXPECT_NO_THROW(apply());
}

TEST_F(SkillUpdateApply, AFailedSwapPutsEveryTargetBack)
{
    const std::shared_ptr<Plan> plan = site.registerPlan();
    // An item where the second target's staged copy goes: the copy never replaces it, so the
    // swap fails there after the first target was replaced.
    const QString blocker = site.targets()[1] + ".quib-update-" + token;
    plant(blocker, "in the way");

    const QString message = failure([&] { apply(); });
    EXPECT_TRUE(message.startsWith("Update failed; previous files restored. ")) << message.toStdString();
    EXPECT_EQ(site.hashes(site.targets()), before);
    const SkillUpdater::State state = SkillUpdater::state(Agent::claude, "alpha");
    EXPECT_EQ(state.lastAction, QStringLiteral("rolled-back"));
    EXPECT_FALSE(state.recoveryNeeded);
    EXPECT_TRUE(SkillUpdater::plans().isEmpty());
    // What stood at the targets when it failed is kept: the new first target, the old second.
    EXPECT_EQ(hashOf(site.review() + "/failed-current/0") + "+", after[0]);
    EXPECT_EQ(hashOf(site.review() + "/failed-current/1") + "+", before[1]);
    EXPECT_FALSE(SkillFiles::exists(site.review() + "/failed-current/2"));
    EXPECT_TRUE(SkillFiles::exists(blocker));

    // When the restore cannot run either, the record keeps the update for recovery, and the
    // message says so in a sentence of its own before the restore's.
    SkillUpdater::plans().clear();
    site.plantAll();
    site.registerPlan();
    plant(blocker, "in the way");
    plant(site.targets()[0] + ".quib-restore-" + token, "an earlier restore's");
    EXPECT_EQ(failure([&] { apply(); }),
              "Update failed; backup retained for recovery. A previous recovery is unfinished. Keep its files and "
              "complete recovery before retrying.");
    EXPECT_TRUE(SkillUpdater::state(Agent::claude, "alpha").recoveryNeeded);
}

// Another program writing into the skill folder at one step of the apply, for every step in
// turn.
std::atomic<int> writeSteps{0};
std::atomic<int> writeAt{0};
std::atomic<bool> wrote{false};
QString writeInto;

void writeAtStep()
{
    if (++writeSteps != writeAt || !SkillFiles::isDirectory(writeInto))
        return;
    QFile file(writeInto + "/other-program.txt");
    if (file.open(QIODevice::WriteOnly))
        wrote = file.write("theirs") == 6;
}

// Where the other program's file is: in the installed folder, in the review folder, or lost.
QStringList placesOf(const Installation &site)
{
    QStringList found;
    for (const QString &folder : {site.root + "/live", site.review()}) {
        QDirIterator files(folder, {"other-program.txt"}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext())
            found.append(files.next().mid(site.root.size() + 1));
    }
    return found;
}

TEST_F(SkillUpdateApply, AnotherProgramsWriteDuringTheApplyIsNeverDiscarded)
{
    writeInto = site.targets()[0];
    SkillFiles::Testing::setStepHook(writeAtStep);
    const auto reset = qScopeGuard([] { SkillFiles::Testing::setStepHook(nullptr); });
    site.registerPlan();
    writeSteps = 0;
    writeAt = 0;
    apply();
    const int steps = writeSteps;
    ASSERT_GT(steps, 10);

    std::map<std::string, int> outcomes;
    for (int at = 1; at <= steps; ++at) {
        SCOPED_TRACE(at);
        SkillUpdater::plans().clear();
        site.plantAll();
        site.registerPlan();
        wrote = false;
        writeSteps = 0;
        writeAt = at;
        const QString message = failure([&] { apply(); });
        writeAt = 0;
        if (!wrote)
            continue;
        const QStringList places = placesOf(site);
        EXPECT_FALSE(places.isEmpty()) << message.toStdString();
        const SkillUpdater::State state = SkillUpdater::state(Agent::claude, "alpha");
        EXPECT_FALSE(state.recoveryNeeded);
        if (message == "no failure") {
            // Written after the update's last look: it stands in the new version.
            EXPECT_TRUE(places.contains("live/skills/alpha/other-program.txt")) << places.join(' ').toStdString();
            ++outcomes["applied, the write in place"];
        } else if (message.contains("Another program changed " + site.targets()[0])) {
            EXPECT_TRUE(message.startsWith("Update failed; previous files restored. ")) << message.toStdString();
            EXPECT_EQ(state.lastAction, QStringLiteral("rolled-back"));
            ++outcomes["rolled back, the write kept in the review folder"];
        } else {
            // Written while the backup was taken: the backup does not verify, nothing moved.
            EXPECT_EQ(message, "Backup verification failed. No update was applied.");
            EXPECT_TRUE(places.contains("live/skills/alpha/other-program.txt")) << places.join(' ').toStdString();
            ++outcomes["refused, the write in place"];
        }
        EXPECT_TRUE(site.leftovers().isEmpty()) << site.leftovers().join(' ').toStdString();
        if (::testing::Test::HasFailure())
            break;
    }
    for (const auto &[outcome, count] : outcomes)
        std::cout << "  " << outcome << ": " << count << "\n";
    EXPECT_GT(outcomes["rolled back, the write kept in the review folder"], 0);
}

// Something writing into a target while a restore puts the backup back, after its last move:
// the restore says that it moved the files back, names the one that does not match and where
// the backup is, and leaves the phase for recovery.
TEST_F(SkillUpdateApply, ARestoreThatDoesNotMatchAfterwardsSaysWhatItMoved)
{
    writeInto = site.targets()[0];
    SkillFiles::Testing::setStepHook(writeAtStep);
    const auto reset = qScopeGuard([] { SkillFiles::Testing::setStepHook(nullptr); });
    const auto interrupted = [&] {
        SkillUpdater::plans().clear();
        site.plantAll();
        site.registerPlan();
        writeAt = 0;
        apply();
        std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, "alpha");
        record->phase = QStringLiteral("failed");
        SkillUpdater::writeRecord(*record);
        writeSteps = 0;
        return record;
    };
    // The restore's steps: its copies, moves and removals, then the record.
    SkillUpdater::restore(*interrupted());
    const int steps = writeSteps;
    ASSERT_GT(steps, 2);

    const std::shared_ptr<Plan> record = interrupted();
    writeAt = steps - 1; // the last removal, after every move
    wrote = false;
    const QString message = failure([&] { SkillUpdater::restore(*record); });
    ASSERT_TRUE(wrote);
    EXPECT_EQ(message, QStringLiteral("The backup was put back, but %1 no longer matches it: something else changed it. The "
                                      "backup is in %2/backup; copies of what stood there before are in %2.")
                           .arg(site.targets()[0], site.review()));
    EXPECT_EQ(SkillUpdater::readRecord(Agent::claude, "alpha")->phase, QStringLiteral("failed"));
    EXPECT_TRUE(SkillUpdater::state(Agent::claude, "alpha").recoveryNeeded);
}

TEST_F(SkillUpdateApply, RollbackAndRestoreRefuseWhatTheyCannotSettle)
{
    site.registerPlan();
    apply();
    plant(site.root + "/live/settings.json", "{\"v\":\"edited\"}\n", 0600);
    EXPECT_EQ(failure([&] { rollback(); }), changedFiles);
    EXPECT_FALSE(SkillFiles::exists(site.review() + "/before-rollback"));
    plant(site.root + "/live/settings.json", "{\"v\":2}\n", 0600);

    std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, "alpha");
    for (const char *phase : {"applying", "failed", "backed-up"}) {
        record->phase = QString::fromLatin1(phase);
        SkillUpdater::writeRecord(*record);
        EXPECT_EQ(failure([&] { rollback(); }),
                  "The interrupted update needs manual recovery. Open the backup folder; current files are kept.")
            << phase;
        EXPECT_TRUE(SkillUpdater::state(Agent::claude, "alpha").recoveryNeeded);
    }
    EXPECT_EQ(site.hashes(site.targets()), after);

    // A changed backup stops the restore before anything moves.
    plant(site.review() + "/backup/1", "{\"v\":\"tampered\"}\n", 0600);
    EXPECT_EQ(failure([&] { SkillUpdater::restore(*record); }), "Backup integrity check failed. Current files were kept.");
    EXPECT_EQ(site.hashes(site.targets()), after);
    plant(site.review() + "/backup/1", "{\"v\":1}\n", 0600);

    // A leftover of an earlier restore at the second target: the first is restored, the
    // second and third are not touched, the leftover is kept.
    const QString leftover = site.targets()[1] + ".quib-displaced-" + token;
    plant(leftover, "earlier");
    EXPECT_EQ(failure([&] { SkillUpdater::restore(*record); }),
              "A previous recovery is unfinished. Keep its files and complete recovery before retrying.");
    EXPECT_EQ(site.hashes(site.targets()), (QStringList{before[0], after[1], after[2]}));
    EXPECT_TRUE(SkillFiles::exists(leftover));
    EXPECT_EQ(SkillUpdater::readRecord(Agent::claude, "alpha")->phase, QStringLiteral("backed-up"));

    // Recovery settles it: the backups verify, what stands there is kept, the leftovers go.
    const SkillUpdater::State recovered = Testing::runSync(SkillUpdater::recover(Agent::claude, "alpha"));
    EXPECT_EQ(site.hashes(site.targets()), before);
    EXPECT_EQ(recovered.lastAction, QStringLiteral("rolled-back"));
    EXPECT_FALSE(recovered.recoveryNeeded);
    EXPECT_TRUE(site.leftovers().isEmpty());
    EXPECT_EQ(hashOf(site.review() + "/before-recovery/1") + "+", after[1]);
}

// A tool installed by uv: its folder and launcher, and a fake package manager whose upgrade
// rewrites files in the folder and adds a launcher, as a real upgrade does.
struct ToolInstallation
{
    QString root;
    QString data() const { return root + "/data"; }
    QString review() const { return data() + "/skill-updates/review-5e6f7a8b"; }
    QString folder() const { return root + "/uv/tools/basic-memory"; }
    QString launchers() const { return root + "/uv/bin"; }
    QString added() const { return launchers() + "/bm-server"; }
    QStringList paths() const { return {folder(), launchers() + "/basic-memory", added()}; }

    // With `killsItsCaller` the package manager ends by killing the process that runs it.
    void plantAll(bool killsItsCaller = false) const
    {
        SkillFiles::remove(root + "/uv");
        SkillFiles::remove(root + "/bin");
        SkillFiles::remove(data());
        plant(folder() + "/version.json", "{\"version\":\"0.14.0\"}");
        plant(folder() + "/lib/old.py", "old\n");
        plant(folder() + "/bin/basic-memory", "#!/bin/sh\n", 0755);
        QDir().mkpath(launchers());
        ::symlink("../tools/basic-memory/bin/basic-memory", QFile::encodeName(launchers() + "/basic-memory").constData());
        plant(root + "/bin/uv",
              "#!/bin/sh\n"
              "base=\"$(dirname \"$0\")/..\"\n"
              "printf '{\"version\":\"0.15.0\"}' > \"$base/uv/tools/basic-memory/version.json\"\n"
              "printf 'new\\n' > \"$base/uv/tools/basic-memory/lib/new.py\"\n"
              "rm -f \"$base/uv/tools/basic-memory/lib/old.py\"\n"
              "ln -s ../tools/basic-memory/bin/basic-memory \"$base/uv/bin/bm-server\"\n"
                  + QByteArray(killsItsCaller ? "kill -KILL \"$PPID\"\n" : ""),
              0755);
        QDir().mkpath(review());
    }

    // What the upgrade leaves: the same script run on a scratch copy.
    QStringList upgraded() const
    {
        const QString copy = root + "/expected";
        SkillFiles::remove(copy);
        SkillFiles::copy(root + "/uv", copy + "/uv", false);
        SkillFiles::copy(root + "/bin", copy + "/bin", false);
        Subprocess::runBlocking(copy + "/bin/uv", {"tool", "upgrade"}, root, std::chrono::seconds(30), 1 << 20);
        QStringList out;
        for (const QString &path : paths())
            out.append(hashOf(copy + path.mid(root.size())) + (SkillFiles::exists(copy + path.mid(root.size())) ? "+" : "-"));
        SkillFiles::remove(copy);
        return out;
    }

    void registerPlan() const
    {
        auto plan = std::make_shared<Plan>(Agent::claude, "basic-memory", review(), token, "2026-12-18T09:00:00Z");
        plan->mode = "cli";
        plan->view.canApply = true;
        for (const QString &path : paths().mid(0, 2)) {
            const SkillInventory live = SkillInventory::of(path, false);
            plan->targets.append(std::make_shared<Target>(path, Snapshot{live.hash, live.exists}));
        }
        plan->commands = {{root + "/bin/uv", {"tool", "upgrade", "basic-memory==0.15.0"}}};
        plan->latest = "0.15.0";
        plan->versionFile = folder() + "/version.json";
        plan->binDirectory = launchers();
        plan->toolDirectory = folder();
        SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, "basic-memory"), plan);
    }
};

// The crash test. The inner test runs the whole apply in a child of the test program, which
// kills itself with SIGKILL at the n-th change to the disk (every item copied, rename,
// removal, record write and step inside a record write); the outer test then recovers and
// finds every target exactly as before or exactly as after, as the record says.

const char *const killAtVariable = "QUIBCREST_SKILL_UPDATE_KILL_AT";
const char *const siteVariable = "QUIBCREST_SKILL_UPDATE_SITE";
std::atomic<int> stepsTaken{0};
int killAt = 0;

void countStep()
{
    if (++stepsTaken == killAt)
        ::raise(SIGKILL);
}

TEST(SkillUpdateKilledApply, DISABLED_AppliesUntilKilled)
{
    const QByteArray at = qgetenv(killAtVariable);
    if (at.isEmpty())
        GTEST_SKIP() << "run by SkillUpdateCrash.AKillAtAnyStepIsRecoveredToBeforeOrAfter";
    Installation site;
    site.root = qEnvironmentVariable(siteVariable);
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    site.registerPlan();
    killAt = at.toInt();
    SkillFiles::Testing::setStepHook(countStep);
    FileStore::Testing::setStepHook([](FileStore::Testing::Step) { countStep(); });
    Testing::runSync(SkillUpdater::apply(Agent::claude, "alpha", token));
    SkillFiles::Testing::setStepHook(nullptr);
    FileStore::Testing::setStepHook(nullptr);
    std::cout << "steps=" << stepsTaken.load() << std::endl;
}

// Runs one of the inner tests in a child killed at its n-th step; true when it was killed,
// false when it ran to its end.
bool runKilledChild(const char *filter, const QString &root, int at)
{
    ChildProcessSpec spec;
    spec.path = QCoreApplication::applicationFilePath();
    spec.arguments = {"--gtest_also_run_disabled_tests", QStringLiteral("--gtest_filter=%1").arg(QLatin1String(filter))};
    const QProcessEnvironment system = QProcessEnvironment::systemEnvironment();
    for (const QString &key : system.keys())
        spec.environment.insert(key, system.value(key));
    spec.environment.insert(killAtVariable, QString::number(at));
    spec.environment.insert(siteVariable, root);
    spec.timeLimit = std::chrono::seconds(60);
    const ChildProcessResult ended = ChildProcess::start(spec)->wait();
    if (ended.end == ChildProcessResult::End::signalled) {
        EXPECT_EQ(ended.status, SIGKILL);
        return true;
    }
    EXPECT_EQ(ended.end, ChildProcessResult::End::exited) << ended.stdout.toStdString();
    EXPECT_EQ(ended.status, 0) << ended.stdout.toStdString();
    return false;
}

// Runs `work` (in a child of the outer test) with every change to the disk counted, and the
// process killed at the step the outer test named.
void untilKilled(int at, const std::function<void()> &work)
{
    killAt = at;
    SkillFiles::Testing::setStepHook(countStep);
    FileStore::Testing::setStepHook([](FileStore::Testing::Step) { countStep(); });
    work();
    SkillFiles::Testing::setStepHook(nullptr);
    FileStore::Testing::setStepHook(nullptr);
}

TEST(SkillUpdateKilledApply, DISABLED_AppliesAToolUntilKilled)
{
    const QByteArray at = qgetenv(killAtVariable);
    if (at.isEmpty())
        GTEST_SKIP() << "run by SkillUpdateCrash.AKilledToolUpdateIsRecoveredToBeforeOrAfter";
    ToolInstallation site;
    site.root = qEnvironmentVariable(siteVariable);
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    site.registerPlan();
    untilKilled(at.toInt(), [] { Testing::runSync(SkillUpdater::apply(Agent::claude, "basic-memory", token)); });
}

TEST(SkillUpdateKilledApply, DISABLED_RecoversUntilKilled)
{
    const QByteArray at = qgetenv(killAtVariable);
    if (at.isEmpty())
        GTEST_SKIP() << "run by SkillUpdateCrash.AKillDuringRecoveryIsRecoveredByTheNextOne";
    Installation site;
    site.root = qEnvironmentVariable(siteVariable);
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    killAt = at.toInt();
    SkillFiles::Testing::setStepHook(countStep);
    FileStore::Testing::setStepHook([](FileStore::Testing::Step) { countStep(); });
    Testing::runSync(SkillUpdater::recover(Agent::claude, "alpha"));
    SkillFiles::Testing::setStepHook(nullptr);
    FileStore::Testing::setStepHook(nullptr);
}

TEST(SkillUpdateKilledApply, DISABLED_RollsBackUntilKilled)
{
    const QByteArray at = qgetenv(killAtVariable);
    if (at.isEmpty())
        GTEST_SKIP() << "run by SkillUpdateCrash.AKilledRollbackIsFinishedByRecoveryOrRetried";
    Installation site;
    site.root = qEnvironmentVariable(siteVariable);
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    untilKilled(at.toInt(), [] { Testing::runSync(SkillUpdater::rollback(Agent::claude, "alpha")); });
}

// A rollback killed at each of its steps: the record then tells the truth. Either it still
// says "applied" with the update's files in place (and a second rollback goes back exactly,
// past the first attempt's copies), or recovery finishes the rollback.
TEST(SkillUpdateCrash, AKilledRollbackIsFinishedByRecoveryOrRetried)
{
    QTemporaryDir scratch;
    Installation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    std::map<std::string, int> outcomes;
    int killed = 0;
    bool finished = false;
    for (int at = 1; at <= 5000 && !finished; ++at) {
        SCOPED_TRACE(at);
        SkillUpdater::plans().clear();
        site.plantAll();
        const QStringList before = site.hashes(site.targets());
        site.registerPlan();
        Testing::runSync(SkillUpdater::apply(Agent::claude, "alpha", token));
        const QStringList after = site.hashes(site.targets());

        if (runKilledChild("SkillUpdateKilledApply.DISABLED_RollsBackUntilKilled", site.root, at))
            ++killed;
        else
            finished = true;

        const SkillUpdater::State found = SkillUpdater::state(Agent::claude, "alpha");
        std::string outcome;
        if (found.lastAction == QStringLiteral("applied")) {
            EXPECT_FALSE(found.recoveryNeeded);
            EXPECT_EQ(site.hashes(site.targets()), after);
            const SkillUpdater::State retried = Testing::runSync(SkillUpdater::rollback(Agent::claude, "alpha"));
            EXPECT_EQ(retried.lastAction, QStringLiteral("rolled-back"));
            outcome = "still applied, retried";
        } else if (found.recoveryNeeded) {
            EXPECT_EQ(found.lastAction, QStringLiteral("rolling-back"));
            const SkillUpdater::State recovered = Testing::runSync(SkillUpdater::recover(Agent::claude, "alpha"));
            EXPECT_EQ(recovered.lastAction, QStringLiteral("rolled-back"));
            EXPECT_FALSE(recovered.recoveryNeeded);
            outcome = "finished by recovery";
        } else {
            EXPECT_EQ(found.lastAction, QStringLiteral("rolled-back"));
            outcome = "rolled back";
        }
        EXPECT_EQ(site.hashes(site.targets()), before);
        EXPECT_TRUE(site.leftovers().isEmpty()) << site.leftovers().join(' ').toStdString();
        EXPECT_EQ(hashOf(site.review() + "/before-rollback/0") + "+", after[0]);
        ++outcomes[outcome];
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_TRUE(finished);
    std::cout << "rollback kill points: " << killed << "\n";
    for (const auto &[outcome, count] : outcomes)
        std::cout << "  " << outcome << ": " << count << "\n";
    EXPECT_GT(killed, 10);
}

TEST(SkillUpdateCrash, AKillAtAnyStepIsRecoveredToBeforeOrAfter)
{
    QTemporaryDir scratch;
    Installation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    std::map<std::string, int> outcomes;
    int killed = 0;
    bool finished = false;
    for (int at = 1; at <= 5000 && !finished; ++at) {
        SCOPED_TRACE(at);
        SkillUpdater::plans().clear();
        site.plantAll();
        const QStringList before = site.hashes(site.targets());
        QStringList after;
        for (const QString &source : site.sources())
            after.append(hashOf(source) + "+");

        if (runKilledChild("SkillUpdateKilledApply.DISABLED_AppliesUntilKilled", site.root, at))
            ++killed;
        else
            finished = true;

        const SkillUpdater::State found = SkillUpdater::state(Agent::claude, "alpha");
        if (found.recoveryNeeded)
            Testing::runSync(SkillUpdater::recover(Agent::claude, "alpha"));
        const std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, "alpha");
        const QStringList now = site.hashes(site.targets());
        std::string outcome;
        if (record && record->backedUp && record->phase == QStringLiteral("applied")) {
            EXPECT_EQ(now, after);
            outcome = "applied";
        } else if (record && record->backedUp) {
            EXPECT_EQ(record->phase, QStringLiteral("rolled-back"));
            EXPECT_EQ(now, before);
            outcome = found.recoveryNeeded ? "recovered from " + found.lastAction.value_or("no phase").toStdString()
                                           : "rolled-back";
        } else {
            EXPECT_EQ(now, before);
            outcome = "untouched, no record";
        }
        EXPECT_TRUE(site.leftovers().isEmpty()) << site.leftovers().join(' ').toStdString();
        ++outcomes[outcome];
        // Once settled, the entry can be updated again as the user would: a rollback of an
        // applied update goes back exactly.
        if (outcome == "applied") {
            Testing::runSync(SkillUpdater::rollback(Agent::claude, "alpha"));
            EXPECT_EQ(site.hashes(site.targets()), before);
        }
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_TRUE(finished);
    std::cout << "kill points: " << killed << "\n";
    for (const auto &[outcome, count] : outcomes)
        std::cout << "  " << outcome << ": " << count << "\n";
    RecordProperty("killPoints", killed);
    EXPECT_GT(killed, 20);
}

// A recovery killed in turn at each of its steps, from an apply killed between moving the
// first target aside and moving its new version in (the target path is empty then): the
// next recovery still ends exactly before the update, with nothing left beside the targets.
TEST(SkillUpdateCrash, AKillDuringRecoveryIsRecoveredByTheNextOne)
{
    QTemporaryDir scratch;
    Installation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    const QString movedAside = site.targets()[0] + ".quib-previous-" + token;

    int applyKill = 0;
    for (int at = 1; at <= 5000 && applyKill == 0; ++at) {
        site.plantAll();
        ASSERT_TRUE(runKilledChild("SkillUpdateKilledApply.DISABLED_AppliesUntilKilled", site.root, at));
        if (SkillFiles::exists(movedAside) && !SkillFiles::exists(site.targets()[0]))
            applyKill = at;
    }
    ASSERT_GT(applyKill, 0);

    int killed = 0;
    bool finished = false;
    for (int at = 1; at <= 5000 && !finished; ++at) {
        SCOPED_TRACE(at);
        site.plantAll();
        const QStringList before = site.hashes(site.targets());
        ASSERT_TRUE(runKilledChild("SkillUpdateKilledApply.DISABLED_AppliesUntilKilled", site.root, applyKill));
        ASSERT_TRUE(SkillUpdater::state(Agent::claude, "alpha").recoveryNeeded);
        if (runKilledChild("SkillUpdateKilledApply.DISABLED_RecoversUntilKilled", site.root, at))
            ++killed;
        else
            finished = true;
        const SkillUpdater::State settled = Testing::runSync(SkillUpdater::recover(Agent::claude, "alpha"));
        EXPECT_EQ(settled.lastAction, QStringLiteral("rolled-back"));
        EXPECT_FALSE(settled.recoveryNeeded);
        EXPECT_EQ(site.hashes(site.targets()), before);
        EXPECT_TRUE(site.leftovers().isEmpty()) << site.leftovers().join(' ').toStdString();
        // What stood at the targets when the update was interrupted is kept whole.
        EXPECT_EQ(hashOf(site.review() + "/before-recovery/1") + "+", before[1]);
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_TRUE(finished);
    std::cout << "apply killed at step " << applyKill << ", recovery kill points: " << killed << std::endl;
    EXPECT_GT(killed, 10);
}

// The same for a tool update: the package manager's run is one step of the apply, and the
// launcher it adds must be gone again when the update is recovered.
TEST(SkillUpdateCrash, AKilledToolUpdateIsRecoveredToBeforeOrAfter)
{
    QTemporaryDir scratch;
    ToolInstallation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    site.plantAll();
    const QStringList after = site.upgraded();
    std::map<std::string, int> outcomes;
    int killed = 0;
    bool finished = false;
    for (int at = 1; at <= 5000 && !finished; ++at) {
        SCOPED_TRACE(at);
        SkillUpdater::plans().clear();
        site.plantAll();
        const QStringList before = Installation{site.root}.hashes(site.paths());
        if (runKilledChild("SkillUpdateKilledApply.DISABLED_AppliesAToolUntilKilled", site.root, at))
            ++killed;
        else
            finished = true;

        const SkillUpdater::State found = SkillUpdater::state(Agent::claude, "basic-memory");
        if (found.recoveryNeeded)
            Testing::runSync(SkillUpdater::recover(Agent::claude, "basic-memory"));
        const std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, "basic-memory");
        const QStringList now = Installation{site.root}.hashes(site.paths());
        std::string outcome;
        if (record && record->backedUp && record->phase == QStringLiteral("applied")) {
            EXPECT_EQ(now, after);
            ASSERT_EQ(record->targets.size(), 3);
            outcome = "applied";
        } else if (record && record->backedUp) {
            EXPECT_EQ(record->phase, QStringLiteral("rolled-back"));
            outcome = found.recoveryNeeded ? "recovered from " + found.lastAction.value_or("no phase").toStdString()
                                           : "rolled-back";
            // Also a launcher the package manager made before any record write named it.
            EXPECT_EQ(now, before);
        } else {
            EXPECT_EQ(now, before);
            outcome = "untouched, no record";
        }
        for (const QString &folder : {site.launchers(), site.root + "/uv/tools"})
            for (const QString &name : QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
                EXPECT_FALSE(name.contains(".quib-")) << name.toStdString();
        ++outcomes[outcome];
        if (::testing::Test::HasFailure())
            break;
    }
    EXPECT_TRUE(finished);
    std::cout << "tool update kill points: " << killed << "\n";
    for (const auto &[outcome, count] : outcomes)
        std::cout << "  " << outcome << ": " << count << "\n";
    EXPECT_GT(killed, 10);
}

// Killed while the package manager runs, once it made its launcher: no record names that
// launcher, and the recovery still removes it, while what stood in the launcher folder before
// the update (the user's own file and a second launcher of the tool) stays.
TEST(SkillUpdateCrash, AKillWhileThePackageManagerRunsIsRecoveredToBefore)
{
    QTemporaryDir scratch;
    ToolInstallation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    SkillUpdater::plans().clear();
    site.plantAll(true);
    const QString own = site.launchers() + "/own-script";
    const QString second = site.launchers() + "/bm-old";
    plant(own, "#!/bin/sh\n", 0755);
    ASSERT_EQ(::symlink("../tools/basic-memory/bin/basic-memory", QFile::encodeName(second).constData()), 0);
    const QStringList watched = site.paths() + QStringList{own, second};
    const Installation hashes{site.root};
    const QStringList before = hashes.hashes(watched);

    ASSERT_TRUE(runKilledChild("SkillUpdateKilledApply.DISABLED_AppliesAToolUntilKilled", site.root, 0));
    ASSERT_TRUE(SkillFiles::isSymbolicLink(site.added()));
    const std::shared_ptr<Plan> killed = SkillUpdater::readRecord(Agent::claude, "basic-memory");
    ASSERT_TRUE(killed);
    EXPECT_EQ(killed->phase, QStringLiteral("applying"));
    EXPECT_EQ(killed->targets.size(), 2);

    const SkillUpdater::State recovered = Testing::runSync(SkillUpdater::recover(Agent::claude, "basic-memory"));
    EXPECT_FALSE(recovered.recoveryNeeded);
    EXPECT_EQ(recovered.lastAction, QStringLiteral("rolled-back"));
    EXPECT_EQ(hashes.hashes(watched), before);
    EXPECT_FALSE(SkillFiles::exists(site.added()));
    // The record names the removed launcher, and the recovery kept a copy of it.
    const std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, "basic-memory");
    ASSERT_TRUE(record);
    ASSERT_EQ(record->targets.size(), 3);
    EXPECT_EQ(record->targets[2]->path, site.added());
    EXPECT_FALSE(record->targets[2]->before.exists);
    EXPECT_TRUE(SkillFiles::isSymbolicLink(site.review() + "/before-recovery/2"));
}

// The package manager kills the program that runs the update and writes on, with a process
// it started writing beside it, both for ten minutes at most.
const QByteArray writingUv = "#!/bin/sh\n"
                             "base=\"$(dirname \"$0\")/..\"\n"
                             "folder=\"$base/uv/tools/basic-memory\"\n"
                             "printf '{\"version\":\"0.15.0\"}' > \"$folder/version.json\"\n"
                             "(i=0; while [ $i -lt 6000 ]; do echo $i > \"$folder/lib/writer.txt\"; i=$((i+1)); sleep 0.1; done) &\n"
                             "printf '%s %s' $$ $! > \"$base/pids.tmp\"\n"
                             "mv \"$base/pids.tmp\" \"$base/pids\"\n"
                             "kill -KILL \"$PPID\"\n"
                             "i=0; while [ $i -lt 6000 ]; do echo $i >> \"$folder/lib/leader.txt\"; i=$((i+1)); sleep 0.1; done\n";

// The program killed while its package manager runs: the package manager ends with it, and
// nothing is put back (neither by recovery nor by Repair) while a process it started still
// writes into the tool's folder; once that has ended, recovery goes back exactly.
TEST(SkillUpdateCrash, NothingIsPutBackWhileAProcessOfTheKilledUpdateRuns)
{
    QTemporaryDir scratch;
    ToolInstallation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    SkillUpdater::plans().clear();
    site.plantAll();
    plant(site.root + "/bin/uv", writingUv, 0755);
    const Installation hashes{site.root};
    const QStringList before = hashes.hashes(site.paths());
    SkillUpdater::Testing::setCommandGroupPatience(std::chrono::milliseconds(0));
    const auto patient = qScopeGuard([] { SkillUpdater::Testing::setCommandGroupPatience(std::nullopt); });

    ASSERT_TRUE(runKilledChild("SkillUpdateKilledApply.DISABLED_AppliesAToolUntilKilled", site.root, 0));
    QFile noted(site.root + "/pids");
    ASSERT_TRUE(noted.open(QIODevice::ReadOnly));
    const QList<QByteArray> pids = noted.readAll().split(' ');
    ASSERT_EQ(pids.size(), 2);
    const qint64 manager = pids[0].toLongLong();
    const qint64 writer = pids[1].toLongLong();
    const std::shared_ptr<Plan> killed = SkillUpdater::readRecord(Agent::claude, "basic-memory");
    ASSERT_TRUE(killed);
    EXPECT_EQ(killed->phase, QStringLiteral("applying"));
    ASSERT_TRUE(killed->commandGroup) << "the record names the package manager's group";
    EXPECT_EQ(killed->commandGroup->group, manager);
    const ProcessTable::GroupMark group = *killed->commandGroup;
    // Whatever a failure leaves of the group ends with the test.
    const auto end = qScopeGuard([group] {
        if (!ProcessTable::runningInGroup(group).isEmpty())
            ::kill(pid_t(-group.group), SIGKILL);
    });
    const auto members = [group] {
        QList<qint64> found;
        for (const ProcessTable::Member &member : ProcessTable::runningInGroup(group))
            found.append(member.pid);
        return found;
    };
    EXPECT_TRUE(Testing::pumpUntil([&] { return !members().contains(manager); }, std::chrono::seconds(30)))
        << "the package manager outlived the program";
    ASSERT_TRUE(members().contains(writer));

    const QString stillRunning = "which the update started, is still running, so its backup was not put back. Once it "
                                 "has ended, use Repair.";
    for (const bool repair : {false, true}) {
        SCOPED_TRACE(repair ? "repair" : "recovery");
        const QString message = failure([&] {
            Testing::runSync(repair ? SkillUpdater::repair(Agent::claude, "basic-memory")
                                    : SkillUpdater::recover(Agent::claude, "basic-memory"));
        });
        EXPECT_TRUE(message.contains(stillRunning)) << message.toStdString();
        const SkillUpdater::State waiting = SkillUpdater::state(Agent::claude, "basic-memory");
        EXPECT_TRUE(waiting.recoveryNeeded);
        EXPECT_EQ(waiting.lastAction, QStringLiteral("applying"));
        EXPECT_FALSE(SkillFiles::exists(site.review() + "/before-recovery"));
    }

    ::kill(pid_t(-group.group), SIGKILL);
    ASSERT_TRUE(Testing::pumpUntil([&] { return members().isEmpty(); }, std::chrono::seconds(30)));
    const SkillUpdater::State recovered = Testing::runSync(SkillUpdater::recover(Agent::claude, "basic-memory"));
    EXPECT_FALSE(recovered.recoveryNeeded);
    EXPECT_EQ(recovered.lastAction, QStringLiteral("rolled-back"));
    EXPECT_EQ(hashes.hashes(site.paths()), before);
    EXPECT_FALSE(SkillFiles::exists(site.folder() + "/lib/writer.txt"));
    EXPECT_FALSE(SkillFiles::exists(site.folder() + "/lib/leader.txt"));
}

// A tool's first runs after the update write byte code into its folder: that is the tool's
// own doing, and the rollback still goes back exactly; a change of the user's still stops it.
TEST(SkillUpdateToolRollback, ByteCodeTheToolWroteIsNotAChange)
{
    QTemporaryDir scratch;
    ToolInstallation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    const Installation hashes{site.root};
    for (const bool userEdit : {false, true}) {
        SCOPED_TRACE(userEdit ? "with the user's edit" : "byte code only");
        SkillUpdater::plans().clear();
        site.plantAll();
        const QStringList before = hashes.hashes(site.paths());
        site.registerPlan();
        Testing::runSync(SkillUpdater::apply(Agent::claude, "basic-memory", token));
        const QStringList after = hashes.hashes(site.paths());
        plant(site.folder() + "/lib/__pycache__/new.cpython-311.pyc", QByteArray("\x6f\x0d\x0d\x0a", 4));
        plant(site.folder() + "/__pycache__/__init__.cpython-311.pyc", "cache");
        if (userEdit)
            plant(site.folder() + "/lib/new.py", "edited by the user\n");
        const QString message = failure([&] { Testing::runSync(SkillUpdater::rollback(Agent::claude, "basic-memory")); });
        if (userEdit) {
            EXPECT_EQ(message, changedFiles);
            EXPECT_EQ(SkillUpdater::state(Agent::claude, "basic-memory").lastAction, QStringLiteral("applied"));
        } else {
            EXPECT_EQ(message, "no failure");
            EXPECT_EQ(hashes.hashes(site.paths()), before);
            EXPECT_NE(before, after);
        }
    }
}

// Whether the process runs (a zombie no longer does).
bool running(const QByteArray &pid)
{
    QFile stat("/proc/" + QString::fromLatin1(pid.trimmed()) + "/stat");
    if (pid.trimmed().isEmpty() || !stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray line = stat.readAll();
    const qsizetype close = line.lastIndexOf(')');
    return close > 0 && line.mid(close + 2, 1) != "Z";
}

// Quitting while a tool update runs: an upgrade that ends within the wait is applied; one
// whose package manager hangs has it ended with everything it started, and the backup put
// back, before the quit goes on.
TEST(SkillUpdateQuit, AQuitDuringAToolUpdateEndsItAtASafePoint)
{
    QTemporaryDir scratch;
    ToolInstallation site;
    site.root = scratch.path();
    SkillScratchHome::ScopedVariable data("QUIB_USER_DATA_DIR", site.data().toUtf8());
    const auto resume = qScopeGuard([] { SkillTools::Testing::resumeRuns(); });
    const Installation hashes{site.root};

    SkillUpdater::plans().clear();
    site.plantAll();
    const QStringList after = site.upgraded();
    site.registerPlan();
    Async::SharedTask<SkillUpdater::State> finishing = Async::share(SkillUpdater::apply(Agent::claude, "basic-memory", token));
    SkillWork::finishBeforeQuit(std::chrono::minutes(5), std::chrono::seconds(30));
    ASSERT_TRUE(finishing.isDone());
    EXPECT_EQ(Testing::runSync(finishing).lastAction, QStringLiteral("applied"));
    EXPECT_EQ(hashes.hashes(site.paths()), after);

    SkillUpdater::plans().clear();
    site.plantAll();
    const QStringList before = hashes.hashes(site.paths());
    plant(site.root + "/bin/uv",
          "#!/bin/sh\n"
          "base=\"$(dirname \"$0\")/..\"\n"
          "printf 'half\\n' > \"$base/uv/tools/basic-memory/lib/new.py\"\n"
          "sleep 600 &\n"
          "printf '%s %s' $$ $! > \"$base/pids\"\n"
          "wait\n",
          0755);
    site.registerPlan();
    Async::SharedTask<SkillUpdater::State> hanging = Async::share(SkillUpdater::apply(Agent::claude, "basic-memory", token));
    ASSERT_TRUE(Testing::pumpUntil([&] { return QFileInfo(site.root + "/pids").size() > 2; }, std::chrono::seconds(30)));
    QFile file(site.root + "/pids");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> pids = file.readAll().split(' ');
    ASSERT_EQ(pids.size(), 2);
    ASSERT_TRUE(running(pids[0]) && running(pids[1]));

    SkillWork::finishBeforeQuit(std::chrono::milliseconds(0), std::chrono::seconds(60));
    ASSERT_TRUE(hanging.isDone());
    EXPECT_FALSE(running(pids[0]));
    EXPECT_FALSE(running(pids[1]));
    const QString message = failure([&] { Testing::runSync(hanging); });
    EXPECT_TRUE(message.startsWith("Update failed; previous files restored.")) << message.toStdString();
    const SkillUpdater::State settled = SkillUpdater::state(Agent::claude, "basic-memory");
    EXPECT_EQ(settled.lastAction, QStringLiteral("rolled-back"));
    EXPECT_FALSE(settled.recoveryNeeded);
    EXPECT_EQ(hashes.hashes(site.paths()), before);
}

}
