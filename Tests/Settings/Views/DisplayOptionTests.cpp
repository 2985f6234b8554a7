/*
 * Checks that the offered displays are the connected screens with an identifier, first against a
 * made-up screen source and then against the screens Qt reports.
 */
#include "Platform/Gui/Screens.h"
#include "Settings/Views/DisplayOption.h"

#include "TestSupport/Printers.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace DisplayOptionTests {

TEST(DisplayOption, ListsConnectedScreensThatHaveAnIdentifier)
{
    Screens::setConnectedSourceForTesting([] {
        return std::vector<ScreenFacts>{
            {"DP-1", "Dell", "U2720Q", "SN1", "Dell U2720Q"},
            {}, // a screen the platform names by nothing
            {"HDMI-1", {}, {}, {}, "HDMI-1"},
        };
    });
    const QList<DisplayOption> options = DisplayOption::connected();
    // Put back before the assertions: a failed ASSERT returns from the test at once and would
    // leave the made-up screens in place for later tests.
    Screens::setConnectedSourceForTesting({});

    ASSERT_EQ(options.size(), 2);
    EXPECT_EQ(options[0].name, "Dell U2720Q");
    EXPECT_EQ(options[1].name, "HDMI-1");
    EXPECT_NE(options[0].id, options[1].id);
    EXPECT_FALSE(options.contains(DisplayOption{"not-connected", "x"}));
}

TEST(DisplayOption, ReadsTheRealScreens)
{
    QStringList expected;
    for (const QScreen *screen : QGuiApplication::screens())
        if (auto id = Screens::displayIdentifier(screen))
            expected.append(*id);
    QStringList listed;
    for (const DisplayOption &option : DisplayOption::connected())
        listed.append(option.id);
    // Sorted on both sides, so the comparison is about which screens are listed and not about
    // their order.
    listed.sort();
    expected.sort();
    EXPECT_EQ(listed, expected);
}

} // namespace DisplayOptionTests
