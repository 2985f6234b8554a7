#include "SkillsModelFixture.h"

#include "Skills/LoopbackUpstream.h"

#include <QDir>

namespace SkillsModelUpdatesTests {

using namespace SkillsModelFixture;
using Testing::CannedResponse;

namespace {

// The taste skill installed for Claude Code, and a newer revision of it upstream.
class UpdatesTest : public ModelTest
{
protected:
    void installOldRevision(const QString &skills)
    {
        Home::write(skills + "/design-taste-frontend/SKILL.md", "---\nname: design-taste-frontend\n---\nold\n");
    }
    void publishNewRevision()
    {
        LoopbackUpstream::commit(upstream, QStringLiteral("Leonxlnx/taste-skill"),
                                 {{"SKILL.md", "---\nname: design-taste-frontend\n---\nnew\n"}});
    }
    QString installedText() const
    {
        return QString::fromUtf8(Home::read(home.claude + "/skills/design-taste-frontend/SKILL.md"));
    }
    QString updatesFolder() const { return home.data + "/skill-updates"; }

    LoopbackUpstream::Server server;
    const QString upstream = home.root + QStringLiteral("/upstream");
};

}

TEST_F(UpdatesTest, CheckApplyRollBackAndTheFoldersTheyLeave)
{
    installOldRevision(home.claude + "/skills");
    publishNewRevision();
    make({Agent::claude}, server.upstream(upstream));
    const SkillState taste = state("design-taste-frontend", Agent::claude);
    ASSERT_EQ(taste.installed, true);
    EXPECT_EQ(model->update(taste).value_or(SkillUpdater::State{}).view.has_value(), false);

    // A check shows its review through the reload, without a toast.
    run([&] { model->checkUpdate(taste); });
    EXPECT_EQ(error("design-taste-frontend"), std::nullopt);
    EXPECT_EQ(toast(), std::nullopt);
    const std::optional<SkillUpdater::State> checked = model->update(taste);
    ASSERT_TRUE(checked && checked->view);
    EXPECT_TRUE(checked->view->canApply);
    ASSERT_TRUE(checked->view->token);
    const std::shared_ptr<SkillUpdater::Plan> plan = SkillUpdater::plans().value("claude:design-taste-frontend");
    ASSERT_TRUE(plan);
    EXPECT_EQ(checked->view->token, plan->token);

    model->openBackup(taste, true);
    EXPECT_EQ(folders.value(0), plan->directory);

    // Apply hands the reviewed token on; the card's state then comes from the engine's record.
    run([&] { model->applyUpdate(taste); });
    EXPECT_EQ(error("design-taste-frontend"), std::nullopt);
    EXPECT_EQ(toast(), (Toaster::Message{"Updated. Restart your agent to use the new version.", true}));
    EXPECT_TRUE(installedText().endsWith("new\n")) << installedText().toStdString();
    const std::optional<SkillUpdater::State> applied = model->update(taste);
    ASSERT_TRUE(applied);
    EXPECT_EQ(applied->lastAction, QStringLiteral("applied"));
    EXPECT_TRUE(applied->canRollback);
    EXPECT_FALSE(applied->view) << "the plan is spent";

    // The backup lies in the update record's folder.
    model->openBackup(taste, false);
    EXPECT_EQ(folders.value(1), plan->directory);

    run([&] { model->rollback(taste); });
    EXPECT_EQ(toast(), (Toaster::Message{"Previous files restored. Restart your agent.", true}));
    EXPECT_TRUE(installedText().endsWith("old\n")) << installedText().toStdString();
    EXPECT_EQ(model->update(taste)->lastAction, QStringLiteral("rolled-back"));
    EXPECT_FALSE(model->update(taste)->canRollback);

    // After a restart no plan is in memory: the review folder is the folder of every update.
    SkillUpdater::plans().clear();
    model->openBackup(taste, true);
    EXPECT_EQ(folders.value(2), updatesFolder());
    // An update record that cannot be read opens the same folder.
    Home::write(SkillUpdater::recordPath(Agent::claude, "design-taste-frontend"), "{not json");
    model->openBackup(taste, false);
    EXPECT_EQ(folders.value(3), updatesFolder());
    load();
    EXPECT_TRUE(model->updateErrors().contains("claude:design-taste-frontend"));
    EXPECT_FALSE(model->updates().contains("claude:design-taste-frontend"));
}

TEST_F(UpdatesTest, ApplyWithoutAReviewedPlanGetsTheEnginesRefusal)
{
    installOldRevision(home.claude + "/skills");
    make({Agent::claude}, server.upstream(upstream));
    const SkillState taste = state("design-taste-frontend", Agent::claude);
    ASSERT_FALSE(model->update(taste) && model->update(taste)->view);

    run([&] { model->applyUpdate(taste); });
    const QString refusal = QStringLiteral("Check updates again before applying.");
    EXPECT_EQ(error("design-taste-frontend"), refusal);
    EXPECT_EQ(toast(), (Toaster::Message{refusal, false}));
    EXPECT_TRUE(installedText().endsWith("old\n"));

    run([&] { model->rollback(taste); });
    EXPECT_EQ(error("design-taste-frontend"), QStringLiteral("No update backup is available."));
    EXPECT_EQ(toast(), (Toaster::Message{"No update backup is available.", false}));
}

TEST_F(UpdatesTest, CheckAllChecksEveryEntryOnceInOrderAndBothAgentsOfAnInstalledOne)
{
    // Installed for both agents; everything else is not installed.
    installOldRevision(home.claude + "/skills");
    installOldRevision(home.codex + "/skills");
    publishNewRevision();
    server.http.setResponse("/api/repos/getzep/graphiti/releases",
                            CannedResponse::json(200, R"([{"tag_name":"v0.9.0","body":"Faster search."}])"));
    make({Agent::claude, Agent::codex}, server.upstream(upstream));

    // Which agents' plans the reloads have shown, in the order they appeared.
    QStringList appeared;
    QObject::connect(model.get(), &SkillsModel::updatesChanged, [&] {
        for (const char *key : {"claude:design-taste-frontend", "codex:design-taste-frontend"}) {
            const SkillUpdater::State update = model->updates().value(QString::fromLatin1(key));
            if (update.view && !appeared.contains(QString::fromLatin1(key)))
                appeared.append(QString::fromLatin1(key));
        }
    });
    QList<bool> checking;
    QObject::connect(model.get(), &SkillsModel::checkingAllChanged, [&] { checking.append(model->checkingAll()); });

    model->checkAllUpdates();
    model->checkAllUpdates(); // a second press while the run goes on does nothing
    EXPECT_TRUE(model->checkingAll());
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model->checkingAll(); }, 120s));
    EXPECT_EQ(checking, (QList<bool>{true, false}));

    // Entries not installed were each asked about their releases once, in catalog order; an
    // entry whose check failed (no known repository, no answer) did not stop the run.
    QStringList expected;
    for (const SkillEntry &entry : model->entries()) {
        const Skill &skill = entry.states.first().skill;
        if (!skill.repo.isEmpty() && skill.id != u"design-taste-frontend")
            expected.append("/api/repos/" + skill.repo + "/releases?per_page=1");
    }
    EXPECT_EQ(server.asked(), expected);
    EXPECT_TRUE(model->updates().value("claude:graphiti").view);
    EXPECT_FALSE(model->updates().value("codex:graphiti").view) << "an entry not installed is checked once";
    EXPECT_TRUE(error("ponytail").has_value());
    EXPECT_EQ(error("graphiti"), std::nullopt);
    EXPECT_EQ(appeared, (QStringList{"claude:design-taste-frontend", "codex:design-taste-frontend"}));
    EXPECT_EQ(toast(), std::nullopt) << "checks say nothing; their failures stay on the cards";
}

TEST_F(UpdatesTest, ACheckWhileAnotherEntryInstallsMeetsTheOneAtATimeGuard)
{
    const Gate gate(home.root + "/gate");
    home.tool("npx", gate.wait() + SkillScratchHome::skillsTool);
    installOldRevision(home.claude + "/skills");
    make({Agent::claude}, server.upstream(upstream));

    model->install(entry("security-review"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !home.calls("npx").isEmpty(); }));
    // The check's reload is the only load in flight until the gate opens.
    const int before = published;
    model->checkUpdate(state("design-taste-frontend", Agent::claude));
    ASSERT_TRUE(Testing::pumpUntil([&] { return published > before; }, 30s));
    EXPECT_TRUE(model->isBusy("security-review"));
    EXPECT_EQ(error("design-taste-frontend"), QStringLiteral("Another skill operation is running. Wait for it to finish."));
    gate.open();
    ASSERT_TRUE(Testing::pumpUntil([&] { return published > before + 1 && model->busy().isEmpty(); }, 60s));
    EXPECT_EQ(entry("security-review").installedStates().size(), 1);
}

} // namespace SkillsModelUpdatesTests
