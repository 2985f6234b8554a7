/*
 * Tests how updates of command-line tools are planned, applied and rolled back, using shell
 * scripts for brew, npm and uv inside a scratch home. A test plants an installation, calls
 * prepare() to have prepareCLI fill a plan with targets, commands and a version source, and may
 * then hand that plan to apply(), which registers it and runs its commands. The manager scripts
 * read their answers and upgrade steps from files under $HOME, so those files must be written
 * before the call that needs them. Tests share one review folder across their plans, so a second
 * apply first has to clear the backup of the one before.
 */
#include "LoopbackUpstream.h"
#include "SkillScratchHome.h"

#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"
#include "TestSupport/AppLanguageScope.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

namespace SkillUpdateCliTests {

using namespace std::chrono_literals;
using SkillScratchHome::link;
using SkillUpdater::Agent;
using SkillUpdater::Plan;
using Testing::CannedResponse;

const QString unverified = QStringLiteral("The package version could not be verified.");
const QString toolNote = QStringLiteral("Updates the installed tool through its package manager. Its current files and "
                                        "launchers are backed up for local rollback. Notes, vaults and agent settings are not "
                                        "replaced.");

// Writes a shell script with mode 0700. The permissions are set after the write because a newly
// written file is not executable by default, and the search path lookup and the subprocess both
// need it to be.
void script(const QString &path, const QByteArray &body)
{
    SkillScratchHome::Home::write(path, "#!/bin/sh\n" + body + "\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Fake package managers that answer from files the test writes, and installations of the
// three tools laid out as their managers lay them out.
class SkillUpdateCli : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SkillUpdater::plans().clear();
        // These tests call prepareCLI directly and so bypass the check that normally creates the
        // review folder.
        QDir().mkpath(review);
        // Answers by the first argument. The info reply and the upgrade steps come from files, so
        // a test can change them without rewriting the tool. An argument without a branch prints
        // nothing and succeeds.
        home.tool(QStringLiteral("brew"), "case \"$1\" in\n"
                                          "info) cat \"$HOME/brew-info.json\";;\n"
                                          "--prefix) echo \"$HOME/brew\";;\n"
                                          "--cellar) echo \"$HOME/brew/Cellar/rtk\";;\n"
                                          "upgrade) sh \"$HOME/brew-upgrade\";;\n"
                                          "esac");
        home.tool(QStringLiteral("npm"), "case \"$1\" in\n"
                                         "root) echo \"$HOME/npm/lib/node_modules\";;\n"
                                         "prefix) echo \"$HOME/npm\";;\n"
                                         "install) sh \"$HOME/npm-install\";;\n"
                                         "esac");
        // Matches the second and third arguments as one word. For "uv tool dir" the third is
        // empty, which leaves a trailing space, hence 'dir '; "uv tool dir --bin" gives 'dir
        // --bin'. The pattern upgrade* accepts whatever package and version follow.
        home.tool(QStringLiteral("uv"), "case \"$2 $3\" in\n"
                                        "'dir ') echo \"$HOME/uv/tools\";;\n"
                                        "'dir --bin') echo \"$HOME/uv/bin\";;\n"
                                        "'list ') cat \"$HOME/uv-list\";;\n"
                                        "upgrade*) sh \"$HOME/uv-upgrade\";;\n"
                                        "esac");
    }
    // The plans refer to folders in this test's scratch home, so they must not reach the next
    // test.
    void TearDown() override { SkillUpdater::plans().clear(); }

    // rtk 0.28.2 linked from Homebrew's prefix, first on the search path.
    void plantHomebrew(const QByteArray &record)
    {
        const QString cellar = home.home + QStringLiteral("/brew/Cellar/rtk/0.28.2");
        script(cellar + QStringLiteral("/bin/rtk"), "echo 'rtk 0.28.2'");
        // The first argument is the text of the link, the second its place. Relative text is
        // resolved from the link's own folder, which is why the link three levels down in
        // var/homebrew/linked needs three "..".
        link(QStringLiteral("../Cellar/rtk/0.28.2/bin/rtk"), home.home + QStringLiteral("/brew/bin/rtk"));
        link(QStringLiteral("../Cellar/rtk/0.28.2"), home.home + QStringLiteral("/brew/opt/rtk"));
        link(QStringLiteral("../../../Cellar/rtk/0.28.2"), home.home + QStringLiteral("/brew/var/homebrew/linked/rtk"));
        // The linked version in a plan is read from this answer, not from the script's output, so
        // a test can claim another version without changing the keg.
        SkillScratchHome::Home::write(home.home + QStringLiteral("/brew-info.json"), record);
    }

    // basic-memory 0.14.0 installed by uv, with its launcher, a plain file and another tool's
    // launcher beside it.
    void plantUv()
    {
        const QString tool = home.home + QStringLiteral("/uv/tools/basic-memory");
        script(tool + QStringLiteral("/bin/basic-memory"), "echo 0.14.0");
        SkillScratchHome::Home::write(tool + QStringLiteral("/lib/memory.py"), "version = '0.14.0'\n");
        script(home.home + QStringLiteral("/uv/tools/other/bin/other"), "echo other");
        link(QStringLiteral("../tools/basic-memory/bin/basic-memory"), home.home + QStringLiteral("/uv/bin/basic-memory"));
        link(QStringLiteral("../tools/other/bin/other"), home.home + QStringLiteral("/uv/bin/other"));
        // A plain file among the launchers has no link target, so it must not be taken for one of
        // the tool's launchers.
        SkillScratchHome::Home::write(home.home + QStringLiteral("/uv/bin/README"), "not a launcher");
        // The longer name comes first on purpose: matching "basic-memory" as a mere prefix would
        // yield 9.0 instead of 0.14.0. The lines with a dash list launchers, not packages.
        SkillScratchHome::Home::write(home.home + QStringLiteral("/uv-list"),
                                      "basic-memory-extra v9.0\n- x\nbasic-memory v0.14.0\n- basic-memory\n");
        server.http.setResponse("/pypi/basic-memory/json", CannedResponse::json(200, R"({"info":{"version":"0.15.0"}})"));
    }

    // @tobilu/qmd 1.0.0 installed globally by npm.
    void plantNpm(const QByteArray &manifest, const QByteArray &latest)
    {
        const QString package = home.home + QStringLiteral("/npm/lib/node_modules/@tobilu/qmd");
        SkillScratchHome::Home::write(package + QStringLiteral("/package.json"), manifest);
        script(package + QStringLiteral("/bin/qmd.js"), "echo qmd");
        link(QStringLiteral("../lib/node_modules/@tobilu/qmd/bin/qmd.js"), home.home + QStringLiteral("/npm/bin/qmd"));
        // The slash of the scoped name is encoded as %2F, which keeps scope and name together in
        // one path segment of the request.
        server.http.setResponse("/npm/@tobilu%2Fqmd/latest", CannedResponse::json(200, latest));
    }

    // Builds by hand the state and plan that a check would supply, with the tool already marked as
    // installed, and lets prepareCLI fill the shared plan in place. The id must be in the catalog,
    // since the lookup is dereferenced without a test. Exceptions pass through to the caller,
    // which then gets no plan.
    std::shared_ptr<Plan> prepare(const char *id)
    {
        SkillState state;
        state.skill = *SkillCatalog::skill(QString::fromLatin1(id));
        state.installed = true;
        auto plan = std::make_shared<Plan>(Agent::claude, QString::fromLatin1(id), review, token, QStringLiteral("2026-12-18T09:00:00Z"));
        Testing::runSync(SkillUpdater::prepareCLI(state, plan, server.upstream()), 60s);
        return plan;
    }

    // Keeps three kinds of failure apart by prefix: the engine's own message stands bare, a failed
    // subprocess gets "tool: " and any other exception "other: ".
    QString failure(const char *id)
    {
        try {
            prepare(id);
        } catch (const SkillError &error) {
            return error.message();
        } catch (const SubprocessError &error) {
            return QStringLiteral("tool: ") + error.message();
        } catch (const std::exception &error) {
            return QStringLiteral("other: ") + QString::fromUtf8(error.what());
        }
        return QStringLiteral("no failure");
    }

    // Registers the plan as the check would and applies it.
    SkillUpdater::State apply(const std::shared_ptr<Plan> &plan)
    {
        // Apply looks the plan up by agent and id, so it must be registered first. Inserting under
        // the same key replaces an earlier plan, whose token would otherwise be the one on file.
        SkillUpdater::plans().insert(SkillUpdater::recordKey(plan->agent, plan->id), plan);
        return Testing::runSync(SkillUpdater::apply(plan->agent, plan->id, plan->token), 60s);
    }

    // A fresh plan of basic-memory applied in the same review folder; the failure's message.
    QString applyFailure()
    {
        // The plans in this fixture share one review folder, so the backup of an earlier apply is
        // removed before a new one is made there. Only a SkillError is turned into text; another
        // exception fails the test.
        SkillFiles::remove(review + "/backup");
        try {
            apply(prepare("basic-memory"));
        } catch (const SkillError &error) {
            return error.message();
        }
        return QStringLiteral("no failure");
    }

    // Cuts the scratch home off the front and keeps the order of the targets. A path such as home
    // + "/brew/bin/rtk" becomes "/brew/bin/rtk", and the first entry is the package's own folder.
    QStringList paths(const std::shared_ptr<Plan> &plan) const
    {
        QStringList all;
        for (const std::shared_ptr<SkillUpdater::Target> &target : plan->targets)
            all.append(target->path.mid(home.home.size()));
        return all;
    }

    Testing::AppLanguageScope english{QStringLiteral("en")};
    SkillScratchHome::Home home;
    // Declared after home because it is built from it, and destroyed before it. The managers'
    // launcher folders precede home.bin, so a planted launcher is found before a tool of the same
    // name there.
    SkillScratchHome::ScopedVariable path{
        "PATH", QFile::encodeName(home.home + "/brew/bin:" + home.home + "/npm/bin:" + home.home + "/uv/bin:" + home.bin)};
    LoopbackUpstream::Server server;
    const QString review = home.data + QStringLiteral("/skill-updates/review-0A1B2C3D");
    const QString token = QStringLiteral("0f7e3c1a-9b2d-4e5f-8a6b-7c8d9e0f1a2b");
};

// Follows one update through its whole life: the plan for the linked keg and its three links, the
// upgrade, the version test and the rollback.
TEST_F(SkillUpdateCli, HomebrewPlansTheUpgradeOfTheLinkedKegOnly)
{
    plantHomebrew(R"({"formulae":[{"linked_keg":"0.28.2","versions":{"stable":"0.28.3"}}]})");
    const std::shared_ptr<Plan> plan = prepare("rtk");
    EXPECT_EQ(plan->mode, QStringLiteral("cli"));
    EXPECT_EQ(paths(plan), (QStringList{"/brew/Cellar/rtk/0.28.2", "/brew/bin/rtk", "/brew/opt/rtk",
                                        "/brew/var/homebrew/linked/rtk"}));
    // Links are recorded as links.
    EXPECT_EQ(plan->targets[1]->before.hash, SkillScratchHome::inventoryHash(home.home + "/brew/bin/rtk"));
    // Hashing through the link would give the same value for both paths. The difference shows that
    // a link's own text is recorded, which is what a rollback must put back.
    EXPECT_NE(plan->targets[1]->before.hash, SkillScratchHome::inventoryHash(home.home + "/brew/Cellar/rtk/0.28.2/bin/rtk"));
    ASSERT_EQ(plan->commands.size(), 1);
    EXPECT_EQ(plan->commands[0].first, QStringLiteral("env"));
    // The env program sets both variables for this one command. Without the first, Homebrew may
    // clean up old kegs during an upgrade; without the second, it may refresh its formulae first
    // and install something newer than the reviewed 0.28.3.
    EXPECT_EQ(plan->commands[0].second, (QStringList{"HOMEBREW_NO_INSTALL_CLEANUP=1", "HOMEBREW_NO_AUTO_UPDATE=1",
                                                     home.bin + "/brew", "upgrade", "rtk"}));
    // After an upgrade the installed version comes from one of three sources: here a command, for
    // npm a manifest file and for uv a package name looked up in its list. The other two stay
    // unset.
    EXPECT_EQ(plan->versionCommand, (SkillUpdater::Command{home.home + "/brew/bin/rtk", {"--version"}}));
    EXPECT_FALSE(plan->versionFile);
    EXPECT_FALSE(plan->versionPackage);
    EXPECT_EQ(plan->latest, QStringLiteral("0.28.3"));
    EXPECT_EQ(plan->view.current, QStringLiteral("0.28.2"));
    EXPECT_EQ(plan->view.latest, QStringLiteral("0.28.3"));
    // The field is an optional, so comparing it with true also rejects an unset value, and does
    // not mistake it for a known answer.
    EXPECT_EQ(plan->view.available, true);
    EXPECT_TRUE(plan->view.canApply);
    // The exact command is in the review before it runs.
    EXPECT_EQ(plan->view.note, toolNote + "\nRuns:\nenv HOMEBREW_NO_INSTALL_CLEANUP=1 HOMEBREW_NO_AUTO_UPDATE=1 " + home.bin
                                   + "/brew upgrade rtk");
    EXPECT_EQ(plan->view.changesURL, QStringLiteral("https://updates.example.com/web/rtk-ai/rtk/releases"));
    EXPECT_FALSE(plan->view.comparison);
    // The manager must not depend on the folder the application was started from, nor wait for
    // input that nobody can give.
    for (const FakeTools::ScratchHome::Call &call : home.runs(QStringLiteral("brew"))) {
        EXPECT_EQ(call.folder, home.home);
        EXPECT_FALSE(call.hadInput);
    }
    // Planning asks three questions and changes nothing: no upgrade call appears before apply.
    EXPECT_EQ(home.calls(QStringLiteral("brew")),
              (QList<QStringList>{{"info", "--json=v2", "rtk"}, {"--prefix"}, {"--cellar", "rtk"}}));

    // The upgrade links the new keg; Homebrew sees both variables; the tool then reports the
    // reviewed version, and a rollback puts every link back.
    SkillScratchHome::Home::write(home.home + "/brew-upgrade",
                                  "env | grep '^HOMEBREW_NO_' | sort > \"$HOME/brew-env\"\n"
                                  "mkdir -p \"$HOME/brew/Cellar/rtk/0.28.3/bin\"\n"
                                  "printf '#!/bin/sh\\necho \"rtk 0.28.3 (abc)\"\\n' > \"$HOME/brew/Cellar/rtk/0.28.3/bin/rtk\"\n"
                                  "chmod 755 \"$HOME/brew/Cellar/rtk/0.28.3/bin/rtk\"\n"
                                  "ln -sfn ../Cellar/rtk/0.28.3/bin/rtk \"$HOME/brew/bin/rtk\"\n"
                                  "ln -sfn ../Cellar/rtk/0.28.3 \"$HOME/brew/opt/rtk\"\n"
                                  "ln -sfn ../../../Cellar/rtk/0.28.3 \"$HOME/brew/var/homebrew/linked/rtk\"\n");
    // Taken before the upgrade so the same hashes can be computed again after the rollback, in the
    // same target order.
    QStringList before;
    for (const std::shared_ptr<SkillUpdater::Target> &target : plan->targets)
        before.append(SkillScratchHome::inventoryHash(target->path));
    // Succeeds because the new launcher prints "rtk 0.28.3 (abc)", whose first version number
    // equals the 0.28.3 the plan was reviewed with.
    const SkillUpdater::State applied = apply(plan);
    EXPECT_EQ(applied.lastAction, QStringLiteral("applied"));
    EXPECT_EQ(SkillScratchHome::Home::read(home.home + "/brew-env"),
              QByteArray("HOMEBREW_NO_AUTO_UPDATE=1\nHOMEBREW_NO_INSTALL_CLEANUP=1\n"));
    EXPECT_EQ(SkillFiles::linkTarget(home.home + "/brew/opt/rtk"), QStringLiteral("../Cellar/rtk/0.28.3"));
    Testing::runSync(SkillUpdater::rollback(Agent::claude, QStringLiteral("rtk")), 60s);
    QStringList now;
    for (const std::shared_ptr<SkillUpdater::Target> &target : plan->targets)
        now.append(SkillScratchHome::inventoryHash(target->path));
    EXPECT_EQ(now, before);
    EXPECT_EQ(SkillFiles::linkTarget(home.home + "/brew/opt/rtk"), QStringLiteral("../Cellar/rtk/0.28.2"));
}

// Checks which answers of Homebrew lead to a plan and which to a refusal, and that the launcher
// found first on the search path has to belong to the linked keg.
TEST_F(SkillUpdateCli, HomebrewRefusesWhatItDoesNotOwnAndVersionsItCannotRead)
{
    const QString notManaged = QStringLiteral("This RTK installation is not managed by Homebrew. Use its original installer.");
    const struct
    {
        QByteArray record;
        QString outcome;
    } cases[] = {
        {R"({"formulae":[{"linked_keg":"0.28.2","versions":{"stable":"0.28.2"}}]})", QStringLiteral("up to date")},
        {R"({"formulae":[{"linked_keg":"0.28.2_1","versions":{"stable":"0.28.2"}}]})", QStringLiteral("available")},
        {R"({"formulae":[{"linked_keg":"0.29.0","versions":{"stable":"0.28.2"}}]})", QStringLiteral("available")},
        {R"({"formulae":[{"linked_keg":null,"versions":{"stable":"0.28.2"}}]})", notManaged},
        {R"({"formulae":[]})", notManaged},
        {R"({"casks":[]})", notManaged},
        {R"({"formulae":[{"linked_keg":"v1.4.0","versions":{"stable":"0.28.2"}}]})", unverified},
        {R"({"formulae":[{"linked_keg":"0.28.2","versions":{"stable":"1"}}]})", unverified},
        {R"({"formulae":[{"linked_keg":"0.28.2"}]})", unverified},
    };
    for (const auto &each : cases) {
        plantHomebrew(each.record);
        QString outcome;
        try {
            const std::shared_ptr<Plan> plan = prepare("rtk");
            // The value is read without a test, so a plan that gets this far must have it set. The
            // next line ties it to the apply button: equal versions leave nothing to apply.
            outcome = *plan->view.available ? QStringLiteral("available") : QStringLiteral("up to date");
            EXPECT_EQ(plan->view.canApply, *plan->view.available);
            EXPECT_TRUE(plan->view.current && plan->view.latest);
        } catch (const SkillError &error) {
            outcome = error.message();
        }
        EXPECT_EQ(outcome, each.outcome) << each.record.toStdString();
    }

    // An answer that is no JSON names no linked version: a clear refusal, not the parser's words.
    plantHomebrew("not json");
    EXPECT_EQ(failure("rtk"), QStringLiteral("This RTK installation is not managed by Homebrew. Use its original installer."));

    // An rtk installed by a script outside the cellar comes first on the search path.
    plantHomebrew(R"({"formulae":[{"linked_keg":"0.28.2","versions":{"stable":"0.28.3"}}]})");
    // Stays in force to the end of the test. The Homebrew launcher is still on this path but in
    // second place, so the refusal comes from the script found ahead of it.
    SkillScratchHome::ScopedVariable scriptFirst("PATH", QFile::encodeName(home.home + "/opt/rtk/bin:" + home.home + "/brew/bin:" + home.bin));
    script(home.home + "/opt/rtk/bin/rtk", "echo 'rtk 0.28.2'");
    EXPECT_EQ(failure("rtk"), notManaged);

    // Both copies must go, since both folders are on the current search path; with either left,
    // the tool would count as present and another message would appear.
    QFile::remove(home.home + "/opt/rtk/bin/rtk");
    QFile::remove(home.home + "/brew/bin/rtk");
    EXPECT_EQ(failure("rtk"), QStringLiteral("Install this tool before checking its installed version."));
}

// Checks that the targets cover launchers from both manifests, that odd manifests are refused, and
// how far a plan is filled when the version can't be read.
TEST_F(SkillUpdateCli, NpmPlansThePackageFolderAndEveryLauncherEitherVersionDeclares)
{
    // The installed version declares qmd and beta, the new one alpha and beta. The plan lists the
    // union in sorted order with beta once, so a launcher that just one version has is still
    // covered by backup and rollback.
    plantNpm(R"({"name":"@tobilu/qmd","version":"1.0.0","bin":{"qmd":"bin/qmd.js","beta":"bin/b.js"}})",
             R"({"version":"1.1.0","bin":{"alpha":"bin/a.js","beta":"bin/b.js"}})");
    const std::shared_ptr<Plan> plan = prepare("qmd");
    EXPECT_EQ(paths(plan), (QStringList{"/npm/lib/node_modules/@tobilu/qmd", "/npm/bin/alpha", "/npm/bin/beta", "/npm/bin/qmd"}));
    EXPECT_FALSE(plan->targets[1]->before.exists) << "only the new version declares it";
    // A missing path still gets a hash, that of the empty JSON object. The exists flag is what
    // marks the launcher as new, so a rollback can remove it instead of restoring it.
    EXPECT_EQ(plan->targets[1]->before.hash, SkillInventory::sha256("{}"));
    EXPECT_TRUE(plan->targets[3]->before.exists);
    // The version is pinned in the package argument, so npm installs the 1.1.0 that was reviewed
    // even if a newer one is published in between.
    EXPECT_EQ(plan->commands, (QList<SkillUpdater::Command>{{"npm", {"install", "--global", "@tobilu/qmd@1.1.0"}}}));
    EXPECT_EQ(plan->versionFile, home.home + "/npm/lib/node_modules/@tobilu/qmd/package.json");
    EXPECT_EQ(plan->view.current, QStringLiteral("1.0.0"));
    EXPECT_EQ(plan->view.available, true);
    EXPECT_EQ(server.asked(), QStringList{QStringLiteral("/npm/@tobilu%2Fqmd/latest")});

    const struct
    {
        QByteArray manifest;
        QByteArray latest;
        QString outcome;
    } cases[] = {
        {R"({"version":"1.0.0","bin":"bin/qmd.js"})", R"({"version":"1.1.0"})", QStringLiteral("/npm/lib/node_modules/@tobilu/qmd")},
        {R"({"version":"1.0.0"})", R"({"version":"1.1.0","bin":{".alpha":"x"}})", QStringLiteral("Invalid package executable name.")},
        {R"({"version":"1.0.0","bin":{"a..b":"x"}})", R"({"version":"1.1.0"})", QStringLiteral("Invalid package executable name.")},
        {R"({"version":"1.0.0"})", R"({"version":1.1})", unverified},
        {R"({"version":"1.0.0"})", R"(["1.1.0"])", unverified},
        {R"(["not an object"])", R"({"version":"1.1.0"})", unverified},
    };
    for (const auto &each : cases) {
        plantNpm(each.manifest, each.latest);
        QString outcome;
        try {
            // A plan gives its joined paths and a refusal its message, so one column of the table
            // can hold either outcome.
            outcome = paths(prepare("qmd")).join(u' ');
        } catch (const SkillError &error) {
            outcome = error.message();
        }
        EXPECT_EQ(outcome, each.outcome) << each.manifest.toStdString() << ' ' << each.latest.toStdString();
    }

    // Without a manifest the installed version is unknown, though the plan was filled first.
    plantNpm("{}", R"({"version":"1.1.0"})");
    QFile::remove(home.home + "/npm/lib/node_modules/@tobilu/qmd/package.json");
    SkillState state;
    state.skill = *SkillCatalog::skill(QStringLiteral("qmd"));
    // Built here and not through prepare(), which would lose the plan when the exception leaves
    // it. The test needs to see what was filled in before the failure.
    auto plan2 = std::make_shared<Plan>(Agent::claude, QStringLiteral("qmd"), review, token, QString());
    EXPECT_THROW(Testing::runSync(SkillUpdater::prepareCLI(state, plan2, server.upstream()), 60s), SkillError);
    // The targets, the command and the version file are set before the versions are read. The
    // missing latest shows where the work stopped, and that a half-filled plan can be left after a
    // failure.
    EXPECT_EQ(plan2->targets.size(), 1);
    EXPECT_EQ(plan2->commands.size(), 1);
    EXPECT_TRUE(plan2->versionFile);
    EXPECT_FALSE(plan2->latest);

    // A qmd that is not npm's.
    plantNpm(R"({"version":"1.0.0"})", R"({"version":"1.1.0"})");
    script(home.bin + "/qmd", "echo qmd");
    // The npm launcher folder comes before home.bin on the search path, so the link has to go for
    // the other qmd to be found.
    QFile::remove(home.home + "/npm/bin/qmd");
    EXPECT_EQ(failure("qmd"), QStringLiteral("This QMD installation is not managed by the active npm."));
}

// Checks which launchers a uv plan claims, how later ones join it, and which failures stop it. A
// launcher belongs to the tool if its link points into the tool's folder, whatever its name.
TEST_F(SkillUpdateCli, UvFindsItsLaunchersByWhereTheyPoint)
{
    plantUv();
    // A dangling launcher that points into the tool folder is one of its launchers.
    link(QStringLiteral("../tools/basic-memory/bin/gone"), home.home + "/uv/bin/bm-gone");
    const std::shared_ptr<Plan> plan = prepare("basic-memory");
    QStringList found = paths(plan);
    // The tool folder must stay first, so sorting starts at the second entry. The launchers' own
    // order is not part of what is tested.
    std::sort(found.begin() + 1, found.end());
    // The README and the launcher of the other tool lie in the same folder but do not point into
    // basic-memory, so they are left out.
    EXPECT_EQ(found, (QStringList{"/uv/tools/basic-memory", "/uv/bin/basic-memory", "/uv/bin/bm-gone"}));
    EXPECT_EQ(plan->commands, (QList<SkillUpdater::Command>{{"uv", {"tool", "upgrade", "basic-memory==0.15.0"}}}));
    EXPECT_TRUE(plan->view.note.endsWith("\nRuns:\nuv tool upgrade basic-memory==0.15.0")) << plan->view.note.toStdString();
    EXPECT_EQ(plan->versionPackage, QStringLiteral("basic-memory"));
    EXPECT_EQ(plan->binDirectory, home.home + "/uv/bin");
    EXPECT_EQ(plan->toolDirectory, home.home + "/uv/tools/basic-memory");
    EXPECT_EQ(plan->view.current, QStringLiteral("0.14.0"));
    EXPECT_EQ(plan->view.latest, QStringLiteral("0.15.0"));

    // Launchers the upgrade made join the plan once, as items that did not exist before.
    SkillUpdater::trackNewLaunchers(*plan);
    // The launchers found while planning are recognized by their paths, so a call without a new
    // link adds nothing.
    EXPECT_EQ(plan->targets.size(), 3);
    link(QStringLiteral("../tools/basic-memory/bin/basic-memory"), home.home + "/uv/bin/bm");
    SkillUpdater::trackNewLaunchers(*plan);
    SkillUpdater::trackNewLaunchers(*plan);
    ASSERT_EQ(plan->targets.size(), 4);
    EXPECT_EQ(plan->targets[3]->path, home.home + "/uv/bin/bm");
    // Marked as not existing before, although the link is there by now; that is what makes a
    // rollback delete it.
    EXPECT_EQ(plan->targets[3]->before, (SkillUpdater::Snapshot{SkillInventory::sha256("{}"), false}));
    // Names noted in the launcher folder before the upgrade are not the upgrade's.
    SkillUpdater::noteLaunchers(*plan);
    ASSERT_TRUE(plan->launchersBefore);
    EXPECT_EQ(*plan->launchersBefore, SkillFiles::names(home.home + "/uv/bin"));
    EXPECT_TRUE(plan->launchersBefore->contains("bm"));
    link(QStringLiteral("../tools/basic-memory/bin/basic-memory"), home.home + "/uv/bin/bm2");
    // Adding bm2 to the noted names by hand makes it look as if it had been there before the
    // upgrade. It points into the tool's folder like bm, so the list is the sole reason why the
    // count stays at four.
    plan->launchersBefore->append("bm2");
    SkillUpdater::trackNewLaunchers(*plan);
    EXPECT_EQ(plan->targets.size(), 4);

    // Plans of other managers have no launcher folder to look in.
    plantNpm(R"({"version":"1.0.0"})", R"({"version":"1.1.0"})");
    const std::shared_ptr<Plan> npm = prepare("qmd");
    const qsizetype npmTargets = npm->targets.size();
    SkillUpdater::trackNewLaunchers(*npm);
    EXPECT_EQ(npm->targets.size(), npmTargets);

    SkillScratchHome::Home::write(home.home + "/uv-list", "basic-memory-extra v1.0\n");
    EXPECT_EQ(failure("basic-memory"), unverified);
    SkillScratchHome::Home::write(home.home + "/uv-list", "basic-memory v0.14.0\n");
    // The version sits at the top level here, while it is expected inside "info", so it counts as
    // missing.
    server.http.setResponse("/pypi/basic-memory/json", CannedResponse::json(200, R"({"version":"0.15.0"})"));
    EXPECT_EQ(failure("basic-memory"), unverified);
    server.http.setResponse("/pypi/basic-memory/json", CannedResponse::json(404, "{}"));
    EXPECT_EQ(failure("basic-memory"), QStringLiteral("Update source returned HTTP 404. Retry later."));
    server.http.setResponse("/pypi/basic-memory/json", CannedResponse::json(200, R"({"info":{"version":"0.15.0"}})"));
    // With the launcher linked from another folder on the search path, the tool still counts as
    // installed, and the plan gets far enough to fail on reading the missing uv/bin.
    SkillFiles::remove(home.home + "/uv/bin");
    QDir().mkpath(home.home + "/uv/elsewhere");
    link(home.home + "/uv/tools/basic-memory/bin/basic-memory", home.home + "/uv/elsewhere/basic-memory");
    SkillScratchHome::ScopedVariable elsewhere("PATH", QFile::encodeName(home.home + "/uv/elsewhere:" + home.bin));
    EXPECT_TRUE(failure("basic-memory").startsWith(QStringLiteral("other: "))) << "the missing launcher folder's error";
    home.tool(QStringLiteral("uv"), "exit 3");
    // A failing manager surfaces as a SubprocessError with its exit status, not as a message about
    // the installation.
    EXPECT_EQ(failure("basic-memory"), QStringLiteral("tool: uv exited with status 3."));
}

// Runs one successful upgrade with a rollback, then two failing ones, and expects the same tool
// folder hash after each. The launcher bm-server, which the upgrade itself creates, must disappear
// every time.
TEST_F(SkillUpdateCli, AUvUpgradeIsAppliedVerifiedAndRolledBackWithTheLaunchersItAdded)
{
    plantUv();
    const QString tool = home.home + "/uv/tools/basic-memory";
    const QString added = home.home + "/uv/bin/bm-server";
    // The upgrade changes a file, adds a launcher and swaps the answer of "uv tool list". Taking
    // that answer from uv-list-after lets the test decide which version uv reports afterwards.
    SkillScratchHome::Home::write(home.home + "/uv-upgrade",
                                  "echo \"version = '0.15.0'\" > \"$HOME/uv/tools/basic-memory/lib/memory.py\"\n"
                                  "ln -s ../tools/basic-memory/bin/basic-memory \"$HOME/uv/bin/bm-server\"\n"
                                  "cat \"$HOME/uv-list-after\" > \"$HOME/uv-list\"\n");
    SkillScratchHome::Home::write(home.home + "/uv-list-after", "basic-memory v0.15.0\n");

    const std::shared_ptr<Plan> plan = prepare("basic-memory");
    const QString before = SkillScratchHome::inventoryHash(tool);
    const SkillUpdater::State applied = apply(plan);
    EXPECT_EQ(applied.lastAction, QStringLiteral("applied"));
    EXPECT_TRUE(applied.canRollback);
    EXPECT_NE(SkillScratchHome::inventoryHash(tool), before);
    // Read back from disk, so it shows what a rollback after a restart would have to work with.
    // The third target was added during the apply, since planning saw just the folder and one
    // launcher.
    const std::shared_ptr<Plan> record = SkillUpdater::readRecord(Agent::claude, QStringLiteral("basic-memory"));
    ASSERT_EQ(record->targets.size(), 3);
    EXPECT_EQ(record->targets[2]->path, added);
    EXPECT_FALSE(record->targets[2]->before.exists);
    EXPECT_TRUE(record->targets[2]->after->exists);
    // The last call comes after the upgrade command: the version is asked for again and not
    // assumed from a successful exit.
    EXPECT_EQ(home.calls(QStringLiteral("uv")).constLast(), (QStringList{"tool", "list"}));

    Testing::runSync(SkillUpdater::rollback(Agent::claude, QStringLiteral("basic-memory")), 60s);
    EXPECT_EQ(SkillScratchHome::inventoryHash(tool), before);
    EXPECT_FALSE(SkillFiles::exists(added)) << "the launcher the upgrade made is gone again";

    // An upgrade that leaves another version behind is undone, its new launcher included.
    SkillScratchHome::Home::write(home.home + "/uv-list", "basic-memory v0.14.0\n");
    // The uv-list file is not a target of the plan, so the rollback left it at 0.15.0 and the test
    // resets it. The upgrade will now report 0.15.1, while the reviewed version is 0.15.0.
    SkillScratchHome::Home::write(home.home + "/uv-list-after", "basic-memory v0.15.1\n");
    const QString restored = QStringLiteral("Update failed; previous files restored. ");
    EXPECT_EQ(applyFailure(), restored + QStringLiteral("The installed version differs from the reviewed version."));
    EXPECT_EQ(SkillScratchHome::inventoryHash(tool), before);
    EXPECT_FALSE(SkillFiles::exists(added));
    // A failed update that was undone by itself ends in the same phase as a rollback by request,
    // so it does not block the next check.
    EXPECT_EQ(SkillUpdater::state(Agent::claude, QStringLiteral("basic-memory")).lastAction, QStringLiteral("rolled-back"));
    // The entries are numbered by target, so 2 is the third one, the launcher that joined the plan
    // after the upgrade.
    EXPECT_TRUE(SkillFiles::exists(review + "/failed-current/2")) << "the launcher as the failure found it";

    // A command that fails stops there; its message is kept, cut to 500 characters.
    SkillScratchHome::Home::write(home.home + "/uv-upgrade",
                                  "ln -s ../tools/basic-memory/bin/basic-memory \"$HOME/uv/bin/bm-server\"\n"
                                  "printf 'x%.0s' $(seq 1 900) >&2; exit 1\n");
    // Clears what the previous failure kept in the shared review folder. The version list still
    // says 0.15.1 from that attempt, so this plan starts from a version that again differs from
    // 0.15.0.
    SkillFiles::remove(review + "/failed-current");
    // The format x%.0s prints one x for each of the 900 arguments and swallows the argument
    // itself. The limit of 500 applies to the command's message, not to the sentence in front of
    // it.
    EXPECT_EQ(applyFailure(), restored + QString(500, u'x'));
    EXPECT_EQ(SkillScratchHome::inventoryHash(tool), before);
    EXPECT_FALSE(SkillFiles::exists(added));
}

// Tests the version step of apply alone, with plans that have no targets and no commands, so
// success depends on the version that is read.
TEST_F(SkillUpdateCli, TheVersionCommandsOutputIsReadByItsFirstVersionNumber)
{
    // A suffix such as "-beta" belongs to the version and the later "7" is ignored. Two parts are
    // enough, but "10" has no dot and yields no version.
    const struct
    {
        QByteArray output;
        std::optional<QString> version;
    } cases[] = {
        {"tool 1.2.3-beta (build 7)", QStringLiteral("1.2.3-beta")},
        {"version 2.0", QStringLiteral("2.0")},
        {"10", std::nullopt},
    };
    const QString installed = home.bin + "/versioned";
    for (const auto &each : cases) {
        script(installed, "echo '" + each.output + "'");
        auto plan = std::make_shared<Plan>(Agent::claude, QStringLiteral("rtk"), review, token, QString());
        // The mode and the permission to apply are normally set by prepareCLI, which this test
        // leaves out, so they are filled in by hand.
        plan->mode = QStringLiteral("cli");
        plan->view.canApply = true;
        // The expected version is given as the reviewed one, so "applied" means that the output
        // was read exactly like that. For "10" both sides are unset, which counts as equal.
        plan->latest = each.version;
        plan->versionCommand = SkillUpdater::Command{installed, {"--version"}};
        EXPECT_EQ(apply(plan).lastAction, QStringLiteral("applied")) << each.output.toStdString();
    }
    // A plan with neither a version source nor a latest version passes the version test.
    auto bare = std::make_shared<Plan>(Agent::claude, QStringLiteral("rtk"), review, token, QString());
    bare->mode = QStringLiteral("cli");
    bare->view.canApply = true;
    EXPECT_EQ(apply(bare).lastAction, QStringLiteral("applied"));
}

}
