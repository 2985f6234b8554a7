/*
 * Feeds sound files to libcanberra from one detached thread that takes closures off a queue, so
 * m_context is opened, used and dropped there without a lock. play() and cancel() only update
 * m_playing and post a closure. An id in that map means its sound is still wanted: start() and
 * report() both look it up, so a sound cancelled early neither starts nor reports. Failures split
 * in two: a file that can't be decoded goes to its callback on the main thread, while trouble with
 * the output is logged.
 */
#include "Sound/EventSoundPlayer.h"

#include "Platform/AppInfo.h"
#include "Platform/LateLibrary.h"
#include "Platform/Log.h"

#include <QFile>
#include <QObject>

#include <canberra.h>

namespace EventSoundPlayerFile {
namespace {

// libcanberra, loaded the first time a sound plays: linked, it and its decoders and backends'
// loader would be mapped at every start, before the first window.
struct Canberra : LateLibrary::Table
{
    // decltype takes each signature from the library's header without referring to the function
    // itself, so nothing has to be linked.
    decltype(&ca_context_create) contextCreate = nullptr;
    decltype(&ca_context_change_props) contextChangeProps = nullptr;
    decltype(&ca_context_open) contextOpen = nullptr;
    decltype(&ca_context_destroy) contextDestroy = nullptr;
    decltype(&ca_context_cancel) contextCancel = nullptr;
    decltype(&ca_context_play_full) contextPlayFull = nullptr;
    decltype(&ca_proplist_create) proplistCreate = nullptr;
    decltype(&ca_proplist_sets) proplistSets = nullptr;
    decltype(&ca_proplist_destroy) proplistDestroy = nullptr;
    decltype(&ca_strerror) strerror = nullptr;
};

// The player's thread only, and the library's own threads once it is loaded (ca_strerror).
const Canberra &canberra()
{
    // Loaded once, and the outcome is kept: after a failed load, later sounds find the same
    // failure.
    static const Canberra loaded =
        LateLibrary::load<Canberra>(QStringLiteral("canberra"), 0, [](QLibrary &library, Canberra &functions) {
            // The chain stops at the first function that is missing, which leaves the later
            // pointers null. open() therefore tests loaded() before the table is used.
            return LateLibrary::resolve(library, "ca_context_create", functions.contextCreate)
                   && LateLibrary::resolve(library, "ca_context_change_props", functions.contextChangeProps)
                   && LateLibrary::resolve(library, "ca_context_open", functions.contextOpen)
                   && LateLibrary::resolve(library, "ca_context_destroy", functions.contextDestroy)
                   && LateLibrary::resolve(library, "ca_context_cancel", functions.contextCancel)
                   && LateLibrary::resolve(library, "ca_context_play_full", functions.contextPlayFull)
                   && LateLibrary::resolve(library, "ca_proplist_create", functions.proplistCreate)
                   && LateLibrary::resolve(library, "ca_proplist_sets", functions.proplistSets)
                   && LateLibrary::resolve(library, "ca_proplist_destroy", functions.proplistDestroy)
                   && LateLibrary::resolve(library, "ca_strerror", functions.strerror);
        });
    return loaded;
}

} // namespace
} // namespace EventSoundPlayerFile

EventSoundPlayer &EventSoundPlayer::shared()
{
    static EventSoundPlayer *const player = new EventSoundPlayer;
    return *player;
}

EventSoundPlayer::EventSoundPlayer() : m_mainThread(new QObject)
{
    // Started in the body, when the lock, the queue and the flags that run() uses are already
    // initialised. run() never returns, so there is nothing to join.
    m_thread = std::thread([this] { run(); });
    m_thread.detach();
}

bool EventSoundPlayer::isDecodable(const QByteArray &head)
{
    // A WAV file has "RIFF" in bytes 0 to 3, a size in 4 to 7 and "WAVE" in 8 to 11, so the head
    // needs at least 12 bytes; "RIFF" with another type at 8 is refused. "OggS" only identifies
    // the container, so such a file can still turn out undecodable when played.
    return head.startsWith("OggS") || (head.startsWith("RIFF") && head.mid(8, 4) == "WAVE");
}

void EventSoundPlayer::play(std::uint32_t id, const QString &path, Undecodable undecodable)
{
    {
        // The id is entered before the request is posted, or start() could take the sound for
        // cancelled. The block ends first because post() takes the same lock. If the id is already
        // there, emplace() keeps the earlier callback.
        std::lock_guard lock(m_lock);
        m_playing.emplace(id, std::move(undecodable));
    }
    post([this, id, path] { start(id, path); });
}

void EventSoundPlayer::cancel(std::uint32_t id)
{
    {
        std::lock_guard lock(m_lock);
        if (m_playing.erase(id) == 0)
            return; // already ended
    }
    // If start() had already passed its check, this request runs behind it and stops the sound it
    // started. m_context is tested inside the closure because it belongs to the player's thread.
    post([this, id] {
        if (m_context)
            EventSoundPlayerFile::canberra().contextCancel(m_context, id);
    });
}

bool EventSoundPlayer::waitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock lock(m_lock);
    // An empty queue isn't enough: run() removes a request before carrying it out, and m_busy
    // covers that time.
    return m_changed.wait_for(lock, limit, [this] { return m_requests.empty() && !m_busy; });
}

void EventSoundPlayer::post(std::function<void()> request)
{
    std::lock_guard lock(m_lock);
    m_requests.push_back(std::move(request));
    // run() and waitUntilIdle() wait on the same condition, so waking just one could wake the
    // wrong one.
    m_changed.notify_all();
}

void EventSoundPlayer::run()
{
    for (;;) {
        std::function<void()> request;
        {
            std::unique_lock lock(m_lock);
            // Clearing the flag and waking the waiters happen under the lock. With two requests
            // queued, a waiter woken after the first still sees one in the queue and sleeps on.
            m_busy = false;
            m_changed.notify_all();
            m_changed.wait(lock, [this] { return !m_requests.empty(); });
            request = std::move(m_requests.front());
            m_requests.pop_front();
            m_busy = true;
        }
        // Runs without the lock, since start() takes it itself and the library may block.
        request();
    }
}

bool EventSoundPlayer::open()
{
    if (m_context)
        return true;
    const EventSoundPlayerFile::Canberra &library = EventSoundPlayerFile::canberra();
    if (!library.loaded()) {
        outputFailed(library.failure);
        return false;
    }
    int error = library.contextCreate(&m_context);
    if (error == CA_SUCCESS)
        error = library.contextChangeProps(m_context, CA_PROP_APPLICATION_NAME, AppInfo::name,
                                           CA_PROP_APPLICATION_ICON_NAME, AppInfo::executable, nullptr);
    if (error == CA_SUCCESS)
        error = library.contextOpen(m_context);
    if (error == CA_SUCCESS)
        return true;
    outputFailed(error);
    // The context can exist even though a later step failed; it is destroyed so that the next
    // sound begins with a new one.
    if (m_context)
        library.contextDestroy(m_context);
    m_context = nullptr;
    return false;
}

void EventSoundPlayer::start(std::uint32_t id, const QString &path)
{
    {
        std::lock_guard lock(m_lock);
        if (!m_playing.count(id))
            return; // cancelled before it started
    }
    // The file isn't at fault here, so its entry is dropped without calling the undecodable
    // callback.
    if (!open()) {
        std::lock_guard lock(m_lock);
        m_playing.erase(id);
        return;
    }
    const EventSoundPlayerFile::Canberra &library = EventSoundPlayerFile::canberra();
    ca_proplist *properties = nullptr;
    int error = library.proplistCreate(&properties);
    if (error == CA_SUCCESS) {
        library.proplistSets(properties, CA_PROP_MEDIA_FILENAME, QFile::encodeName(path).constData());
        library.proplistSets(properties, CA_PROP_MEDIA_ROLE, "event");
        library.proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
        // The callback comes only for a sound that started.
        error = library.contextPlayFull(m_context, id, properties, &EventSoundPlayer::finished, this);
        library.proplistDestroy(properties);
    }
    if (error == CA_SUCCESS)
        return;
    report(id, error);
    // These three errors concern the file, so the context stays. With CA_ERROR_CORRUPT the
    // callback gets the reason and the next sound reuses the context; with CA_ERROR_IO the failure
    // goes to the log and the context is destroyed.
    if (error != CA_ERROR_CORRUPT && error != CA_ERROR_NOTSUPPORTED && error != CA_ERROR_TOOBIG) {
        // The next sound opens afresh: the device or the server may be back by then.
        library.contextDestroy(m_context);
        m_context = nullptr;
    }
}

void EventSoundPlayer::finished(ca_context *, std::uint32_t id, int error, void *userdata)
{
    static_cast<EventSoundPlayer *>(userdata)->report(id, error);
}

// Any thread: the player's, or the library's when a sound ends.
void EventSoundPlayer::report(std::uint32_t id, int error)
{
    Undecodable undecodable;
    {
        std::lock_guard lock(m_lock);
        const auto found = m_playing.find(id);
        if (found == m_playing.end())
            return; // cancelled: its end is no news
        // Taken out and erased under the lock, so an id is reported at most once.
        undecodable = std::move(found->second);
        m_playing.erase(found);
    }
    switch (error) {
    case CA_SUCCESS:
        // A sound that played to its end rearms the log, so a later outage is mentioned again.
        m_failureLogged = false;
        return;
    case CA_ERROR_CANCELED:
    case CA_ERROR_DISABLED: // the user turned event sounds off
        return;
    case CA_ERROR_CORRUPT:
    case CA_ERROR_NOTSUPPORTED:
    case CA_ERROR_TOOBIG: {
        const QString reason = QString::fromUtf8(EventSoundPlayerFile::canberra().strerror(error));
        // Queued to an object of the main thread, so the callback runs from its event loop and
        // never under m_lock. It is called untested, so play() must be given a callable one.
        QMetaObject::invokeMethod(
            m_mainThread, [undecodable = std::move(undecodable), reason] { undecodable(reason); }, Qt::QueuedConnection);
        return;
    }
    default:
        outputFailed(error);
    }
}

// Needs the library loaded, as the text comes from its strerror; open() passes a load failure as
// text instead.
void EventSoundPlayer::outputFailed(int error)
{
    outputFailed(QString::fromUtf8(EventSoundPlayerFile::canberra().strerror(error)));
}

void EventSoundPlayer::outputFailed(const QString &reason)
{
    // The exchange is atomic because the player's and the library's threads can fail at the same
    // moment; only the one that finds false logs.
    if (m_failureLogged.exchange(true))
        return;
    qCWarning(Log::usage(), "no sound output (%s); sounds are skipped", qPrintable(reason));
}
