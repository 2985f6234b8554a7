#pragma once

#include <QByteArray>
#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <unordered_map>

class QObject;
struct ca_context;

// Plays sound files through libcanberra, the freedesktop event-sound library, on a thread of
// its own: opening the library's context can wait on a sound server. The library is loaded
// there with the first sound, so a start does not map it. Nothing here can take the program
// down when the library, the sound system, a backend or the device is missing: such a failure
// is logged once and the sound is skipped; the next sound tries the sound system again.
// libcanberra decodes WAV and Ogg Vorbis.
class EventSoundPlayer
{
public:
    // Reports, on the main thread, that a file turned out not to be playable.
    using Undecodable = std::function<void(const QString &reason)>;

    // The process's player, made on first use from the main thread. It is never destroyed:
    // its thread may be inside the library when the process exits.
    static EventSoundPlayer &shared();

    // Starts the file as sound `id` (unique in the process) and returns at once.
    void play(std::uint32_t id, const QString &path, Undecodable undecodable);
    // Ends sound `id` if it still plays.
    void cancel(std::uint32_t id);

    // Waits until every request made so far was handed to the library (not until the sounds
    // end). Whether that happened within the limit.
    bool waitUntilIdle(std::chrono::milliseconds limit);

    // Whether the file starts like a format the library decodes.
    static bool isDecodable(const QByteArray &head);

private:
    EventSoundPlayer();
    ~EventSoundPlayer() = delete;

    void post(std::function<void()> request);
    void run();
    bool open();
    void start(std::uint32_t id, const QString &path);
    void outputFailed(int error);
    void outputFailed(const QString &reason);
    static void finished(ca_context *context, std::uint32_t id, int error, void *userdata);
    void report(std::uint32_t id, int error);

    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<std::function<void()>> m_requests; // guarded by m_lock
    bool m_busy = false;                          // guarded by m_lock
    std::unordered_map<std::uint32_t, Undecodable> m_playing; // guarded by m_lock

    QObject *m_mainThread; // receives the reports; lives on the main thread
    ca_context *m_context = nullptr; // the player's thread only
    std::atomic<bool> m_failureLogged = false;
    std::thread m_thread;
};
