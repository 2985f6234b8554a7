#include "DesignSystem/Views/WindowCovers.h"
#include "TestSupport/Testing.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <memory>

namespace WindowCoversTests {

// A window whose top 400 × 200 is a native window embedded in it, as a video's picture is, and
// covers laid over parts of it, hidden until a test shows them.
struct Scene
{
    QWidget window;
    QWidget *picture = QWidget::createWindowContainer(new QWindow, &window);

    Scene()
    {
        window.resize(400, 300);
        picture->setGeometry(0, 0, 400, 200);
        window.show();
        Testing::drain();
    }

    QWidget *cover(const QRect &frame, QWidget *parent = nullptr)
    {
        auto *cover = new QWidget(parent ? parent : &window);
        cover->setGeometry(frame);
        cover->hide();
        WindowCovers::mark(cover);
        return cover;
    }
};

TEST(WindowCovers, AShownCoverHidesTheEmbeddedWindowItOverlapsUntilNoCoverLiesOverIt)
{
    Scene scene;
    QWidget *dialog = scene.cover({0, 0, 400, 300});
    QWidget *toast = scene.cover({100, 230, 200, 40});
    ASSERT_TRUE(scene.picture->isVisible());

    toast->show();
    EXPECT_TRUE(scene.picture->isVisible()) << "a cover beside it leaves it";
    dialog->show();
    EXPECT_FALSE(scene.picture->isVisible());
    EXPECT_TRUE(WindowCovers::hides(scene.picture));

    toast->move(100, 150);
    dialog->hide();
    EXPECT_FALSE(scene.picture->isVisible()) << "the toast still lies over it";
    toast->move(100, 230);
    EXPECT_TRUE(scene.picture->isVisible());
    EXPECT_FALSE(WindowCovers::hides(scene.picture));

    // A cover of another window, and an empty one, hide nothing here.
    QWidget other;
    other.resize(400, 300);
    QWidget *elsewhere = scene.cover({0, 0, 400, 300}, &other);
    other.show();
    elsewhere->show();
    QWidget *empty = scene.cover({0, 0, 0, 0});
    empty->show();
    EXPECT_TRUE(scene.picture->isVisible());

    dialog->show();
    delete dialog;
    Testing::drain();
    EXPECT_TRUE(scene.picture->isVisible()) << "a cover that goes gives it back";
}

TEST(WindowCovers, AnEmbeddedWindowThatAppearsUnderAShownCoverIsHiddenToo)
{
    Scene scene;
    auto *tab = new QWidget(&scene.window);
    tab->setGeometry(0, 0, 400, 200);
    tab->hide();
    QWidget *late = QWidget::createWindowContainer(new QWindow, tab);
    late->setGeometry(0, 0, 400, 200);
    // One its own owner hid before stays hidden once the cover goes.
    scene.picture->hide();
    QWidget *dialog = scene.cover({0, 0, 400, 300});
    dialog->show();

    tab->show();
    Testing::drain();
    EXPECT_FALSE(late->isVisible());
    EXPECT_TRUE(WindowCovers::hides(late));

    dialog->hide();
    EXPECT_TRUE(late->isVisible());
    EXPECT_TRUE(scene.picture->isHidden());
}

} // namespace WindowCoversTests
