/*
 * Refuses the desktop-control tool on this platform, and keeps one API key in a file under the
 * catalog's data folder. Saving checks the key's form before it touches the disk, then writes the
 * file and deletes the older one. Reading sorts the file into absent, unreadable or key, and the
 * key's status call builds its masked hint from that result. The file is the only state, so a save
 * or a removal shows at the next status call. Saving and removing report failure by throwing
 * SkillError, while status puts it into its error text.
 */
#include "Skills/SkillServices.h"

#include "L10n.h"
#include "Platform/FileStore.h"
#include "Platform/ForeignFile.h"
#include "Platform/Paths.h"
#include "Skills/SkillCatalog.h"
#include "Skills/SkillError.h"
#include "Support/Executables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTextBoundaryFinder>

namespace SkillServices {
namespace {

// A key is at most 512 characters; the file is read within a bound that no saved key reaches.
constexpr qint64 keyFileLimit = 64 * 1024;

QString keyPrefix()
{
    return QString::fromUtf16(TypeSafeKey::prefix);
}

// Where each user-perceived character begins, and the text's end.
QList<qsizetype> graphemeBounds(const QString &text)
{
    // The finder starts at 0 and moves before it reports, so 0 is never listed: "abc" gives 1, 2,
    // 3 and an empty text gives nothing. The size of the list is therefore the number of
    // characters.
    QList<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at != -1; at = finder.toNextBoundary())
        bounds.append(at);
    return bounds;
}

bool existsAt(const QString &path)
{
    // exists() follows a link and is false when its target is gone; isSymLink() still finds such a
    // link, so that remove() deletes it too.
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

}
}

namespace ComputerUse {

Status status()
{
    return {};
}

QCoro::Task<void> install()
{
    throw SkillError(L10n::t("Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.",
                             L10n::locale()));
    // Never reached, but its presence makes this function a coroutine, so the error above surfaces
    // when the task is awaited and not at the call.
    co_return;
}

void requestPermission(const QString &)
{
}

}

namespace TypeSafeKey {

QString keyFile()
{
    return Paths::joined(SkillCatalog::dataDirectory(), QStringLiteral("typesafe-key"));
}

QString olderKeyFile()
{
    return keyFile() + QStringLiteral(".enc");
}

Saved read()
{
    const ForeignFile::Contents contents = ForeignFile::read(keyFile(), SkillServices::keyFileLimit);
    if (contents.status == ForeignFile::Status::absent)
        return {};
    if (!contents)
        return {Saved::Kind::unreadable, {}};
    // Stateless makes a sequence cut off at the end of the file count as an error; otherwise the
    // decoder would hold it back and wait for more input.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(contents.bytes);
    if (utf8.hasError())
        return {Saved::Kind::unreadable, {}};
    return {Saved::Kind::key, text.trimmed()};
}

Status status()
{
    Status status;
    status.configured = QFileInfo::exists(keyFile());
    if (!status.configured)
        return status;
    const Saved saved = read();
    // This also covers a file that vanishes after the check above: read() then answers absent, and
    // the user sees the same error.
    if (saved.kind != Saved::Kind::key) {
        status.error = L10n::t("Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.",
                               L10n::locale());
        return status;
    }
    const QString &text = saved.key;
    const QList<qsizetype> bounds = SkillServices::graphemeBounds(text);
    // bounds holds the end of every character; the last four begin after the fifth end from the back.
    const qsizetype start = bounds.size() > 4 ? bounds[bounds.size() - 5] : 0;
    // For twelve one-unit characters bounds runs from 1 to 12, so start is bounds[7], which is 8,
    // and mid(8) keeps the last four. With four characters or fewer start stays 0, which avoids a
    // negative index.
    status.hint = SkillServices::keyPrefix() + QString(8, QChar(0x2022)) + text.mid(start);
    return status;
}

void save(const QString &key)
{
    const QString trimmed = key.trimmed();
    static const QRegularExpression form(QStringLiteral("\\A%1[A-Za-z0-9_-]+\\z")
                                             .arg(QRegularExpression::escape(SkillServices::keyPrefix())));
    // The length is counted on the text as entered, outer white space included, but the form is
    // matched on the trimmed text, which is what gets written. At least one character must follow
    // the prefix.
    if (SkillServices::graphemeBounds(key).size() > maximumLength || !form.match(trimmed).hasMatch())
        throw SkillError(L10n::t("Enter a TypeSafe API key beginning with %1 (up to 512 characters).", L10n::locale(),
                                 {SkillServices::keyPrefix()}));

    const auto failed = [] {
        return SkillError(L10n::t("Could not save the TypeSafe key. Check disk permissions, then retry.", L10n::locale()));
    };
    if (!QDir().mkpath(SkillCatalog::dataDirectory()))
        throw failed();
    try {
        FileStore::writeAtomically(trimmed.toUtf8(), keyFile());
    } catch (const FileStoreError &) {
        throw failed();
    }
    // Comes after the write, so a failed save leaves the older file in place. A failure here does
    // not fail the save.
    QFile::remove(olderKeyFile());
}

void remove()
{
    // A path with nothing at it is skipped, so removing a key twice succeeds. The first file that
    // cannot be deleted ends the loop with the error.
    for (const QString &path : {keyFile(), olderKeyFile()})
        if (SkillServices::existsAt(path) && !QFile::remove(path))
            throw SkillError(L10n::t("Could not remove the TypeSafe key. Check disk permissions and retry.", L10n::locale()));
}

}
