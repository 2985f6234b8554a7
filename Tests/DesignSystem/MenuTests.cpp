/*
 * Checks how a menu item marked destructive gets its colour. The role is set on the action, the
 * menu turns it into palette colours when it fills the style option for that action, and the style
 * paints from that option. The tests look at both ends, the option's palette and the pixels of a
 * grabbed menu, and then at the function that adapts the red to the menu's background.
 */
#include "DesignSystem/Views/ChromeMenu.h"

#include <QAction>
#include <QImage>
#include <QStyleOptionMenuItem>
#include <gtest/gtest.h>

namespace MenuTests {

// QMenu keeps initStyleOption protected; the using declaration makes it public here so that a test
// can fill an option without painting.
class ProbedMenu : public ChromeMenu
{
public:
    using ChromeMenu::ChromeMenu;
    using ChromeMenu::initStyleOption;
};

// Pixels of a row of the drawn menu close to the colour.
int pixelsNear(const QImage &image, const QRect &row, const QColor &colour)
{
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The rectangle
    // is read as image pixels, so it fits the menu's geometry at a device pixel ratio of 1.
    for (int y = row.top(); y <= row.bottom(); ++y)
        for (int x = row.left(); x <= row.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are added up: 20, 20 and 19 make 59 and count, 20 each
            // make 60 and do not. The slack lets in antialiased edges of letters.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < 60)
                ++count;
        }
    return count;
}

TEST(ChromeMenu, AnItemOfTheDestructiveRoleIsDrawnInTheDestructiveColour)
{
    ViewEnvironment env;
    env.chromePalette = ChromePalette::settings();
    ProbedMenu menu(env);
    const QColor menuBackground = menu.palette().color(QPalette::Window);
    // The expected red is worked out against this menu's own background, because the ink depends
    // on it and the raw palette colour may differ.
    const QColor red = ChromeMenu::destructiveInk(env.chromePalette.destructive, menuBackground);
    QAction *copy = menu.addAction(QStringLiteral("Copy Path"));
    QAction *remove = menu.addAction(QStringLiteral("Remove from List…"));
    ChromeMenu::setRole(remove, ButtonRole::destructive);
    EXPECT_EQ(ChromeMenu::role(copy), ButtonRole::none);
    EXPECT_EQ(ChromeMenu::role(remove), ButtonRole::destructive);
    // A null action is a valid question and has no role.
    EXPECT_EQ(ChromeMenu::role(nullptr), ButtonRole::none);

    QStyleOptionMenuItem plain;
    QStyleOptionMenuItem destructive;
    menu.initStyleOption(&plain, copy);
    menu.initStyleOption(&destructive, remove);
    // Styles differ in which of these roles they use for item text, so the red has to be in all
    // three.
    for (const QPalette::ColorRole ink : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText}) {
        EXPECT_EQ(destructive.palette.color(ink), red);
        EXPECT_NE(plain.palette.color(ink), red);
    }
    EXPECT_EQ(destructive.palette.color(QPalette::HighlightedText), plain.palette.color(QPalette::HighlightedText))
        << "on the highlight it keeps the highlight's text colour";

    // As the menu draws itself: the red is in the destructive row alone.
    menu.ensurePolished();
    // The menu is never popped up, so it gets its size by hand; the row rectangles and the grab
    // then share one layout.
    menu.resize(menu.sizeHint());
    const QImage drawn = menu.grab().toImage();
    const QRect copyRow = menu.actionGeometry(copy);
    const QRect removeRow = menu.actionGeometry(remove);
    EXPECT_GT(pixelsNear(drawn, removeRow, red), 10);
    EXPECT_EQ(pixelsNear(drawn, copyRow, red), 0);

    // Disabled, it is drawn as any disabled item.
    remove->setEnabled(false);
    // A fresh option, so no colour is left over from the enabled fill: the disabled state must win
    // over the role.
    QStyleOptionMenuItem disabled;
    menu.initStyleOption(&disabled, remove);
    EXPECT_NE(disabled.palette.color(QPalette::Text), red);
}

// The palette's red keeps its hue; on a light menu it is dark enough to read, on a dark one
// light enough.
TEST(ChromeMenu, TheDestructiveInkReadsOnTheMenusOwnBackground)
{
    const QColor red = ChromePalette::settings().destructive;
    const QColor onWhite = ChromeMenu::destructiveInk(red, Qt::white);
    const QColor onBlack = ChromeMenu::destructiveInk(red, QColor(30, 30, 32));
    // The limits are HSL lightness, at most 0.45 on white and at least 0.6 on the dark menu; 1e-3
    // allows for rounding in the colour conversion.
    EXPECT_LE(onWhite.lightnessF(), 0.45f + 1e-3f);
    EXPECT_GE(onBlack.lightnessF(), 0.6f - 1e-3f);
    EXPECT_NEAR(onWhite.hslHueF(), red.hslHueF(), 0.01);
    EXPECT_NEAR(onBlack.hslHueF(), red.hslHueF(), 0.01);
    // Its lightness is (150 + 20) / 2 / 255, about 0.33 and under the 0.45 limit, so it must come
    // back unchanged.
    EXPECT_EQ(ChromeMenu::destructiveInk(QColor(150, 20, 20), Qt::white), QColor(150, 20, 20)) << "dark enough already";
}

} // namespace MenuTests
