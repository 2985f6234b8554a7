/*
 * Pairs each installed folder of a skill with one folder of a staged checkout and fills a plan
 * that a later apply can swap in. The installed folders come from localSkills; prepareFiles stages
 * the checkout, lists its skills with sourceSkills and has chooseSource settle each pair. Each
 * chosen folder is copied under the plan's directory, and inventories of the old and new files
 * yield the hashes and the change list. The diff text comes from git, run on the installed folder
 * and that copy. Steps share the Plan object, whose targets must be complete before the diffs are
 * written.
 */
#include "Skills/SkillError.h"
#include "Skills/SkillFrontmatter.h"
#include "Skills/SkillTools.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"
#include "Skills/Updates/SkillUpdater.h"

#include "Platform/ForeignFile.h"
#include "Platform/JsonRead.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace SkillUpdater {
namespace {

constexpr qint64 maxSkillFileBytes = 1024 * 1024;
constexpr qint64 maxLockFileBytes = 16 * 1024 * 1024;
// Caps the lines shown. Whether an update is available is judged from the uncapped list.
constexpr qsizetype maxChangeLines = 500;
// One budget for the diffs of all targets together, counted in UTF-8 bytes.
constexpr qint64 maxPreviewBytes = 180'000;

const QString shortened = QStringLiteral(" Preview shortened; open the review folder for the full diff.");

bool isSkillName(const QString &name)
{
    return SkillStatus::isSafeName(name);
}

// A comparison of text, so both paths must already be resolved or cleaned. The added slash keeps
// "/a/skills-old" from counting as inside "/a/skills".
bool within(const QString &path, const QString &root)
{
    return path == root || path.startsWith(root + u'/');
}

QString agentWord(Agent agent)
{
    return agent == Agent::codex ? QStringLiteral("codex") : QStringLiteral("claude");
}

// "." and ".." resolved without touching the disk.
QString standardised(const QString &path)
{
    return QDir::cleanPath(path);
}

// Cuts off as many characters as root has without checking that path starts with it, so the caller
// must pass a path under root. With root "/tmp/c", "/tmp/c/skills/foo/" gives "skills/foo", and
// root itself gives an empty string.
QString relativeTo(const QString &path, const QString &root)
{
    QString rest = path.mid(root.size());
    while (rest.startsWith(u'/'))
        rest.remove(0, 1);
    while (rest.endsWith(u'/'))
        rest.chop(1);
    return rest;
}

// The lock file's record of one installed name: where the skill came from and its SKILL.md.
struct LockRecord
{
    std::optional<QString> source;
    std::optional<QString> skillPath;
};

// No record gives nullopt; a record that lacks a field still comes back, with that field unset,
// and chooseSource then ignores it.
std::optional<LockRecord> lockRecord(const nlohmann::json &lock, const QString &name)
{
    const nlohmann::json *skills = JsonRead::object(lock, "skills");
    const nlohmann::json *record = skills ? JsonRead::object(*skills, name.toStdString().c_str()) : nullptr;
    if (!record)
        return std::nullopt;
    return LockRecord{JsonRead::text(*record, "source"), JsonRead::text(*record, "skillPath")};
}

// A missing lock file counts as an empty one, since the lock is just a hint to chooseSource. One
// that cannot be read or parsed throws and ends the preparation.
nlohmann::json readLockFile()
{
    const QString path = SkillStatus::lockFile();
    if (!SkillFiles::exists(path))
        return nlohmann::json::object();
    const ForeignFile::Contents contents = ForeignFile::read(path, maxLockFileBytes, ForeignFile::Links::follow);
    if (!contents)
        throw SkillError(QStringLiteral("Could not read %1.").arg(path));
    return nlohmann::json::parse(contents.bytes.constBegin(), contents.bytes.constEnd());
}

// Narrows the source skills down to the one that is this installed folder's counterpart.
LocalSkill chooseSource(const SkillState &state, const LocalSkill &installed, const QList<LocalSkill> &sources,
                        const QString &checkout, const nlohmann::json &lock)
{
    const Skill &skill = state.skill;
    const bool repository = skill.kind == Skill::Kind::repository;
    QList<LocalSkill> candidates;
    // An installed folder may bear an alias while the checkout uses the id, so either is accepted.
    // In a skill of kind repository the names stand for separate skills, and the installed name
    // alone counts.
    for (const LocalSkill &source : sources)
        if (source.name == installed.name
            || (!repository && (source.name == skill.id || skill.aliases.contains(source.name))))
            candidates.append(source);

    // May leave no candidate at all, which ends in the refusal below.
    if (skill.sourcePath)
        candidates.removeIf([&](const LocalSkill &c) { return relativeTo(c.path, checkout) != *skill.sourcePath; });

    // The record is heeded if it names this same repository, compared without regard to case.
    if (const std::optional<LockRecord> record = lockRecord(lock, installed.name);
        record && record->source && record->skillPath && record->source->toLower() == skill.repo.toLower()) {
        // skillPath names the SKILL.md file, so its parent is the skill's folder:
        // "skills/foo/SKILL.md" becomes "skills/foo" under the checkout.
        const QString folder = standardised(checkout + u'/' + *record->skillPath + QStringLiteral("/.."));
        // A skillPath that climbs out of the checkout is ignored, and so is one where no candidate
        // sits; an outdated record thus cannot empty the list.
        if (within(folder, checkout)
            && std::any_of(candidates.begin(), candidates.end(), [&](const LocalSkill &c) { return standardised(c.path) == folder; }))
            candidates.removeIf([&](const LocalSkill &c) { return standardised(c.path) != folder; });
    }

    // Narrows when exactly one candidate is a build for this agent, such as one under
    // "/dist/claude/". With none or several the list stays as it is.
    const QString build = QStringLiteral("/dist/") + agentWord(state.agent) + u'/';
    if (std::count_if(candidates.begin(), candidates.end(), [&](const LocalSkill &c) { return c.path.contains(build); }) == 1)
        candidates.removeIf([&](const LocalSkill &c) { return !c.path.contains(build); });

    // Unlike the build step above, this filter applies even when nothing matches, which then leads
    // to the refusal.
    if (skill.id == QLatin1String("impeccable")) {
        const QString marker = state.agent == Agent::codex ? QStringLiteral("/.agents/") : QStringLiteral("/.claude/");
        candidates.removeIf([&](const LocalSkill &c) { return !c.path.contains(marker); });
    }

    // None and several are refused alike, because a wrong guess would replace the installed folder
    // with another skill's files.
    if (candidates.size() != 1)
        throw SkillError(QStringLiteral("Cannot safely identify the source for %1. Use this repository\u2019s installer.")
                             .arg(installed.name));
    return candidates.first();
}

// One installed folder's share of the plan: the target, and the inventories of both sides that
// changeLines compares.
struct Prepared
{
    std::shared_ptr<Target> target;
    SkillInventory current;
    SkillInventory next;
};

Prepared prepareTarget(const QString &source, const QString &installed, const QString &destination)
{
    SkillInventory::of(source, true);
    SkillFiles::copy(source, destination, true);
    Prepared prepared;
    prepared.current = SkillInventory::of(installed, false);
    // This hash is the baseline: backup() compares its copy with it, so an edit made after this
    // point stops the update before anything is swapped.
    prepared.target = std::make_shared<Target>(installed, Snapshot{prepared.current.hash, prepared.current.exists});
    // Taken from the copy, not the checkout, because the copy is what apply later reads and checks
    // against this hash.
    prepared.next = SkillInventory::of(destination, true);
    return prepared;
}

// A file name as one line of the list: control characters (a line break among them) are
// written as \xNN.
QString listedName(const QString &name)
{
    QString shown;
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            shown += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            shown += c;
    }
    return shown;
}

// Walks the sorted union of both sides' file names and skips entries that are equal. A file "a.md"
// found just in next of skill "foo" gives "foo/a.md: added".
QStringList changeLines(const QString &name, const SkillInventory &current, const SkillInventory &next)
{
    QStringList keys;
    for (const SkillInventory::Entry &entry : current.files)
        keys.append(entry.name);
    for (const SkillInventory::Entry &entry : next.files)
        keys.append(entry.name);
    // A file present on both sides was appended twice and would otherwise be listed twice.
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    QStringList lines;
    for (const QString &key : keys) {
        const std::optional<QString> before = current.entry(key);
        const std::optional<QString> after = next.entry(key);
        if (before == after)
            continue;
        const char *word = !before ? "added" : !after ? "removed" : "changed";
        lines.append(listedName(name + u'/' + key) + QStringLiteral(": ") + QLatin1String(word));
    }
    return lines;
}

// At most `budget` bytes of the diff file as text, and whether there was more.
std::pair<QString, bool> previewOf(const QString &path, qint64 budget)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {QString(), false};
    // Reads one byte past the budget to tell a file that just fits from a longer one. With a
    // budget of 0, a diff with content gives no text but still reports more.
    const QByteArray bytes = file.read(budget + 1);
    return {QString::fromUtf8(bytes.left(budget)), bytes.size() > budget};
}

// The strings are taken by value so that they live in the coroutine while git runs.
QCoro::Task<void> writeDiff(QString installed, QString staged, QString output)
{
    SkillTools::Call diff;
    diff.tool = QStringLiteral("git");
    // Two folders outside any repository; no helper program of the user's configuration runs.
    diff.arguments = {QStringLiteral("--no-pager"), QStringLiteral("diff"), QStringLiteral("--output=") + output,
                      QStringLiteral("--no-index"), QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv"),
                      QStringLiteral("--"), installed, staged};
    std::exception_ptr failure;
    try {
        co_await SkillTools::run(diff);
    } catch (const SubprocessError &error) {
        // Status 1 says the folders differ.
        if (error.exitCode() != 1)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

}

// Returns the installed folders by resolved path, each path once. A skill that links to a place
// outside the known roots, or is a Git checkout, throws instead of being left out.
QList<LocalSkill> localSkills(const SkillState &state)
{
    const Skill &skill = state.skill;
    const QStringList names = skill.kind == Skill::Kind::repository ? state.installedSkills : QStringList{skill.id} + skill.aliases;

    // The roots of both agents count, since one agent's skill may be a link into the other's
    // folder. They are resolved because they are compared with resolved paths below.
    QStringList roots;
    for (const Agent agent : {Agent::claude, Agent::codex})
        for (const QString &root : SkillCatalog::skillRoots(agent))
            if (SkillFiles::exists(root))
                roots.append(SkillFiles::realPath(root));

    QStringList searched{SkillCatalog::configDirectory(state.agent) + QStringLiteral("/skills")};
    if (state.agent == Agent::codex)
        searched.append(SkillCatalog::home() + QStringLiteral("/.agents/skills"));

    QList<LocalSkill> found;
    for (const QString &name : names) {
        if (!isSkillName(name))
            continue;
        for (const QString &folder : searched) {
            const QString candidate = folder + u'/' + name;
            if (!SkillFiles::exists(candidate + QStringLiteral("/SKILL.md")))
                continue;
            // The checks and the later swap work on the real folder, so a link that leads to it
            // stays in place.
            const QString real = SkillFiles::realPath(candidate);
            if (std::none_of(roots.begin(), roots.end(), [&](const QString &root) { return within(real, root); }))
                throw SkillError(QStringLiteral("This skill links outside the agent skill directories. Update it at its original location."));
            if (SkillFiles::exists(real + QStringLiteral("/.git")))
                throw SkillError(QStringLiteral("This skill is a Git checkout. Update it in its repository to preserve Git history."));
            // Links can lead two names or both searched folders to the same place; two targets for
            // one path would swap it twice.
            if (std::none_of(found.begin(), found.end(), [&](const LocalSkill &s) { return s.path == real; }))
                found.append({name, real});
        }
    }
    return found;
}

// Walks depth first and goes on below a folder that is itself a skill, so nested skills are found
// too.
QList<LocalSkill> sourceSkills(const QString &folder)
{
    QList<LocalSkill> found;
    const QString skillFile = folder + QStringLiteral("/SKILL.md");
    if (SkillFiles::exists(skillFile) && !SkillFiles::isSymbolicLink(skillFile) && !SkillFiles::isDirectory(skillFile)) {
        QString text;
        const ForeignFile::Contents contents = ForeignFile::read(skillFile, maxSkillFileBytes, ForeignFile::Links::refuse);
        if (contents) {
            QStringDecoder decoder(QStringDecoder::Utf8);
            text = decoder.decode(contents.bytes);
            // Text that is not valid UTF-8 is dropped whole. Where the frontmatter yields no name,
            // the folder's last part serves: "skills/foo" gives "foo".
            if (decoder.hasError())
                text.clear();
        }
        found.append({SkillFrontmatter::name(text).value_or(folder.section(u'/', -1)), folder});
    }
    QStringList names;
    try {
        names = SkillFiles::names(folder);
    } catch (...) {
        // A folder that cannot be listed ends its own branch, not the whole walk.
        return found;
    }
    for (const QString &name : names) {
        if (name == QLatin1String(".git") || name == QLatin1String("node_modules"))
            continue;
        const QString child = folder + u'/' + name;
        if (SkillFiles::isDirectory(child))
            found.append(sourceSkills(child));
    }
    return found;
}

QCoro::Task<void> prepareFiles(SkillState state, std::shared_ptr<Plan> plan, QList<LocalSkill> installed, Upstream upstream)
{
    const SourceStaging::Staged staged = co_await SourceStaging::stage(state.skill, plan->directory, true, upstream.staging);
    const QString checkout = staged.checkout;
    auto walk = [checkout] { return sourceSkills(checkout); };
    const QList<LocalSkill> sources = co_await offMain(std::move(walk));
    auto readLock = [] { return readLockFile(); };
    const nlohmann::json lock = co_await offMain(std::move(readLock));

    QStringList lines;
    for (const LocalSkill &folder : installed) {
        const LocalSkill chosen = chooseSource(state, folder, sources, checkout, lock);
        // Numbered before the target is appended, so "next/0" belongs to targets[0].
        const QString destination = plan->directory + QStringLiteral("/next/") + QString::number(plan->targets.size());
        auto work = [source = chosen.path, path = folder.path, destination] { return prepareTarget(source, path, destination); };
        const Prepared prepared = co_await offMain(std::move(work));
        // Before applying, preCheck inventories this copy again and refuses if its hash differs
        // from sourceHash.
        prepared.target->source = destination;
        prepared.target->sourceHash = prepared.next.hash;
        lines.append(changeLines(folder.name, prepared.current, prepared.next));
        plan->targets.append(prepared.target);
    }

    plan->mode = QStringLiteral("files");
    const QString note = QStringLiteral(
        "Review the complete file differences before applying. Current files, including custom edits, will be backed up "
        "and replaced with this reviewed revision. Shared installations update every agent using the same files.");
    View view;
    view.available = !lines.isEmpty();
    view.comparison = QStringLiteral("files");
    view.latest = staged.revision.left(12);
    view.changes = lines.mid(0, maxChangeLines).join(u'\n');
    view.note = note;
    view.changesURL = upstream.web + u'/' + state.skill.repo
        + (state.skill.id == QLatin1String("impeccable") ? QStringLiteral("/releases") : QStringLiteral("/commit/") + staged.revision);
    view.canApply = *view.available;
    plan->view = view;

    QString preview;
    qint64 previewBytes = 0;
    bool cut = lines.size() > maxChangeLines;
    for (qsizetype n = 0; n < plan->targets.size(); ++n) {
        const QString output = plan->directory + QStringLiteral("/changes-") + QString::number(n) + QStringLiteral(".diff");
        co_await writeDiff(plan->targets[n]->path, *plan->targets[n]->source, output);
        // If the first diff takes 170,000 bytes, 10,000 remain for the second. A cut inside a
        // character decodes to a longer replacement character, so the count can slightly pass the
        // limit; the lower bound keeps the budget from going negative.
        const qint64 budget = std::max<qint64>(0, maxPreviewBytes - previewBytes);
        auto [text, more] = previewOf(output, budget);
        preview += text;
        previewBytes += text.toUtf8().size();
        cut = cut || more;
    }
    // Written to plan->view because the local view was already copied into it.
    plan->view.diff = preview;
    if (cut)
        plan->view.note += shortened;
}

}
