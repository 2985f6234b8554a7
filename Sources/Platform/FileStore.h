#pragma once

#include <QByteArray>
#include <QString>

#include <exception>
#include <optional>
#include <string>

// A state file that could not be written. It names the file; why it failed (the errno) goes
// to the log only.
class FileStoreError : public std::exception
{
public:
    explicit FileStoreError(QString path);

    // The English source of the user's sentence; "%1" is the file's name. Localise it with
    // L10n::t(sentence(), locale, {fileName()}) where the error is shown.
    static const char *sentence();

    const QString &path() const noexcept { return m_path; }
    QString fileName() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    QString m_path;
    std::string m_what;
};

// Small state files of our own, written whole. Any thread; callers serialise the writes to
// any one file (two writers of one file would share its temporary).
namespace FileStore {

// Replaces the file at `path` with `data`, so that a crash or a kill at any moment leaves
// either the old or the new file, never a mix: the bytes go to "<path>.tmp", created afresh
// (a leftover of an interrupted write is removed first) with mode 0600 and without following
// a link, are flushed to disk, and the temporary is then renamed onto `path` and the folder
// flushed. The file ends with mode 0600 whatever it had before. The folder is not created.
// Throws FileStoreError; a failed write leaves the old file untouched and no temporary behind.
void writeAtomically(const QByteArray &data, const QString &path);

// A file that could not be parsed is kept beside itself before it is replaced: as
// "<path>.backup", then "<path>.backup.2", "<path>.backup.3"… so a later corruption never
// overwrites an earlier copy; `bytes` (what was read) are not kept twice when one of the
// copies already holds them. The copy is owner-only and never written through a link.
// Returns the copy's path; absent (and logged) when nothing could be kept.
std::optional<QString> keepCorruptCopy(const QString &path, const QByteArray &bytes);

// A file that cannot even be read is moved whole to the first free backup name, so that the
// next write cannot replace it. Returns the new path; absent (and logged) when it stayed.
std::optional<QString> moveAside(const QString &path);

// "<path>.backup" for 1, "<path>.backup.<n>" after it.
QString backupName(const QString &path, int n);

namespace Testing {
// The moments of a write, in order, at which a test may stop the process.
enum class Step { leftoverRemoved, created, partWritten, flushed, closed, renamed, folderFlushed };
// Called at each step on the writing thread; null removes it.
void setStepHook(void (*hook)(Step));
}

}
