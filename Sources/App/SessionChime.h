#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// The application's alert sounds, played by name: a finished or waiting agent session, a
// usage reset, a reached limit, and the previews of the sound pickers. Main thread only.
//
// A name is looked up as a file "<name>.<extension>" in the user's and the machine's sound
// folders, then as a system sound: the system sound names the settings store ("Glass",
// "Funk"…) stand for files of the freedesktop sound theme, by this table:
//
//   Basso      dialog-error.oga                     Morse      window-attention.oga
//   Blow       service-logout.oga                   Ping       bell.oga
//   Bottle     message.oga                          Pop        dialog-information.oga
//   Frog       suspend-error.oga                    Purr       power-plug.oga
//   Funk       dialog-warning.oga                   Sosumi     window-question.oga
//   Glass      complete.oga                         Submarine  network-connectivity-established.oga
//   Hero       service-login.oga                    Tink       audio-volume-change.oga
//
// Only these names are offered for the theme; its own file names are not choosable.
namespace SessionChime {

struct ThemeSound
{
    const char *name;
    const char *file;
};

inline constexpr ThemeSound themeSounds[] = {
    {"Basso", "dialog-error.oga"},
    {"Blow", "service-logout.oga"},
    {"Bottle", "message.oga"},
    {"Frog", "suspend-error.oga"},
    {"Funk", "dialog-warning.oga"},
    {"Glass", "complete.oga"},
    {"Hero", "service-login.oga"},
    {"Morse", "window-attention.oga"},
    {"Ping", "bell.oga"},
    {"Pop", "dialog-information.oga"},
    {"Purr", "power-plug.oga"},
    {"Sosumi", "window-question.oga"},
    {"Submarine", "network-connectivity-established.oga"},
    {"Tink", "audio-volume-change.oga"},
};

// Accepted extensions in search order, compared without case; Ogg is what sound themes ship.
inline constexpr const char *extensions[] = {"aiff", "aif", "m4a", "wav", "caf", "oga", "ogg"};

// Where names are looked up.
struct Folders
{
    QStringList directories; // searched in order, each for every extension in order
    QString theme;           // the folder of the theme's files named by themeSounds

    // <data home>/sounds, /usr/local/share/sounds, then the freedesktop theme's stereo folder.
    static Folders standard();
};

// One sound being played. Destroying it ends the sound.
class Voice
{
public:
    virtual ~Voice() = default;
    // Whether playback started.
    virtual bool start() = 0;
};

// Called at most once, later, on the main thread, when the file turns out not to be playable.
using VoiceFailed = std::function<void(const QString &reason)>;
// The voice of a file, or null with `error` set when the file cannot be opened.
using VoiceFactory = std::function<std::unique_ptr<Voice>(const QString &path, VoiceFailed failed, QString &error)>;

// Plays the named sound, replacing (and so ending) the one started last. Returns whether
// the sound was handed to the player; callers may ignore it. An unknown name logs and plays
// nothing; a file that cannot be played (only Ogg Vorbis and WAV can) falls back to the system
// sound of the same name. Whatever is missing (sound server, backend, device), the program
// goes on: the failure is logged once and the sound is skipped.
bool play(const QString &name);

// The choosable names, once each, without extension, sorted case-insensitively.
QStringList available();
QStringList available(const Folders &folders);

// The file of a name: the first folder in order that has it, and within a folder the first
// extension in order; then the theme's file of a system sound name. Absent for an unknown
// or empty name, or one that is not a single path component.
std::optional<QUrl> url(const QString &name);
std::optional<QUrl> url(const QString &name, const Folders &folders);

// Test hooks: other folders (absent: the standard ones, fixed at first use) and another
// player (empty: the audio output). Both end the sound playing now.
void setFolders(std::optional<Folders> folders);
void setVoiceFactory(VoiceFactory factory);
// Test hook: waits until the audio output took up every sound handed to it so far (not until
// the sounds end). Whether it did within the limit.
bool waitForPlayer(std::chrono::milliseconds limit);
}
