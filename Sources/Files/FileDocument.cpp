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
#include <cstdlib>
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

struct Prepared
{
    QString target;
    QByteArray bytes;
};

Prepared prepare(QByteArray bytes, const QString &url, const QString &root)
{
    if (!FileTree::isContent(url, root))
        throw FilesError(outside());
    Prepared prepared;
    prepared.bytes = std::move(bytes);
    if (prepared.bytes.size() > FileDocument::maximumBytes)
        throw FilesError(L10n::t("File too large to save (max %1MB)", L10n::locale(), {10}));
    int error = 0;
    const std::optional<QString> real = realPath(url, error);
    if (!real)
        throw FilesError::system(error);
    if (!FileTree::isContent(*real, root))
        throw FilesError(outside());
    prepared.target = *real;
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
    const mode_t mode = info.st_mode & 07777;

    const QByteArray name =
        QByteArrayLiteral(".quib-save-") + QUuid::createUuid().toByteArray(QUuid::WithoutBraces).toUpper();
    const int descriptor =
        ::openat(entry.folder.get(), name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw FilesError::system(errno);
    Temporary temporary(entry.folder.get(), name, descriptor);
    reached(Step::created);
    writeAll(descriptor, bytes);
    if (::fsync(descriptor) != 0)
        throw FilesError::system(errno);
    reached(Step::flushed);
    if (::fchmod(descriptor, mode) != 0)
        throw FilesError::system(errno);
    reached(Step::modeSet);
    if (!temporary.close())
        throw FilesError::system(errno);
    reached(Step::closed);
    if (::renameat(entry.folder.get(), name.constData(), entry.folder.get(), entry.name.constData()) != 0)
        throw FilesError::system(errno);
    temporary.keep();
    reached(Step::renamed);
    // The rename itself survives a power cut only once the folder is on disk.
    ::fsync(entry.folder.get());
    reached(Step::folderFlushed);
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

}

QCoro::Task<void> FileDocument::write(QString text, QString url, QString root)
{
    // Taken before the first suspension: the call's own order.
    SaveTurn turn;
    auto check = [text = std::move(text), url, root] {
        FileDocumentParts::Prepared prepared = FileDocumentParts::prepare(text.toUtf8(), url, root);
        if (auto hook = FileDocumentTesting::checkedHook.load())
            hook(text);
        return prepared;
    };
    FileDocumentParts::Prepared prepared = co_await Async::runInBackground(std::move(check));
    co_await turn.comes();
    co_await Writer::shared().replace(std::move(prepared.target), url, std::move(prepared.bytes), root);
}

QCoro::Task<void> FileDocument::writeBytes(QByteArray bytes, QString url, QString root)
{
    SaveTurn turn;
    auto check = [bytes = std::move(bytes), url, root]() mutable {
        return FileDocumentParts::prepare(std::move(bytes), url, root);
    };
    FileDocumentParts::Prepared prepared = co_await Async::runInBackground(std::move(check));
    co_await turn.comes();
    co_await Writer::shared().replace(std::move(prepared.target), url, std::move(prepared.bytes), root);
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
