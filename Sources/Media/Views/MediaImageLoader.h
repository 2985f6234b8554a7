#pragma once

#include "Media/Views/MediaImage.h"
#include "Platform/Cancellation.h"

// Decodes images for the media viewer, under the limits of MediaImageRules read from the file's
// header first. Blocking: run off the main thread. Throws MediaFailure with the sentence to
// show, or Async::Cancelled when `token` is cancelled between two frames of an animation.
namespace MediaImageLoader {
MediaImage raster(const QString &path, const Async::CancellationToken &token = {});
MediaImage vector(const QString &path);
// The largest file either reads.
inline constexpr qint64 rasterFileLimit = qint64(1) << 30;
inline constexpr qint64 vectorFileLimit = qint64(64) << 20;
}
