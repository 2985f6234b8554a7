#include "Platform/Gui/DesktopWindows.h"

#include "Platform/Gui/QtXcb.h"

#include <QAbstractEventDispatcher>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QMetaObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xcb_ewmh.h>

#include <cstdlib>
#include <memory>

namespace {

using QtXcb::Reply;

// Nothing active, nothing shown, nothing changes.
class NoDesktopWindows final : public DesktopWindows
{
public:
    using DesktopWindows::DesktopWindows;
    std::optional<DesktopWindow> activeWindow() override { return std::nullopt; }
    QList<DesktopWindow> shownWindows() override { return {}; }
};

class X11DesktopWindows final : public DesktopWindows, public QAbstractNativeEventFilter
{
public:
    // Whose loop reads the connection's events: Qt's, for its own connection, or this object's.
    enum class Events { throughQt, ownReader };

    X11DesktopWindows(xcb_connection_t *connection, Events events, QObject *parent)
        : DesktopWindows(parent), m_connection(connection)
    {
        // When this fails, nothing has been selected or installed: the questions return empty
        // results and the destructor has nothing to undo.
        m_ok = xcb_ewmh_init_atoms_replies(&m_ewmh, xcb_ewmh_init_atoms(connection, &m_ewmh), nullptr);
        if (!m_ok)
            return;
        m_root = m_ewmh.screens[0]->root;
        // Our own mask on the root adds property changes to what Qt selects there.
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, m_root), nullptr), &std::free);
        // Setting an event mask replaces the connection's whole mask on that window. Sending only
        // the property bit would cut Qt off from the root events it selected.
        const uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        if (events == Events::throughQt) {
            // The reader stays null in this mode, and the other methods tell the two modes apart
            // by that: reading events does nothing, and the destructor removes the filter.
            QAbstractEventDispatcher::instance()->installNativeEventFilter(this);
        } else {
            m_reader = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(connection), QSocketNotifier::Read);
            connect(m_reader.get(), &QSocketNotifier::activated, this, [this] { readEvents(Pending::fromTheSocket); });
        }
    }

    ~X11DesktopWindows() override
    {
        // A failed setup installed no filter and selected no events, so there is nothing to take
        // back.
        if (!m_ok)
            return;
        unwatch();
        // xcb buffers requests; the flush sends the restored mask now and not with some later
        // request.
        xcb_flush(m_connection);
        if (!m_reader)
            if (auto *dispatcher = QAbstractEventDispatcher::instance())
                dispatcher->removeNativeEventFilter(this);
        xcb_ewmh_connection_wipe(&m_ewmh);
    }

    std::optional<DesktopWindow> activeWindow() override
    {
        if (!m_ok)
            return std::nullopt;
        // Waiting for a reply can move events from the socket into xcb's queue, where the notifier
        // no longer sees them. They are handled first, so that a cached answer they make stale is
        // not returned.
        readEvents(Pending::queued);
        // The outer optional says whether an answer is cached, the inner one whether there is an
        // active window. "No active window" is therefore cached too.
        if (m_active)
            return *m_active;
        xcb_window_t active = XCB_WINDOW_NONE;
        if (!xcb_ewmh_get_active_window_reply(&m_ewmh, xcb_ewmh_get_active_window(&m_ewmh, 0), &active, nullptr))
            active = XCB_WINDOW_NONE;
        // Watched before it is read, so a change after the reading comes as an event.
        watch(active);
        m_active = active == XCB_WINDOW_NONE ? std::nullopt : describe(active);
        // Events read while waiting for the replies may tell of a change after them.
        const std::optional<DesktopWindow> answer = *m_active;
        readEvents(Pending::queued);
        return answer;
    }

    // Reads every window afresh, with several round trips for each, and uses no cache. Windows
    // that vanish between the list and their description are left out. Docks and desktop windows
    // stay in, marked as no application.
    QList<DesktopWindow> shownWindows() override
    {
        QList<DesktopWindow> shown;
        xcb_ewmh_get_windows_reply_t list;
        if (!m_ok || !xcb_ewmh_get_client_list_stacking_reply(&m_ewmh, xcb_ewmh_get_client_list_stacking(&m_ewmh, 0), &list, nullptr))
            return shown;
        for (uint32_t i = 0; i < list.windows_len; ++i) {
            // The description also sets the hidden flag, so the flag is tested only after it and
            // belongs to this window.
            if (auto window = describe(list.windows[i]); window && !m_hidden)
                shown.append(*window);
        }
        xcb_ewmh_get_windows_reply_wipe(&list);
        return shown;
    }

    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override
    {
        if (type == "xcb_generic_event_t")
            handle(static_cast<const xcb_generic_event_t *>(message));
        // False lets Qt go on handling the event; this filter only listens.
        return false;
    }

private:
    enum class Pending { queued, fromTheSocket };

    // Does nothing when Qt reads the connection. The queued mode takes only what xcb has already
    // read, while the socket mode also reads what has newly arrived.
    void readEvents(Pending pending)
    {
        if (!m_reader)
            return;
        while (xcb_generic_event_t *event =
                   pending == Pending::queued ? xcb_poll_for_queued_event(m_connection) : xcb_poll_for_event(m_connection)) {
            handle(event);
            // xcb hands each event over as malloc'd memory that the reader has to free.
            std::free(event);
        }
    }

    void handle(const xcb_generic_event_t *event)
    {
        // The top bit marks an event sent by another client. A configure notice from the window
        // manager arrives as 150 (22 + 128) and has to match 22 here.
        switch (event->response_type & ~0x80) {
        case XCB_PROPERTY_NOTIFY: {
            const auto *property = reinterpret_cast<const xcb_property_notify_event_t *>(event);
            if (property->window == m_root &&
                (property->atom == m_ewmh._NET_ACTIVE_WINDOW || property->atom == m_ewmh._NET_CURRENT_DESKTOP)) {
                // A switch of window or desktop changes the answer itself, so listeners are told
                // as well.
                forget();
                announce();
            } else if (property->window == m_watched && property->window != XCB_WINDOW_NONE &&
                       (property->atom == m_ewmh._NET_WM_STATE || property->atom == m_ewmh._NET_WM_PID ||
                        property->atom == m_ewmh._NET_WM_WINDOW_TYPE)) {
                forget();
                // Full screen is part of the state and worth a signal. A changed process id or
                // window type only makes the next question read again.
                if (property->atom == m_ewmh._NET_WM_STATE)
                    announce();
            }
            break;
        }
        // Moves come as the window manager's own configure notices (ICCCM), resizes as the
        // server's.
        case XCB_CONFIGURE_NOTIFY:
            // Moves and resizes are not announced; the new bounds show at the next question.
            forgetIfWatched(reinterpret_cast<const xcb_configure_notify_event_t *>(event)->window);
            break;
        case XCB_REPARENT_NOTIFY:
            forgetIfWatched(reinterpret_cast<const xcb_reparent_notify_event_t *>(event)->window);
            break;
        case XCB_DESTROY_NOTIFY:
            // The mask went with the window, so there is nothing left to restore on it.
            if (forgetIfWatched(reinterpret_cast<const xcb_destroy_notify_event_t *>(event)->window))
                m_restoresMask = false;
            break;
        default:
            break;
        }
    }

    void forget() { m_active.reset(); }

    bool forgetIfWatched(xcb_window_t window)
    {
        // With nothing watched the stored id is XCB_WINDOW_NONE, and without the first test an
        // event carrying that id would match.
        if (window == XCB_WINDOW_NONE || window != m_watched)
            return false;
        forget();
        return true;
    }

    void announce()
    {
        // Queued, because events are also handled in the middle of answering a question, and a
        // listener that asks again from its slot must not re-enter it. The pointer guards against
        // the object going before the call runs.
        QPointer<X11DesktopWindows> self(this);
        QMetaObject::invokeMethod(
            this, [self] { if (self) emit self->changed(); }, Qt::QueuedConnection);
    }

    // Selects the window's changes of state and place, adding to what this connection selects
    // there already: Qt's own windows select them anyway and keep their mask untouched.
    void watch(xcb_window_t window)
    {
        if (window == m_watched)
            return;
        // Has to come before the fields below are overwritten, since it needs the old window and
        // its old mask.
        unwatch();
        m_watched = window;
        if (window == XCB_WINDOW_NONE)
            return;
        xcb_generic_error_t *error = nullptr;
        Reply<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(m_connection, xcb_get_window_attributes(m_connection, window), &error), &std::free);
        std::free(error);
        constexpr uint32_t wanted = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
        // A window that is gone, or that already has both bits selected, gets no new mask and so
        // needs none restored.
        if (!attributes || (attributes->your_event_mask & wanted) == wanted)
            return;
        // A mask of 0x400000 (property changes) lacks the structure bit: 0x420000 is selected, and
        // 0x400000 is put back later.
        m_watchedMask = attributes->your_event_mask;
        m_restoresMask = true;
        const uint32_t mask = m_watchedMask | wanted;
        // Checked, so a window gone meanwhile is no error in Qt's log.
        xcb_discard_reply(m_connection,
                          xcb_change_window_attributes_checked(m_connection, window, XCB_CW_EVENT_MASK, &mask).sequence);
    }

    // Puts back the mask found when watching began, but only where it was widened. Calling it
    // again does nothing.
    void unwatch()
    {
        if (m_restoresMask && m_watched != XCB_WINDOW_NONE)
            xcb_discard_reply(
                m_connection,
                xcb_change_window_attributes_checked(m_connection, m_watched, XCB_CW_EVENT_MASK, &m_watchedMask).sequence);
        m_restoresMask = false;
        m_watched = XCB_WINDOW_NONE;
    }

private:
    // Collects what the window tells about itself. A missing process id, state or type leaves that
    // field at its default, but a window without geometry or position is no result, which is how
    // one that has gone shows up. Besides its result it leaves the hidden flag for the window
    // list.
    std::optional<DesktopWindow> describe(xcb_window_t id)
    {
        DesktopWindow window;
        window.id = id;
        // Cleared for each window, or a hidden one would also hide those after it that have no
        // state property.
        m_hidden = false;
        uint32_t pid = 0;
        if (xcb_ewmh_get_wm_pid_reply(&m_ewmh, xcb_ewmh_get_wm_pid(&m_ewmh, id), &pid, nullptr))
            window.pid = pid;
        xcb_ewmh_get_atoms_reply_t atoms;
        if (xcb_ewmh_get_wm_state_reply(&m_ewmh, xcb_ewmh_get_wm_state(&m_ewmh, id), &atoms, nullptr)) {
            for (uint32_t i = 0; i < atoms.atoms_len; ++i) {
                window.isFullScreen |= atoms.atoms[i] == m_ewmh._NET_WM_STATE_FULLSCREEN;
                m_hidden |= atoms.atoms[i] == m_ewmh._NET_WM_STATE_HIDDEN;
            }
            xcb_ewmh_get_atoms_reply_wipe(&atoms);
        }
        if (xcb_ewmh_get_wm_window_type_reply(&m_ewmh, xcb_ewmh_get_wm_window_type(&m_ewmh, id), &atoms, nullptr)) {
            for (uint32_t i = 0; i < atoms.atoms_len; ++i) {
                const xcb_atom_t type = atoms.atoms[i];
                // A window may list several types; one of these two is enough.
                if (type == m_ewmh._NET_WM_WINDOW_TYPE_DOCK || type == m_ewmh._NET_WM_WINDOW_TYPE_DESKTOP)
                    window.isApplication = false;
            }
            xcb_ewmh_get_atoms_reply_wipe(&atoms);
        }
        Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(m_connection, xcb_get_geometry(m_connection, id), nullptr),
                                                 &std::free);
        if (!geometry)
            return std::nullopt;
        // The geometry's own position is relative to the parent, which is often the window
        // manager's frame. A client at 5,30 in a borderless frame at 100,200 is translated to
        // 105,230 on the root.
        Reply<xcb_translate_coordinates_reply_t> origin(
            xcb_translate_coordinates_reply(m_connection, xcb_translate_coordinates(m_connection, id, m_root, 0, 0), nullptr),
            &std::free);
        if (!origin)
            return std::nullopt;
        window.bounds = QRect(origin->dst_x, origin->dst_y, geometry->width, geometry->height);
        return window;
    }

    // Not owned: the destructor leaves it connected.
    xcb_connection_t *m_connection;
    xcb_ewmh_connection_t m_ewmh{};
    xcb_window_t m_root = XCB_WINDOW_NONE;
    bool m_ok = false;
    bool m_hidden = false;
    std::unique_ptr<QSocketNotifier> m_reader;
    // The active window as last asked, until an event says it may have changed; absent when
    // it has to be asked again.
    std::optional<std::optional<DesktopWindow>> m_active;
    xcb_window_t m_watched = XCB_WINDOW_NONE;
    uint32_t m_watchedMask = 0;
    // True only while the watched window carries a mask widened here.
    bool m_restoresMask = false;
};

} // namespace

std::unique_ptr<DesktopWindows> DesktopWindows::x11(QObject *parent)
{
    xcb_connection_t *connection = QtXcb::connection();
    if (!connection)
        return std::make_unique<NoDesktopWindows>(parent);
    return std::make_unique<X11DesktopWindows>(connection, X11DesktopWindows::Events::throughQt, parent);
}

std::unique_ptr<DesktopWindows> DesktopWindows::x11(xcb_connection_t *connection, QObject *parent)
{
    // The caller keeps the connection and closes it. Its events are taken off and freed here, so
    // no other loop should read them.
    if (!connection || xcb_connection_has_error(connection))
        return std::make_unique<NoDesktopWindows>(parent);
    return std::make_unique<X11DesktopWindows>(connection, X11DesktopWindows::Events::ownReader, parent);
}

#include "moc_DesktopWindows.cpp"
