/*
 * Draws the skill card for a set of hand-built entries and writes the pictures as two PNG sheets,
 * one dark and one light. writeSkillCardSheets first points the environment at a temporary home,
 * then builds a model over it and drives two entries into live states, one failed and one busy,
 * through a replaced runInNewTerminal. rows then passes the entries to shot, where the card
 * combines the entry's own values with the busy and error state held by the model. The busy entry
 * has to stay suspended until both sheets are written; after that the release object lets its task
 * end before the locals are destroyed.
 */
#include "SkillCardGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Signal.h"
#include "Platform/UserDefaults.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Skills/Views/SkillCard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace SkillCardGallery {
namespace {

using namespace std::chrono_literals;
using Agent = SkillCatalog::Agent;

constexpr int cardWidth = 336; // the side panel's width less its content padding

// Points the skill machinery at an empty home with no tools for as long as it lives.
class ScratchEnvironment
{
public:
    // The variables change for the whole process, so this has to run before anything resolves a
    // path from them. PATH names one empty folder, so a program looked up by name through it is
    // not found.
    ScratchEnvironment()
    {
        const QString home = m_dir.filePath(QStringLiteral("home"));
        QDir().mkpath(home + QStringLiteral("/bin"));
        keep("HOME", home);
        keep("PATH", home + QStringLiteral("/bin"));
        keep("CLAUDE_CONFIG_DIR", home + QStringLiteral("/.claude"));
        keep("CODEX_HOME", home + QStringLiteral("/.codex"));
        keep("QUIB_USER_DATA_DIR", home + QStringLiteral("/data"));
        keep("XDG_STATE_HOME", home + QStringLiteral("/.local/state"));
    }
    // Runs before m_dir is destroyed, so the variables no longer point into the folder when it is
    // deleted.
    ~ScratchEnvironment()
    {
        // Values go back in the order they were saved, so a name must be kept once: a second save
        // would hold the scratch value and be restored last.
        for (const auto &[name, value] : m_saved) {
            if (value)
                qputenv(name.constData(), *value);
            else
                qunsetenv(name.constData());
        }
    }
    // A path beside the scratch home, not inside it. Nothing is created, and the path is good for
    // as long as this object lives.
    QString file(const QString &name) const { return m_dir.filePath(name); }

private:
    void keep(const char *name, const QString &value)
    {
        // qgetenv gives an empty array both for an unset and for an empty variable, so the
        // optional records which it was. The old value has to be read before the line below
        // overwrites it.
        m_saved.emplace_back(QByteArray(name), qEnvironmentVariableIsSet(name)
                                                   ? std::optional<QByteArray>(qgetenv(name))
                                                   : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir m_dir;
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> m_saved;
};

// Runs the event loop until `done` holds or ten seconds have passed. A timeout is not reported, so
// callers go on in either case.
void pump(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(10s);
    // The condition is tested first, so one that already holds processes no events. The 20 ms
    // limit brings control back to both tests regularly.
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Returns a copy of the first catalog entry with this id. An unknown id gives a default-built
// Skill, not an error, and the card is then drawn from that.
Skill catalogSkill(const char *id)
{
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.id == QLatin1String(id))
            return skill;
    return {};
}

// `installed` has three values: yes, no, and empty for not known, which the service entry uses.
// Leaving out `enabled` makes it empty too, which differs from false, the value for a plugin that
// is off.
SkillState state(const Skill &skill, Agent agent, std::optional<bool> installed, std::optional<bool> enabled = {},
                 bool toggleable = false)
{
    SkillState result;
    result.skill = skill;
    result.agent = agent;
    result.installed = installed;
    result.enabled = enabled;
    result.toggleable = toggleable;
    return result;
}

QImage render(QWidget &widget, const QColor &background)
{
    // The image is sized in pixels and the widget in points: at scale 2 a card 336 points wide
    // gives 672 pixels. The ratio has to be set before the painter opens, so that it draws in
    // points.
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    QPainter painter(&image);
    // DrawChildren without DrawWindowBackground leaves out the widget's own window background, so
    // the fill above stays visible behind the card.
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

Shot shot(SkillsModel &model, const QString &caption, const SkillEntry &entry, bool dark)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    // Keeps a picture from depending on how far an animation has got.
    env.accessibilityReduceMotion = true;

    // Inside a host, as in the panel: the card is as tall as its content at the panel's width.
    QWidget host;
    // The host is the parent and deletes the card when it leaves scope.
    auto *card = new SkillCard(model, entry, colors, &host);
    card->setEnvironment(env);
    pushEnvironment(card, env);
    // The host is really shown, so that show and layout events reach the card, but far outside the
    // usual screen area.
    host.move(20000, 20000);
    host.resize(cardWidth, 100);
    host.show();
    // Handling events can change the height the card asks for, so it is measured, applied and
    // processed again. The number of passes is fixed; there is no test for a height that has
    // settled. The 100 set above is just a starting height.
    for (int turn = 0; turn < 5; ++turn) {
        const int height = card->hasHeightForWidth() ? card->heightForWidth(cardWidth) : card->sizeHint().height();
        host.resize(cardWidth, height);
        card->setGeometry(0, 0, cardWidth, height);
        QCoreApplication::processEvents();
    }
    // Showing a window can give its first control the focus, which would put a focus mark in the
    // picture.
    if (QWidget *focused = host.focusWidget())
        focused->clearFocus();
    const QImage image = render(host, env.chromePalette.window);
    host.hide();
    return {caption, image};
}

// Card inputs, with one SkillState per agent in an entry. `busy` and `failed` hold ordinary
// states: what sets them apart is kept by the model and appears after writeSkillCardSheets has
// started their commands.
struct Entries
{
    SkillEntry notInstalled, oneAgent, bothAgents, pluginOff, unreadable, busy, failed, typesafe, savedRepository,
        repositoryWithSkills, cliTool, setUpTool, service, desktopControl;
};

Entries entries()
{
    Entries e;
    const Skill impeccable = catalogSkill("impeccable");
    e.notInstalled = {{state(impeccable, Agent::claude, false), state(impeccable, Agent::codex, false)}};
    const Skill caveman = catalogSkill("caveman");
    e.oneAgent = {{state(caveman, Agent::claude, true, true, true), state(caveman, Agent::codex, false)}};
    // The same skill as oneAgent, and so the same id. That works because neither entry has busy or
    // error state in the model.
    e.pluginOff = {{state(caveman, Agent::claude, true, false, true), state(caveman, Agent::codex, true)}};
    const Skill dna = catalogSkill("design-dna");
    e.bothAgents = {{state(dna, Agent::claude, true), state(dna, Agent::codex, true)}};
    SkillState claudeBroken = state(impeccable, Agent::claude, false);
    claudeBroken.statusError = QStringLiteral("The Claude Code plugin list could not be read.");
    SkillState codexBroken = state(impeccable, Agent::codex, false);
    codexBroken.statusError = QStringLiteral("The Codex plugin list could not be read.");
    e.unreadable = {{claudeBroken, codexBroken}};
    const Skill uiSkills = catalogSkill("ui-skills");
    // The model answers isBusy by id, so this skill must not be used for another shot, or that
    // card would look busy as well.
    e.busy = {{state(uiSkills, Agent::claude, true), state(uiSkills, Agent::codex, true)}};
    e.busy.states[0].installedSkills = {QStringLiteral("baseline-ui")};
    const Skill headroom = catalogSkill("headroom");
    // The replaced terminal function recognises this entry by the text "headroom" in its command
    // line, so a change of skill here needs the same change there.
    e.failed = {{state(headroom, Agent::claude, true), state(headroom, Agent::codex, false)}};
    const Skill typesafe = catalogSkill("typesafe-ai");
    e.typesafe = {{state(typesafe, Agent::claude, true)}};
    e.typesafe.states[0].typesafe = TypeSafeKey::Status{true, QStringLiteral("tysafe_••••••••a1b2"), {}};
    // Built field by field because a saved repository is not looked up in the built-in catalog.
    Skill saved;
    saved.id = QStringLiteral("repo:someone/agent-tools");
    saved.category = QStringLiteral("custom");
    saved.name = QStringLiteral("agent-tools");
    saved.title = QStringLiteral("someone/agent-tools");
    saved.repo = QStringLiteral("someone/agent-tools");
    saved.description = QStringLiteral("Skills from a repository you saved.");
    saved.kind = Skill::Kind::repository;
    saved.custom = true;
    e.savedRepository = {{state(saved, Agent::claude, false), state(saved, Agent::codex, false)}};
    // A single state, so this entry covers one agent, unlike the two-agent entries around it.
    SkillState superpowers = state(catalogSkill("superpowers"), Agent::claude, true);
    superpowers.installedSkills = {QStringLiteral("brainstorming"), QStringLiteral("systematic-debugging"),
                                   QStringLiteral("test-driven-development")};
    e.repositoryWithSkills = {{superpowers}};
    const Skill rtk = catalogSkill("rtk");
    e.cliTool = {{state(rtk, Agent::claude, true), state(rtk, Agent::codex, false)}};
    const Skill qmd = catalogSkill("qmd");
    e.setUpTool = {{state(qmd, Agent::claude, true), state(qmd, Agent::codex, true)}};
    const Skill graphiti = catalogSkill("graphiti");
    e.service = {{state(graphiti, Agent::claude, std::nullopt), state(graphiti, Agent::codex, std::nullopt)}};
    const Skill peekaboo = catalogSkill("peekaboo");
    e.desktopControl = {{state(peekaboo, Agent::claude, false), state(peekaboo, Agent::codex, false)}};
    for (SkillState &each : e.desktopControl.states)
        each.computer = ComputerUse::Status{};
    return e;
}

// The cards are drawn while this list is being built, so the model must already hold its busy and
// failed states when this is called.
std::vector<ShotRow> rows(SkillsModel &model, const Entries &e, bool dark)
{
    return {
        {QStringLiteral("Skills"),
         {shot(model, QStringLiteral("not installed"), e.notInstalled, dark),
          shot(model, QStringLiteral("installed for Claude Code, plugin on"), e.oneAgent, dark),
          shot(model, QStringLiteral("installed for both agents"), e.bothAgents, dark)}},
        {QStringLiteral("States"),
         {shot(model, QStringLiteral("plugin off"), e.pluginOff, dark),
          shot(model, QStringLiteral("status could not be read"), e.unreadable, dark),
          shot(model, QStringLiteral("busy"), e.busy, dark)}},
        {QStringLiteral("Special entries"),
         {shot(model, QStringLiteral("a start that failed"), e.failed, dark),
          shot(model, QStringLiteral("TypeSafe with a saved key"), e.typesafe, dark),
          shot(model, QStringLiteral("desktop control on Linux"), e.desktopControl, dark)}},
        {QStringLiteral("Repositories and services"),
         {shot(model, QStringLiteral("a saved repository"), e.savedRepository, dark),
          shot(model, QStringLiteral("a repository with skills"), e.repositoryWithSkills, dark),
          shot(model, QStringLiteral("a service"), e.service, dark)}},
        {QStringLiteral("Command-line tools"),
         {shot(model, QStringLiteral("RTK for Claude Code"), e.cliTool, dark),
          shot(model, QStringLiteral("a tool with a setup guide"), e.setUpTool, dark)}},
    };
}

} // namespace
} // namespace SkillCardGallery

void writeSkillCardSheets(const QString &folder)
{
    using namespace SkillCardGallery;
    // Declared first and so destroyed last: the defaults and the model are gone before the
    // variables are restored and the folder is deleted.
    const ScratchEnvironment scratch;
    UserDefaults defaults(scratch.file(QStringLiteral("defaults.json")));
    // Serves purely as a signal source: the waiting terminal task resumes when its object name
    // changes.
    QObject release;
    SkillsModel model(SkillsModel::Setup{&defaults, nullptr, [] { return QList<Agent>{Agent::claude}; }, {}});
    const Entries e = entries();

    // One entry stays busy on a terminal that never opens; another one's terminal fails.
    model.runInNewTerminal = [&release](const QString &line) -> QCoro::Task<void> {
        // This is a coroutine, so the exception is kept in the task and reaches the model when it
        // awaits the result.
        if (line.contains(QLatin1String("headroom")))
            throw SkillError(QStringLiteral("Terminal could not be created"));
        co_await Async::whenSignalled(&release, &QObject::objectNameChanged);
    };
    model.runInTerminal(e.failed, QStringLiteral("start"), Agent::claude);
    // Waits for the error to be there and the busy mark to be gone, so that the card is not drawn
    // between the two.
    pump([&] { return model.error(e.failed).has_value() && !model.isBusy(e.failed.id()); });
    model.runInTerminal(e.busy, QStringLiteral("setup"));
    pump([&] { return model.isBusy(e.busy.id()); });

    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("skill-card-dark.png")
                                                   : QStringLiteral("skill-card-light.png")),
                        rows(model, e, dark), palette.window, palette.ink, sheetScale);
    }
    // The name goes from empty to "done", which emits objectNameChanged; setting an unchanged name
    // would emit nothing. It comes after both sheets because it ends the busy state.
    release.setObjectName(QStringLiteral("done"));
    // The suspended task refers to `release`, so it gets the chance to finish while that object
    // still exists.
    pump([&] { return !model.isBusy(e.busy.id()); });
}
