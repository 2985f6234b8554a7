/*
 * Checks equality and hashing of display choices.
 */
#include "Settings/DisplayPreference.h"

#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace DisplayPreferenceTests {

TEST(DisplayPreference, ValuesCompareByCaseAndIdentifier)
{
    // An empty identifier is still a specific display, not another way of writing "follow the
    // active window".
    EXPECT_NE(DisplayPreference::display(QString()), DisplayPreference::followActiveWindow());
    EXPECT_EQ(DisplayPreference::display("A"), DisplayPreference::display("A"));
    EXPECT_NE(DisplayPreference::display("A"), DisplayPreference::display("B"));
    EXPECT_NE(qHash(DisplayPreference::display("A")), qHash(DisplayPreference::followActiveWindow()));
}

} // namespace DisplayPreferenceTests
