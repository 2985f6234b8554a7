/*
 * Sends a few requests of its own on Qt's X11 connection: one sets a window's input region, the
 * others ask who owns the compositing selection and which pointer buttons are down. The questions
 * block for the server's reply, while the shape is sent and flushed without waiting.
 */
#include "Platform/Gui/X11Panel.h"

#include "Platform/Gui/QtXcb.h"

#include <xcb/shape.h>

#include <cstring>
#include <vector>

namespace X11Panel {

using QtXcb::connection;
using QtXcb::Reply;

bool isAvailable()
{
    return connection() != nullptr;
}

void setInputShape(WId window, const QList<QRect> &rects)
{
    xcb_connection_t *c = connection();
    if (!c || !window)
        return;
    std::vector<xcb_rectangle_t> shape;
    shape.reserve(size_t(rects.size()));
    for (const QRect &r : rects) {
        // An empty rectangle can have a negative width, and -3 would turn into 65533 in the
        // unsigned field.
        if (r.isEmpty())
            continue;
        shape.push_back({int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()), uint16_t(r.height())});
    }
    // Set replaces the former region, so each call must pass the whole of it; the rectangles may
    // come in whatever order.
    xcb_shape_rectangles(c, XCB_SHAPE_SO_SET, XCB_SHAPE_SK_INPUT, XCB_CLIP_ORDERING_UNSORTED, xcb_window_t(window), 0, 0,
                         uint32_t(shape.size()), shape.data());
    xcb_flush(c);
}

bool compositorRuns()
{
    xcb_connection_t *c = connection();
    if (!c)
        return false;
    // The selection's name is the same for the whole connection: asked for once, so that each
    // question (every reshape of the notch) is one round trip to the server, not two.
    static xcb_connection_t *namedFor = nullptr;
    static xcb_atom_t selection = XCB_ATOM_NONE;
    if (namedFor != c) {
        const QByteArray name = "_NET_WM_CM_S0";
        Reply<xcb_intern_atom_reply_t> atom(
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(name.size()), name.constData()), nullptr), &std::free);
        // A failed look-up leaves namedFor as it was, so the next call asks again.
        if (!atom)
            return false;
        selection = atom->atom;
        namedFor = c;
    }
    Reply<xcb_get_selection_owner_reply_t> owner(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection), nullptr),
                                                 &std::free);
    return owner && owner->owner != XCB_WINDOW_NONE;
}

std::optional<bool> primaryButtonDown()
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    Reply<xcb_query_pointer_reply_t> pointer(xcb_query_pointer_reply(c, xcb_query_pointer(c, root), nullptr), &std::free);
    if (!pointer)
        return std::nullopt;
    // The mask carries modifier keys and other buttons as well, hence the test of a single bit.
    return (pointer->mask & XCB_BUTTON_MASK_1) != 0;
}

}
