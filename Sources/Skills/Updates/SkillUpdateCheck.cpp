/*
 * Runs the check for one skill: it refuses while an update is interrupted, clears review folders
 * nothing needs, makes a fresh one and lets prepare() fill a Plan by the route that suits the
 * skill. The old plan leaves plans() before its folder is removed, and the new one enters only
 * after the side file names its folder. Any failure in between removes the new folder and reaches
 * the caller as the original exception. Disk work that can take long is handed to offMain, with
 * its inputs copied into the closures.
 */
#include "Skills/SkillError.h"
#include "Skills/SkillInstaller.h"
#include "Skills/Updates/BoundedFetch.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillUpdater.h"

#include "Platform/ForeignFile.h"
#include "Platform/JsonRead.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSet>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>

namespace SkillUpdater {
namespace {

// A side file is one short path; anything larger is not ours.
constexpr qint64 maxSideFileBytes = 64 * 1024;
constexpr qsizetype maxReleaseNotes = 20'000;

QString updatesFolder()
{
    return SkillCatalog::dataDirectory() + QStringLiteral("/skill-updates");
}

QString sideFile(Agent agent, const QString &id)
{
    return recordPath(agent, id) + QStringLiteral(".review");
}

// The review folder the last successful check named, ignoring a side file that cannot be read.
std::optional<QString> reviewFolderInSideFile(const QString &path, qint64 limit = maxSideFileBytes)
{
    const ForeignFile::Contents contents = ForeignFile::read(path, limit, ForeignFile::Links::refuse);
    if (!contents)
        return std::nullopt;
    // With exceptions switched off, malformed text gives a discarded value instead of throwing.
    const nlohmann::json side = nlohmann::json::parse(contents.bytes.constBegin(), contents.bytes.constEnd(), nullptr, false);
    return JsonRead::text(side, "directory");
}

// The review folders every record and side file in the updates folder names, resolved; what
// cannot be read names nothing. Blocking.
QSet<QString> namedReviewFolders(const QString &except)
{
    QSet<QString> named;
    QStringList names;
    try {
        names = SkillFiles::names(updatesFolder());
    } catch (...) {
        return named;
    }
    for (const QString &name : names) {
        const bool record = name.endsWith(QStringLiteral(".json"));
        const QString path = updatesFolder() + u'/' + name;
        // `except` is the side file of the entry being checked; skipping it keeps that file from
        // protecting the very folder that is to be replaced.
        if ((!record && !name.endsWith(QStringLiteral(".review"))) || path == except)
            continue;
        // Records and side files both name their folder under "directory", so one reader serves
        // both and only the size limit differs.
        if (const std::optional<QString> folder = reviewFolderInSideFile(path, record ? maxRecordBytes : maxSideFileBytes))
            named.insert(QFileInfo(*folder).canonicalFilePath());
    }
    // A folder that no longer exists resolves to an empty path, which must not count as a name.
    named.remove(QString());
    return named;
}

// The folder as the file system resolves it, when it is a review folder of ours directly inside
// the updates folder (not the updates folder itself, not reached through a link or "..") that
// no update record still needs; otherwise nothing may go. Blocking.
std::optional<QString> deletableReviewFolder(const QString &folder, const QSet<QString> &needed)
{
    const QString real = QFileInfo(folder).canonicalFilePath();
    const QString base = QFileInfo(updatesFolder()).canonicalFilePath();
    // The link test needs the path as it was given, because the resolved one can no longer be a
    // link.
    if (real.isEmpty() || base.isEmpty() || SkillFiles::isSymbolicLink(folder))
        return std::nullopt;
    const QFileInfo resolved(real);
    // The parent must be exactly the updates folder: "review-1A2B3C4D/next" has the review folder
    // as its parent and is refused. `needed` has to hold resolved paths too, or the lookup would
    // miss.
    if (resolved.path() != base || !resolved.fileName().startsWith(QStringLiteral("review-")) || needed.contains(real))
        return std::nullopt;
    return real;
}

// Removes the previous review folder of this entry, and every review folder that nothing names
// any more: those of checks interrupted before their side file was written. Blocking.
void removeSpentReviews(const std::optional<QString> &previous, const QString &side, const QSet<QString> &planned)
{
    // `planned` adds the folders of plans that other entries hold in memory, so these survive even
    // when no file names them.
    QSet<QString> needed = namedReviewFolders(side) + planned;
    if (previous)
        if (const std::optional<QString> folder = deletableReviewFolder(*previous, needed))
            SkillFiles::remove(*folder);
    SkillFiles::remove(side);
    needed = namedReviewFolders(side) + planned;
    QStringList names;
    try {
        names = SkillFiles::names(updatesFolder());
    } catch (...) {
        return;
    }
    for (const QString &name : names)
        if (name.startsWith(QStringLiteral("review-")))
            if (const std::optional<QString> folder = deletableReviewFolder(updatesFolder() + u'/' + name, needed))
                SkillFiles::remove(*folder);
}

void fillReleaseInformation(Plan &plan, const Skill &skill, const nlohmann::json &releases, const QString &web)
{
    QString tag = QStringLiteral("No tagged release");
    QString body;
    // A single element that is not an object makes the whole answer count as having no release.
    // The test for an empty array must come first, since front() needs an element.
    if (releases.is_array() && !releases.empty()
        && std::all_of(releases.begin(), releases.end(), [](const nlohmann::json &item) { return item.is_object(); })) {
        tag = JsonRead::text(releases.front(), "tag_name").value_or(tag);
        body = JsonRead::text(releases.front(), "body").value_or(QString());
    }
    // Nothing is compared on this route, so `available` and `canApply` keep their defaults.
    View view;
    view.latest = tag;
    view.changes = body.left(maxReleaseNotes);
    view.changesURL = web + u'/' + skill.repo + QStringLiteral("/releases");
    view.note = skill.kind == Skill::Kind::service
        ? QStringLiteral("Release information only. Follow the service\u2019s upgrade guide; its deployed version and "
                         "database are managed outside Quibdeck.")
        : QStringLiteral("Install this tool first to compare its installed version.");
    plan.view = view;
}

QCoro::Task<void> prepare(SkillState state, std::shared_ptr<Plan> plan, Upstream upstream)
{
    // `skill` refers into `state`, which is taken by value and so lives in the coroutine frame
    // across every suspension.
    const Skill &skill = state.skill;
    // An unknown installation state is treated as not installed and leads to release information
    // only.
    const bool installed = state.installed.value_or(false);
    if (skill.kind == Skill::Kind::service || !installed) {
        const QString repository = SkillCatalog::normalizeRepository(skill.repo);
        const nlohmann::json releases =
            co_await fetchJSON(upstream, upstream.api + QStringLiteral("/repos/") + repository
                                             + QStringLiteral("/releases?per_page=1"));
        fillReleaseInformation(*plan, skill, releases, upstream.web);
        co_return;
    }
    if (skill.kind == Skill::Kind::cli) {
        co_await prepareCLI(state, plan, upstream);
        co_return;
    }
    auto find = [state] { return localSkills(state); };
    const QList<LocalSkill> local = co_await offMain(std::move(find));
    // Files found locally win over a known plugin version; the plugin route is taken only when no
    // local file matches.
    if (!local.isEmpty())
        co_await prepareFiles(state, plan, local, upstream);
    else if (state.pluginVersion)
        co_await preparePlugin(state, plan, upstream);
    else
        throw SkillError(QStringLiteral("No installed files could be safely matched to this repository."));
}

}

QCoro::Task<nlohmann::json> fetchJSON(const Upstream &upstream, QString address)
{
    // A fetcher set in `upstream` replaces the network. This is a plain function that passes the
    // task on, so both ways look the same to callers.
    if (upstream.fetchJSON)
        return upstream.fetchJSON(std::move(address));
    return BoundedFetch::fetchJSONFromNetwork(std::move(address));
}

QCoro::Task<State> check(Agent agent, QString id, Upstream upstream)
{
    // Held in the coroutine frame, so it lasts over every suspension and is released on failure as
    // well.
    const SkillWork::Hold hold = SkillWork::enter();
    const QList<SkillState> states = co_await SkillStatus::load(agent);
    const auto found = std::find_if(states.begin(), states.end(), [&](const SkillState &s) { return s.skill.id == id; });
    if (found == states.end())
        throw SkillError(QStringLiteral("Unknown skill."));
    const SkillState entry = *found;

    // This comes before anything is deleted, so a check that is refused here leaves the folders
    // and the plan as they were.
    const std::shared_ptr<Plan> record = readRecord(agent, id);
    if (record && isInterrupted(*record))
        throw SkillError(QStringLiteral("The previous update was interrupted. Restore its backup before checking again."));

    const QString key = recordKey(agent, id);
    const QString side = sideFile(agent, id);
    // The side file has the first say; the plan in memory is the fallback. The contains() test
    // matters because value() gives a null pointer for a missing key.
    std::optional<QString> previous = reviewFolderInSideFile(side);
    if (!previous && plans().contains(key))
        previous = plans().value(key)->directory;
    // Taking the plan out before the next suspension keeps it from being offered while its folder
    // is being removed, and keeps that folder out of `planned`.
    plans().remove(key);
    QSet<QString> planned;
    for (const std::shared_ptr<Plan> &other : std::as_const(plans()))
        planned.insert(QFileInfo(other->directory).canonicalFilePath());
    auto removeFolders = [previous, side, planned] { removeSpentReviews(previous, side, planned); };
    co_await offMain(std::move(removeFolders));

    SkillFiles::makeFolder(updatesFolder(), true);
    const QString review = updatesFolder() + QStringLiteral("/review-")
        + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8).toUpper();
    // Without `parents` an existing folder is an error, so two checks cannot share one. The call
    // stands before the try block, so a failure here does not delete a folder this check did not
    // make.
    SkillFiles::makeFolder(review, false);
    const QString token = QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
    const QString checkedAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    auto plan = std::make_shared<Plan>(agent, id, review, token, checkedAt);

    // A handler cannot co_await, so the exception is kept and the cleanup runs after the block.
    std::exception_ptr failure;
    try {
        co_await prepare(entry, plan, upstream);
        // The staged source served the comparison; the review keeps only what the review and
        // the apply read (the copies in "next/" and the diffs).
        auto spent = [review] {
            SkillFiles::remove(review + QStringLiteral("/source"));
            SkillFiles::remove(review + QStringLiteral("/bundle.zip"));
        };
        co_await offMain(std::move(spent));
        plan->view.token = plan->token;
        plan->view.checkedAt = plan->checkedAt;
        // Written before the plan is published: if this throws, no plan is on offer.
        SkillFiles::writeJSON(nlohmann::json{{"directory", review.toStdString()}}, side);
        plans().insert(key, plan);
        co_return state(agent, id);
    } catch (...) {
        failure = std::current_exception();
    }
    // A plan whose folder is gone must not stay on offer.
    plans().remove(key);
    // If the failure came after the side file was written, that file names a missing folder. The
    // next check resolves it to an empty path, removes nothing for it and deletes the file.
    auto removeReview = [review] { SkillFiles::remove(review); };
    co_await offMain(std::move(removeReview));
    std::rethrow_exception(failure);
}

}
