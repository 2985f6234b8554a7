#pragma once

// The application's identity.
namespace AppInfo {
inline constexpr const char *name = "Quibcrest";
inline constexpr const char *executable = "quibcrest";
}
