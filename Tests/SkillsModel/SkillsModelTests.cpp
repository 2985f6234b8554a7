/*
 * Checks how an entry sums up its per-agent states, and how the model loads, publishes, filters
 * and searches entries. The first test builds states by hand and needs no model; the others run on
 * the ModelTest fixture, with its scratch home, scripted tools and defaults. What a load finds is
 * arranged on disk or in the setup beforehand, so each test prepares its files, tools or stored
 * values first and then makes or reloads the model.
 */
#include "SkillsModelFixture.h"

#include "Support/Executables.h"

#include <QSignalSpy>

namespace SkillsModelTests {

using namespace SkillsModelFixture;

namespace {

// The catalog lookup is dereferenced unchecked, so the id must be one the catalog holds. An empty
// optional for installed means the installation is unknown, which differs from false.
SkillState made(const char *id, Agent agent, std::optional<bool> installed, QString statusError = {})
{
    SkillState state;
    state.skill = *SkillCatalog::skill(QString::fromLatin1(id));
    state.agent = agent;
    state.installed = installed;
    state.statusError = std::move(statusError);
    return state;
}

// Keeps the order and any duplicates, so comparing the result checks the sequence of the entries
// and not just which ones are there.
QStringList ids(const QList<SkillEntry> &entries)
{
    QStringList out;
    for (const SkillEntry &entry : entries)
        out.append(entry.id());
    return out;
}

QList<Agent> agentsOf(const QList<SkillState> &states)
{
    QList<Agent> out;
    for (const SkillState &state : states)
        out.append(state.agent);
    return out;
}

}

TEST(SkillEntry, InstalledMissingInstallablePrimaryAndStatusError)
{
    const SkillState claudeMissing = made("rtk", Agent::claude, false, QStringLiteral("Install Homebrew first."));
    const SkillState codexInstalled = made("rtk", Agent::codex, true);
    const SkillState codexUnknown = made("rtk", Agent::codex, std::nullopt, QStringLiteral("cannot tell"));
    const SkillState codexMissing = made("rtk", Agent::codex, false);

    const SkillEntry mixed{{claudeMissing, codexInstalled}};
    EXPECT_EQ(mixed.id(), QStringLiteral("rtk"));
    EXPECT_EQ(mixed.installedStates(), QList<SkillState>{codexInstalled});
    EXPECT_EQ(mixed.missing(), QList<SkillState>{claudeMissing});
    EXPECT_TRUE(mixed.installable().isEmpty()) << "a status error keeps a state from being installed";
    EXPECT_EQ(mixed.primary(), codexInstalled) << "the first installed state, not the first state";
    // Only one state has an error, yet it carries the agent's label: the label depends on the
    // entry having two states, not on how many of them failed.
    EXPECT_EQ(mixed.statusError(), QStringLiteral("Claude Code: Install Homebrew first."));

    // A state whose installation is unknown is neither installed nor missing, and its status
    // error is not the entry's.
    const SkillEntry unknown{{claudeMissing, codexUnknown}};
    EXPECT_TRUE(unknown.installedStates().isEmpty());
    EXPECT_EQ(unknown.missing(), QList<SkillState>{claudeMissing});
    EXPECT_EQ(unknown.primary(), claudeMissing);
    EXPECT_EQ(unknown.statusError(), QStringLiteral("Claude Code: Install Homebrew first."));

    const SkillEntry bothFailing{{claudeMissing, made("rtk", Agent::codex, false, QStringLiteral("No codex."))}};
    // Both states are known to be missing, so both errors count, one per line in the order of the
    // states.
    EXPECT_EQ(bothFailing.statusError(), QStringLiteral("Claude Code: Install Homebrew first.\nCodex: No codex."));

    // One agent: the error alone, no label.
    EXPECT_EQ(SkillEntry{{claudeMissing}}.statusError(), QStringLiteral("Install Homebrew first."));
    // The first state is built in place, so the expectation below reads it back from the entry.
    // With no error on either state, both missing ones can be installed.
    const SkillEntry installable{{made("rtk", Agent::claude, false), codexMissing}};
    EXPECT_EQ(installable.installable(), (QList<SkillState>{installable.states[0], codexMissing}));
    EXPECT_EQ(installable.statusError(), QString());
}

TEST_F(ModelTest, TheAgentsAreThoseOnTheSearchPathAndClaudeCodeWhenNeitherIs)
{
    // The fallback can only be seen when neither tool is found, so a real one would make the first
    // expectation fail.
    if (Executables::find(QStringLiteral("claude")) || Executables::find(QStringLiteral("codex")))
        GTEST_SKIP() << "a real claude or codex is on the search path";
    EXPECT_EQ(SkillsModel::agents(), QList<Agent>{Agent::claude});

    // Neither tool: the entries are built from Claude Code's statuses alone.
    make();
    // Without this size check, the loop below would pass on an empty list.
    ASSERT_EQ(model->entries().size(), SkillCatalog::all().size());
    for (const SkillEntry &entry : model->entries())
        EXPECT_EQ(agentsOf(entry.states), QList<Agent>{Agent::claude}) << entry.id().toStdString();

    // Codex alone gives Codex alone: Claude Code is the fallback only when neither tool is there.
    home.tool("codex", "echo '{\"installed\": []}'\n");
    EXPECT_EQ(SkillsModel::agents(), QList<Agent>{Agent::codex});
    // Claude Code is added second but listed first, so the order is fixed and does not follow when
    // a tool appeared.
    home.tool("claude");
    EXPECT_EQ(SkillsModel::agents(), (QList<Agent>{Agent::claude, Agent::codex}));

    // Every load asks afresh.
    load();
    for (const SkillEntry &entry : model->entries())
        EXPECT_EQ(agentsOf(entry.states), (QList<Agent>{Agent::claude, Agent::codex})) << entry.id().toStdString();
}

TEST_F(ModelTest, OnlyTheNewestOfOverlappingLoadsPublishesAndOnlyTheFirstShowsLoading)
{
    // The first load's Codex listing waits at a gate, so its statuses arrive after the second's.
    const Gate gate(home.root + "/gate");
    // The wait comes before the echo in the script, so a Codex listing gives no answer until the
    // gate opens.
    home.tool("codex", gate.wait() + "echo '{\"installed\": []}'\n");
    QList<QList<Agent>> answers{{Agent::claude, Agent::codex}, {Agent::claude}};
    SkillsModel::Setup setup;
    setup.defaults = &defaults;
    setup.clock = &clock;
    // The first call takes the two-agent answer off the list. One answer is then left, and every
    // later call gets it without removing it, so the second load and the reload see Claude Code
    // only.
    setup.agents = [&answers] { return answers.size() > 1 ? answers.takeFirst() : answers.first(); };
    model = std::make_unique<SkillsModel>(std::move(setup));
    QSignalSpy entriesChanged(model.get(), &SkillsModel::entriesChanged);
    QList<bool> loadingSeen;
    QObject::connect(model.get(), &SkillsModel::loadingChanged, [&] { loadingSeen.append(model->loading()); });

    EXPECT_FALSE(model->loading());
    Async::SharedTask<void> first = Async::share(model->load());
    EXPECT_TRUE(model->loading()) << "nothing is shown yet";
    // Once codex has been called, the first load is known to be under way and held at the gate, so
    // the second one really overlaps it.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !home.calls("codex").isEmpty(); }));
    // This load asks for Claude Code only, so the gate does not hold it. It ends the loading state
    // although the older load is still running.
    Testing::runSync(model->load(), 30s);
    EXPECT_FALSE(model->loading());
    ASSERT_EQ(entriesChanged.size(), 1);
    const QList<SkillEntry> shown = model->entries();
    for (const SkillEntry &entry : shown)
        EXPECT_EQ(agentsOf(entry.states), QList<Agent>{Agent::claude});

    gate.open();
    // Had the older load published, the entries would now hold two agents and the signal count
    // would be 2.
    Testing::runSync(first, 30s);
    EXPECT_EQ(entriesChanged.size(), 1) << "the older load finished last and published nothing";
    EXPECT_EQ(model->entries(), shown);
    EXPECT_EQ(loadingSeen, (QList<bool>{true, false}));

    // A reload while entries are shown keeps the cards: loading stays false throughout.
    Async::SharedTask<void> reload = Async::share(model->load());
    EXPECT_FALSE(model->loading());
    Testing::runSync(reload, 30s);
    EXPECT_EQ(loadingSeen, (QList<bool>{true, false}));
    EXPECT_EQ(entriesChanged.size(), 2);
}

TEST_F(ModelTest, TheCategoryComesFromTheDefaultsAndEverySetWritesIt)
{
    {
        // No load is run in this test: the category is there as soon as the model is constructed.
        SkillsModel fresh(SkillsModel::Setup{&defaults, &clock, [] { return QList<Agent>{Agent::claude}; }, {}});
        EXPECT_EQ(fresh.category(), QStringLiteral("token-saver"));
        EXPECT_FALSE(defaults.contains(QStringLiteral("quib.skills.category"))) << "reading does not write";
        QSignalSpy changed(&fresh, &SkillsModel::categoryChanged);
        fresh.setCategory(QStringLiteral("brain"));
        EXPECT_EQ(changed.size(), 1);
        EXPECT_EQ(defaults.string(QStringLiteral("quib.skills.category")), QStringLiteral("brain"));
        // The same value is written again: the user's choice is what is stored.
        defaults.remove(QStringLiteral("quib.skills.category"));
        // The key was removed just before, so finding it again proves a second write. The signal
        // count stays at 1 because the value itself did not change.
        fresh.setCategory(QStringLiteral("brain"));
        EXPECT_EQ(changed.size(), 1);
        EXPECT_EQ(defaults.string(QStringLiteral("quib.skills.category")), QStringLiteral("brain"));
    }
    defaults.set(QStringLiteral("quib.skills.category"), QStringLiteral("security"));
    SkillsModel later(SkillsModel::Setup{&defaults, &clock, [] { return QList<Agent>{Agent::claude}; }, {}});
    EXPECT_EQ(later.category(), QStringLiteral("security"));
}

TEST_F(ModelTest, TheSearchLooksInEveryCategoryWithoutCaseAndAnEmptyOneShowsTheCategory)
{
    make({Agent::claude});
    model->setCategory(QStringLiteral("brain"));
    QStringList brain;
    // The expected ids are taken from the catalog itself, so the test also fixes the order and
    // does not depend on how many skills the category has.
    for (const Skill &skill : SkillCatalog::all())
        if (skill.category == u"brain")
            brain.append(skill.id);
    ASSERT_FALSE(brain.isEmpty());
    EXPECT_EQ(ids(model->visible()), brain);

    // Spaces and tabs only: no search.
    model->setQuery(QStringLiteral("  \t "));
    EXPECT_EQ(ids(model->visible()), brain);

    // In capitals, padded, a word of a description in another category.
    model->setQuery(QStringLiteral(" NOISY\t"));
    EXPECT_EQ(ids(model->visible()), QStringList{QStringLiteral("rtk")});
    // Name and title are searched too, across categories, in catalog order.
    model->setQuery(QStringLiteral("compress"));
    EXPECT_EQ(ids(model->visible()),
              (QStringList{QStringLiteral("rtk"), QStringLiteral("headroom"), QStringLiteral("caveman")}));
    model->setQuery(QStringLiteral("basic MEMORY"));
    // The space inside the query is kept, so this matches text with a space in it and not the
    // hyphenated id.
    EXPECT_EQ(ids(model->visible()), QStringList{QStringLiteral("basic-memory")});

    // A line break is not trimmed: it is searched for, and nothing holds one.
    model->setQuery(QStringLiteral("\n"));
    EXPECT_TRUE(model->visible().isEmpty());

    // What a card shows in the application's language is searched too, and the English beside it.
    Testing::AppLanguageScope german{QStringLiteral("de")};
    // The language changes after the load and nothing is reloaded, so the search has to follow the
    // language in force now.
    model->setQuery(QStringLiteral("kontext"));
    EXPECT_EQ(ids(model->visible()), QStringList{QStringLiteral("headroom")});
    model->setQuery(QStringLiteral("compress replies"));
    EXPECT_EQ(ids(model->visible()), QStringList{QStringLiteral("caveman")});
}

TEST_F(ModelTest, StatusErrorsReachTheCardWithTheAgentLabelOnlyWhenBothAgentsAreShown)
{
    // A shared copy of the skill that the skills tool's record says came from elsewhere.
    Home::skill(home.home + "/.agents/skills", "security-review");
    // The recorded source differs from the expected one in its owner only; the repository name is
    // the same, and that is not enough for a match.
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"skills": {"security-review": {"source": "someone/ECC"}}})");
    const QString mismatch =
        "An existing security-review skill could not be matched to affaan-m/ECC. Its files have been preserved.";

    make({Agent::claude});
    EXPECT_EQ(model->error(entry("security-review")), mismatch);
    // An entry without a problem gives no value at all, not an empty text.
    EXPECT_EQ(model->error(entry("rtk")), std::nullopt);

    make({Agent::claude, Agent::codex});
    // The one shared copy is reported for each agent, and the two equal messages are not merged.
    EXPECT_EQ(model->error(entry("security-review")), "Claude Code: " + mismatch + "\nCodex: " + mismatch);
}

} // namespace SkillsModelTests
