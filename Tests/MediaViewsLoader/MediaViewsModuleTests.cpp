#include "Media/Views/Loader/MediaViewsModule.h"
#include "MediaViews/MediaFixtures.h"
#include "TestSupport/Testing.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace MediaViewsModuleTests {

// A descendant of `root` of the class named, which this program knows only by name: the media
// views are in the module alone.
QWidget *descendantOfClass(QWidget *root, const char *className)
{
    const QList<QWidget *> all = root->findChildren<QWidget *>();
    for (QWidget *each : all) {
        if (qstrcmp(each->metaObject()->className(), className) == 0)
            return each;
    }
    return nullptr;
}

// This program links none of the media views, as the application does not: each file is shown
// by the views of the module, loaded the first time.
TEST(MediaViewsModule, ShowsEachKindOfMediaThroughTheModuleLoadedOnFirstUse)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString image = folder.filePath(QStringLiteral("photo.png"));
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(image));
    const QString document = folder.filePath(QStringLiteral("paper.pdf"));
    ASSERT_TRUE(MediaFixtures::pdf(document, 2));
    const QString sound = folder.filePath(QStringLiteral("tone.wav"));
    ASSERT_TRUE(MediaFixtures::write(sound, MediaFixtures::wav()));

    MediaViewsModule::useFile(QStringLiteral(QUIBCREST_MEDIA_VIEWS_MODULE_FILE));
    EXPECT_FALSE(MediaViewsModule::isLoaded());
    struct Case
    {
        QString path;
        MediaKind kind;
        // What shows the file once it is loaded: the player shows its controls, or its failure
        // view on a machine without GStreamer's plugins.
        std::vector<const char *> shownBy;
    };
    const std::vector<Case> cases = {
        {image, MediaKind::image, {"MediaImageStage"}},
        {document, MediaKind::pdf, {"MediaPDFView"}},
        {sound, MediaKind::audio, {"MediaPlayerControls", "MediaErrorView"}},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.path.toStdString());
        std::unique_ptr<QWidget> viewer(MediaViewsModule::viewer({.path = each.path, .kind = each.kind, .onEditAsText = {}, .env = {}}));
        ASSERT_NE(viewer, nullptr);
        EXPECT_STREQ(viewer->metaObject()->className(), "MediaViewer");
        EXPECT_TRUE(MediaViewsModule::isLoaded());
        viewer->resize(500, 400);
        viewer->show();
        const char *found = nullptr;
        EXPECT_TRUE(Testing::pumpUntil([&] {
            for (const char *className : each.shownBy) {
                if (descendantOfClass(viewer.get(), className))
                    found = className;
            }
            return found != nullptr;
        }));
        if (each.shownBy.size() == 1) {
            EXPECT_STREQ(found, each.shownBy.front());
        }
    }
    Testing::finishBackgroundWork();
}

} // namespace MediaViewsModuleTests
