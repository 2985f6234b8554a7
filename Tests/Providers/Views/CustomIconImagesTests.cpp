/*
 * Saves, reloads and deletes icons through CustomIconStore, and checks that names leading out of
 * its folder are refused for loading, saving and deleting alike.
 */
#include "Providers/Views/CustomIconImages.h"

#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace CustomIconImagesTests {

TEST(CustomIconStore, SavesLoadsAndDeletesOnlyInsideItsFolder)
{
    QImage image(3, 2, QImage::Format_ARGB32);
    image.fill(Qt::red);
    EXPECT_EQ(CustomIconStore::saveIcon(image, "abc"), "abc.png");
    image.fill(Qt::blue);
    EXPECT_EQ(CustomIconStore::saveIcon(image, "abc"), "abc.png") << "the same key replaces the file";
    const auto loaded = CustomIconStore::loadIcon("abc.png");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(3, 2));
    // Blue, not the red saved first, shows that the second save took effect.
    EXPECT_EQ(loaded->pixelColor(0, 0), QColor(Qt::blue));
    EXPECT_TRUE(CustomIconStore::customIconsDirectory().endsWith("/quibcrest/CustomIcons"));

    // A stored name can never reach outside the folder.
    const QString outside = QDir(CustomIconStore::customIconsDirectory()).filePath("../outside.png");
    // A real, readable image lies at the target, so the refusals below are due to the name and not
    // to a missing or broken file.
    ASSERT_TRUE(image.save(outside));
    EXPECT_EQ(CustomIconStore::loadIcon("../outside.png"), std::nullopt);
    CustomIconStore::deleteIcon("../outside.png");
    EXPECT_TRUE(QFile::exists(outside));
    EXPECT_EQ(CustomIconStore::saveIcon(image, "../escape"), std::nullopt);

    CustomIconStore::deleteIcon("abc.png");
    EXPECT_EQ(CustomIconStore::loadIcon("abc.png"), std::nullopt);
    CustomIconStore::deleteIcon("missing.png"); // ignored
}

} // namespace CustomIconImagesTests
