#pragma once

#include <QString>

// What the conflict resolver shows and edits for one conflicted file (GitModel::ConflictState).
struct GitConflictState
{
    QString path; // relative to the project root; fixed when the state is made
    QString base; // the common ancestor (index stage 1)
    QString ours; // stage 2
    QString theirs; // stage 3, the side merged in
    QString resolved; // what resolving writes; the resolver edits it
    bool loaded = false; // the versions have arrived and `resolved` holds its starting text

    bool operator==(const GitConflictState &) const = default;
};
