/*
 * Turns a sound name into a file and plays it, one sound at a time. play() resolves the name
 * through url(), which searches the folders and then the theme table; start() makes a voice for
 * the path and puts it in the shared State, where replacing a voice ends its sound. A failure, at
 * once or reported later, goes to fallBack(), which tries the theme's file. The generation number
 * ties a late failure to the voice it belongs to.
 */
#include "Sound/SessionChime.h"

#include "Platform/ForeignFile.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Sound/EventSoundPlayer.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>

namespace SessionChime {
namespace {

// A sound handed to the process's event-sound player; ending the voice ends the sound.
class EventVoice final : public Voice
{
public:
    EventVoice(QString path, VoiceFailed failed) : m_path(std::move(path)), m_failed(std::move(failed)) {}
    ~EventVoice() override
    {
        if (m_id)
            EventSoundPlayer::shared().cancel(m_id);
    }

    bool start() override
    {
        // Counting starts at 1, because an m_id of 0 tells the destructor that nothing was handed
        // over and there is nothing to cancel.
        static std::uint32_t lastID = 0;
        m_id = ++lastID;
        EventSoundPlayer::shared().play(m_id, m_path, m_failed);
        return true;
    }

private:
    QString m_path;
    VoiceFailed m_failed;
    std::uint32_t m_id = 0;
};

std::unique_ptr<Voice> eventVoice(const QString &path, VoiceFailed failed, QString &error)
{
    // A sound theme may link its files; a pipe in their place would hold the player for ever.
    const ForeignFile file = ForeignFile::open(path, ForeignFile::Links::follow);
    if (!file.isOpen()) {
        error = QString::fromLatin1(ForeignFile::describe(file.status()));
        return nullptr;
    }
    if (!EventSoundPlayer::isDecodable(file.readAt(0, 12).value_or(QByteArray()))) {
        error = QStringLiteral("not an Ogg or WAV file");
        return nullptr;
    }
    return std::make_unique<EventVoice>(path, std::move(failed));
}

struct State
{
    std::optional<Folders> folders;
    VoiceFactory factory;
    std::unique_ptr<Voice> playing;
    // Changes whenever `playing` is set or cleared, so a callback holding an older number knows
    // that its voice is gone.
    quint64 generation = 0; // of the voice in `playing`
};

State &state()
{
    static State s;
    return s;
}

const Folders &currentFolders()
{
    // Worked out on the first call, even while other folders are set, and kept from then on.
    static const Folders standardFolders = Folders::standard();
    const State &s = state();
    return s.folders ? *s.folders : standardFolders;
}

bool isComponent(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/');
}

bool isAccepted(const QString &extension)
{
    return std::any_of(std::begin(extensions), std::end(extensions),
                       [&](const char *accepted) { return extension.compare(QLatin1String(accepted), Qt::CaseInsensitive) == 0; });
}

// Directory entries are matched rather than paths built, so "Glass.WAV" is found too.
std::optional<QString> fileIn(const QString &directory, const QString &name)
{
    const QFileInfoList entries = QDir(directory).entryInfoList(QDir::Files);
    // The extension loop is the outer one, so the order of extensions decides, not the order of
    // the directory: with Glass.ogg and Glass.WAV side by side, "wav" is tried first and Glass.WAV
    // wins. The base name must match in case; only the extension is compared without it.
    for (const char *extension : extensions)
        for (const QFileInfo &entry : entries)
            if (entry.completeBaseName() == name && entry.suffix().compare(QLatin1String(extension), Qt::CaseInsensitive) == 0)
                return entry.absoluteFilePath();
    return std::nullopt;
}

std::optional<QString> themeFile(const QString &name, const Folders &folders)
{
    for (const ThemeSound &sound : themeSounds) {
        if (name != QLatin1String(sound.name))
            continue;
        const QString path = folders.theme + u'/' + QLatin1String(sound.file);
        if (QFileInfo(path).isFile())
            return path;
        return std::nullopt;
    }
    return std::nullopt;
}

void sortCaseInsensitively(QStringList &names)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(names.begin(), names.end(), [&](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
}

// The generation moves on even when nothing is playing. A failure still on its way from the ended
// voice then finds a different number and does nothing.
void stopPlaying()
{
    State &s = state();
    s.playing.reset();
    ++s.generation;
}

bool start(const QString &name, const QString &path);

// The system sound of the same name, unless that is the file that just failed.
bool fallBack(const QString &name, const QString &failedPath)
{
    const std::optional<QString> system = themeFile(name, currentFolders());
    // This ends the chain: when the theme's own file fails, it is looked up again, equals
    // failedPath and is not tried a second time.
    if (!system || *system == failedPath)
        return false;
    return start(name, *system);
}

bool start(const QString &name, const QString &path)
{
    State &s = state();
    // Fixed before the voice exists, because the callback needs it. If this voice gets 5 and
    // another start makes it 6, a late failure of the first sees 6, not 5, and leaves the new
    // sound alone.
    const quint64 generation = s.generation + 1;
    VoiceFailed failed = [name, path, generation](const QString &reason) {
        if (state().generation != generation)
            return; // replaced meanwhile
        // Moves the generation on before the fallback starts, so a second report from the same
        // voice is ignored.
        stopPlaying();
        qCCritical(Log::usage(), "chime %s failed: %s", qPrintable(name), qPrintable(reason));
        fallBack(name, path);
    };
    QString error;
    std::unique_ptr<Voice> voice = s.factory ? s.factory(path, std::move(failed), error) : eventVoice(path, std::move(failed), error);
    // `playing` is untouched so far, so when neither this file nor the fallback gives a voice, the
    // previous sound plays on.
    if (!voice) {
        qCCritical(Log::usage(), "chime %s failed: %s", qPrintable(name), qPrintable(error));
        return fallBack(name, path);
    }
    s.playing = std::move(voice); // ends the previous sound
    // Set before start(), so that a failure reported from then on finds its own number.
    s.generation = generation;
    const bool started = s.playing->start();
    qCDebug(Log::usage(), "chime %s: %s", qPrintable(name), started ? "true" : "false");
    return started;
}
}

Folders Folders::standard()
{
    return {{Paths::dataHome() + QStringLiteral("/sounds"), QStringLiteral("/usr/local/share/sounds")},
            QStringLiteral("/usr/share/sounds/freedesktop/stereo")};
}

bool play(const QString &name)
{
    const std::optional<QUrl> file = url(name);
    if (!file) {
        qCCritical(Log::usage(), "no sound file named %s", qPrintable(name));
        return false;
    }
    return start(name, file->toLocalFile());
}

QStringList available()
{
    return available(currentFolders());
}

QStringList available(const Folders &folders)
{
    QStringList names;
    QSet<QString> seen;
    const auto add = [&](const QString &name) {
        if (seen.contains(name))
            return;
        seen.insert(name);
        names.append(name);
    };
    for (const QString &directory : folders.directories) {
        QStringList entries = QDir(directory).entryList(QDir::Files); // unreadable: none
        sortCaseInsensitively(entries);
        for (const QString &entry : entries) {
            const QFileInfo info(entry);
            if (isAccepted(info.suffix()))
                add(info.completeBaseName());
        }
    }
    // Theme names come after the folders, and `seen` drops one that a file there already supplied.
    for (const ThemeSound &sound : themeSounds)
        if (QFileInfo(folders.theme + u'/' + QLatin1String(sound.file)).isFile())
            add(QLatin1String(sound.name));
    sortCaseInsensitively(names);
    return names;
}

QString label(const QString &name)
{
    return label(name, currentFolders());
}

QString label(const QString &name, const Folders &folders)
{
    const auto sound = std::find_if(std::begin(themeSounds), std::end(themeSounds),
                                    [&](const ThemeSound &s) { return name == QLatin1String(s.name); });
    if (sound == std::end(themeSounds))
        return name;
    for (const QString &directory : folders.directories)
        if (fileIn(directory, name))
            return name; // the user's own file of that name
    return L10n::t(sound->label, L10n::locale());
}

std::optional<QUrl> url(const QString &name)
{
    return url(name, currentFolders());
}

std::optional<QUrl> url(const QString &name, const Folders &folders)
{
    if (!isComponent(name))
        return std::nullopt;
    for (const QString &directory : folders.directories)
        if (const std::optional<QString> path = fileIn(directory, name))
            return QUrl::fromLocalFile(*path);
    if (const std::optional<QString> path = themeFile(name, folders))
        return QUrl::fromLocalFile(*path);
    return std::nullopt;
}

void setFolders(std::optional<Folders> folders)
{
    // Stopping first also silences a pending failure, which would otherwise look for its fallback
    // in the new folders.
    stopPlaying();
    state().folders = std::move(folders);
}

void setVoiceFactory(VoiceFactory factory)
{
    // The voice made by the old factory is ended before that factory is dropped.
    stopPlaying();
    state().factory = std::move(factory);
}

bool waitForPlayer(std::chrono::milliseconds limit)
{
    return EventSoundPlayer::shared().waitUntilIdle(limit);
}
}
