#include "Skills/Updates/SourceStaging.h"

#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/FileStore.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/BoundedFetch.h"
#include "Skills/Updates/BundleArchive.h"
#include "Skills/Updates/SkillFiles.h"
#include "Skills/Updates/SkillInventory.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTimer>

namespace SourceStaging {

namespace {

using namespace std::chrono_literals;

bool isLocalBase(const QString &base)
{
    return base.startsWith(u'/');
}

// Blocking; on a pool thread.
QString sha256OfFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SkillError(file.errorString() + QStringLiteral(": ") + path);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        throw SkillError(file.errorString() + QStringLiteral(": ") + path);
    return QString::fromLatin1(hash.result().toHex());
}

QCoro::Task<Staged> stageBundle(QString reviewFolder, QString source, Origins origins)
{
    const QString archive = reviewFolder + QStringLiteral("/bundle.zip");
    if (origins.download)
        co_await origins.download(origins.bundleAddress, archive, bundleLimit);
    else
        co_await BoundedFetch::downloadFromNetwork(origins.bundleAddress, archive, bundleLimit);
    auto unpack = [archive, source] {
        BundleArchive::unpack(archive, source);
        SkillInventory::of(source, true);
        return sha256OfFile(archive);
    };
    const QString revision = co_await Async::runInBackground(std::move(unpack));
    co_return Staged{source, revision};
}

// git in the clone with no hook of any configuration.
SkillTools::Call gitIn(const QString &checkout, QStringList arguments)
{
    SkillTools::Call call;
    call.tool = QStringLiteral("git");
    call.arguments = QStringList{QStringLiteral("-c"), QStringLiteral("core.hooksPath=/dev/null")} + arguments;
    call.workingDirectory = checkout;
    call.timeout = 120s;
    return call;
}

// A git run that writes into the review folder; a full disk is said in words, git's own text
// going to the log.
QCoro::Task<Subprocess::Output> runWriting(SkillTools::Call call, QString folder, Async::CancellationToken stop)
{
    std::exception_ptr failure;
    QString said;
    try {
        co_return co_await SkillTools::run(std::move(call), std::move(stop));
    } catch (const SubprocessError &error) {
        failure = std::current_exception();
        said = error.stderr();
    }
    auto look = [folder, said] { return SkillFiles::ranOutOfSpace(folder, said); };
    if (co_await Async::runInBackground(std::move(look)))
        throw SkillFiles::outOfSpace(said);
    std::rethrow_exception(failure);
}

// Every file is checked out as it is stored: no attribute of the repository's (ident, eol,
// working-tree-encoding, a filter the user's configuration names) may make it larger on disk
// than the sizes the limit counted. The repository's own attributes rank below this file.
void storedBytesOnly(const QString &source)
{
    SkillFiles::makeFolder(source + QStringLiteral("/.git/info"), true);
    FileStore::writeAtomically("* -text -eol -crlf -ident -filter -working-tree-encoding\n",
                               source + QStringLiteral("/.git/info/attributes"));
}

// A small repository can hold files that expand far beyond it: the files are counted from
// git's own tree, before any is written, against the bundle's limits and the room on the disk.
QCoro::Task<void> checkOutWithinLimits(QString source, Origins origins)
{
    auto plain = [source] { storedBytesOnly(source); };
    co_await Async::runInBackground(std::move(plain));
    const QStringList sizes = {QStringLiteral("ls-tree"), QStringLiteral("-r"), QStringLiteral("-z"),
                               QStringLiteral("--format=%(objectsize)"), QStringLiteral("HEAD")};
    const Subprocess::Output listing = co_await SkillTools::run(gitIn(source, sizes));
    QList<qint64> files;
    qint64 total = 0;
    for (const QString &size : listing.stdout.split(QChar(u'\0'), Qt::SkipEmptyParts)) {
        files.append(size.toLongLong()); // a submodule's "-" counts nothing
        total += files.last();
        if (files.size() > BundleArchive::maximumEntries)
            throw SkillError(L10n::t("The source has too many files to check out for a review (over %1). Use the "
                                     "repository\u2019s installer.",
                                     L10n::locale(), {BundleArchive::maximumEntries}));
        if (total > origins.checkoutLimit)
            throw SkillError(L10n::t("The source is too large to check out for a review (over %1 MB). Use the repository\u2019s "
                                     "installer.",
                                     L10n::locale(), {qint64(origins.checkoutLimit / 1'048'576)}));
    }
    auto room = [source, files] { SkillFiles::requireRoom(source, files); };
    co_await Async::runInBackground(std::move(room));
    const QStringList checkout = {QStringLiteral("checkout"), QStringLiteral("-q"), QStringLiteral("-f"), QStringLiteral("HEAD")};
    const Async::CancellationToken never;
    co_await runWriting(gitIn(source, checkout), source, never);
}

// What the clone has written so far: the sizes of its files, links not followed.
qint64 folderSize(const QString &folder)
{
    qint64 total = 0;
    QDirIterator items(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                       QDirIterator::Subdirectories);
    while (items.hasNext()) {
        items.next();
        total += items.fileInfo().size();
    }
    return total;
}

SkillError tooLargeToDownload(qint64 limit)
{
    return SkillError(L10n::t("The source is too large to download for a review (over %1 MB). Use the repository\u2019s "
                              "installer.",
                              L10n::locale(), {qint64(limit / 1'048'576)}));
}

// git has no bound of its own on what a clone receives: the clone's folder is watched while it
// runs, and git is stopped once it holds more than the limit.
QCoro::Task<void> cloneWithinLimit(QString repository, QString source, Origins origins)
{
    const SkillTools::Call clone = cloneCall(repository, source, origins);
    Async::CancellationSource stop;
    bool overLimit = false;
    QTimer watch;
    watch.setInterval(100ms);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!overLimit && folderSize(source) > origins.cloneLimit) {
            overLimit = true;
            stop.cancel();
        }
    });
    watch.start();
    try {
        co_await runWriting(clone, QFileInfo(source).path(), stop.token());
    } catch (const Async::Cancelled &) {
        if (!overLimit)
            throw;
    }
    watch.stop();
    // What git wrote between two looks counts as well.
    if (overLimit || folderSize(source) > origins.cloneLimit)
        throw tooLargeToDownload(origins.cloneLimit);
}

QCoro::Task<Staged> stageClone(QString repository, QString source, bool compiled, Origins origins)
{
    co_await cloneWithinLimit(repository, source, origins);
    co_await checkOutWithinLimits(source, origins);
    auto walk = [source, compiled] { SkillInventory::of(source, !compiled); };
    co_await Async::runInBackground(std::move(walk));

    SkillTools::Call head;
    head.tool = QStringLiteral("git");
    head.arguments = {QStringLiteral("rev-parse"), QStringLiteral("HEAD")};
    head.workingDirectory = source;
    const Subprocess::Output output = co_await SkillTools::run(head);
    const QString revision = output.stdout.trimmed();
    if (!isRevision(revision))
        throw SkillError(L10n::t("Could not verify the source revision.", L10n::locale()));
    co_return Staged{source, revision};
}

} // namespace

SkillTools::Call cloneCall(const QString &repository, const QString &destination, const Origins &origins)
{
    const QString name = SkillCatalog::normalizeRepository(repository);
    const bool local = isLocalBase(origins.cloneBase);
    SkillTools::Call call;
    call.tool = QStringLiteral("git");
    call.timeout = 120s;
    // No hook of any configuration runs, and the local file transport (which a repository's
    // submodules or alternates could name) is off unless the source itself is a local folder.
    call.arguments = {QStringLiteral("-c"), QStringLiteral("core.hooksPath=/dev/null"), QStringLiteral("-c"),
                      local ? QStringLiteral("protocol.file.allow=always") : QStringLiteral("protocol.file.allow=never"),
                      QStringLiteral("clone"), QStringLiteral("--depth=1"), QStringLiteral("--no-checkout"),
                      QStringLiteral("--no-recurse-submodules"),
                      QStringLiteral("--"),
                      (local ? QStringLiteral("file://") : QString()) + origins.cloneBase + u'/' + name + QStringLiteral(".git"),
                      destination};
    return call;
}

bool isRevision(const QString &text)
{
    static const QRegularExpression revision(QRegularExpression::anchoredPattern(QStringLiteral("[a-f0-9]{40,64}")));
    return revision.match(text).hasMatch();
}

QCoro::Task<Staged> stage(Skill skill, QString reviewFolder, bool compiled, Origins origins)
{
    const QString source = reviewFolder + QStringLiteral("/source");
    if (compiled && skill.id == u"impeccable")
        co_return co_await stageBundle(std::move(reviewFolder), source, std::move(origins));
    co_return co_await stageClone(skill.repo, source, compiled, std::move(origins));
}

}
