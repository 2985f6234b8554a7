/*
 * Reads and changes the window manager's state through EWMH properties and messages. Each public
 * function opens a connection, finds the root window and the atoms it needs, does its work in
 * blocking round trips and disconnects on return. Trouble with the display or a missing property
 * ends as an empty list, false or 0, not as an exception.
 */
#include "Platform/Gui/X11Windows.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace X11Windows {

namespace {

// Owns one connection for the length of a call. Copying is deleted because both copies would
// disconnect the same pointer.
struct Connection
{
    explicit Connection(const QByteArray &display)
        : raw(xcb_connect(display.isEmpty() ? nullptr : display.constData(), &screenNumber))
    {
        // xcb_connect reports failure through an object in an error state, which must still be
        // disconnected. Afterwards raw is either null or connected, and callers check it before
        // using the other methods.
        if (raw && xcb_connection_has_error(raw)) {
            xcb_disconnect(raw);
            raw = nullptr;
        }
    }
    ~Connection()
    {
        if (raw)
            xcb_disconnect(raw);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    xcb_window_t root() const
    {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(raw));
        for (int i = 0; i < screenNumber && screens.rem; ++i)
            xcb_screen_next(&screens);
        return screens.rem ? screens.data->root : xcb_window_t(XCB_WINDOW_NONE);
    }

    xcb_atom_t atom(const char *name) const
    {
        // The 1 asks for existing atoms only: a name no client has registered gives XCB_ATOM_NONE
        // instead of being created.
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(raw, 1, uint16_t(strlen(name)), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(xcb_intern_atom_reply(raw, cookie, nullptr), &std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The 32-bit values of a property.
    std::vector<uint32_t> values(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        // Reads at most 4096 values. A property of another type comes back with its real type and
        // no data, which the check below turns into an empty result.
        const xcb_get_property_cookie_t cookie = xcb_get_property(raw, 0, window, property, type, 0, 4096);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(xcb_get_property_reply(raw, cookie, nullptr), &std::free);
        if (!reply || reply->format != 32 || reply->type != type)
            return {};
        const auto *data = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
        // The length is in bytes, so 12 bytes make 3 values. They are copied because the reply
        // that holds them is freed on return.
        return std::vector<uint32_t>(data, data + xcb_get_property_value_length(reply.get()) / 4);
    }

    xcb_connection_t *raw = nullptr;
    int screenNumber = 0;
};

}

QList<Window> withProcesses(const QByteArray &display)
{
    const Connection connection(display);
    if (!connection.raw)
        return {};
    const xcb_window_t root = connection.root();
    const xcb_atom_t clients = connection.atom("_NET_CLIENT_LIST");
    const xcb_atom_t pidAtom = connection.atom("_NET_WM_PID");
    if (root == XCB_WINDOW_NONE || clients == XCB_ATOM_NONE || pidAtom == XCB_ATOM_NONE)
        return {};
    QList<Window> windows;
    for (const uint32_t window : connection.values(root, clients, XCB_ATOM_WINDOW)) {
        // One round trip for each window. A window that has closed since the list was read gives
        // no values and is skipped, like one that names no process.
        const std::vector<uint32_t> pid = connection.values(window, pidAtom, XCB_ATOM_CARDINAL);
        if (!pid.empty() && pid.front() > 0)
            windows.append(Window{window, qint64(pid.front())});
    }
    return windows;
}

bool activate(quint32 window, const QByteArray &display)
{
    const Connection connection(display);
    if (!connection.raw)
        return false;
    const xcb_window_t root = connection.root();
    const xcb_atom_t active = connection.atom("_NET_ACTIVE_WINDOW");
    if (root == XCB_WINDOW_NONE || active == XCB_ATOM_NONE)
        return false;
    xcb_client_message_event_t event = {};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = active;
    event.data.data32[0] = 2; // a pager's request: window managers honour it over focus stealing rules
    event.data.data32[1] = XCB_CURRENT_TIME;
    // Sent to the root with the substructure masks, because that is where a window manager
    // listens; the window itself is named inside the event.
    const xcb_void_cookie_t cookie = xcb_send_event_checked(
        connection.raw, 0, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
        reinterpret_cast<const char *>(&event));
    // Waits for the server, so the message is out before the connection closes. True means that
    // the server accepted it; the window manager may still decline.
    std::unique_ptr<xcb_generic_error_t, decltype(&std::free)> error(xcb_request_check(connection.raw, cookie), &std::free);
    return !error;
}

quint32 activeWindow(const QByteArray &display)
{
    const Connection connection(display);
    if (!connection.raw)
        return 0;
    // A missing root or atom needs no check of its own: the property request then fails, values()
    // returns nothing and the answer is 0.
    const std::vector<uint32_t> active = connection.values(connection.root(), connection.atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active.front();
}

}
