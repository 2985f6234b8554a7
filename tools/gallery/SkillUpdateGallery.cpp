/*
 * Draws a skill's update section in its different states and writes them to a dark and a light PNG
 * sheet. writeSkillUpdateSheets plants the states in advance: offers go into the updater's
 * in-memory plan table, and records are written to disk under a scratch home. The model is loaded
 * after that, and one check is started that hangs on an unresolved promise. rows then builds a
 * section for each Case from the model's entries. The environment has to be replaced before
 * anything is planted, and the promise is resolved after both sheets are done.
 */
#include "SkillUpdateGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Chrome.h"
#include "Platform/SharedTask.h"
#include "Platform/UserDefaults.h"
#include "Skills/Model/SkillsModel.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"
#include "Skills/Views/SkillUpdateSection.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <functional>
#include <memory>

namespace SkillUpdateGallery {
namespace {

constexpr int sectionWidth = 336; // a card's content in the side panel

using SkillUpdater::Agent;
using SkillUpdater::Plan;
using SkillUpdater::View;

// The scratch home's folders for the model and the engine, the caller's put back afterwards.
class ScratchEnvironment
{
public:
    // `root` must be an existing folder that outlives this object, since the variables point into
    // it until the destructor runs.
    explicit ScratchEnvironment(const QString &root)
    {
        QDir().mkpath(root + QStringLiteral("/bin"));
        set("HOME", root);
        set("PATH", root + QStringLiteral("/bin"));
        set("CLAUDE_CONFIG_DIR", root + QStringLiteral("/.claude"));
        set("CODEX_HOME", root + QStringLiteral("/.codex"));
        set("QUIB_USER_DATA_DIR", root + QStringLiteral("/data"));
        set("XDG_STATE_HOME", root + QStringLiteral("/state"));
    }
    ~ScratchEnvironment()
    {
        for (const auto &[name, value] : m_saved) {
            // An empty optional means the variable was not set, so it is removed again, not left
            // behind as an empty string.
            if (value)
                qputenv(name, *value);
            else
                qunsetenv(name);
        }
    }
    // A copy would restore the variables a second time, at its own end.
    ScratchEnvironment(const ScratchEnvironment &) = delete;
    ScratchEnvironment &operator=(const ScratchEnvironment &) = delete;

private:
    void set(const char *name, const QString &value)
    {
        // The old value is read before it is overwritten, and unset is kept apart from empty.
        m_saved.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
        qputenv(name, value.toUtf8());
    }

    // Names are stored as bare pointers, so `set` has to be given string literals or other text
    // that outlives this object.
    std::vector<std::pair<const char *, std::optional<QByteArray>>> m_saved;
};

// Returns when `done` holds or after 30 seconds, without telling the caller which. A condition
// that already holds processes no events.
void pump(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(30'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// The task is taken by value because the coroutine is still suspended after the caller's
// expression has ended; its frame needs its own copy. Fetches that wait on it get the same answer
// once the promise is resolved.
QCoro::Task<nlohmann::json> awaitRelease(Async::SharedTask<nlohmann::json> answer)
{
    co_return co_await answer;
}

// The name uses the first eight characters of the id in capitals, so "impeccable" gives
// review-IMPECCAB. Ids with the same first eight characters would share a folder.
QString reviewFolder(const QString &id)
{
    return SkillCatalog::dataDirectory() + QStringLiteral("/skill-updates/review-") + id.toUpper().left(8);
}

// Puts a finished check result in memory, as if an earlier check had found it. The plan names a
// review folder, but none is created.
void offer(const QString &id, View view)
{
    auto plan = std::make_shared<Plan>(Agent::claude, id, reviewFolder(id), QStringLiteral("gallery-token"),
                                       QStringLiteral("2026-12-18T10:00:00Z"));
    // Time and token are copied from the plan, so that view and plan agree. This has to come
    // before the view is moved into the plan.
    view.checkedAt = plan->checkedAt;
    view.token = plan->token;
    plan->view = std::move(view);
    SkillUpdater::plans().insert(SkillUpdater::recordKey(Agent::claude, id), plan);
}

// With `lostBackup` the record names a file whose backup is gone, so the load's recovery cannot
// settle it and the section offers Repair.
void record(const QString &id, const QString &phase, bool lostBackup = false)
{
    Plan plan(Agent::claude, id, reviewFolder(id), QStringLiteral("gallery-token"), QStringLiteral("2026-12-18T10:00:00Z"));
    plan.mode = QStringLiteral("files");
    plan.backedUp = true;
    plan.phase = phase;
    // The folder has to exist before the sample file below can be written into it.
    QDir().mkpath(plan.directory);
    if (lostBackup) {
        const QString file = plan.directory + QStringLiteral("/installed-file");
        QFile written(file);
        if (written.open(QIODevice::WriteOnly))
            written.write("installed\n");
        // Closing flushes the bytes to disk, so the hash taken next covers the complete file.
        written.close();
        // The hash is that of the file as it now stands, so the installed file matches its record
        // and the missing backup is the one thing wrong.
        auto target = std::make_shared<SkillUpdater::Target>(
            file, SkillUpdater::Snapshot{SkillInventory::of(file, false).hash, true});
        // The path is named but nothing is written there; this is the lost backup.
        target->backup = plan.directory + QStringLiteral("/backup/0");
        plan.targets.append(target);
    }
    // Comes last, so that the record on disk includes the target added above.
    SkillUpdater::writeRecord(plan);
}

// Creates the parent folders first, since opening a file for writing does not. Existing content is
// replaced.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

// A sample in git's format with two files, one changed and one new, so the opened review shows
// both kinds.
QString sampleDiff()
{
    QString diff = QStringLiteral(
        "diff --git a/SKILL.md b/SKILL.md\n"
        "--- a/SKILL.md\n"
        "+++ b/SKILL.md\n"
        "@@ -1,6 +1,8 @@\n"
        " ---\n"
        " name: impeccable\n"
        "-description: Design review for front-end work\n"
        "+description: Design review for front-end work, with a checklist for typography, spacing and colour contrast\n"
        " ---\n"
        "+\n"
        "+Read references/checklist.md before each review.\n"
        " # Impeccable\n"
        "diff --git a/references/checklist.md b/references/checklist.md\n"
        "new file mode 100644\n"
        "--- /dev/null\n"
        "+++ b/references/checklist.md\n"
        "@@ -0,0 +1,24 @@\n");
    // The count has to equal the 24 in the last hunk header above, +1,24, because these lines are
    // that hunk's body.
    for (int line = 1; line <= 24; ++line)
        diff += QStringLiteral("+- Check %1 of the review list\n").arg(line);
    return diff;
}

// One picture: `id` picks the state from the loaded model, and `label` is the agent name shown
// with the section, empty for none.
struct Case
{
    QString caption;
    QString id;
    QString label;
    bool installed = true;
    // Optional step on the finished section, for what cannot be set through the model, such as
    // opening the file changes.
    std::function<void(SkillUpdateSection &)> after = {};
};

// The image is in pixels: at scale 2 a section 336 points wide becomes 672 pixels. Drawing just
// the children keeps the filled background visible behind them.
QImage render(QWidget &widget, const QColor &background)
{
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

std::vector<ShotRow> rows(SkillsModel &model, const std::vector<Case> &cases, bool dark)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    env.accessibilityReduceMotion = true;
    env = ChromeSurface::contentEnvironment(env);

    std::vector<Shot> shots;
    for (const Case &shown : cases) {
        // Stays default-built if the model has no entry with this id; the section is then drawn
        // from an empty state.
        SkillState state;
        for (const SkillEntry &entry : model.entries())
            if (entry.id() == shown.id)
                state = entry.states.first();
        // The scratch home has no skills installed, so the loaded value is replaced by what the
        // case wants to show.
        state.installed = shown.installed;
        // Hosted as in a card: a child sized by its height for the card's width.
        QWidget host;
        // Owned by the host, which deletes it at the end of each turn of the loop.
        auto *section = new SkillUpdateSection(model, state, shown.label, colors, &host);
        pushEnvironment(section, env);
        // Runs before the first measurement, so that an opened review counts towards the height.
        if (shown.after)
            shown.after(*section);
        host.move(20000, 20000);
        host.show();
        // Handling events can change the wanted height, so measuring, resizing and processing are
        // repeated a fixed number of times.
        for (int pass = 0; pass < 3; ++pass) {
            const int height = section->heightForWidth(sectionWidth);
            host.resize(sectionWidth, height);
            section->setGeometry(0, 0, sectionWidth, height);
            QCoreApplication::processEvents();
        }
        // A card's controls take the focus by Tab only; the window's first focus is not shown.
        if (QWidget *focused = host.focusWidget())
            focused->clearFocus();
        shots.push_back({shown.caption, render(host, env.chromePalette.window)});
        host.hide();
    }
    std::vector<ShotRow> result;
    // Four pictures to a row, so eight cases give two rows. The title stands on the first, and the
    // end is cut to the number of shots for a short last row.
    for (size_t first = 0; first < shots.size(); first += 4)
        result.push_back({first == 0 ? QStringLiteral("Update section") : QString(),
                          std::vector<Shot>(shots.begin() + qsizetype(first),
                                            shots.begin() + qsizetype(std::min(first + 4, shots.size())))});
    return result;
}

} // namespace
} // namespace SkillUpdateGallery

void writeSkillUpdateSheets(const QString &folder)
{
    using namespace SkillUpdateGallery;
    // Declared before the environment, so the variables are restored first and the folder is
    // deleted afterwards.
    QTemporaryDir scratch;
    const ScratchEnvironment environment(scratch.path());
    // The plan table is reached through a free function, not owned here, so entries from earlier
    // work in the process are dropped first.
    SkillUpdater::plans().clear();

    // Every fetch of the release service waits here, so a check stays under way for its picture.
    Async::Promise<nlohmann::json> release;
    SkillUpdater::Upstream upstream;
    // The lambda holds its own copy of the promise, and resolving the original at the end is what
    // answers the tasks handed out here.
    upstream.fetchJSON = [release](QString) { return awaitRelease(release.task()); };
    UserDefaults defaults(scratch.filePath(QStringLiteral("defaults.json")));
    SkillsModel model(SkillsModel::Setup{
        .defaults = &defaults,
        .clock = nullptr,
        .agents = [] { return QList<SkillCatalog::Agent>{SkillCatalog::Agent::claude}; },
        .upstream = upstream,
    });

    // Takes catalog entries that have a repository and are not services. The positions in this
    // list tie the planted states to the cases below.
    QStringList ids;
    for (const Skill &skill : SkillCatalog::builtIn())
        if (skill.kind != Skill::Kind::service && !skill.repo.isEmpty())
            ids << skill.id;
    // The cases use positions 0 to 7, so eight ids are needed. Leaving here is early enough that
    // no plan has been stored yet.
    if (ids.size() < 8) {
        std::fprintf(stderr, "gallery: the catalog has too few entries for the update sheets\n");
        return;
    }

    // Both versions are equal and nothing is on offer: the section says the skill is up to date.
    View same;
    same.available = false;
    same.current = QStringLiteral("0.9.1");
    same.latest = QStringLiteral("0.9.1");
    same.changesURL = QStringLiteral("https://github.com/owner/tool/releases");
    offer(ids[1], same);

    View newer;
    newer.available = true;
    newer.comparison = QStringLiteral("version");
    newer.current = QStringLiteral("1.3.2");
    newer.latest = QStringLiteral("1.4.0");
    newer.canApply = true;
    newer.note = QStringLiteral("Updated with npm (npm install -g the new version); its launcher is checked afterwards.");
    newer.changes = QStringLiteral("Faster filters for long logs.\nFixes the colour of warnings.");
    newer.changesURL = QStringLiteral("https://github.com/owner/tool/releases");
    offer(ids[2], newer);

    // Here the files are compared, not version numbers, so `current` and `latest` stay unset. The
    // changes text has one line per file, with M, A or D for modified, added or deleted.
    View files;
    files.available = true;
    files.comparison = QStringLiteral("files");
    files.canApply = true;
    files.note = QStringLiteral("The installed skill folder differs from the repository's main branch.");
    files.changes = QStringLiteral("M SKILL.md\nA references/checklist.md\nD notes/old-guide.md");
    files.diff = sampleDiff();
    files.changesURL = QStringLiteral("https://github.com/owner/skill/compare/1a2b3c4...5d6e7f8");
    offer(ids[3], files);

    // A finished update without targets, with the backup flag set, which the section shows as one
    // that can be rolled back.
    record(ids[4], QStringLiteral("applied"));
    record(ids[5], QStringLiteral("applying"), true);
    // Valid JSON, but an array where a record is expected, so reading it as a record fails.
    writeFile(SkillUpdater::recordPath(Agent::claude, ids[6]), "[]");
    // Gives the entry an earlier result, so the check started below runs on top of one that is
    // already known.
    offer(ids[7], same);

    // The load comes after the planting, so that it meets the records on disk. Sharing the task
    // keeps it alive and lets the pump below ask whether it is done.
    const Async::SharedTask<void> loaded = Async::share(model.load());
    pump([&] { return loaded.isDone(); });
    // Needs the loaded entries, so it follows the pump. The check then stops at its fetch, which
    // waits for the promise, and keeps the entry busy for both sheets.
    model.checkUpdate([&] {
        for (const SkillEntry &entry : model.entries())
            if (entry.id() == ids[7])
                return entry.states.first();
        return SkillState{};
    }());

    // The order of ids must match what was planted above: 1 to 3 and 7 have offers, 4 to 6 have
    // records and 0 has nothing.
    const std::vector<Case> cases{
        {QStringLiteral("no update state"), ids[0], QString(), false},
        {QStringLiteral("up to date, with the agent label"), ids[1], QStringLiteral("Claude Code")},
        {QStringLiteral("update available with versions"), ids[2], QString()},
        {QStringLiteral("source differs, file changes open"), ids[3], QString(),
         true, [](SkillUpdateSection &section) { section.setReviewOpen(true); }},
        {QStringLiteral("updated: can roll back"), ids[4], QString()},
        {QStringLiteral("recovery needed"), ids[5], QString()},
        {QStringLiteral("unreadable update record"), ids[6], QString()},
        {QStringLiteral("a check under way (busy)"), ids[7], QStringLiteral("Claude Code")},
    };
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("skill-update-dark.png")
                                                   : QStringLiteral("skill-update-light.png")),
                        rows(model, cases, dark), palette.window, palette.ink, sheetScale);
    }
    // An empty array is answer enough here: it lets the suspended check run to its end, and its
    // result is not drawn.
    release.resolve(nlohmann::json::array());
    // Gives the check time to finish while the model, the defaults and the scratch folder still
    // exist.
    pump([&] { return model.busy().isEmpty() && !model.loading(); });
    // The sample offers would otherwise remain for later users of the table in this process.
    SkillUpdater::plans().clear();
}
