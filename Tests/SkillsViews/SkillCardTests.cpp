/*
 * Clicks through skill cards built over a model whose hooks record what they are asked to do, and
 * checks the badge, controls, help and error texts that result. A test puts per-agent states into
 * an entry, gets a card from the fixture, clicks a control by its title and pumps events until the
 * work has settled. What happened is then read from the fixture's recorded lists or the scratch
 * home's tool calls. Other tests hand a card a new entry and compare widget pointers to see what
 * was kept and what was replaced. Each test declares its fixture before its cards, so the cards
 * are destroyed while the model still exists.
 */
#include "Skills/Views/SkillCard.h"
#include "Skills/Views/SkillUpdateSection.h"
#include "Skills/Views/TypeSafeKeyForm.h"

#include "Skills/SkillScratchHome.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"
#include "TestSupport/ToolTipText.h"

#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "Platform/NotificationCenter.h"
#include "Platform/Signal.h"
#include "Platform/UserDefaults.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Support/Subprocess.h"

#include <QLabel>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace SkillCardTests {

using Agent = SkillCatalog::Agent;
using SkillScratchHome::Home;

// An unknown id marks the test as failed but does not stop it, because ADD_FAILURE is not fatal
// and the caller goes on with a default Skill. The result is a copy, so a test may change its
// fields without touching the catalog.
Skill catalogSkill(const char *id)
{
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.id == QLatin1String(id))
            return skill;
    ADD_FAILURE() << "no catalog entry " << id;
    return {};
}

// Builds one agent's part of an entry. `installed` has no default, so each caller has to choose
// between yes, no and unknown (nullopt), while `enabled` is unknown unless given. For example,
// (skill, claude, true, nullopt, true) is an installed plugin that can be switched but whose
// present setting is not known.
SkillState stateOf(const Skill &skill, Agent agent, std::optional<bool> installed, std::optional<bool> enabled = {},
                   bool toggleable = false)
{
    SkillState state;
    state.skill = skill;
    state.agent = agent;
    state.installed = installed;
    state.enabled = enabled;
    state.toggleable = toggleable;
    return state;
}

// Derives the palette from the same preview colours that the card's constructor receives. Tests
// call it again to get the expected badge and error colours, so the `dark` flag must match the one
// the card was made with.
ViewEnvironment environment(bool dark)
{
    ViewEnvironment env;
    env.chromePalette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
    return env;
}

// A model over a scratch home whose only tools are fakes, with every hook recorded: copies,
// opened links, install questions (declined) and terminal lines. A terminal line may be held
// open, which keeps its entry busy until released.
class Fixture
{
public:
    // The hooks capture `this`, so they are valid only while the fixture stays at its address. The
    // agent list is fixed to two, whatever is installed on the machine that runs the tests.
    Fixture()
        : defaults(dir.filePath(QStringLiteral("defaults.json")))
        , model(SkillsModel::Setup{&defaults, nullptr, [] { return QList<Agent>{Agent::claude, Agent::codex}; }, {}})
    {
        model.copyText = [this](const QString &text) {
            copied.append(text);
            return true;
        };
        model.openUrl = [this](const QUrl &url) { opened.append(url); };
        // Answers no after recording, so an install gets as far as its question and ends there.
        model.confirmInstall = [this](const SkillEntry &entry, const QList<SkillInstaller::InstallPlan> &) {
            installQuestions.append(entry.id());
            return false;
        };
        // Answers yes, so the run goes on to the terminal hook. Comparing `commandQuestions` with
        // `terminalLines` then shows that the line the user agreed to is the line that was typed.
        model.confirmCommand = [this](const SkillEntry &, const QString &line) {
            commandQuestions.append(line);
            return true;
        };
        // The line is recorded before the hook can fail or wait, so a test may take a new entry in
        // `terminalLines` as the sign that the hook was reached. `line` is a reference and is used
        // only ahead of the suspension; nothing borrowed is read after the coroutine resumes.
        model.runInNewTerminal = [this](const QString &line) -> QCoro::Task<void> {
            terminalLines.append(line);
            // Thrown inside a coroutine, the error is kept in the task and reaches whoever awaits
            // it. This check comes first, so with both flags set the hook fails and does not wait.
            if (failTerminal)
                throw SkillError(QStringLiteral("Terminal could not be created"));
            // The object's name change serves as a gate. Qt emits the signal only when the name
            // really changes, so the test has to set a name other than the current one, which
            // starts out empty.
            if (holdTerminal)
                co_await Async::whenSignalled(&release, &QObject::objectNameChanged);
        };
    }

    // A control's run (a tool, then the reload after it) nobody waited for ends with the test.
    ~Fixture() { Testing::finishBackgroundWork({Subprocess::pool()}); }

    // One `dark` flag feeds both the constructor colours and the environment, which keeps the two
    // in step. The caller owns the card.
    std::unique_ptr<SkillCard> card(const SkillEntry &entry, bool dark = true)
    {
        auto card = std::make_unique<SkillCard>(model, entry, ConsoleColors::preview(dark));
        card->setEnvironment(environment(dark));
        card->resize(360, 400);
        return card;
    }

    // Clicks the control titled `title`; fails when there is none or it is disabled.
    static void click(SkillCard &card, const QString &title)
    {
        // Index i means the same control in `shownControls()` and `controlButton()`. The ASSERT
        // macros leave only this helper, not the test that called it, so after a failed click the
        // test still runs its later checks.
        for (int i = 0; i < card.shownControls().size(); ++i) {
            if (card.shownControls()[i].title != title)
                continue;
            QAbstractButton *button = card.controlButton(i);
            ASSERT_NE(button, nullptr) << title.toStdString();
            // QAbstractButton ignores click() while disabled, without any sign. Without this check
            // a disabled control would show up only later, as a missing effect or a timed-out
            // wait.
            ASSERT_TRUE(button->isEnabled()) << title.toStdString();
            button->click();
            // Leaving at once matters, since the click runs its handlers before it returns and
            // they may change the list this loop walks.
            return;
        }
        FAIL() << "no control " << title.toStdString();
    }

    // Titles come in display order. An empty result means that nothing can be pressed, not that
    // nothing is shown, so a test that cares about the difference must also look at
    // `shownControls()`.
    static QStringList enabledTitles(const SkillCard &card)
    {
        QStringList titles;
        for (int i = 0; i < card.shownControls().size(); ++i)
            if (QAbstractButton *button = card.controlButton(i); button && button->isEnabled())
                titles.append(card.shownControls()[i].title);
        return titles;
    }

    // The order of these members is the order of construction. The scratch home stands before the
    // model is built and is removed after the model is gone; `defaults` needs the path from `dir`,
    // and the model keeps a pointer to `defaults`.
    Home home;
    QTemporaryDir dir;
    UserDefaults defaults;
    SkillsModel model;
    QObject release;
    // Both flags are read when the terminal hook runs, so a test has to set them before the click
    // that leads there.
    bool holdTerminal = false;
    bool failTerminal = false;
    // The recorded lists are never cleared, so later checks in a test compare the whole history or
    // only the last item.
    QStringList copied;
    QList<QUrl> opened;
    // Holds entry ids, whereas `commandQuestions` holds the text of the line.
    QStringList installQuestions;
    QStringList terminalLines;
    QStringList commandQuestions; // set-up lines shown before they were typed
};

TEST(SkillCard, EachControlCallsItsModelOperation)
{
    Fixture f;
    const Skill caveman = catalogSkill("caveman");
    // Installed for one agent and missing for the other, which brings up three things at once: a
    // badge naming the one agent, the mode commands to copy, and an install control naming the
    // other.
    const SkillEntry modes{{stateOf(caveman, Agent::claude, true, true), stateOf(caveman, Agent::codex, false)}};
    const auto card = f.card(modes);
    EXPECT_EQ(card->statusText(), QStringLiteral("Claude Code only"));
    EXPECT_EQ(card->statusColor(), environment(true).chromePalette.success);

    card->nameButton()->click();
    EXPECT_EQ(f.opened, (QList<QUrl>{QUrl(QStringLiteral("https://github.com/JuliusBrussee/caveman"))}));
    EXPECT_EQ(card->nameButton()->toolTip(), QStringLiteral("JuliusBrussee/caveman"));

    Fixture::click(*card, QStringLiteral("Lite"));
    Fixture::click(*card, QStringLiteral("Off"));
    EXPECT_EQ(f.copied, (QStringList{"/caveman lite", "/caveman off"}));

    Fixture::click(*card, QStringLiteral("Install for Codex"));
    // The click only starts the work. Waiting for the entry to become idle gives a wrongly started
    // tool the time to leave its trace before `anyToolRan()` is asked.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !f.model.isBusy(modes.id()); }));
    EXPECT_EQ(f.installQuestions, (QStringList{"caveman"})) << "the install is asked about, and declined";
    EXPECT_FALSE(f.home.anyToolRan());

    const Skill qmd = catalogSkill("qmd");
    const auto tool = f.card(SkillEntry{{stateOf(qmd, Agent::claude, true), stateOf(qmd, Agent::codex, true)}});
    EXPECT_EQ(tool->statusText(), QStringLiteral("CLI installed"));
    Fixture::click(*tool, QStringLiteral("Set up connection"));
    // The dereference relies on this catalog entry having a set-up address.
    EXPECT_EQ(f.opened.last(), QUrl(*qmd.setupURL));

    const Skill impeccable = catalogSkill("impeccable");
    // With only the second agent installed, the copied command starts with "$", where the commands
    // copied above for the first agent start with "/".
    auto codexOnly = f.card(SkillEntry{{stateOf(impeccable, Agent::claude, false), stateOf(impeccable, Agent::codex, true)}});
    Fixture::click(*codexOnly, QStringLiteral("Copy command"));
    EXPECT_EQ(f.copied.last(), QStringLiteral("$impeccable"));
}

// Follows one click through its busy time: the question is answered yes, the line is recorded, and
// the terminal hook then waits on `release`. Everything up to the name change below is checked
// while the entry is held in that state.
TEST(SkillCard, WhileBusyTheBadgeSaysSoAndTheControlsWait)
{
    Fixture f;
    f.holdTerminal = true;
    const Skill rtk = catalogSkill("rtk");
    const SkillEntry entry{{stateOf(rtk, Agent::claude, true), stateOf(rtk, Agent::codex, false)}};
    const auto card = f.card(entry);
    // A second card on the same model, to show that being busy belongs to one entry id and not to
    // the whole model.
    const auto other = f.card(SkillEntry{{stateOf(catalogSkill("graphiti"), Agent::claude, std::nullopt)}});
    ASSERT_EQ(Fixture::enabledTitles(*card),
              (QStringList{"Configure", "Remove integration", "Install for Codex"}));
    // Kept for comparing pointers. Controls that were rebuilt with the same titles would pass the
    // title checks but not this one.
    const QList<QWidget *> before = card->controlWidgets();

    Fixture::click(*card, QStringLiteral("Configure"));
    // Waits for the line and not just for the busy flag, because by then the question has been
    // recorded as well and both lists can be compared.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !f.terminalLines.isEmpty(); }));
    EXPECT_EQ(f.commandQuestions, f.terminalLines) << "the exact line was shown first";
    EXPECT_TRUE(f.model.isBusy(QStringLiteral("rtk")));
    EXPECT_EQ(card->statusText(), QStringLiteral("Working…"));
    EXPECT_EQ(card->statusColor(), environment(true).chromePalette.success) << "the state's colour stays";
    EXPECT_EQ(Fixture::enabledTitles(*card), QStringList());
    EXPECT_EQ(card->controlWidgets(), before) << "refreshed in place";
    EXPECT_EQ(other->statusText(), QStringLiteral("External setup")) << "another entry is not busy";

    // Opens the gate. The model is done only when `busy()` is empty, and the title and badge
    // checks that follow would be too early before that.
    f.release.setObjectName(QStringLiteral("go"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return f.model.busy().isEmpty(); }));
    EXPECT_EQ(card->statusText(), QStringLiteral("Claude Code only"));
    EXPECT_EQ(Fixture::enabledTitles(*card),
              (QStringList{"Configure", "Remove integration", "Install for Codex"}));
}

TEST(SkillCard, UndoingControlsAskFirstAndAFailureStaysOnTheCard)
{
    Fixture f;
    const Skill headroom = catalogSkill("headroom");
    const SkillEntry entry{{stateOf(headroom, Agent::claude, true), stateOf(headroom, Agent::codex, false)}};
    const auto card = f.card(entry);
    EXPECT_EQ(Fixture::enabledTitles(*card),
              (QStringList{"Start Claude Code", "Start Codex", "Unwrap", "Install for Codex"}));

    // Question, detail and action are joined into one string, so a single comparison covers all
    // three. `answer` is captured by reference, which lets the test change the reply later without
    // setting the hook again.
    QStringList questions;
    bool answer = false;
    card->confirm = [&](const QString &message, const QString &detail, const QString &action) {
        questions.append(message + '|' + detail + '|' + action);
        return answer;
    };
    Fixture::click(*card, QStringLiteral("Unwrap"));
    // A refusal gives no signal to wait for. Pending work is run first, as an empty list could
    // otherwise just mean that the check came too soon.
    Testing::drain();
    EXPECT_EQ(questions, (QStringList{"Unwrap Headroom?|The tool configuration is restored.|Unwrap"}));
    EXPECT_TRUE(f.terminalLines.isEmpty()) << "declined: nothing runs";
    EXPECT_FALSE(f.model.isBusy(entry.id()));

    answer = true;
    Fixture::click(*card, QStringLiteral("Unwrap"));
    // Both conditions are needed: an idle entry alone could mean that the work has not begun, and
    // a recorded line alone that it has not ended.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !f.terminalLines.isEmpty() && !f.model.isBusy(entry.id()); }));
    EXPECT_EQ(questions.size(), 2);

    // Starting asks nothing; a terminal that cannot be opened leaves its failure on the card.
    f.failTerminal = true;
    Fixture::click(*card, QStringLiteral("Start Codex"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !card->errorText().isEmpty() && !f.model.isBusy(entry.id()); }));
    EXPECT_EQ(questions.size(), 2);
    EXPECT_EQ(card->errorText(), QStringLiteral("Terminal could not be created"));
    // The card gives out the error's text but not its label, so the label is found by that text.
    // If no label carries it, the flag stays false and the test fails, just as it does for a wrong
    // colour or text that cannot be selected.
    bool shownInDestructive = false;
    for (const QLabel *label : card->findChildren<QLabel *>())
        if (label->text() == card->errorText()) {
            shownInDestructive = label->palette().color(QPalette::WindowText) ==
                                     environment(true).chromePalette.destructive &&
                                 (label->textInteractionFlags() & Qt::TextSelectableByMouse);
        }
    EXPECT_TRUE(shownInDestructive);
}

TEST(SkillCard, TheSwitchShowsTheStateAndLetsTheModelDecide)
{
    Fixture f;
    // The fake tool has to exist before the click, since the switch works by running it and the
    // test reads the recorded call.
    f.home.tool(QStringLiteral("claude"));
    const Skill caveman = catalogSkill("caveman");
    // Unknown counts as off; flipping it asks the plugin manager to enable it.
    const SkillEntry entry{{stateOf(caveman, Agent::claude, true, std::nullopt, true)}};
    const auto card = f.card(entry);
    // The first control and the first widget belong together, so the kind is checked before the
    // widget is cast to a switch.
    ASSERT_EQ(card->shownControls().first().kind, SkillCardRules::Control::Kind::pluginSwitch);
    auto *toggle = qobject_cast<ChromeSwitch *>(card->controlWidgets().first());
    ASSERT_NE(toggle, nullptr);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->accessibleName(), QStringLiteral("Enable Caveman for Claude Code"));

    toggle->click();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !f.home.calls(QStringLiteral("claude")).isEmpty(); }));
    EXPECT_TRUE(f.home.calls(QStringLiteral("claude")).first().contains(QStringLiteral("enable")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return !f.model.isBusy(entry.id()); }));
    EXPECT_FALSE(toggle->isChecked()) << "the card shows the state it was given until the reload brings a new one";

    // Plays the part of a finished reload: the same entry with only the enabled flag changed. The
    // switch turns on here because the state says so, not because it was clicked.
    SkillEntry enabled = entry;
    enabled.states[0].enabled = true;
    card->setEntry(enabled);
    EXPECT_EQ(card->controlWidgets().first(), toggle) << "the same switch";
    EXPECT_TRUE(toggle->isChecked());
    EXPECT_EQ(card->statusText(), QStringLiteral("Enabled"));
}

// The name's tooltip names the skill's repository as it is written, whatever it looks like.
TEST(SkillCard, TheRepositoryShowsAsTypedInTheNamesTooltip)
{
    Fixture f;
    // Qt shows tool tip text that looks like markup as rich text, so a repository name with tags
    // in it is the case where the written and the shown text could differ.
    Skill odd = catalogSkill("caveman");
    odd.repo = QStringLiteral("<img src=x>/<b>skills");
    const auto card = f.card(SkillEntry{{stateOf(odd, Agent::claude, false)}});
    EXPECT_EQ(Testing::shownToolTip(card->nameButton()), odd.repo);
}

// A catalog entry's own title, description and set-up note are in the application's language,
// and follow a change of it at once.
TEST(SkillCard, TheCatalogsOwnTextsFollowTheLanguage)
{
    // Set before the card is built, so its first texts are already in this language, and declared
    // first, so it is the last thing undone.
    Testing::AppLanguageScope language{QStringLiteral("de")};
    Fixture f;
    const auto card = f.card(SkillEntry{{stateOf(catalogSkill("graphiti"), Agent::claude, false)}});
    const auto shown = [&] { return QStringList{card->titleText(), card->descriptionText(), card->helpText()}; };
    const auto expected = [](const Locale &locale) {
        return QStringList{L10n::t("Connect facts over time", locale),
                           L10n::t("Build a searchable knowledge graph of facts, relationships and how they change "
                                   "over time.",
                                   locale),
                           L10n::t("Requires a graph database, an LLM provider and MCP connection setup. Follow the "
                                   "project\u2019s setup guide.",
                                   locale)};
    };
    EXPECT_EQ(shown(), expected(Locale("de")));
    // One text is spelled out here. The expected list goes through the same lookup as the card, so
    // if both fell back to the source text the comparison above would still pass.
    EXPECT_EQ(shown().first(), QStringLiteral("Fakten über die Zeit verknüpfen"));

    // The new value is stored before the notice is posted, so whoever reads the setting in
    // response finds the new language.
    language.store().set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    EXPECT_EQ(shown(), expected(Locale("ja")));
    EXPECT_NE(shown(), expected(Locale("en")));
}

TEST(SkillCard, ANewEntryRefreshesTheCardInPlace)
{
    Fixture f;
    const Skill impeccable = catalogSkill("impeccable");
    const SkillEntry missing{{stateOf(impeccable, Agent::claude, false), stateOf(impeccable, Agent::codex, false)}};
    // The only card here with the light palette, which is why its colours are checked against
    // `environment(false)` further down.
    const auto card = f.card(missing, false);
    EXPECT_EQ(card->statusText(), QStringLiteral("Not installed"));
    EXPECT_EQ(card->statusColor(), std::nullopt);
    EXPECT_EQ(card->helpText(), QString());
    // Only the address is of use later. The control is replaced by the next `setEntry`, so this
    // pointer must not be followed after it.
    const QWidget *install = card->controlWidgets().first();

    // Installed for both: the badge, the controls and the help line follow.
    card->setEntry(SkillEntry{{stateOf(impeccable, Agent::claude, true), stateOf(impeccable, Agent::codex, true)}});
    EXPECT_EQ(card->statusText(), QStringLiteral("Installed"));
    EXPECT_EQ(Fixture::enabledTitles(*card), (QStringList{"Copy command"}));
    EXPECT_EQ(card->helpText(),
              QStringLiteral("Start a new agent session, then paste the command with your task or reference. In Codex, "
                             "start commands with $ instead of /. Codex project hooks are optional and require "
                             "separate setup and trust in Codex."));
    EXPECT_NE(card->controlWidgets().first(), install);

    // A status reading that failed for the agent that lacks it.
    SkillState broken = stateOf(impeccable, Agent::codex, false);
    broken.statusError = QStringLiteral("The plugin list could not be read.");
    // One readable state is enough for a usable badge: the agent that could be read lacks the
    // skill, so Install stays enabled, and the other agent's failure appears in the error text
    // under that agent's name.
    card->setEntry(SkillEntry{{stateOf(impeccable, Agent::claude, false), broken}});
    EXPECT_EQ(card->statusText(), QStringLiteral("Not installed"));
    EXPECT_EQ(Fixture::enabledTitles(*card), (QStringList{"Install"}));
    EXPECT_EQ(card->errorText(), QStringLiteral("Codex: The plugin list could not be read."));

    SkillState brokenToo = stateOf(impeccable, Agent::claude, false);
    brokenToo.statusError = QStringLiteral("Unreadable.");
    // Now neither agent could be read, so the badge no longer claims that the skill is missing and
    // Install cannot be pressed.
    card->setEntry(SkillEntry{{brokenToo, broken}});
    EXPECT_EQ(card->statusText(), QStringLiteral("Status unavailable"));
    EXPECT_EQ(card->statusColor(), environment(false).chromePalette.destructive);
    EXPECT_EQ(Fixture::enabledTitles(*card), QStringList()) << "Install is shown but disabled";
    // The empty list of enabled titles above would also fit a card without controls, so the shown
    // ones are counted too.
    ASSERT_EQ(card->shownControls().size(), 1);
    EXPECT_EQ(card->shownControls().first().title, QStringLiteral("Install"));
}


TEST(SkillCard, UpdateSectionsFollowTheInstalledAgentsAndKeepWhatTheUserOpened)
{
    Fixture f;
    const Skill dna = catalogSkill("design-dna");
    const auto card = f.card(SkillEntry{{stateOf(dna, Agent::claude, true), stateOf(dna, Agent::codex, true)}});
    const auto agents = [&] {
        QStringList result;
        for (const SkillUpdateSection *section : card->updateSections())
            result.append(SkillCatalog::displayName(section->state().agent));
        return result;
    };
    ASSERT_EQ(agents(), (QStringList{"Claude Code", "Codex"}));
    SkillUpdateSection *claude = card->updateSections().first();
    EXPECT_TRUE(claude->title().startsWith(QStringLiteral("Claude Code: ")));
    // Flipped and not set to a fixed value, so the choice differs from the default whatever the
    // default is. A section rebuilt from its defaults would then be noticed.
    claude->setOpen(!claude->isOpen());
    const bool opened = claude->isOpen();

    // A reload of the same agents: the same sections, the user's choice kept.
    SkillEntry reloaded{{stateOf(dna, Agent::claude, true), stateOf(dna, Agent::codex, true)}};
    // Makes the new state differ from the old one. Without a difference, the equality check at the
    // end of this step would pass even if the section had kept its old state.
    reloaded.states[0].commandName = QStringLiteral("design-dna");
    card->setEntry(reloaded);
    ASSERT_EQ(card->updateSections().size(), 2);
    EXPECT_EQ(card->updateSections().first(), claude);
    EXPECT_EQ(claude->isOpen(), opened);
    EXPECT_EQ(claude->state(), reloaded.states[0]);

    // Only Codex left: one section, without a label, still the one the user knows.
    SkillUpdateSection *codex = card->updateSections().last();
    codex->setOpen(!codex->isOpen());
    const bool codexOpened = codex->isOpen();
    // The first agent's section goes away here, so `claude` is not used from this point on.
    card->setEntry(SkillEntry{{stateOf(dna, Agent::claude, false), stateOf(dna, Agent::codex, true)}});
    EXPECT_EQ(agents(), (QStringList{"Codex"}));
    EXPECT_EQ(card->updateSections().first(), codex);
    EXPECT_EQ(codex->isOpen(), codexOpened);
    // The agent's name is put before the title only while there is more than one section to tell
    // apart.
    EXPECT_FALSE(codex->title().startsWith(QStringLiteral("Codex: ")));

    // Nothing installed: the primary state's section.
    card->setEntry(SkillEntry{{stateOf(dna, Agent::claude, false), stateOf(dna, Agent::codex, false)}});
    // With no agent installed there is still one section, and it belongs to the first state of the
    // entry.
    EXPECT_EQ(agents(), (QStringList{"Claude Code"}));
    EXPECT_EQ(card->keyForm(), nullptr);

    const Skill typesafe = catalogSkill("typesafe-ai");
    const auto keyCard = f.card(SkillEntry{{stateOf(typesafe, Agent::claude, false)}});
    ASSERT_NE(keyCard->keyForm(), nullptr) << "the key form shows in every state";
    EXPECT_TRUE(keyCard->isAncestorOf(keyCard->keyForm()));
}

}
