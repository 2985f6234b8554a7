/*
 * Exercises updates of skills installed as plain folders: finding the installed folders, matching
 * each with one folder of an upstream repository, listing the differences, then applying and
 * rolling back. Tests write files into a scratch home and commit others to a loopback upstream, so
 * the updater compares real folders. Some go through check, which leaves a plan in
 * SkillUpdater::plans() whose token is then passed to apply; others build a Plan themselves and
 * hand it to prepareFiles. That map of plans outlives a single test, so the fixture empties it
 * before and after.
 */
#include "LoopbackUpstream.h"
#include "SkillScratchHome.h"

#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace SkillUpdateFilesTests {

using namespace std::chrono_literals;
using SkillScratchHome::link;
using SkillUpdater::Agent;
using SkillUpdater::LocalSkill;
using SkillUpdater::Plan;

// Compared in full, also for a plan that found nothing to change, so a rewording in the updater
// has to be repeated here.
const QString reviewNote = QStringLiteral(
    "Review the complete file differences before applying. Current files, including custom edits, will be backed up and "
    "replaced with this reviewed revision. Shared installations update every agent using the same files.");
// Begins with a space because the updater appends it directly to the review note. The same
// sentence is expected whether the change list or the diff was cut.
const QString shortened = QStringLiteral(" Preview shortened; open the review folder for the full diff.");

class SkillUpdateFiles : public ::testing::Test
{
protected:
    // A plan left by an earlier test would be found under the same agent and skill key and could
    // hide a check that stored none.
    void SetUp() override { SkillUpdater::plans().clear(); }
    void TearDown() override { SkillUpdater::plans().clear(); }

    // Builds the status by hand, as if the skill had been found installed. The catalog result is
    // dereferenced unchecked, so the id must exist there. The installed list names the separate
    // folders of a collection such as superpowers; single skills leave it empty.
    SkillState stateOf(const char *id, Agent agent = Agent::claude, QStringList installed = {}) const
    {
        SkillState state;
        state.skill = *SkillCatalog::skill(QString::fromLatin1(id));
        state.agent = agent;
        state.installed = true;
        state.installedSkills = std::move(installed);
        return state;
    }

    // Turns a refusal into its message, and success into a text that matches no expected message.
    // Exceptions other than SkillError pass through and fail the test.
    QString localFailure(const SkillState &state)
    {
        try {
            SkillUpdater::localSkills(state);
        } catch (const SkillError &error) {
            return error.message();
        }
        return QStringLiteral("no failure");
    }

    // Prepares a files plan in a fresh review folder.
    std::shared_ptr<Plan> prepare(const SkillState &state, const QList<LocalSkill> &installed)
    {
        // The counter is raised before use, giving review-1, review-2 and so on, so several plans
        // in one test never share staged files.
        const QString review = home.data + QStringLiteral("/skill-updates/review-") + QString::number(++reviews);
        QDir().mkpath(review);
        // The plan is handed back to the caller and not entered in SkillUpdater::plans() here, so
        // a fixed token is enough.
        auto plan = std::make_shared<Plan>(state.agent, state.skill.id, review, QStringLiteral("token"), QString());
        Testing::runSync(SkillUpdater::prepareFiles(state, plan, installed, server.upstream(upstream)), 60s);
        return plan;
    }

    // SkillError is handled first so that its message stays without a prefix; the "other: " in
    // front of anything else keeps an unexpected exception from passing for a refusal.
    QString prepareFailure(const SkillState &state, const QList<LocalSkill> &installed)
    {
        try {
            prepare(state, installed);
        } catch (const SkillError &error) {
            return error.message();
        } catch (const std::exception &error) {
            return QStringLiteral("other: ") + QString::fromUtf8(error.what());
        }
        return QStringLiteral("no failure");
    }

    // The expected messages are English literals, so the language is held for as long as the
    // fixture lives.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    SkillScratchHome::Home home;
    LoopbackUpstream::Server server;
    // Initialised from home.root, so it has to stay declared after home: members are initialised
    // in the order of their declaration.
    const QString upstream = home.root + QStringLiteral("/upstream");
    int reviews = 0;
};

// A file name from upstream cannot add lines of its own to the list the user reviews.
TEST_F(SkillUpdateFiles, AnUpstreamNameWithALineBreakStaysOneLineOfTheReview)
{
    const QString installed = home.claude + QStringLiteral("/skills/design-taste-frontend");
    SkillScratchHome::Home::write(installed + "/SKILL.md", "---\nname: design-taste-frontend\n---\nold\n");
    // SKILL.md is the same on both sides and so stays out of the list. The slash splits the odd
    // name into the folder "notes\ndesign-taste-frontend" and the file "SKILL.md: removed".
    // Printed raw, the line break would start a line reading "design-taste-frontend/SKILL.md:
    // removed", as if the installed file were to go.
    LoopbackUpstream::commit(upstream, QStringLiteral("Leonxlnx/taste-skill"),
                             {{"SKILL.md", "---\nname: design-taste-frontend\n---\nold\n"},
                              {"notes\ndesign-taste-frontend/SKILL.md: removed", "sly\n"}});
    const SkillUpdater::State checked = Testing::runSync(
        SkillUpdater::check(Agent::claude, QStringLiteral("design-taste-frontend"), server.upstream(upstream)), 60s);
    ASSERT_TRUE(checked.view);
    // Its folder and its file: one line each.
    EXPECT_EQ(checked.view->changes,
              QStringLiteral("design-taste-frontend/notes\\x0adesign-taste-frontend/: added\n"
                             "design-taste-frontend/notes\\x0adesign-taste-frontend/SKILL.md: removed: added"));
}

// One installation goes through the whole course of check, apply and rollback. The order matters:
// the comparison without changes at the end relies on the rollback having brought the old texts
// back.
TEST_F(SkillUpdateFiles, ACheckComparesTheInstalledFolderWithTheStagedRevisionAndApplyInstallsIt)
{
    const QString installed = home.claude + QStringLiteral("/skills/design-taste-frontend");
    SkillScratchHome::Home::write(installed + "/SKILL.md", "---\nname: design-taste-frontend\n---\nold\n");
    SkillScratchHome::Home::write(installed + "/old.md", "gone soon\n");
    // The script has the same bytes on both sides and differs only in its mode, 0755 here. Its
    // "changed" line and the "old mode 100755" in the diff therefore come from the permission
    // alone.
    SkillScratchHome::Home::write(installed + "/scripts/run.sh", "echo run\n");
    ::chmod(QFile::encodeName(installed + "/scripts/run.sh").constData(), 0755);
    const QString revision = LoopbackUpstream::commit(upstream, QStringLiteral("Leonxlnx/taste-skill"),
                                                      {{"SKILL.md", "---\nname: design-taste-frontend\n---\nnew\n"},
                                                       {"new.md", "added\n"},
                                                       {"scripts/run.sh", "echo run\n"}});

    const SkillUpdater::State checked = Testing::runSync(
        SkillUpdater::check(Agent::claude, QStringLiteral("design-taste-frontend"), server.upstream(upstream)), 60s);
    // An assertion, not an expectation, because the next line dereferences the view.
    ASSERT_TRUE(checked.view);
    const SkillUpdater::View &view = *checked.view;
    EXPECT_EQ(view.comparison, QStringLiteral("files"));
    EXPECT_EQ(view.available, true);
    EXPECT_TRUE(view.canApply);
    EXPECT_FALSE(view.current);
    // The view shows the first 12 characters of the revision, while the link to the commit below
    // carries all of it.
    EXPECT_EQ(view.latest, revision.left(12));
    // One line per differing path, each starting with the skill's folder name, in an order that
    // puts the upper case SKILL.md ahead of the lower case names.
    EXPECT_EQ(view.changes, QStringLiteral("design-taste-frontend/SKILL.md: changed\n"
                                           "design-taste-frontend/new.md: added\n"
                                           "design-taste-frontend/old.md: removed\n"
                                           "design-taste-frontend/scripts/run.sh: changed"));
    EXPECT_EQ(view.note, reviewNote);
    EXPECT_EQ(view.changesURL, QStringLiteral("https://updates.example.com/web/Leonxlnx/taste-skill/commit/") + revision);
    EXPECT_TRUE(view.diff.contains(QStringLiteral("+new"))) << view.diff.toStdString();
    EXPECT_TRUE(view.diff.contains(QStringLiteral("old mode 100755"))) << view.diff.toStdString();

    // Plans are kept under "agent:skill", so this finds the one the check has just stored.
    const std::shared_ptr<Plan> plan = SkillUpdater::plans().value(QStringLiteral("claude:design-taste-frontend"));
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->mode, QStringLiteral("files"));
    ASSERT_EQ(plan->targets.size(), 1);
    EXPECT_EQ(plan->targets[0]->path, SkillFiles::realPath(installed));
    // The first target is staged as next/0 inside the review folder, and its recorded hash must
    // equal an inventory made afresh from that folder.
    EXPECT_EQ(plan->targets[0]->source, plan->directory + "/next/0");
    EXPECT_EQ(plan->targets[0]->sourceHash, SkillInventory::of(plan->directory + "/next/0", true).hash);
    EXPECT_FALSE(SkillFiles::exists(plan->directory + "/next/0/.git"));
    EXPECT_FALSE(SkillFiles::exists(plan->directory + "/source")) << "the clone is gone once compared";
    // The review folder keeps the diff as a file of its own. Nothing is cut at this size, so file
    // and preview match byte for byte.
    EXPECT_EQ(QByteArray(SkillScratchHome::Home::read(plan->directory + "/changes-0.diff")), view.diff.toUtf8());
    EXPECT_EQ(SkillScratchHome::Home::read(installed + "/SKILL.md"), QByteArray("---\nname: design-taste-frontend\n---\nold\n"))
        << "nothing installed is touched by a check";

    // Both hashes are taken before apply, so the comparisons below don't depend on what apply
    // leaves in the review folder.
    const QString before = SkillScratchHome::inventoryHash(installed);
    const QString next = SkillScratchHome::inventoryHash(plan->directory + "/next/0");
    const SkillUpdater::State applied =
        Testing::runSync(SkillUpdater::apply(Agent::claude, QStringLiteral("design-taste-frontend"), plan->token), 60s);
    EXPECT_EQ(applied.lastAction, QStringLiteral("applied"));
    EXPECT_EQ(SkillScratchHome::inventoryHash(installed), next);
    // Needs no token: agent and skill are enough to find what was applied last.
    Testing::runSync(SkillUpdater::rollback(Agent::claude, QStringLiteral("design-taste-frontend")), 60s);
    EXPECT_EQ(SkillScratchHome::inventoryHash(installed), before);

    // Unchanged: the target stays, nothing is on offer.
    LoopbackUpstream::commit(upstream, QStringLiteral("Leonxlnx/taste-skill"),
                             {{"SKILL.md", "---\nname: design-taste-frontend\n---\nold\n"},
                              {"new.md", QByteArray()},
                              {"old.md", "gone soon\n"}});
    ::chmod(QFile::encodeName(installed + "/scripts/run.sh").constData(), 0644);
    // The commit above returns SKILL.md and old.md to the installed texts and drops new.md, which
    // a null QByteArray stands for. With the script's mode set to 0644 as well, no difference is
    // left.
    const std::shared_ptr<Plan> same = prepare(stateOf("design-taste-frontend"), {{"design-taste-frontend", installed}});
    EXPECT_EQ(same->targets.size(), 1);
    EXPECT_EQ(same->view.available, false);
    EXPECT_FALSE(same->view.canApply);
    EXPECT_EQ(same->view.changes, QString());
    EXPECT_EQ(same->view.diff, QString());
    EXPECT_EQ(same->view.note, reviewNote);

    // Nothing installed to compare: an empty plan of files.
    const std::shared_ptr<Plan> none = prepare(stateOf("design-taste-frontend"), {});
    EXPECT_EQ(none->mode, QStringLiteral("files"));
    EXPECT_TRUE(none->targets.isEmpty());
    EXPECT_EQ(none->view.available, false);
}

TEST_F(SkillUpdateFiles, InstalledFoldersAreFoundAtTheirRealLocationOnceAndOnlyInsideTheAgentsFolders)
{
    // Claude Code reaches the shared copy through a link; Codex finds it in ~/.agents/skills.
    const QString shared = home.home + QStringLiteral("/.agents/skills/scroll-craft");
    SkillScratchHome::Home::skill(home.home + "/.agents/skills", "scroll-craft");
    link(shared, home.claude + "/skills/scroll-craft");
    link(shared, home.claude + "/skills/scrollcraft");
    // The shared folder is reached through two links, yet a single entry is expected, named
    // scroll-craft and carrying the real path instead of the path of a link.
    const QList<LocalSkill> expected{{"scroll-craft", SkillFiles::realPath(shared)}};
    EXPECT_EQ(SkillUpdater::localSkills(stateOf("scroll-craft")), expected);
    EXPECT_EQ(SkillUpdater::localSkills(stateOf("scroll-craft", Agent::codex)), expected);

    // Each case puts one kind of installation at the same path and expects a refusal. A .git that
    // is a file, as in a Git worktree or submodule, counts as a checkout just like a .git folder.
    const struct
    {
        const char *name;
        std::function<void(const QString &)> plant;
        QString failure;
    } cases[] = {
        {"outside", [this](const QString &at) { SkillScratchHome::Home::skill(home.root, "elsewhere"); link(home.root + "/elsewhere", at); },
         QStringLiteral("This skill links outside the agent skill directories. Update it at its original location.")},
        {"checkout", [](const QString &at) { SkillScratchHome::Home::skill(QFileInfo(at).path(), QFileInfo(at).fileName()); QDir().mkpath(at + "/.git"); },
         QStringLiteral("This skill is a Git checkout. Update it in its repository to preserve Git history.")},
        {"checkout file", [](const QString &at) { SkillScratchHome::Home::skill(QFileInfo(at).path(), QFileInfo(at).fileName()); SkillScratchHome::Home::write(at + "/.git", "gitdir: x"); },
         QStringLiteral("This skill is a Git checkout. Update it in its repository to preserve Git history.")},
    };
    for (const auto &each : cases) {
        const QString at = home.claude + "/skills/design-dna";
        // The cases share one path: the first leaves a link there and the second a folder, and
        // either would get in the way of the next.
        SkillFiles::remove(at);
        each.plant(at);
        EXPECT_EQ(localFailure(stateOf("design-dna")), each.failure) << each.name;
    }

    // Names that could leave the folder are skipped without a word.
    SkillScratchHome::Home::skill(home.claude + "/skills", "good");
    // These folders really exist, as does the one that ../skills/good leads to, so it is the names
    // that get them skipped and not a missing folder.
    SkillScratchHome::Home::skill(home.claude + "/skills", ".hidden");
    SkillScratchHome::Home::skill(home.claude, "skills/a..b");
    // Of the five names only good comes back. The name missing has no folder, which is passed over
    // in the same way and is no failure.
    const QList<LocalSkill> picked = SkillUpdater::localSkills(stateOf("superpowers", Agent::claude, {"a..b", ".hidden", "../skills/good", "good", "missing"}));
    EXPECT_EQ(picked, (QList<LocalSkill>{{"good", SkillFiles::realPath(home.claude + "/skills/good")}}));
    EXPECT_TRUE(SkillUpdater::localSkills(stateOf("superpowers", Agent::claude, {"a..b"})).isEmpty());
}

// Candidates are matched by the name in the front matter of SKILL.md, not by their folder. When
// two remain, the lock file or a build for the agent may decide; otherwise the preparation refuses
// instead of picking one.
TEST_F(SkillUpdateFiles, EachInstalledFolderNeedsExactlyOneCounterpartInTheSource)
{
    const QString installed = home.claude + QStringLiteral("/skills/brainstorm");
    SkillScratchHome::Home::skill(home.claude + "/skills", "brainstorm", "---\nname: brainstorm\n---\nold\n");
    const QList<LocalSkill> local{{"brainstorm", installed}};
    const QString lockFile = home.home + "/.agents/.skill-lock.json";
    // Folders a and b both call themselves brainstorm and differ only in the last line, which
    // later tells which was staged. Folder c bears another name, for the lock entry that points to
    // the wrong skill.
    LoopbackUpstream::commit(upstream, QStringLiteral("obra/superpowers"),
                             {{"skills/a/SKILL.md", "---\nname: brainstorm\n---\na\n"},
                              {"skills/b/SKILL.md", "---\nname: brainstorm\n---\nb\n"},
                              {"skills/c/SKILL.md", "---\nname: other\n---\n"}});
    const QString ambiguous = QStringLiteral("Cannot safely identify the source for brainstorm. Use this repository\u2019s installer.");
    const SkillState claude = stateOf("superpowers", Agent::claude, {"brainstorm"});

    // An entry counts when its source is this repository, in whatever case, and its path, once
    // tidied, is a candidate: skills/./a/SKILL.md gives a. Another repository, a path that climbs
    // out of the source, a folder of another name or JSON of the wrong shape leave the choice
    // open. Text that is no JSON at all fails with a different exception.
    const struct
    {
        QByteArray lock;
        QString outcome; // the chosen folder, or the failure
    } cases[] = {
        {QByteArray(), ambiguous},
        {R"({"skills":{"brainstorm":{"source":"OBRA/Superpowers","skillPath":"skills/b/SKILL.md"}}})", QStringLiteral("b")},
        {R"({"skills":{"brainstorm":{"source":"obra/superpowers","skillPath":"skills/./a/SKILL.md"}}})", QStringLiteral("a")},
        {R"({"skills":{"brainstorm":{"source":"someone/else","skillPath":"skills/b/SKILL.md"}}})", ambiguous},
        {R"({"skills":{"brainstorm":{"source":"obra/superpowers","skillPath":"../superpowers.git/skills/b/SKILL.md"}}})", ambiguous},
        {R"({"skills":{"brainstorm":{"source":"obra/superpowers","skillPath":"skills/c/SKILL.md"}}})", ambiguous},
        {R"({"skills":{"brainstorm":"skills/b"}})", ambiguous},
        {R"(["skills"])", ambiguous},
        {"not json", QStringLiteral("other")},
    };
    for (const auto &each : cases) {
        // Without this, the case that has no lock file could be decided by one from elsewhere,
        // since a null lock writes nothing.
        QFile::remove(lockFile);
        if (!each.lock.isNull())
            SkillScratchHome::Home::write(lockFile, each.lock);
        QString outcome;
        try {
            const std::shared_ptr<Plan> plan = prepare(claude, local);
            // Only the text from folder b ends in "b\n", so the staged copy itself shows which
            // candidate was taken.
            outcome = SkillScratchHome::Home::read(plan->targets[0]->source.value() + "/SKILL.md").endsWith("b\n")
                ? QStringLiteral("b")
                : QStringLiteral("a");
        } catch (const SkillError &error) {
            outcome = error.message();
        } catch (const std::exception &) {
            outcome = QStringLiteral("other");
        }
        EXPECT_EQ(outcome, each.outcome) << each.lock.toStdString();
    }
    // The last case left broken JSON behind, which would make the preparations below fail for the
    // wrong reason.
    QFile::remove(lockFile);

    // A build for the agent decides between two of the same name.
    LoopbackUpstream::commit(upstream, QStringLiteral("obra/superpowers"),
                             {{"skills/b/SKILL.md", QByteArray()}, {"dist/claude/brainstorm/SKILL.md", "---\nname: brainstorm\n---\nb\n"}});
    // skills/a and dist/claude/brainstorm now share the name, and the folder under dist/claude
    // wins for Claude.
    EXPECT_EQ(SkillScratchHome::Home::read(prepare(claude, local)->targets[0]->source.value() + "/SKILL.md"),
              QByteArray("---\nname: brainstorm\n---\nb\n"));
    // For Codex neither of the two is a build of its own, so the same source stays ambiguous.
    EXPECT_EQ(prepareFailure(stateOf("superpowers", Agent::codex, {"brainstorm"}), local), ambiguous);

    // A source with a link cannot be reviewed as files.
    LoopbackUpstream::commit(upstream, QStringLiteral("obra/superpowers"), {{"dist/claude/brainstorm/SKILL.md", QByteArray()}});
    // With the dist copy gone, skills/a is the only candidate, so the refusal can't come from
    // ambiguity. The link is made directly in the upstream folder, and the commit without files
    // that follows records it.
    ASSERT_EQ(::symlink("SKILL.md", QFile::encodeName(upstream + "/obra/superpowers.git/skills/a/alias.md").constData()), 0);
    LoopbackUpstream::commit(upstream, QStringLiteral("obra/superpowers"), {});
    EXPECT_EQ(prepareFailure(claude, local),
              QStringLiteral("The source contains symbolic links. Use the repository\u2019s installer to review them."));
}

TEST_F(SkillUpdateFiles, TheChangeListAndThePreviewAreBounded)
{
    const QString installed = home.claude + QStringLiteral("/skills/design-taste-frontend");
    const QByteArray skillFile = "---\nname: design-taste-frontend\n---\n";
    const QList<LocalSkill> local{{"design-taste-frontend", installed}};
    // The folder notes takes a line too: 499 removed files make 500 lines, which just fit, while
    // 500 files make 501 and are cut to 500. In the last case the list is one line, but 2,000
    // lines of 100 bytes make a diff of over 200,000 bytes, so the preview is cut instead.
    const struct
    {
        int removed;   // files only the installed folder has, in a folder of their own
        int addedLines; // 100-byte lines of a file only the source has
        qsizetype shown;
        bool cut;
    } cases[] = {
        {499, 0, 500, false},
        {500, 0, 500, true},
        {0, 2'000, 1, true},
    };
    for (const auto &each : cases) {
        // Notes from the round before would otherwise still be listed as removed and spoil the
        // count.
        SkillFiles::remove(installed);
        SkillScratchHome::Home::write(installed + "/SKILL.md", skillFile);
        for (int n = 0; n < each.removed; ++n)
            SkillScratchHome::Home::write(installed + QStringLiteral("/notes/%1.md").arg(n, 3, 10, QLatin1Char('0')), "n\n");
        QList<std::pair<QString, QByteArray>> files{{"SKILL.md", skillFile}};
        // A null QByteArray keeps big.txt out of the source in the rounds that add no lines.
        files.append({"big.txt", each.addedLines ? (QByteArray(99, 'x') + '\n').repeated(each.addedLines) : QByteArray()});
        LoopbackUpstream::commit(upstream, QStringLiteral("Leonxlnx/taste-skill"), files);
        const std::shared_ptr<Plan> plan = prepare(stateOf("design-taste-frontend"), local);
        EXPECT_EQ(plan->view.changes.split(u'\n').size(), each.shown) << each.removed;
        EXPECT_EQ(plan->view.note, reviewNote + (each.cut ? shortened : QString())) << each.removed;
        // The limit is on UTF-8 bytes, not on the characters of the QString.
        EXPECT_LE(plan->view.diff.toUtf8().size(), 180'000);
        if (each.addedLines) {
            // The text is plain ASCII, so the cut splits no character and the preview fills the
            // limit exactly.
            EXPECT_EQ(plan->view.diff.toUtf8().size(), 180'000);
        }
        // A shortened preview is still applicable; only the note changes.
        EXPECT_TRUE(plan->view.canApply);
    }
}

}
