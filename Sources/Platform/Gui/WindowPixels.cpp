/*
 * Copies an image straight into a window's X drawable with a single request, once it has
 * established that both use the same pixel layout. What the server says of a window is asked once
 * and kept by QWindow, together with a graphics context for drawing. Both public functions go
 * through that table, which renews an entry when the X window behind the QWindow changes and drops
 * it when the QWindow is destroyed.
 */
#include "Platform/Gui/WindowPixels.h"

#include "Platform/Gui/QtXcb.h"

#include <QBackingStore>
#include <QObject>
#include <QWindow>

#include <unordered_map>

namespace WindowPixels {

namespace {

using QtXcb::Reply;

// What is known of a window's drawable, asked once per X window.
struct Drawable
{
    xcb_window_t window = XCB_WINDOW_NONE;
    uint8_t depth = 0;
    // Invalid is a remembered answer too: it marks a window whose pixels cannot be shared, so the
    // server is not asked again.
    QImage::Format format = QImage::Format_Invalid;
    // Created just for a usable format and owned by the table; forget() frees it.
    xcb_gcontext_t gc = XCB_NONE;
};

// The pixel layout Qt's image and the drawable share: 32 bits a pixel, red, green and blue in
// the bytes a little-endian 0xAARRGGBB puts them; 24 bits of depth for an opaque window, 32 for
// one with alpha.
QImage::Format sharedFormat(xcb_connection_t *c, xcb_window_t window, uint8_t &depth)
{
    Reply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr), &std::free);
    if (!geometry || !attributes)
        return QImage::Format_Invalid;
    depth = geometry->depth;
    const xcb_setup_t *setup = xcb_get_setup(c);
    // Pixels are sent as they lie in memory, with no byte swapping, so this machine and the server
    // must both be little-endian.
    if (Q_BYTE_ORDER != Q_LITTLE_ENDIAN || setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return QImage::Format_Invalid;
    // A server may store 24-bit depth in three or four bytes a pixel; QImage's rows here have
    // four, so the other packing is refused.
    bool packed = false;
    const xcb_format_t *formats = xcb_setup_pixmap_formats(setup);
    for (int i = 0; i < xcb_setup_pixmap_formats_length(setup); ++i)
        if (formats[i].depth == depth)
            packed = formats[i].bits_per_pixel == 32;
    if (!packed)
        return QImage::Format_Invalid;
    for (auto screens = xcb_setup_roots_iterator(setup); screens.rem; xcb_screen_next(&screens))
        for (auto depths = xcb_screen_allowed_depths_iterator(screens.data); depths.rem; xcb_depth_next(&depths)) {
            if (depths.data->depth != depth)
                continue;
            for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem; xcb_visualtype_next(&visuals)) {
                const xcb_visualtype_t *visual = visuals.data;
                // The depth alone does not tell the order of the colours. The window's own visual
                // does, so the search goes on until its id turns up and the masks are compared.
                if (visual->visual_id != attributes->visual)
                    continue;
                if (visual->red_mask != 0xff0000 || visual->green_mask != 0xff00 || visual->blue_mask != 0xff)
                    return QImage::Format_Invalid;
                if (depth == 24)
                    return QImage::Format_RGB32;
                if (depth == 32)
                    return QImage::Format_ARGB32_Premultiplied;
                return QImage::Format_Invalid;
            }
        }
    return QImage::Format_Invalid;
}

// The table is never deleted, so a window destroyed late, while static objects are being torn
// down, still finds it.
std::unordered_map<const QWindow *, Drawable> &drawables()
{
    static auto *const known = new std::unordered_map<const QWindow *, Drawable>;
    return *known;
}

// The window serves purely as a key here and is not dereferenced, which matters because its
// destroyed signal leads here when the QWindow part is already gone.
void forget(xcb_connection_t *c, const QWindow *window)
{
    const auto found = drawables().find(window);
    if (found == drawables().end())
        return;
    if (found->second.gc != XCB_NONE)
        xcb_free_gc(c, found->second.gc);
    drawables().erase(found);
}

// The window's drawable as last asked, asked again when Qt has made the window anew.
const Drawable *drawableOf(xcb_connection_t *c, QWindow *window)
{
    // Checked before winId(), which would create a platform window where there is none.
    if (!window->handle() || !window->isExposed())
        return nullptr;
    const auto id = xcb_window_t(window->winId());
    auto found = drawables().find(window);
    if (found != drawables().end() && found->second.window == id)
        return found->second.format == QImage::Format_Invalid ? nullptr : &found->second;
    // Connected on the first entry alone. When Qt remakes the X window, say id 5 becomes 9, the
    // old connection still stands and just the stale entry and its context go.
    if (found == drawables().end())
        QObject::connect(window, &QObject::destroyed, [window] {
            if (xcb_connection_t *c = QtXcb::connection())
                forget(c, window);
        });
    else
        forget(c, window);
    Drawable drawable;
    drawable.window = id;
    drawable.format = sharedFormat(c, id, drawable.depth);
    if (drawable.format != QImage::Format_Invalid) {
        drawable.gc = xcb_generate_id(c);
        xcb_create_gc(c, drawable.gc, id, 0, nullptr);
    }
    // References to the elements of an unordered_map survive later insertions, so the returned
    // pointer holds until this window's entry is erased.
    const Drawable &kept = drawables().insert_or_assign(window, drawable).first->second;
    return kept.format == QImage::Format_Invalid ? nullptr : &kept;
}

// Qt paints an opaque window's pixels with alpha too; the drawable's depth leaves the alpha
// byte out, so both layouts are its own.
bool fits(const QImage &image, const Drawable &drawable)
{
    return image.format() == drawable.format ||
           (drawable.format == QImage::Format_RGB32 && image.format() == QImage::Format_ARGB32_Premultiplied);
}

} // namespace

const QImage *backingImage(QWindow *window, QBackingStore *store)
{
    xcb_connection_t *c = QtXcb::connection();
    if (!c || !window || !store)
        return nullptr;
    const Drawable *drawable = drawableOf(c, window);
    QPaintDevice *device = store->paintDevice();
    // The device type is what makes the cast below valid: a backing store may paint into something
    // other than a QImage.
    if (!drawable || !device || device->devType() != QInternal::Image)
        return nullptr;
    const auto *image = static_cast<const QImage *>(device);
    return fits(*image, *drawable) ? image : nullptr;
}

bool put(QWindow *window, const QImage &image, QPoint at)
{
    xcb_connection_t *c = QtXcb::connection();
    if (!c || !window || image.isNull())
        return false;
    const Drawable *drawable = drawableOf(c, window);
    // The server reads the rows back to back, so a row 10 pixels wide must take exactly 40 bytes.
    if (!drawable || !fits(image, *drawable) || image.bytesPerLine() != image.width() * 4)
        return false;
    // The limit counts four-byte words: a 20 by 20 image is 1600 bytes, so 400 words and 406 with
    // the header.
    const auto bytes = uint32_t(image.sizeInBytes());
    // The request's header is six words; a larger image would need several requests.
    if (bytes / 4 + 6 > xcb_get_maximum_request_length(c))
        return false;
    xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, drawable->window, drawable->gc, uint16_t(image.width()),
                  uint16_t(image.height()), int16_t(at.x()), int16_t(at.y()), 0, drawable->depth, bytes, image.constBits());
    // Without this the request could sit in xcb's output buffer until something else flushes it.
    xcb_flush(c);
    return true;
}

}
