/*
 * Drives the skills model's user actions end to end and checks what the user would see: questions
 * asked, toasts, card errors, and the command lines the fake tools received. A test plants fake
 * tools and skill files in the scratch home, builds the model with make(), then acts, mostly
 * through run(), which returns once the entries were published again and no entry is busy. The
 * fixture's lists and its published counter grow for the whole test, so later checks count on from
 * earlier ones. The last toast and an entry's error also outlive the action that set them, which
 * makes the order of checks matter.
 */
#include "SkillsModelFixture.h"

#include "Skills/SkillCommands.h"
#include "Skills/SkillError.h"
#include "Skills/SkillServices.h"

#include <QFileInfo>

namespace SkillsModelActionsTests {

using namespace SkillsModelFixture;
using Route = SkillInstaller::InstallPlan::Route;

// The guard's refusal is expected word for word twice, on the refused entry's card and in the
// toast, so both checks share one constant.
const QString oneAtATime = QStringLiteral("Another skill operation is running. Wait for it to finish.");

// The same entry is installed twice with only the answer changed, so the tool calls can come from
// nothing but the confirmation.
TEST_F(ModelTest, InstallShowsEveryAgentsPlanOnceThenInstallsWhatTheUserConfirmed)
{
    home.tool("npx", SkillScratchHome::skillsTool);
    make({Agent::claude, Agent::codex});
    const SkillEntry review = entry("security-review");
    ASSERT_EQ(review.installable().size(), 2);

    // Declined: nothing runs and nothing is said.
    answer = [](const SkillEntry &, const QList<SkillInstaller::InstallPlan> &) { return false; };
    // run() waits for a new publication, so this passes only if a declined install still reloads
    // the entries.
    run([&] { model->install(review); });
    // A fatal check, because the lines below index questions[0] and would read past the end of an
    // empty list.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_EQ(questions[0].entry, review);
    ASSERT_EQ(questions[0].plans.size(), 2);
    EXPECT_EQ(questions[0].plans[0].agent(), Agent::claude);
    EXPECT_EQ(questions[0].plans[1].agent(), Agent::codex);
    for (const SkillInstaller::InstallPlan &plan : questions[0].plans) {
        EXPECT_EQ(plan.route(), Route::skillFolder);
        ASSERT_EQ(plan.calls().size(), 1);
    }
    EXPECT_TRUE(home.calls("npx").isEmpty());
    // This has to be checked before the confirmed run: the clock never advances, so a toast would
    // stay current from then on.
    EXPECT_EQ(toast(), std::nullopt);
    EXPECT_EQ(error("security-review"), std::nullopt);

    // Confirmed: both run, in agent order, and the reload shows them installed.
    answer = [](const SkillEntry &, const QList<SkillInstaller::InstallPlan> &) { return true; };
    run([&] { model->install(review); });
    // The list still holds the declined question, so 2 means one more question for the second
    // install, not one question per agent.
    EXPECT_EQ(questions.size(), 2);
    const QList<QStringList> calls = home.calls("npx");
    ASSERT_EQ(calls.size(), 2);
    EXPECT_TRUE(calls[0].contains("claude-code"));
    EXPECT_TRUE(calls[1].contains("codex"));
    EXPECT_EQ(toast(), (Toaster::Message{"ECC Security Review installed. Setup options are now available.", true}));
    EXPECT_EQ(entry("security-review").installedStates().size(), 2);
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST_F(ModelTest, NothingInstallableSaysNothingWasInstalled)
{
    home.tool("npx", SkillScratchHome::skillsTool);
    // Every missing state carries a status error: the record names another repository.
    Home::skill(home.home + "/.agents/skills", "security-review");
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"skills": {"security-review": {"source": "someone/ECC"}}})");
    // The skill folder and the lock record are written before make(), because its first load is
    // what the installable() check below relies on.
    make({Agent::claude, Agent::codex});
    ASSERT_TRUE(entry("security-review").installable().isEmpty());
    run([&] { model->install(entry("security-review")); });
    EXPECT_TRUE(questions.isEmpty()) << "there is nothing to ask about";
    EXPECT_TRUE(home.calls("npx").isEmpty());
    EXPECT_EQ(toast(), (Toaster::Message{"Nothing was installed for ECC Security Review.", true}));

    // The installer finds the entry installed by the time the user confirms: nothing ran, and
    // the toast says so rather than "installed".
    answer = [this](const SkillEntry &, const QList<SkillInstaller::InstallPlan> &) {
        Home::skill(home.claude + "/skills", "design-taste-frontend");
        Home::skill(home.codex + "/skills", "design-taste-frontend");
        return true;
    };
    // entry() copies the entry before the callback writes the two folders, so the model is handed
    // a copy that still counts as missing. The folders appear only between the question and the
    // install.
    run([&] { model->install(entry("design-taste-frontend")); });
    // One question in total: the first install above asked nothing, so this one belongs to the
    // second.
    ASSERT_EQ(questions.size(), 1);
    EXPECT_TRUE(home.calls("npx").isEmpty());
    EXPECT_EQ(toast(), (Toaster::Message{"Nothing was installed for Taste Skill.", true}));
}

TEST_F(ModelTest, ABusyEntryRefusesASecondActionAndTheInstallerAloneTakesTheGuard)
{
    // The gate is local to the test body, so its destructor runs before TearDown, even when a
    // fatal check returns early. That lets a tool still waiting at the pipe finish, and TearDown
    // can then see the model become idle.
    const Gate gate(home.root + "/gate");
    // The first install's tool waits at the gate.
    home.tool("npx", gate.wait() + SkillScratchHome::skillsTool);
    home.tool("brew");
    make({Agent::claude});

    // Taken after make() has loaded, so only reloads caused by the two installs count from here.
    const int before = published;
    // Called directly and not through run(), which would wait for an idle model while the tool is
    // held at the gate.
    model->install(entry("security-review"));
    // The recorded call proves that the first install has reached its tool, so what follows really
    // overlaps with it.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !home.calls("npx").isEmpty(); }));
    // The model let the installer take the guard: had it taken the guard itself, this install
    // would have been refused.
    EXPECT_TRUE(SkillWork::isWorking());
    EXPECT_TRUE(model->isBusy("security-review"));

    // The same entry again: refused with a word, no second install.
    model->install(entry("security-review"));
    EXPECT_EQ(toast(), (Toaster::Message{"ECC Security Review is busy. Wait for it to finish.", false}));
    // Still the first install's question: the busy check comes before the user is asked.
    EXPECT_EQ(questions.size(), 1);

    // Another entry meanwhile: the installer's guard refuses it before its tool runs.
    // Its reload is the only load in flight until the gate opens.
    model->install(entry("rtk"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return published > before; }, 30s));
    EXPECT_FALSE(model->isBusy("rtk"));
    EXPECT_EQ(error("rtk"), oneAtATime);
    EXPECT_EQ(toast(), (Toaster::Message{oneAtATime, false}));
    EXPECT_TRUE(home.calls("brew").isEmpty());

    gate.open();
    // Two reloads are due, one per entry. If before is 1, the refused rtk install brings the
    // counter to 2 and the released install to 3, so the wait needs a value above 2. Waiting for
    // just one more than before would already be met by the rtk reload.
    ASSERT_TRUE(Testing::pumpUntil([&] { return model->busy().isEmpty() && published > before + 1; }, 60s));
    EXPECT_EQ(error("security-review"), std::nullopt);
    EXPECT_EQ(home.calls("npx").size(), 1);
    EXPECT_EQ(entry("security-review").installedStates().size(), 1);
    EXPECT_FALSE(SkillWork::isWorking());
}

TEST_F(ModelTest, AFailureStaysOnTheCardAcrossReloadsUntilTheNextOperationStarts)
{
    // The fake tool writes its reason to stderr and exits with 1. The check below finds that text
    // within the error, so the tool's own output reaches the card.
    home.tool("npx", "echo 'network unreachable' >&2\nexit 1\n");
    make({Agent::claude});
    run([&] { model->install(entry("security-review")); });
    const std::optional<QString> failure = error("security-review");
    ASSERT_TRUE(failure);
    EXPECT_TRUE(failure->contains("network unreachable")) << failure->toStdString();
    EXPECT_EQ(toast(), (Toaster::Message{*failure, false})) << "the failure is also said at once";
    EXPECT_EQ(model->error(entry("security-review")), failure);

    load();
    load();
    EXPECT_EQ(model->error(entry("security-review")), failure);

    // The next operation on the entry clears it when it starts.
    home.tool("npx", SkillScratchHome::skillsTool);
    // Looking only after the run would not show when the error went away, since a successful
    // install ends without one as well. The flag is therefore set from busyChanged, while the
    // entry is still marked busy.
    bool clearedAtStart = false;
    QObject::connect(model.get(), &SkillsModel::busyChanged, [&] {
        if (model->isBusy("security-review"))
            clearedAtStart = !error("security-review");
    });
    run([&] { model->install(entry("security-review")); });
    EXPECT_TRUE(clearedAtStart);
    EXPECT_EQ(error("security-review"), std::nullopt);
    EXPECT_EQ(model->error(entry("security-review")), std::nullopt);
}

TEST_F(ModelTest, ToggleSwitchesThePluginTheOtherWayAndAnUnknownFlagCountsAsOff)
{
    home.tool("claude");
    // Two files make up the state: this one lists the plugin as installed, and the settings file
    // below holds its on or off flag.
    Home::write(home.claude + "/plugins/installed_plugins.json",
                R"({"version": 2, "plugins": {"caveman@caveman": [{"scope": "user", "version": "1.0.0"}]}})");
    Home::write(home.claude + "/settings.json", R"({"enabledPlugins": {"caveman@caveman": true}})");
    make({Agent::claude});

    const SkillState caveman = state("caveman", Agent::claude);
    ASSERT_EQ(caveman.enabled, true);
    run([&] { model->toggle(caveman); });
    EXPECT_EQ(toast(), (Toaster::Message{"Caveman updated. Restart Claude Code to apply.", true}));

    const SkillState ponytail = state("ponytail", Agent::claude);
    // Neither file mentions this plugin, so the flag is empty, which is different from false. The
    // toggle must still choose "enable".
    ASSERT_EQ(ponytail.enabled, std::nullopt);
    run([&] { model->toggle(ponytail); });
    EXPECT_EQ(home.calls("claude"),
              (QList<QStringList>{{"plugin", "disable", "caveman@caveman", "--scope", "user"},
                                  {"plugin", "enable", "ponytail@ponytail", "--scope", "user"}}));

    // What the plugin manager refuses is recorded on the card.
    run([&] { model->toggle(state("rtk", Agent::claude)); });
    EXPECT_EQ(error("rtk"), QStringLiteral("Unsupported skill toggle"));
}

// The steps build on each other: typed, shown and closed are never reset, so each check counts on
// from the actions before it.
TEST_F(ModelTest, TerminalLinesAreCollectedOnceJoinedForTheActionAndClosePanel)
{
    home.tool("rtk");
    // superpowers is installed for both agents, from its own repository.
    Home::skill(home.claude + "/skills", "tdd");
    Home::skill(home.home + "/.agents/skills", "tdd");
    Home::write(home.home + "/.agents/.skill-lock.json", R"({"skills": {"tdd": {"source": "obra/superpowers"}}})");
    make({Agent::claude, Agent::codex});

    // Before the console wires the model there is no terminal.
    run([&] { model->runInTerminal(entry("rtk"), QStringLiteral("disable")); });
    EXPECT_EQ(error("rtk"), QStringLiteral("Terminal is not ready"));

    QStringList typed;
    int closed = 0;
    // A coroutine lambda keeps its captures in the closure, not in the coroutine frame. The
    // closure lives in the model's member, so it must not be replaced while a call is suspended;
    // run() finishes each action before the member is assigned again below.
    model->runInNewTerminal = [&typed](const QString &line) -> QCoro::Task<void> {
        typed.append(line);
        co_return;
    };
    model->close = [&closed] { ++closed; };
    QStringList shown;
    bool agree = false;
    // agree is captured by reference, so flipping the variable later changes the answer without
    // setting a new callback.
    model->confirmCommand = [&](const SkillEntry &, const QString &line) {
        shown.append(line);
        return agree;
    };

    // A set-up line is shown first; declined, nothing is typed and the panel stays.
    run([&] { model->runInTerminal(entry("rtk"), QStringLiteral("setup"), Agent::codex); });
    EXPECT_EQ(shown, QStringList{QStringLiteral("rtk init -g --codex")});
    EXPECT_TRUE(typed.isEmpty());
    EXPECT_EQ(closed, 0);
    // Declining is not a failure. The "Terminal is not ready" error from the first attempt is gone
    // too, as a new operation clears the old one.
    EXPECT_EQ(error("rtk"), std::nullopt);
    agree = true;

    // Every switch-off runs, even after one fails.
    run([&] { model->runInTerminal(entry("rtk"), QStringLiteral("disable")); });
    // The separator is " ; " because a shell goes on after it whatever the first command returned,
    // while " && " would skip the Codex switch-off if the first one failed. With no agent given,
    // both agents' lines are joined.
    EXPECT_EQ(typed.value(0), QStringLiteral("rtk init -g --uninstall ; rtk init -g --codex --uninstall"));
    EXPECT_EQ(error("rtk"), std::nullopt);
    // One agent asked for.
    run([&] { model->runInTerminal(entry("rtk"), QStringLiteral("setup"), Agent::codex); });
    EXPECT_EQ(typed.value(1), QStringLiteral("rtk init -g --codex"));
    // The same line for both agents is typed once.
    run([&] { model->runInTerminal(entry("superpowers"), QStringLiteral("setup")); });
    ASSERT_EQ(typed.size(), 3);
    // Both agents produce this same text, so comparing with Claude's line alone is enough to show
    // that it was not repeated.
    EXPECT_EQ(typed[2], SkillInstaller::command(QStringLiteral("setup"), QStringLiteral("superpowers"), Agent::claude));
    EXPECT_FALSE(typed[2].contains(" && "));
    // One close per typed line: the switch-off, the Codex set-up and the superpowers set-up. shown
    // also has three lines, but its first is the declined one and the switch-off is absent, so
    // mid(1) lines up with typed[1] and typed[2].
    EXPECT_EQ(closed, 3);
    // What was typed is exactly what was shown; a switch-off asks nothing.
    EXPECT_EQ(shown.mid(1), (QStringList{typed[1], typed[2]}));

    // A line that cannot be built types nothing.
    run([&] { model->runInTerminal(entry("caveman"), QStringLiteral("setup")); });
    EXPECT_EQ(typed.size(), 3);
    EXPECT_EQ(closed, 3);
    EXPECT_EQ(error("caveman"), QStringLiteral("Unsupported skill action"));

    // A terminal that could not be opened keeps the panel open.
    model->runInNewTerminal = [](const QString &) -> QCoro::Task<void> {
        // The co_return after the throw is never reached, but it makes the lambda a coroutine. The
        // exception is therefore kept in the task and raised when the task is awaited, not at the
        // call itself.
        throw SkillError(QStringLiteral("Terminal could not be created"));
        co_return;
    };
    // agree is still true, so the line passes the confirmation and the failure comes from the
    // terminal.
    run([&] { model->runInTerminal(entry("rtk"), QStringLiteral("setup")); });
    EXPECT_EQ(error("rtk"), QStringLiteral("Terminal could not be created"));
    EXPECT_EQ(closed, 3);
}

TEST_F(ModelTest, CopiedCommandsStartWithTheAgentsSign)
{
    home.tool("claude");
    // The fake prints an empty plugin list, so Codex reports no installed plugins and the skill
    // folders alone decide what it has.
    home.tool("codex", "echo '{\"installed\": []}'\n");
    Home::skill(home.home + "/.agents/skills", "design-dna", "---\nname: dna\n---\n"); // Codex only
    // The folder, the entry id and the name in the front matter all differ here, so the copied
    // text shows which of them is used.
    Home::skill(home.claude + "/skills", "scrollcraft", "---\nname: scroll-craft-pro\n---\n");
    make({Agent::claude, Agent::codex});

    model->copyCommand(entry("design-dna"));
    model->copyCommand(entry("scroll-craft"), QStringLiteral("lite"));
    model->copyCommand(entry("caveman")); // installed nowhere
    // The command takes the front matter name: design-dna is copied as "$dna" with Codex's sign,
    // and scroll-craft as "/scroll-craft-pro" plus its argument. With no installation to read,
    // caveman falls back to "/" and its own name.
    EXPECT_EQ(copied, (QStringList{"$dna", "/scroll-craft-pro lite", "/caveman"}));
    EXPECT_EQ(toast(), (Toaster::Message{"Command copied. Paste it into your agent conversation.", true}));

    model->copyText = [](const QString &) { return false; };
    model->copyCommand(entry("caveman"));
    EXPECT_EQ(toast(), (Toaster::Message{"Could not copy the command.", false}));
}

TEST_F(ModelTest, RepositoriesAreSavedFoundAndRemoved)
{
    make({Agent::claude});
    // Starts from a category that neither repository below belongs to, so each switch is visible.
    model->setCategory(QStringLiteral("ui"));

    // A built-in entry's repository: its category is shown.
    EXPECT_EQ(Testing::runSync(model->addRepository(QStringLiteral("https://github.com/JuliusBrussee/caveman.git")), 30s),
              std::nullopt);
    EXPECT_EQ(model->category(), QStringLiteral("token-saver"));
    EXPECT_EQ(defaults.string(QStringLiteral("quib.skills.category")), QStringLiteral("token-saver"));
    EXPECT_EQ(toast(), (Toaster::Message{"Repository is already in your list.", true}));

    EXPECT_EQ(Testing::runSync(model->addRepository(QStringLiteral("Someone/Skills")), 30s), std::nullopt);
    EXPECT_EQ(model->category(), QStringLiteral("custom"));
    EXPECT_EQ(toast(), (Toaster::Message{"Repository saved. Choose skills to install.", true}));
    // The id is in lower case although the repository was typed as "Someone/Skills".
    const SkillEntry saved = entry("repo:someone/skills");
    EXPECT_TRUE(model->visible().contains(saved));

    // Bad text: the form shows the catalog's sentence and nothing changes.
    const int before = published;
    const std::optional<QString> refused = Testing::runSync(model->addRepository(QStringLiteral("not a repo")), 30s);
    ASSERT_TRUE(refused);
    EXPECT_EQ(*refused, QStringLiteral("Use https://github.com/owner/repository or owner/repository."));
    // An unchanged counter means the refused text did not even cause a reload.
    EXPECT_EQ(published, before);
    EXPECT_EQ(model->category(), QStringLiteral("custom"));

    run([&] { model->removeRepository(saved); });
    EXPECT_EQ(toast(), (Toaster::Message{"Removed from list. Installed skills are kept.", true}));
    EXPECT_TRUE(SkillCatalog::customRepositories().isEmpty());
    // Back to the built-in count, so the saved repository was the only extra entry and no built-in
    // one went with it.
    EXPECT_EQ(model->entries().size(), SkillCatalog::builtIn().size());

    run([&] { model->removeRepository(entry("caveman")); });
    EXPECT_EQ(error("caveman"), QStringLiteral("Only your added repositories can be removed from this list."));
}

TEST_F(ModelTest, TheTypeSafeKeyIsSavedAndRemovedThroughTheKeyService)
{
    make({Agent::claude});
    // Opened first, so that the refusal can be seen to leave the form open and the later save to
    // close it.
    model->setEditingTypeSafeKey(true);

    const std::optional<QString> refused = Testing::runSync(model->saveTypeSafeKey(QStringLiteral("sk-wrong")), 30s);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->startsWith("Enter a TypeSafe API key")) << refused->toStdString();
    EXPECT_TRUE(model->editingTypeSafeKey()) << "the form stays open on a refusal";
    EXPECT_EQ(toast(), std::nullopt);

    // Spaces and a line break surround the key, as in a careless paste. The file check below
    // expects the bare key, so they are trimmed before it is stored.
    EXPECT_EQ(Testing::runSync(model->saveTypeSafeKey(QStringLiteral("  tysafe_0123456789abcdef \n")), 30s), std::nullopt);
    EXPECT_FALSE(model->editingTypeSafeKey());
    EXPECT_EQ(toast(), (Toaster::Message{"Key saved. Open a new terminal to use it.", true}));
    EXPECT_EQ(Home::read(TypeSafeKey::keyFile()), QByteArray("tysafe_0123456789abcdef"));
    // A fatal check, because the next line dereferences this optional.
    ASSERT_TRUE(state("typesafe-ai", Agent::claude).typesafe);
    EXPECT_TRUE(state("typesafe-ai", Agent::claude).typesafe->configured) << "the reload read the saved key";

    // Saving closed the form, so it is opened again to show that removal closes it as well.
    model->setEditingTypeSafeKey(true);
    run([&] { model->removeTypeSafeKey(entry("typesafe-ai")); });
    EXPECT_FALSE(model->editingTypeSafeKey());
    EXPECT_EQ(toast(), (Toaster::Message{"Key removed. Close existing terminals to stop using their previous key.", true}));
    EXPECT_FALSE(QFileInfo::exists(TypeSafeKey::keyFile()));
    EXPECT_FALSE(state("typesafe-ai", Agent::claude).typesafe->configured);
}

TEST_F(ModelTest, OnlyWebLinksAreOpened)
{
    make({Agent::claude});
    for (const char *link : {"ftp://example.com/file", "file:///etc/passwd", "javascript:alert(1)", "not a url",
                             "https://", "http//example.com", "", "https://exa mple.com/"})
        model->open(QString::fromLatin1(link));
    EXPECT_TRUE(opened.isEmpty()) << opened.join(", ").toStdString();

    // The query string must come through unchanged, and the next link shows that plain http with a
    // local host and a port is accepted.
    model->open(QStringLiteral("https://example.com/docs?x=1"));
    model->open(QStringLiteral("http://localhost:8080/"));
    model->openSource(entry("caveman"));
    // An entry of unknown origin has no page.
    model->openSource(entry("ponytail"));
    // The whole list is compared, so it also proves that the entry of unknown origin added nothing
    // after the third link.
    EXPECT_EQ(opened, (QStringList{"https://example.com/docs?x=1", "http://localhost:8080/",
                                   "https://github.com/JuliusBrussee/caveman"}));
}

} // namespace SkillsModelActionsTests
