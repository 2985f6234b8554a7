#pragma once

#include <QString>

// The desktop's file manager.
namespace FileManager {

// Shows the path selected in the file manager through its own "show items" call; without a
// file manager that selects items, the folder that holds the path opens. Returns at once, the
// answer is awaited on the event loop. Main thread.
void reveal(const QString &path);
}
