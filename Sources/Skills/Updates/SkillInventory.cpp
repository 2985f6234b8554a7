/*
 * Walks a file or folder tree depth first, turns each item into a key and a small JSON descriptor,
 * and hashes the object text those pairs form. Both public entry points go through inventoryOf,
 * which hands the root to a Walk; its visit recurses and appends to one list, so the limits on
 * entries and total bytes count across the whole tree. The descriptors are put together as text by
 * hand, and a changed byte in them would change the hash of an unchanged tree. A root that lstat
 * cannot examine gives an inventory with exists false instead of an error.
 */
#include "Skills/Updates/SkillInventory.h"

#include "Platform/ForeignFile.h"
#include "Skills/SkillError.h"
#include "Skills/Updates/SkillFiles.h"

#include <QCryptographicHash>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SkillInventoryWalk {
namespace {

constexpr int maxEntries = 50'000;
constexpr qint64 maxFileBytes = 128LL * 1024 * 1024;
constexpr qint64 maxTotalBytes = 512LL * 1024 * 1024;

[[noreturn]] void failSystem(const char *what, const QString &path, int error)
{
    throw std::filesystem::filesystem_error(what, std::filesystem::path(SkillFiles::nativePath(path).toStdString()),
                                            std::error_code(error, std::generic_category()));
}

QString fileDigest(const QString &path)
{
    const ForeignFile file = ForeignFile::openAt(AT_FDCWD, SkillFiles::nativePath(path).constData(), ForeignFile::Links::refuse);
    // Only an absent file is reported as ENOENT; every other status that leaves it unopened
    // becomes EACCES.
    if (!file.isOpen())
        failSystem("Could not read the file", path, file.status() == ForeignFile::Status::absent ? ENOENT : EACCES);
    // The limit is applied again while reading, because the file may have grown since visit() took
    // its size from lstat.
    const ForeignFile::Contents contents = file.readAll(maxFileBytes);
    if (contents.status == ForeignFile::Status::tooLarge)
        throw SkillError(QStringLiteral("This installation is too large for an in-app backup. Use its package manager."));
    if (!contents)
        failSystem("Could not read the file", path, EIO);
    return SkillInventory::sha256(contents.bytes);
}

struct Walk
{
    bool rejectLinks = false;
    bool skipByteCode = false;
    int entries = 0;
    qint64 bytes = 0;
    QList<SkillInventory::Entry> files;

    // Appends a folder before its children. A root folder holding a/b.txt gives the keys "/", "a/"
    // and "a/b.txt", in that order. `key` comes in without a trailing slash; only the stored name
    // of a folder gets one.
    void visit(const QString &path, const QString &key)
    {
        if (++entries > maxEntries)
            throw SkillError(QStringLiteral("This installation has too many files for an in-app backup. Use its package manager."));
        struct stat info {};
        if (::lstat(SkillFiles::nativePath(path).constData(), &info) != 0)
            throw SkillError(QStringLiteral("Could not read %1.").arg(path));
        // Only the nine permission bits count, so set-user-id, set-group-id and sticky bits do not
        // affect the hash. The number is written in decimal: 0644 appears as 420.
        const int mode = int(info.st_mode & 0777);
        if (S_ISLNK(info.st_mode)) {
            if (rejectLinks)
                throw SkillError(QStringLiteral("The source contains symbolic links. Use the repository’s installer to review them."));
            // The target text is hashed and not what it points to, so a dangling link is described
            // like any other. No mode is recorded for a link.
            const QString digest = SkillInventory::sha256(SkillFiles::nativePath(SkillFiles::linkTarget(path)));
            files.append({key, QStringLiteral("{\"hash\":\"%1\",\"link\":true}").arg(digest)});
        } else if (S_ISDIR(info.st_mode)) {
            files.append({key + QLatin1Char('/'), QStringLiteral("{\"directory\":true,\"mode\":%1}").arg(mode)});
            // Listing order depends on the file system. Without the sort, two equal trees could
            // give different texts and so different hashes.
            QStringList names = SkillFiles::names(path);
            // QString compares UTF-16 code units, without normalisation.
            std::sort(names.begin(), names.end());
            for (const QString &name : names) {
                // The name alone decides, before the child is examined, so a file or link called
                // ".git" is left out too and cannot trip the refusal of links.
                if (rejectLinks && name == QLatin1String(".git"))
                    continue;
                // The test does not follow links, so a file or a link with this name stays in the
                // inventory.
                if (skipByteCode && name == QLatin1String("__pycache__")
                    && SkillFiles::isDirectory(path + QLatin1Char('/') + name))
                    continue;
                visit(path + QLatin1Char('/') + name, key.isEmpty() ? name : key + QLatin1Char('/') + name);
            }
        } else if (S_ISREG(info.st_mode)) {
            // The size is added before the content is read, so a tree over the total fails without
            // reading the file that exceeds it. A file of exactly the limit still passes.
            bytes += qint64(info.st_size);
            if (qint64(info.st_size) > maxFileBytes || bytes > maxTotalBytes)
                throw SkillError(QStringLiteral("This installation is too large for an in-app backup. Use its package manager."));
            files.append({key, QStringLiteral("{\"hash\":\"%1\",\"mode\":%2}").arg(fileDigest(path)).arg(mode)});
        } else {
            throw SkillError(QStringLiteral("Unsupported file type in installation."));
        }
    }
};

// An unsigned 32-bit decimal below 2^32 - 1, written without a sign or leading zeros.
bool isArrayIndex(const QString &key, quint32 &value)
{
    // Ten digits are enough for 4294967295 and keep the sum below far from overflowing 64 bits.
    if (key.isEmpty() || key.size() > 10)
        return false;
    quint64 number = 0;
    for (const QChar c : key) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        number = number * 10 + quint64(c.unicode() - '0');
    }
    // Printing the number again exposes leading zeros: "007" becomes "7" and is refused, while "0"
    // passes. `value` is left untouched on every refusal.
    if (number >= 4294967295ULL || QString::number(number) != key)
        return false;
    value = quint32(number);
    return true;
}

}
}


namespace SkillInventoryWalk {
namespace {
SkillInventory inventoryOf(const QString &path, bool rejectLinks, bool skipByteCode);
}
}

SkillInventory SkillInventory::of(const QString &path, bool rejectLinks)
{
    return SkillInventoryWalk::inventoryOf(path, rejectLinks, false);
}

SkillInventory SkillInventory::withoutByteCode(const QString &path)
{
    return SkillInventoryWalk::inventoryOf(path, false, true);
}

namespace SkillInventoryWalk {
namespace {
SkillInventory inventoryOf(const QString &path, bool rejectLinks, bool skipByteCode)
{
    SkillInventory inventory;
    struct stat info {};
    // Any lstat failure on the root counts as absence, not just a missing path. The text "{}" is
    // what jsonObject gives for no entries, so the hash keeps one meaning. Failures further down
    // throw from visit() instead.
    if (::lstat(SkillFiles::nativePath(path).constData(), &info) != 0) {
        inventory.hash = SkillInventory::sha256(QByteArrayLiteral("{}"));
        return inventory;
    }
    Walk walk;
    walk.rejectLinks = rejectLinks;
    walk.skipByteCode = skipByteCode;
    walk.visit(path, QString());
    // The root folder's key is "/", a root file's the empty text.
    inventory.files = std::move(walk.files);
    inventory.exists = true;
    // UTF-8 cannot hold a lone surrogate, so this relies on jsonString having escaped those that
    // stand for undecodable bytes.
    inventory.hash = SkillInventory::sha256(SkillInventory::jsonObject(inventory.files).toUtf8());
    return inventory;
}
}
}

QString SkillInventory::sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QString SkillInventory::jsonString(const QString &text)
{
    QString out;
    out.reserve(text.size() + 2);
    out += QLatin1Char('"');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        // A byte of a name that is no UTF-8 (see SkillFiles::fromNative) is written as its
        // escape, so that each such name keeps its own text; valid names never hold one.
        if (QChar::isLowSurrogate(u) && !(i > 0 && QChar::isHighSurrogate(text.at(i - 1).unicode()))) {
            out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            continue;
        }
        switch (u) {
        case u'"': out += QLatin1String("\\\""); break;
        case u'\\': out += QLatin1String("\\\\"); break;
        case 0x08: out += QLatin1String("\\b"); break;
        case 0x09: out += QLatin1String("\\t"); break;
        case 0x0A: out += QLatin1String("\\n"); break;
        case 0x0C: out += QLatin1String("\\f"); break;
        case 0x0D: out += QLatin1String("\\r"); break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// The keys "/", "10", "9" and "a" come out as "9", "10", "/", "a". A folder never counts as an
// index, since its key ends in a slash, and neither does a nested item such as "a/10".
QString SkillInventory::jsonObject(const QList<Entry> &pairs)
{
    QList<std::pair<quint32, qsizetype>> indexes;
    QList<qsizetype> others;
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        quint32 value = 0;
        if (SkillInventoryWalk::isArrayIndex(pairs[i].name, value))
            indexes.append({value, i});
        else
            others.append(i);
    }
    std::stable_sort(indexes.begin(), indexes.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString text = QStringLiteral("{");
    bool first = true;
    const auto write = [&](const Entry &entry) {
        if (!first)
            text += QLatin1Char(',');
        first = false;
        text += jsonString(entry.name) + QLatin1Char(':') + entry.json;
    };
    for (const auto &index : indexes)
        write(pairs[index.second]);
    for (const qsizetype i : others)
        write(pairs[i]);
    text += QLatin1Char('}');
    return text;
}

// The key must be spelt as the walk stored it, so a folder is found only with its trailing slash.
std::optional<QString> SkillInventory::entry(const QString &key) const
{
    for (const Entry &item : files)
        if (item.name == key)
            return item.json;
    return std::nullopt;
}
