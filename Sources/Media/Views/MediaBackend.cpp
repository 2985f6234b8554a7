/*
 * Finds out once whether GStreamer starts and has the elements playback needs. Each required name
 * is looked up in its registry, and the names not found are logged and kept as the answer for the
 * rest of the process.
 */
#include "Media/Views/MediaBackend.h"

#include "Platform/Log.h"

#include <gst/gst.h>

namespace MediaBackend {

const QStringList &requiredElements()
{
    static const QStringList elements = {
        // GStreamer's core
        "queue", "input-selector", "identity", "capsfilter",
        // its base plugins
        "uridecodebin", "audioconvert", "audioresample", "volume", "videoconvert", "videoscale",
        // its good plugins: the sound output
        "autoaudiosink"};
    return elements;
}

const QStringList &missingElements()
{
    // The initialiser of a local static runs once; threads that call meanwhile wait for its
    // result.
    static const QStringList missing = [] {
        GError *error = nullptr;
        if (!gst_init_check(nullptr, nullptr, &error)) {
            qCWarning(Log::console()) << "media: GStreamer does not start:" << (error ? error->message : "");
            if (error)
                g_error_free(error);
            // The list must not be empty here, or canPlay() would allow playback.
            return QStringList{"gstreamer"};
        }
        QStringList absent;
        for (const QString &name : requiredElements()) {
            GstElementFactory *factory = gst_element_factory_find(name.toUtf8().constData());
            // A factory that is found comes with a reference of its own, which has to be given
            // back.
            if (factory)
                gst_object_unref(factory);
            else
                absent.append(name);
        }
        if (!absent.isEmpty())
            qCWarning(Log::console()) << "media: GStreamer lacks" << absent.join(", ") << "- playback is off";
        return absent;
    }();
    return missing;
}

} // namespace MediaBackend
