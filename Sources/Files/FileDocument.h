#pragma once

#include "Files/FilesError.h"

#include <QByteArray>
#include <QString>

#include <memory>

#include <qcoro/qcorotask.h>

class QThreadPool;

// A text file of the open project as the editor holds it. It is read into text and saved back
// atomically; a path outside the project root or inside git's metadata is refused, and no link
// swapped in on the way is followed. Plain UTF-8 both ways: a byte-order mark stays in the text
// and is written back, line endings are left alone.
struct FileDocument
{
    QString url;  // the file as the caller named it; it may be or pass through a link
    QString root; // the project root as the caller gave it
    QString text;
    QString savedText;
    bool isReadOnly = false; // the bytes were not UTF-8, so `text` is a lossy decoding

    friend bool operator==(const FileDocument &, const FileDocument &) = default;

    // Largest file read and largest text saved.
    static constexpr qint64 maximumBytes = 10'485'760;

    // Reads the file on the shared pool. Throws FilesError.
    static QCoro::Task<FileDocument> open(QString url, QString root);
    // The folder a file was saved into is gone: the text can only go somewhere else.
    class FolderGone : public FilesError
    {
    public:
        using FilesError::FilesError;
    };

    // Saves `text` over the file `url`: checked on the shared pool, then replaced on the one
    // writer, in the order the saves were asked for. A file deleted since it was read is written
    // anew where it was, as a new file that replaces nothing, while its folder is there; when the
    // folder is gone too, throws FolderGone. On return the file holds the text; updating
    // `savedText` is the caller's job. Throws FilesError; on failure the file is as it was. Main
    // thread only.
    static QCoro::Task<void> write(QString text, QString url, QString root);
    // The same save of bytes that are not, or need not be, text (kept exactly as given).
    static QCoro::Task<void> writeBytes(QByteArray bytes, QString url, QString root);
    // Writes `text` as a new file `url`, making the missing folders on the way from the root;
    // refuses a place where anything stands ("File already exists"). Otherwise as write().
    static QCoro::Task<void> create(QString text, QString url, QString root);

    // The same work, blocking, for a caller already off the UI thread.
    static FileDocument read(const QString &url, const QString &root);

    // Every save of the process passes through this one writer, one at a time, on a thread of
    // its own.
    class Writer
    {
    public:
        static Writer &shared();

        // Replaces `target` (the real path of the file, links resolved) with `bytes`, after
        // checking that `through` (the path the caller named) still leads to it. The temporary
        // ".quib-save-<UUID>" beside the target is created exclusively, written, flushed, given
        // the old file's mode and renamed over the target; a kill at any moment leaves the old
        // or the new file. Throws FilesError.
        QCoro::Task<void> replace(QString target, QString through, QByteArray bytes, QString root);
        // Writes `bytes` as the new file `target` (its folders' links resolved) the same way,
        // the last step a rename that never replaces what took the name meanwhile; with
        // `makeFolders` the missing folders on the way are made first. Throws FilesError.
        QCoro::Task<void> create(QString target, QString through, QByteArray bytes, QString root, bool makeFolders);

        ~Writer();

    private:
        Writer();
        std::unique_ptr<QThreadPool> m_queue;
    };
};

namespace FileDocumentTesting {
// The moments of a replacement, in order, at which a test may stop the process.
enum class Step { created, partWritten, flushed, modeSet, closed, renamed, folderFlushed };
// Called at each step on the writer's thread; null removes it.
void setStepHook(void (*hook)(Step));
// Called with a save's text once its check has passed, on the pool thread that checked it,
// before it goes on to the writer; null removes it.
void setCheckedHook(void (*hook)(const QString &text));
}
