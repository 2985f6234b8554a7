/*
 * Checks how a bus answer is unwrapped to an optional bool, and that animations stay enabled when
 * no bus can be reached.
 */
#include "Platform/Gui/DesktopMotion.h"

#include <QDBusArgument>
#include <QDBusVariant>
#include <gtest/gtest.h>

namespace DesktopMotionTests {

TEST(DesktopMotion, ReadsTheSwitchWrappedOnceOrTwice)
{
    const QVariant once = QVariant::fromValue(QDBusVariant(false));
    const QVariant twice = QVariant::fromValue(QDBusVariant(QVariant::fromValue(QDBusVariant(true))));
    EXPECT_EQ(DesktopMotion::parseAnswer(once), std::optional(false));
    EXPECT_EQ(DesktopMotion::parseAnswer(twice), std::optional(true));
    EXPECT_EQ(DesktopMotion::parseAnswer(QVariant(true)), std::optional(true));
    // Only a real bool counts: the text "false" is not converted, and an invalid variant also
    // gives nullopt rather than a default.
    EXPECT_EQ(DesktopMotion::parseAnswer(QVariant(QStringLiteral("false"))), std::nullopt);
    EXPECT_EQ(DesktopMotion::parseAnswer(QVariant()), std::nullopt);
}

TEST(DesktopMotion, WithoutAPortalAnimationsStayOn)
{
    const QDBusConnection nowhere = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                                                  QStringLiteral("desktop-motion-test"));
    DesktopMotion motion(nowhere);
    motion.refresh();
    EXPECT_TRUE(motion.animationsEnabled());
    EXPECT_FALSE(motion.reduceMotion());
    // The connection stays registered with Qt under its name until it is removed here.
    QDBusConnection::disconnectFromBus(QStringLiteral("desktop-motion-test"));
}

} // namespace DesktopMotionTests
