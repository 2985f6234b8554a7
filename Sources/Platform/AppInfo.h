#pragma once

// The application's identity.
namespace AppInfo {
inline constexpr const char *name = "Quibcrest";
inline constexpr const char *executable = "quibcrest";
// Where the program can be downloaded; "Check for Updates…" opens it.
inline constexpr const char *downloadPage = "https://quibcrest.app/download";
}
