/*
 * Implements the diff, image, commit, stash, hunk and conflict operations of GitRepository as
 * coroutines. The operations that take a path check it first, then run git or read the working
 * file on a background thread, and report failure by throwing GitError. Text from trackedDiff is
 * decoded so that a hunk cut from it can be encoded again in apply and fed to git byte for byte. A
 * conflict is read stage by stage in conflict, and ends in either resolveConflictWith or
 * resolveConflictByRemoving, which both ask git again whether the path is still unmerged before
 * changing anything.
 */
#include "Git/GitRepositoryDiffs.h"

#include "Files/FileDocument.h"
#include "Files/ProjectPaths.h"
#include "Git/GitDiff.h"
#include "Git/GitError.h"
#include "Git/GitRepository.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/RawNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

using namespace std::chrono_literals;

namespace GitRepositoryDiffs {
namespace {

constexpr qint64 mebibyte = 1'048'576;
// The refusal text in untrackedDiff says "2 MB" in words, so a change here has to be made there
// too.
constexpr qint64 previewLimit = 2 * mebibyte;
constexpr qint64 imageLimit = 10 * mebibyte;
// A conflicted file is read and written whole, up to what the project's writer saves.
constexpr qint64 stageLimit = FileDocument::maximumBytes;
constexpr qint64 resolvedLimit = FileDocument::maximumBytes;
constexpr qint64 hunkLimit = mebibyte;
// A zero byte among the first bytes makes a file binary, as git itself decides.
constexpr qsizetype binaryProbe = 8'000;

// Stands in for an empty diff as ordinary text, so callers receive it where a patch would be.
QString noDiff()
{
    return L10n::t("(No diff available)", L10n::locale());
}

// For operations that read or write the file's contents through its path. It throws instead of
// returning a result, so a caller needs no check of its own; inside a coroutine the exception
// surfaces when the task is awaited.
void guard(const QString &path, const QString &root)
{
    if (!Git::isProjectFile(path, root))
        throw GitError(L10n::t("Path is outside project directory or targets protected metadata", L10n::locale()));
}

// A diff git makes shows a link as its target's name and never reads through it.
void guardEntry(const QString &path, const QString &root)
{
    if (!Git::isProjectEntry(path, root))
        throw GitError(L10n::t("Path is outside project directory or targets protected metadata", L10n::locale()));
}

// Plain concatenation with no normalising: the path is expected to be relative to the root and to
// have passed a guard already.
QString rootJoined(const QString &root, const QString &path)
{
    return root + u'/' + path;
}

// The arguments that keep a project's own diff programs from running.
QStringList diffOptions()
{
    return {QStringLiteral("--no-ext-diff"), QStringLiteral("--no-textconv")};
}

// Decodes all or nothing. The stateless flag makes a sequence cut off at the end count as an error
// instead of waiting for more input, and the initial byte order mark is kept as a character, so
// text encoded again still starts with it.
std::optional<QString> strictUtf8(const QByteArray &bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// An untracked file shown as an addition of all its lines.
GitDiffContent untrackedDiff(const QString &root, const QString &path)
{
    const QString file = rootJoined(root, path);
    const QFileInfo info(file);
    if (!info.exists())
        throw GitError(L10n::t("Cannot read file", L10n::locale()));
    if (info.isDir())
        return GitDiffContent{GitDiffContent::Kind::directory, {}};
    const std::optional<QByteArray> bytes = Git::readRegularFile(file, previewLimit);
    if (!bytes)
        throw GitError(L10n::t("Cannot preview this file: it is a link, a special file or larger than 2 MB", L10n::locale()));
    // The size limit has already been applied, so a binary file above it is refused rather than
    // reported as binary. A zero byte beyond the probe leaves the file as text.
    if (bytes->left(binaryProbe).contains('\0'))
        return GitDiffContent{GitDiffContent::Kind::binary, {}};

    // A final newline leaves an empty last piece that is not a line: "a\nb\n" splits into "a", "b"
    // and "", the last is dropped, and the header reads "@@ -0,0 +1,2 @@".
    QStringList pieces = QString::fromUtf8(*bytes).split(u'\n');
    if (pieces.size() > 1 && pieces.last().isEmpty())
        pieces.removeLast();
    QString text = QStringLiteral("--- /dev/null\n+++ b/") + path + QStringLiteral("\n@@ -0,0 +1,")
        + QString::number(pieces.size()) + QStringLiteral(" @@\n");
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            text += u'\n';
        text += u'+';
        text += pieces[i];
    }
    // Every line is inside the hunk, so nothing here can be git's binary notice.
    return GitDiffContent{GitDiffContent::Kind::text, text};
}

GitDiffContent trackedDiff(const QByteArray &output)
{
    // Bytes that are not UTF-8 (in a file's name or its lines) are kept, so a hunk's patch goes
    // back to git as the very bytes git wrote; the rows show them as replacement characters.
    const QString text = RawNames::decode(output);
    if (GitDiff::isBinary(text))
        return GitDiffContent{GitDiffContent::Kind::binary, {}};
    return GitDiffContent{GitDiffContent::Kind::text, text};
}

}
}

QCoro::Task<GitDiffContent> GitRepository::diff(QString path, GitFile::Section section) const
{
    // A coroutine's `this` is not kept alive across a suspension. The copy lives in the coroutine
    // frame, so the repository object the caller used may go away while git runs; the parameters
    // are taken by value for the same reason.
    const GitRepository self = *this;
    GitRepositoryDiffs::guardEntry(path, self.m_root);
    if (section == GitFile::Section::untracked) {
        auto read = [root = self.m_root, path] { return GitRepositoryDiffs::untrackedDiff(root, path); };
        co_return co_await Async::runInBackground(std::move(read));
    }

    // Without core.quotepath=false git writes non-ASCII file names as quoted octal escapes in the
    // diff headers.
    const QStringList quoting{QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("diff")};
    QStringList first = quoting + GitRepositoryDiffs::diffOptions();
    // The index against the commit reads no working file; the others compare the working tree.
    const Access access = section == GitFile::Section::staged ? Access::read : Access::readWorkTree;
    if (section == GitFile::Section::staged)
        first << QStringLiteral("--cached");
    // The "--" ends the options and revisions, so a path that starts with a dash or matches a
    // branch name is still taken as a path.
    first << QStringLiteral("--") << path;
    QByteArray output = (co_await self.git(first, access, 10s, mebibyte)).data;
    // The section may be out of date: if an unstaged change has been staged since, the index and
    // working tree agree and the first diff is empty. Comparing the working tree with HEAD still
    // finds the change. This reads working files even for the staged section, hence the different
    // access.
    if (output.isEmpty()) {
        const QStringList fallback = quoting + GitRepositoryDiffs::diffOptions() + QStringList{QStringLiteral("HEAD"), QStringLiteral("--"), path};
        output = (co_await self.git(fallback, Access::readWorkTree, 10s, mebibyte)).data;
    }
    if (output.isEmpty())
        co_return GitDiffContent{GitDiffContent::Kind::text, GitRepositoryDiffs::noDiff()};
    co_return GitRepositoryDiffs::trackedDiff(output);
}

QCoro::Task<GitImageVersions> GitRepository::imageDiff(QString path, GitFile::Section section) const
{
    const GitRepository self = *this;
    GitRepositoryDiffs::guard(path, self.m_root);
    // Turns any failure into an absent version, since a side that does not exist is normal: a
    // newly added image has no "HEAD:" version. A lambda coroutine uses its captures through the
    // lambda object, so `revision` and `file` must stay named locals that outlive each await.
    const auto revision = [self](QString spec) -> QCoro::Task<std::optional<QByteArray>> {
        const QStringList arguments{QStringLiteral("show"), spec};
        try {
            co_return (co_await self.git(arguments, Access::read, 15s, GitRepositoryDiffs::imageLimit)).data;
        } catch (const std::exception &) {
            co_return std::nullopt;
        }
    };
    const auto file = [self, path]() -> QCoro::Task<std::optional<QByteArray>> {
        auto read = [file = GitRepositoryDiffs::rootJoined(self.m_root, path)] { return Git::readRegularFile(file, GitRepositoryDiffs::imageLimit); };
        co_return co_await Async::runInBackground(std::move(read));
    };

    GitImageVersions versions;
    switch (section) {
    case GitFile::Section::untracked:
        // There is no older side to fall back on here, so a failed read is an error at once.
        versions.newData = co_await file();
        if (!versions.newData)
            throw GitError(L10n::t("Image content unavailable", L10n::locale()));
        co_return versions;
    case GitFile::Section::staged:
        // "HEAD:path" names the committed version and ":path" the one in the index.
        versions.oldData = co_await revision(QStringLiteral("HEAD:") + path);
        versions.newData = co_await revision(u':' + path);
        break;
    case GitFile::Section::unstaged:
    case GitFile::Section::conflict:
        // An unmerged path has no stage 0 entry, so ":path" fails for a conflict and the committed
        // version serves as the old side.
        versions.oldData = co_await revision(u':' + path);
        if (!versions.oldData)
            versions.oldData = co_await revision(QStringLiteral("HEAD:") + path);
        versions.newData = co_await file();
        break;
    }
    // One missing side is an added or deleted image; only when both are missing is there nothing
    // to show.
    if (!versions.oldData && !versions.newData)
        throw GitError(L10n::t("Image content unavailable", L10n::locale()));
    co_return versions;
}

QCoro::Task<std::pair<GitCommitDetails, QString>> GitRepository::commitDiff(QString hash) const
{
    const GitRepository self = *this;
    static const QRegularExpression hexadecimal(QStringLiteral("^[a-fA-F0-9]+$"));
    // Only hexadecimal digits pass, so the argument cannot be read by git as an option, a range or
    // a branch expression such as "HEAD~1".
    if (!hexadecimal.match(hash).hasMatch())
        throw GitError(L10n::t("Invalid commit hash", L10n::locale()));
    // A merge shows against its first parent, as a plain diff: the viewer draws no combined diff.
    const QStringList arguments = QStringList{QStringLiteral("show"), QStringLiteral("--no-color"), QStringLiteral("--root"),
                                              QStringLiteral("--diff-merges=first-parent")}
        + GitRepositoryDiffs::diffOptions()
        + QStringList{QStringLiteral("--format=%H%x00%h%x00%an%x00%ae%x00%at%x00%aI%x00%P%x00%s%x00%b%x00"), hash};
    const QString text = QString::fromUtf8((co_await self.git(arguments, Access::read, 15s, 8 * mebibyte)).data);

    // The format ends each of its nine fields with a zero byte, so a full answer splits into at
    // least ten parts: 0 to 8 are the fields and everything from 9 on is the diff.
    const QStringList parts = text.split(QChar(u'\0'));
    GitCommitDetails details;
    // The header is incomplete, so no field can be relied on: the details carry only the requested
    // hash, and the raw output is handed back as the text.
    if (parts.size() <= 9) {
        details.hash = hash;
        details.shortHash = hash.left(7);
        co_return std::pair{details, text};
    }
    // The struct is filled by position, and its order differs from the format's: the parents are
    // part 6 but go last, after the subject (7) and the body (8). Adding a field means changing
    // the format, these indexes and the count checked above together.
    details = GitCommitDetails{parts[0], parts[1], parts[2], parts[3], Git::timeFromSeconds(parts[4]), parts[5], parts[7],
                               parts[8].trimmed(), parts[6].split(u' ', Qt::SkipEmptyParts)};
    static const QRegularExpression leadingBreaks(QStringLiteral("^[\\r\\n]+"));
    // Zero bytes inside the diff itself were split too, so the rest is joined with them again.
    // Git's line breaks between the message and the patch are then removed.
    QString diff = parts.mid(9).join(QChar(u'\0')).remove(leadingBreaks);
    if (diff.isEmpty())
        diff = GitRepositoryDiffs::noDiff();
    co_return std::pair{details, diff};
}

QCoro::Task<QString> GitRepository::stashDiff(QString reference) const
{
    const GitRepository self = *this;
    // Accepts just the "stash@{0}" form, with a number between the braces.
    static const QRegularExpression stash(QStringLiteral("^stash@\\{[0-9]+\\}$"));
    if (!stash.match(reference).hasMatch())
        throw GitError(L10n::t("Invalid stash reference", L10n::locale()));
    const QStringList arguments =
        QStringList{QStringLiteral("stash"), QStringLiteral("show"), QStringLiteral("-p")} + GitRepositoryDiffs::diffOptions() + QStringList{reference};
    const QString text = QString::fromUtf8((co_await self.git(arguments, Access::read, 10s, 5 * mebibyte)).data);
    co_return text.isEmpty() ? GitRepositoryDiffs::noDiff() : text;
}

QCoro::Task<void> GitRepository::apply(QString hunk, QString action, GitFile::Section section, QString path) const
{
    const GitRepository self = *this;
    GitRepositoryDiffs::guard(path, self.m_root);
    // The reverse of the decoding in trackedDiff. The size limit is checked on these bytes, not on
    // the characters of the hunk.
    QByteArray patch = RawNames::encode(hunk);
    if (patch.size() > GitRepositoryDiffs::hunkLimit || !hunk.contains(QLatin1String("@@")))
        throw GitError(L10n::t("Invalid hunk patch", L10n::locale()));

    QStringList arguments{QStringLiteral("apply")};
    const bool workingSide = section == GitFile::Section::unstaged || section == GitFile::Section::conflict;
    // The patch always runs from the old side to the new one. Unstaging reverses it in the index
    // alone, staging applies it forward in the index alone, and discarding reverses it in the
    // working file alone. Any other pairing of section and action is refused before git runs.
    if (section == GitFile::Section::staged && action == QLatin1String("unstage"))
        arguments << QStringLiteral("-R") << QStringLiteral("--cached");
    else if (workingSide && action == QLatin1String("stage"))
        arguments << QStringLiteral("--cached");
    else if (workingSide && action == QLatin1String("discard"))
        arguments << QStringLiteral("-R");
    else
        throw GitError(L10n::t("This hunk action is not available here", L10n::locale()));
    // The final "-" makes git read the patch from standard input, where the encoded bytes are
    // sent.
    arguments << QStringLiteral("--whitespace=nowarn") << QStringLiteral("-");
    co_await self.git(arguments, Access::write, 30s, mebibyte, std::move(patch));
}

QCoro::Task<GitConflictVersions> GitRepository::conflict(QString path) const
{
    const GitRepository self = *this;
    GitRepositoryDiffs::guard(path, self.m_root);
    const QStringList unmerged{QStringLiteral("ls-files"), QStringLiteral("-u"), QStringLiteral("-z"), QStringLiteral("--"), path};
    const QByteArray entries = (co_await self.git(unmerged, Access::read)).data;
    if (entries.isEmpty())
        throw GitError(L10n::t("File is not in conflict state", L10n::locale()));

    // Only the stages git lists exist ("<mode> <object> <stage>\t<path>"); one that exists is
    // read whole or the conflict is not shown, never taken for a deleted side.
    std::optional<QByteArray> stages[3];
    // With -z the names come unquoted and each entry ends in a zero byte, so the last piece of the
    // split is empty; it has no tab, gets stage 0 and is skipped.
    for (const QByteArray &entry : entries.split('\0')) {
        const qsizetype tab = entry.indexOf('\t');
        // The stage is the digit just before the tab: "100644 <object> 2\tsrc/a.txt" gives '2' -
        // '0' = 2, which is stored in stages[1].
        const int stage = tab > 0 ? entry.at(tab - 1) - '0' : 0;
        if (stage < 1 || stage > 3)
            continue;
        const QStringList arguments{QStringLiteral("show"), u':' + QString::number(stage) + u':' + path};
        std::exception_ptr failure;
        try {
            stages[stage - 1] = (co_await self.git(arguments, Access::read, 30s, GitRepositoryDiffs::stageLimit)).data;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            throw GitError(Git::describe(failure, L10n::t("Cannot read this conflict", L10n::locale())));
    }
    auto read = [file = GitRepositoryDiffs::rootJoined(self.m_root, path)] { return Git::readRegularFile(file, GitRepositoryDiffs::resolvedLimit); };
    // A missing or unreadable working file is no error here, unlike a stage git listed: it only
    // leaves `current` empty.
    const std::optional<QByteArray> current = co_await Async::runInBackground(std::move(read));

    GitConflictVersions versions;
    // The bytes are stored before any decoding, so a binary conflict still returns them when it
    // leaves early below.
    versions.baseBytes = stages[0];
    versions.oursBytes = stages[1];
    versions.theirsBytes = stages[2];
    versions.currentBytes = current;
    const auto text = [](const std::optional<QByteArray> &bytes) -> std::optional<QString> {
        // Gives nothing both for a missing version and for one that is not text, so callers that
        // must tell these apart test the bytes first.
        return bytes && !bytes->contains('\0') ? GitRepositoryDiffs::strictUtf8(*bytes) : std::nullopt;
    };
    // Decoded only when every version is text: a binary one is never turned into characters.
    for (const std::optional<QByteArray> *bytes : {&stages[0], &stages[1], &stages[2]})
        if (*bytes && !text(*bytes))
            versions.binary = true;
    if (versions.binary)
        co_return versions;
    // A missing stage and an empty file both become "" here; the byte fields still tell them
    // apart.
    versions.base = text(stages[0]).value_or(QString());
    versions.ours = text(stages[1]).value_or(QString());
    versions.theirs = text(stages[2]).value_or(QString());
    const std::optional<QString> working = text(current);
    if (!working)
        versions.currentBytes.reset(); // no text to start from: ours or theirs instead
    // If the working file has no usable text and ours was deleted, `ours` is "" and the text of
    // theirs is taken.
    versions.current = working ? *working : !versions.ours.isEmpty() ? versions.ours : versions.theirs;
    co_return versions;
}

QCoro::Task<void> GitRepository::resolveConflict(QString path, QString text) const
{
    // Encodes first, so the size limit applies to the UTF-8 bytes that will be written.
    return resolveConflictWith(std::move(path), text.toUtf8());
}

// The order matters: the unmerged check, then the write, then `git add`, which replaces the
// conflict stages with the new content. If the write throws, add is never reached and git still
// lists the conflict.
QCoro::Task<void> GitRepository::resolveConflictWith(QString path, QByteArray content) const
{
    const GitRepository self = *this;
    GitRepositoryDiffs::guard(path, self.m_root);
    if (content.size() > GitRepositoryDiffs::resolvedLimit)
        throw GitError(L10n::t("Resolved content too large", L10n::locale()));
    const QStringList unmerged{QStringLiteral("ls-files"), QStringLiteral("-u"), QStringLiteral("--"), path};
    if ((co_await self.git(unmerged, Access::read)).stdout.isEmpty())
        throw GitError(L10n::t("File is no longer in conflict state; reload changes", L10n::locale()));
    // A side (or the user) deleted the file: it comes back empty first, never over another file.
    auto create = [file = GitRepositoryDiffs::rootJoined(self.m_root, path)] {
        // exists() follows links and is false for one whose target is gone, so the link itself is
        // tested as well.
        if (QFileInfo(file).exists() || QFileInfo(file).isSymLink())
            return true;
        // The deletion may have taken the file's folder with it.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile created(file);
        // NewOnly makes the open fail if a file has appeared since the test above, so its contents
        // are not truncated.
        return created.open(QIODevice::WriteOnly | QIODevice::NewOnly);
    };
    if (!co_await Async::runInBackground(std::move(create)))
        throw GitError(L10n::t("Cannot write the resolved file", L10n::locale()));
    // Through the project's one atomic writer: a failure leaves the file as it was, never cut short.
    co_await FileDocument::writeBytes(std::move(content), GitRepositoryDiffs::rootJoined(self.m_root, path), self.m_root);
    const QStringList add{QStringLiteral("add"), QStringLiteral("--"), path};
    co_await self.git(add, Access::write);
}

QCoro::Task<void> GitRepository::resolveConflictByRemoving(QString path) const
{
    const GitRepository self = *this;
    GitRepositoryDiffs::guard(path, self.m_root);
    const QStringList unmerged{QStringLiteral("ls-files"), QStringLiteral("-u"), QStringLiteral("--"), path};
    if ((co_await self.git(unmerged, Access::read)).stdout.isEmpty())
        throw GitError(L10n::t("File is no longer in conflict state; reload changes", L10n::locale()));
    // For an unmerged path this drops the index stages and the working file together, recording
    // the deletion as the resolution.
    const QStringList remove{QStringLiteral("rm"), QStringLiteral("-q"), QStringLiteral("--"), path};
    co_await self.git(remove, Access::write);
}
