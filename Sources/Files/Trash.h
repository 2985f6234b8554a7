#pragma once

#include <QString>

#include <optional>

// The user's freedesktop trash. Blocking: call it off the UI thread.
namespace Trash {

// Moves the file or folder at `path` to the trash; absent when it went there, else the sentence
// that says why it could not (and then it is where it was).
std::optional<QString> move(const QString &path);

}
