#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The exact description of a file or folder tree: one entry per item (key and descriptor, in
// walk order) and a SHA-256 over all of them. Two trees with the same hash have the same
// names, kinds, permission bits, file contents and link targets. The hash is stored in update
// records and compared to verify backups, applies and rollbacks, so its text is fixed byte for
// byte. Any thread; every call blocks on the disk.
struct SkillInventory
{
    struct Entry
    {
        QString name; // key: "/" for a root folder, "" for a root file or link, else relative
        QString json; // descriptor object, no whitespace
    };

    QList<Entry> files;
    QString hash;
    bool exists = false;

    // Files are not compared: the hash covers them.
    bool operator==(const SkillInventory &other) const { return hash == other.hash && exists == other.exists; }

    // Walks the tree at `path` without following links. With `rejectLinks` a link fails the
    // walk and ".git" folders are left out at every depth. Throws SkillError at the limits
    // (50,000 entries, 128 MiB a file, 512 MiB in all), for an item that cannot be examined
    // and for pipes, sockets and devices; reading errors pass on as filesystem errors.
    static SkillInventory of(const QString &path, bool rejectLinks);
    // The same with every folder named "__pycache__" left out: the byte code a Python tool
    // writes for itself when it first runs. Of a tree without one, the hash equals of()'s.
    static SkillInventory withoutByteCode(const QString &path);

    // 64 lowercase hexadecimal digits.
    static QString sha256(const QByteArray &bytes);
    // The text as a JSON string literal, quotation marks included.
    static QString jsonString(const QString &text);
    // The inventory text of the pairs: root-level keys that are array indexes first, in numeric
    // order, then the others as given.
    static QString jsonObject(const QList<Entry> &pairs);

    // The descriptor of the first entry with that key.
    std::optional<QString> entry(const QString &key) const;
};
