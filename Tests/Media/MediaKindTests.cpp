#include "Media/MediaKind.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace MediaKindTests {

const QStringList readable = {"image/png", "image/jpeg", "image/gif", "image/svg+xml"};

QString name(std::optional<MediaKind> kind)
{
    if (!kind)
        return "none";
    switch (*kind) {
    case MediaKind::image: return "image";
    case MediaKind::vector: return "vector";
    case MediaKind::video: return "video";
    case MediaKind::audio: return "audio";
    case MediaKind::pdf: return "pdf";
    }
    return "?";
}

TEST(MediaKind, FileNamesMapToKindsInTheRulesOrder)
{
    const struct
    {
        const char *path;
        const char *kind;
    } cases[] = {
        {"/p/photo.JPG", "image"},
        {"/p/photo.png", "image"},
        {"/p/anim.gif", "image"},
        {"/p/README", "none"},
        {"/p/folder.d/README", "none"},
        {"/p/trailing.", "none"},
        {"/p/file.zzqqunknown", "none"},
        // SVG is an image too, but the vector test comes first.
        {"/p/drawing.svg", "vector"},
        {"/p/paper.pdf", "pdf"},
        // An image type the decoder does not read is not media at all.
        {"/p/picture.xcf", "none"},
        {"/p/notes.txt", "none"},
        {"/p/main.cpp", "none"},
        {"/p/song.mid", "none"},
        {"/p/song.midi", "none"},
        {"/p/index.ts", "none"},
        {"/p/index.mts", "none"},
        {"/p/index.cts", "none"},
        {"/p/go.mod", "none"},
        {"/p/list.pls", "none"},
        {"/p/clip.m4a", "audio"},
        {"/p/clip.ogg", "audio"},
        {"/p/clip.wav", "audio"},
        {"/p/clip.mp3", "audio"},
        {"/p/clip.mov", "video"},
        {"/p/clip.mp4", "video"},
        {"/p/clip.webm", "video"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(name(MediaKinds::of(c.path, readable)), c.kind);
    }
}

TEST(MediaKind, AnImageTypeOutsideTheDecodersListIsNotMedia)
{
    EXPECT_EQ(name(MediaKinds::of("/p/photo.jpg", {"image/png"})), "none");
    EXPECT_EQ(name(MediaKinds::of("/p/photo.jpg", {})), "none");
    // The vector and PDF tests do not depend on the decoder's list.
    EXPECT_EQ(name(MediaKinds::of("/p/drawing.svg", {})), "vector");
    EXPECT_EQ(name(MediaKinds::of("/p/paper.pdf", {})), "pdf");
}

// The process's table comes from the plugin folders' metadata and holds the built-in formats
// and the plugins installed here.
TEST(MediaKind, TheProcessTableListsBuiltInAndPluginFormats)
{
    const QStringList &types = MediaKinds::readableImageTypes();
    EXPECT_TRUE(types.contains("image/png"));
    EXPECT_TRUE(types.contains("image/bmp"));
    EXPECT_TRUE(types.contains("image/gif"));
    EXPECT_TRUE(types.contains("image/jpeg"));
    EXPECT_EQ(name(mediaKindOf("/p/photo.jpeg")), "image");
    EXPECT_TRUE(MediaKinds::readableImageTypes({}).contains("image/png"));
    EXPECT_FALSE(MediaKinds::readableImageTypes({}).contains("image/gif"));
}

} // namespace MediaKindTests
