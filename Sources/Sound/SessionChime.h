#pragma once

#include "L10n.h"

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
// "Funk"…) stand for files of the freedesktop sound theme, by the table below. Those names
// mean nothing here, so the pickers show each one as what its theme sound is for.
//
// Only these names are offered for the theme; its own file names are not choosable.
namespace SessionChime {

struct ThemeSound
{
    const char *name;  // stored
    const char *file;  // of the freedesktop theme
    const char *label; // shown, translated
};

inline constexpr ThemeSound themeSounds[] = {
    {"Basso", "dialog-error.oga", L10N_NOOP("Error")},
    {"Blow", "service-logout.oga", L10N_NOOP("Log out")},
    {"Bottle", "message.oga", L10N_NOOP("Message")},
    {"Frog", "suspend-error.oga", L10N_NOOP("Suspend failed")},
    {"Funk", "dialog-warning.oga", L10N_NOOP("Warning")},
    {"Glass", "complete.oga", L10N_NOOP("Complete")},
    {"Hero", "service-login.oga", L10N_NOOP("Log in")},
    {"Morse", "window-attention.oga", L10N_NOOP("Attention")},
    {"Ping", "bell.oga", L10N_NOOP("Bell")},
    {"Pop", "dialog-information.oga", L10N_NOOP("Information")},
    {"Purr", "power-plug.oga", L10N_NOOP("Power plugged in")},
    {"Sosumi", "window-question.oga", L10N_NOOP("Question")},
    {"Submarine", "network-connectivity-established.oga", L10N_NOOP("Network connected")},
    {"Tink", "audio-volume-change.oga", L10N_NOOP("Volume change")},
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

// What a picker shows for a name: the readable name of a system sound, in the application
// language, unless a file of that name in the folders plays instead; else the name itself.
QString label(const QString &name);
QString label(const QString &name, const Folders &folders);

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
