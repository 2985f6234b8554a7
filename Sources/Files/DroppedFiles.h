#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

#include <qcoro/qcorotask.h>

// What is dropped on a terminal becomes local files the terminal can be given the paths of.
// Data and downloads land in a fresh owner-only folder "drop-<UUID>" inside the
// "quibdeck-drops" folder of the user's temporary directory, one folder per drop, and never
// replace a file. Failures throw FilesError with the sentence to show.
namespace DroppedFiles {

inline constexpr qint64 maximumDropSize = 200LL * 1024 * 1024;
inline constexpr qint64 maximumDownloadSize = 50LL * 1024 * 1024;
inline constexpr qint64 pruneAge = 86'400; // seconds

// Writes dropped bytes under the suggested name (sanitised; "dropped-file" without one) and
// returns the file's URL. The writing runs on a pool thread; await it on the main thread.
QCoro::Task<QUrl> save(QByteArray data, std::optional<QString> name = std::nullopt);

// Fetches an http(s) link into a drop folder and returns the file's URL. Every hop is checked
// first: public hosts only (names resolved once, and the connection goes to the address that
// was checked), at most 5 redirects, 30 s in all and 50 MiB. Main thread.
QCoro::Task<QUrl> download(QString text);

// The file URLs the text consists of, one per line; absent unless every non-blank line is one.
std::optional<QList<QUrl>> fileURLs(const QString &text);

// Deletes drop folders last modified more than a day before `now`; never fails.
void pruneOldDrops(const QDateTime &now = QDateTime::currentDateTimeUtc());

// The folder that holds the drop folders. Empty is no folder.
QString dropsRoot();

// The last piece of a suggested name, made safe to be a file name; `fallback` when nothing
// usable is left.
QString sanitizeFilename(const std::optional<QString> &name, const QString &fallback);

// The name a downloaded file gets from its final link and the answer's content type.
QString filename(const QString &link, const std::optional<QString> &contentType);

// Throws FilesError unless the link may be fetched: http(s) only, not a local name, and not
// (nor resolving to) an address that is not globally reachable. Resolves with the system
// resolver. Main thread.
QCoro::Task<void> assertPublic(QString link);

// True for every address that must not be contacted: loopback, private, link-local, shared,
// multicast, documentation, benchmarking and every other range that is not global, IPv4
// embedded in IPv6 judged as IPv4, and any text that is not a plain numeric address.
bool isPrivateAddress(const QString &address);

// A host as a numeric address in canonical text, also from the shortened, octal, hexadecimal
// and single-number IPv4 forms; absent when the host is a name.
std::optional<QString> ipLiteral(const QString &host);

namespace Testing {
// Replaces the temporary directory the drops go under; empty restores it.
void setTemporaryDirectory(const QString &path);
}

} // namespace DroppedFiles
