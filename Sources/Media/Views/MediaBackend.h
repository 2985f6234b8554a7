#pragma once

#include <QStringList>

// Whether the playback backend can play here. Qt's GStreamer backend builds its pipelines from
// these GStreamer elements and takes the program down when some are missing (as on a machine
// without GStreamer's base plugins), so a player is only made after this check passed.
namespace MediaBackend {
// The elements the backend builds its players from.
const QStringList &requiredElements();
// The elements GStreamer does not have, or {"gstreamer"} when it does not start. The first call
// starts GStreamer and may scan its plugins: call it off the main thread. Any thread; computed
// once per process.
const QStringList &missingElements();
inline bool canPlay() { return missingElements().isEmpty(); }
}
