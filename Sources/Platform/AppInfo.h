#pragma once

// The application's identity.
namespace AppInfo {
inline constexpr const char *name = "Quibcrest";
inline constexpr const char *executable = "quibcrest";
// The identifier the settings were kept under by earlier versions.
inline constexpr const char *previousIdentifier = "com.quibdeck.quibcrest";
}
