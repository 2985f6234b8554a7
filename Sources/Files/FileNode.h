#pragma once

#include <QHashFunctions>
#include <QString>

// One entry of a project folder listing.
struct FileNode
{
    QString url;              // the listed folder's path joined with the entry's name
    bool isDirectory = false; // a real folder only: a link is never one, whatever it points to

    const QString &id() const { return url; }

    friend bool operator==(const FileNode &, const FileNode &) = default;
};

inline size_t qHash(const FileNode &node, size_t seed = 0)
{
    return qHashMulti(seed, node.url, node.isDirectory);
}
