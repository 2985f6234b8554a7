#include "Files/FileDocument.h"

#include "Files/FileTree.h"
#include "Files/FilesError.h"
#include "Files/ProjectEntry.h"
#include "Files/ProjectPaths.h"
#include "L10n.h"
#include "Platform/Background.h"
#include "Platform/ForeignFile.h"
#include "Platform/SharedTask.h"

#include <QFile>
#include <QStringDecoder>
#include <QThreadPool>
#include <QUuid>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileDocumentTesting {
namespace {
std::atomic<void (*)(Step)> stepHook = nullptr;
std::atomic<void (*)(const QString &)> checkedHook = nullptr;
}

void setStepHook(void (*hook)(Step))
{
    stepHook = hook;
}

void setCheckedHook(void (*hook)(const QString &text))
{
    checkedHook = hook;
}
}

namespace FileDocumentParts {
namespace {

using FileDocumentTesting::Step;

void reached(Step step)
{
    if (auto hook = FileDocumentTesting::stepHook.load())
        hook(step);
}

QString outside()
{
    return ProjectFolders::outsideMessage();
}

QString targetChanged()
{
    return L10n::t("File target changed; reopen it before saving", L10n::locale());
}

std::optional<QString> realPath(const QString &path, int &error)
{
    char buffer[PATH_MAX];
    if (!::realpath(QFile::encodeName(path).constData(), buffer)) {
        error = errno;
        return std::nullopt;
    }
    return QFile::decodeName(buffer);
}

QString fileTaken()
{
    return L10n::t("File already exists", L10n::locale());
}

// Where a save goes: over the file that is there (or, when it was deleted, anew in the folder
// it was in), or anew in a place the user chose, its folders made as needed.
enum class Placement { existing, fresh };

struct Prepared
{
    QString target;
    QByteArray bytes;
    bool anew = false;        // a new file, never over anything
    bool makeFolders = false; // the missing folders on the way are made
};

Prepared prepare(QByteArray bytes, const QString &url, const QString &root, Placement placement)
{
    if (!FileTree::isContent(url, root))
        throw FilesError(outside());
    Prepared prepared;
    prepared.bytes = std::move(bytes);
    if (prepared.bytes.size() > FileDocument::maximumBytes)
        throw FilesError(L10n::t("File too large to save (max %1MB)", L10n::locale(), {10}));
    if (placement == Placement::existing) {
        int error = 0;
        if (const std::optional<QString> real = realPath(url, error)) {
            if (!FileTree::isContent(*real, root))
                throw FilesError(outside());
            prepared.target = *real;
            return prepared;
        }
        if (error != ENOENT)
            throw FilesError::system(error);
    }
    // A new file: its folders' links resolved, a link in its own place left as it is (the
    // writer finds it there and writes nothing).
    prepared.target = Git::resolved(url);
    if (!FileTree::isContent(prepared.target, root))
        throw FilesError(outside());
    prepared.anew = true;
    prepared.makeFolders = placement == Placement::fresh;
    if (!prepared.makeFolders) {
        struct stat info{};
        const QByteArray folder = QFile::encodeName(prepared.target.left(prepared.target.lastIndexOf(u'/')));
        if (::stat(folder.constData(), &info) != 0 && errno != ENOENT && errno != ENOTDIR)
            throw FilesError::system(errno);
        if (!S_ISDIR(info.st_mode))
            throw FileDocument::FolderGone(L10n::t("The folder of this file no longer exists", L10n::locale()));
    }
    return prepared;
}

// The temporary goes when the save fails at any step after its creation.
class Temporary
{
public:
    Temporary(int folder, QByteArray name, int descriptor)
        : m_folder(folder)
        , m_name(std::move(name))
        , m_descriptor(descriptor)
    {
    }
    Temporary(const Temporary &) = delete;
    Temporary &operator=(const Temporary &) = delete;
    ~Temporary()
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
        if (!m_kept)
            ::unlinkat(m_folder, m_name.constData(), 0);
    }

    int descriptor() const { return m_descriptor; }
    const QByteArray &name() const { return m_name; }
    // Closes it, asking for errors; true when that went well.
    bool close()
    {
        const int descriptor = std::exchange(m_descriptor, -1);
        return ::close(descriptor) == 0;
    }
    void keep() { m_kept = true; }

private:
    int m_folder;
    QByteArray m_name;
    int m_descriptor;
    bool m_kept = false;
};

void writeAll(int descriptor, const QByteArray &bytes)
{
    // In pieces, so a test can stop the process halfway through a large file.
    constexpr qsizetype piece = 1 << 20;
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(std::min(piece, bytes.size() - done)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            throw FilesError::system(errno);
        }
        done += written;
        reached(Step::partWritten);
    }
}

// A temporary beside the entry, created exclusively, no link followed.
Temporary temporaryIn(int folder, mode_t mode)
{
    const QByteArray name =
        QByteArrayLiteral(".quib-save-") + QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper();
    const int descriptor =
        ::openat(folder, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (descriptor < 0)
        throw FilesError::system(errno);
    return Temporary(folder, name, descriptor);
}

// The bytes into the temporary, on disk, with the mode when one is given, then closed.
void fill(Temporary &temporary, const QByteArray &bytes, std::optional<mode_t> mode)
{
    reached(Step::created);
    writeAll(temporary.descriptor(), bytes);
    if (::fsync(temporary.descriptor()) != 0)
        throw FilesError::system(errno);
    reached(Step::flushed);
    if (mode) {
        if (::fchmod(temporary.descriptor(), *mode) != 0)
            throw FilesError::system(errno);
        reached(Step::modeSet);
    }
    if (!temporary.close())
        throw FilesError::system(errno);
    reached(Step::closed);
}

void placed(const ProjectEntry &entry)
{
    reached(Step::renamed);
    // The rename itself survives a power cut only once the folder is on disk.
    ::fsync(entry.folder.get());
    reached(Step::folderFlushed);
}

void replaceNow(const QString &target, const QString &through, const QByteArray &bytes, const QString &root)
{
    int error = 0;
    if (realPath(through, error) != target)
        throw FilesError(targetChanged());
    const ProjectEntry entry = ProjectEntry::open(target, root);
    struct stat info{};
    if (!entry.status(info))
        throw FilesError::system(errno);
    // A document is only ever read from a regular file: anything else took its place.
    if (!S_ISREG(info.st_mode))
        throw FilesError(targetChanged());

    Temporary temporary = temporaryIn(entry.folder.get(), 0600);
    fill(temporary, bytes, info.st_mode & 07777);
    if (::renameat(entry.folder.get(), temporary.name().constData(), entry.folder.get(), entry.name.constData()) != 0)
        throw FilesError::system(errno);
    temporary.keep();
    placed(entry);
}

void createNow(const QString &target, const QString &through, const QByteArray &bytes, const QString &root,
               bool makeFolders)
{
    if (Git::resolved(through) != target)
        throw FilesError(targetChanged());
    if (makeFolders)
        ProjectFolders::open(target.left(target.lastIndexOf(u'/')), root, true);
    const ProjectEntry entry = ProjectEntry::open(target, root);
    if (entry.occupied())
        throw FilesError(fileTaken());

    // The mode of any new file: what the umask leaves of read and write for all.
    Temporary temporary = temporaryIn(entry.folder.get(), 0666);
    fill(temporary, bytes, std::nullopt);
    const int folder = entry.folder.get();
    int result = ::renameat2(folder, temporary.name().constData(), folder, entry.name.constData(), RENAME_NOREPLACE);
    if (result == 0) {
        temporary.keep();
    } else if (errno == EINVAL) {
        // A file system without the flag: a hard link is refused over an existing name too,
        // and the temporary's own name goes with the Temporary.
        result = ::linkat(folder, temporary.name().constData(), folder, entry.name.constData(), 0);
    }
    if (result != 0)
        throw errno == EEXIST ? FilesError(fileTaken()) : FilesError::system(errno);
    placed(entry);
}

} // namespace
} // namespace FileDocumentParts

FileDocument FileDocument::read(const QString &url, const QString &root)
{
    using namespace FileDocumentParts;
    const QString resolvedPath = Git::resolved(url);
    if (!FileTree::isContent(url, root))
        throw FilesError(outside());
    const ProjectEntry entry = ProjectEntry::open(resolvedPath, root);
    struct stat info{};
    if (!entry.status(info))
        throw FilesError::system(errno);
    if (info.st_size > maximumBytes)
        throw FilesError(L10n::t("File too large to open (max %1MB)", L10n::locale(), {10}));
    const ForeignFile file = ForeignFile::openAt(entry.folder.get(), entry.name.constData(), ForeignFile::Links::refuse);
    const ForeignFile::Contents contents = file.isOpen() ? file.readAll(maximumBytes) : ForeignFile::Contents();
    if (!contents)
        throw FilesError(L10n::t("Cannot open this file", L10n::locale()));

    // A byte-order mark stays in the text, so a save writes back the bytes it read.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    FileDocument document;
    document.url = url;
    document.root = root;
    document.text = decoder.decode(contents.bytes);
    document.savedText = document.text;
    document.isReadOnly = decoder.hasError();
    return document;
}

QCoro::Task<FileDocument> FileDocument::open(QString url, QString root)
{
    auto work = [url, root] { return read(url, root); };
    co_return co_await Async::runInBackground(std::move(work));
}

namespace FileDocumentParts {
namespace {

// A save's place in the order saves were asked for. The checks run side by side and may end in
// any order; each replacement still waits for the save asked before it to end, however that one
// ends, so an older text never lands over a newer one. Main thread only.
class SaveTurn
{
public:
    SaveTurn()
        : m_before(std::exchange(lastAsked(), m_ended.task()))
    {
    }
    ~SaveTurn() { m_ended.resolve(); }
    SaveTurn(const SaveTurn &) = delete;
    SaveTurn &operator=(const SaveTurn &) = delete;

    QCoro::Task<void> comes()
    {
        // Only the order matters here, never how the save before ended.
        try {
            co_await m_before;
        } catch (...) {
        }
    }

private:
    static Async::SharedTask<void> &lastAsked()
    {
        static Async::SharedTask<void> last = Async::done();
        return last;
    }

    Async::Promise<void> m_ended;
    Async::SharedTask<void> m_before;
};

// `check` (run on the shared pool) gives what to write; the writer writes it in its turn.
template<typename Check>
QCoro::Task<void> checkedSave(Check check, QString url, QString root)
{
    // Taken before the first suspension: the call's own order.
    SaveTurn turn;
    Prepared prepared = co_await Async::runInBackground(std::move(check));
    co_await turn.comes();
    FileDocument::Writer &writer = FileDocument::Writer::shared();
    if (prepared.anew)
        co_await writer.create(std::move(prepared.target), url, std::move(prepared.bytes), root, prepared.makeFolders);
    else
        co_await writer.replace(std::move(prepared.target), url, std::move(prepared.bytes), root);
}

} // namespace
} // namespace FileDocumentParts

QCoro::Task<void> FileDocument::write(QString text, QString url, QString root)
{
    auto check = [text = std::move(text), url, root] {
        FileDocumentParts::Prepared prepared =
            FileDocumentParts::prepare(text.toUtf8(), url, root, FileDocumentParts::Placement::existing);
        if (auto hook = FileDocumentTesting::checkedHook.load())
            hook(text);
        return prepared;
    };
    return FileDocumentParts::checkedSave(std::move(check), std::move(url), std::move(root));
}

QCoro::Task<void> FileDocument::writeBytes(QByteArray bytes, QString url, QString root)
{
    auto check = [bytes = std::move(bytes), url, root]() mutable {
        return FileDocumentParts::prepare(std::move(bytes), url, root, FileDocumentParts::Placement::existing);
    };
    return FileDocumentParts::checkedSave(std::move(check), std::move(url), std::move(root));
}

QCoro::Task<void> FileDocument::create(QString text, QString url, QString root)
{
    auto check = [text = std::move(text), url, root] {
        return FileDocumentParts::prepare(text.toUtf8(), url, root, FileDocumentParts::Placement::fresh);
    };
    return FileDocumentParts::checkedSave(std::move(check), std::move(url), std::move(root));
}

FileDocument::Writer::Writer()
    : m_queue(std::make_unique<QThreadPool>())
{
    m_queue->setMaxThreadCount(1);
    m_queue->setExpiryTimeout(-1);
}

FileDocument::Writer::~Writer() = default;

FileDocument::Writer &FileDocument::Writer::shared()
{
    static Writer writer;
    return writer;
}

QCoro::Task<void> FileDocument::Writer::replace(QString target, QString through, QByteArray bytes, QString root)
{
    auto work = [target = std::move(target), through = std::move(through), bytes = std::move(bytes),
                 root = std::move(root)] { FileDocumentParts::replaceNow(target, through, bytes, root); };
    co_await Async::runInBackground(std::move(work), m_queue.get());
}

QCoro::Task<void> FileDocument::Writer::create(QString target, QString through, QByteArray bytes, QString root,
                                               bool makeFolders)
{
    auto work = [target = std::move(target), through = std::move(through), bytes = std::move(bytes),
                 root = std::move(root), makeFolders] {
        FileDocumentParts::createNow(target, through, bytes, root, makeFolders);
    };
    co_await Async::runInBackground(std::move(work), m_queue.get());
}
