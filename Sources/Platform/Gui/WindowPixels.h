#pragma once

#include <QImage>
#include <QPoint>

class QBackingStore;
class QWindow;

// A small motion drawn straight into a shown window's pixels on the X server, past Qt's repaint
// of every widget under it: a turning arc sends its own square on each step instead of a frame
// of the window. The pixels go on Qt's own connection, so they land after whatever Qt has sent
// before them. Without X11, or where the window's pixels are not laid out as Qt's image of them,
// nothing can be sent and the caller repaints as usual. Main thread.
namespace WindowPixels {

// The image Qt paints `store`'s widgets into, when the window's drawable takes its pixels as
// they are; null otherwise.
const QImage *backingImage(QWindow *window, QBackingStore *store);

// Sends `image` (in the backing image's format, rows packed) to `at`, in the window's device
// pixels. False, having sent nothing, where it cannot be sent.
bool put(QWindow *window, const QImage &image, QPoint at);

}
