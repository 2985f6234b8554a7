/*
 * Checks how DesktopAppearance settles on dark, light or unknown: from the desktop portal's colour
 * setting, or from the application palette when the portal gives no preference. The fixture's
 * tests talk over a private bus, where startPortal() puts a fake settings portal, reader() builds
 * the object under test on a second connection, and announce() sends later changes. A test that
 * wants a portal starts it before reader() asks its first question. Portal and reader live in the
 * test's thread, so calls reach the fake portal only while events are pumped.
 */
#include "Platform/Gui/DesktopAppearance.h"
#include "TestSupport/Installed.h"
#include "TestSupport/Printers.h"
#include "TestSupport/PrivateBus.h"
#include "TestSupport/Testing.h"

#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QGuiApplication>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>
#include <optional>

// GoogleTest finds this through the enum's namespace, so it has to stay in the global one for
// failures to print a name. The enum's number indexes the table: the names must keep the
// enumerators' order, and a new enumerator without a name would read past the end.
static void PrintTo(DesktopAppearance::ColorScheme scheme, std::ostream *out)
{
    static const char *const names[] = {"unknown", "dark", "light"};
    *out << names[int(scheme)];
}

namespace DesktopAppearanceTests {

using namespace std::chrono_literals;
using Scheme = DesktopAppearance::ColorScheme;

namespace {

const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");

// Just enough of the desktop portal's settings: the appearance's colour scheme, through
// ReadOne or (as portals before version 2) through Read alone.
class FakeSettingsPortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::optional<uint> colorScheme; // absent: the portal has no such setting
    bool knowsReadOne = true;
    QStringList calls;

public slots:
    // The call is noted before it can be refused, so a test also sees the attempt that failed.
    // After sendErrorReply() Qt sends no second reply, so the empty value returned here never
    // reaches the caller.
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        calls << QStringLiteral("ReadOne");
        if (!knowsReadOne) {
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method 'ReadOne'"));
            return {};
        }
        return value(group, key);
    }
    // Wraps the value once more than ReadOne does: a scheme of 1 leaves ReadOne as a variant
    // holding 1, but leaves here as a variant holding a variant holding 1. The reader has to
    // unwrap both forms.
    QDBusVariant Read(const QString &group, const QString &key)
    {
        calls << QStringLiteral("Read");
        return QDBusVariant(QVariant::fromValue(value(group, key)));
    }

private:
    // Works only while a D-Bus call is being handled, since the error reply answers the call in
    // progress.
    QDBusVariant value(const QString &group, const QString &key)
    {
        if (group != QLatin1String("org.freedesktop.appearance") || key != QLatin1String("color-scheme")
            || !colorScheme) {
            sendErrorReply(QStringLiteral("org.freedesktop.portal.Error.NotFound"), QStringLiteral("Requested setting not found"));
            return {};
        }
        return QDBusVariant(*colorScheme);
    }
};

// The bus is declared first and so is destroyed last, after the portal object and its connection.
// The connection starts out as an unconnected placeholder, because QDBusConnection has no default
// constructor.
class DesktopAppearanceTest : public ::testing::Test
{
protected:
    std::unique_ptr<PrivateBus> bus;
    FakeSettingsPortal portal;
    QDBusConnection portalConnection{QString()};

    void SetUp() override
    {
        QUIB_SKIP_UNLESS_INSTALLED(PrivateBus::isAvailable(), "dbus-daemon (package dbus-daemon)");
        bus = std::make_unique<PrivateBus>();
        ASSERT_TRUE(bus->isRunning());
    }

    void startPortal()
    {
        portalConnection = bus->connect(QStringLiteral("portal"));
        ASSERT_TRUE(portalConnection.isConnected());
        ASSERT_TRUE(portalConnection.registerObject(portalPath, &portal, QDBusConnection::ExportAllSlots));
        // The name is claimed after the object is registered, so whoever finds the service also
        // finds its settings object. A failed assertion returns from this method only; the calling
        // test runs on.
        ASSERT_TRUE(portalConnection.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    // A reader on its own connection, once its first question has been answered.
    std::unique_ptr<DesktopAppearance> reader()
    {
        auto appearance = std::make_unique<DesktopAppearance>(bus->connect(QStringLiteral("reader")), 5s);
        // EXPECT rather than ASSERT, as a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(Testing::pumpUntil([&] { return appearance->hasAskedPortal(); }));
        return appearance;
    }
    void announce(const QString &group, const QString &key, uint value)
    {
        QDBusMessage signal = QDBusMessage::createSignal(portalPath, settingsInterface, QStringLiteral("SettingChanged"));
        // The extra QDBusVariant makes the third argument travel as a variant; a bare uint would
        // change the signal's signature.
        signal << group << key << QVariant::fromValue(QDBusVariant(value));
        ASSERT_TRUE(portalConnection.send(signal));
    }
};

// Sets the application palette for the life of a scope.
class PaletteScope
{
public:
    explicit PaletteScope(const QPalette &palette) : m_previous(QGuiApplication::palette())
    {
        QGuiApplication::setPalette(palette);
    }
    // Putting the old palette back is itself a palette change, which
    // WithoutAPreferenceAPaletteChangeCounts relies on for its second signal.
    ~PaletteScope() { QGuiApplication::setPalette(m_previous); }

private:
    QPalette m_previous;
};

QPalette windowPalette(const QColor &window, const QColor &text)
{
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

}

TEST(DesktopAppearance, PortalValuesAndPalettes)
{
    EXPECT_EQ(DesktopAppearance::fromPortalValue(0), std::nullopt);
    EXPECT_EQ(DesktopAppearance::fromPortalValue(1), Scheme::dark);
    EXPECT_EQ(DesktopAppearance::fromPortalValue(2), Scheme::light);
    // Numbers beyond the known ones count as no preference, just like 0.
    EXPECT_EQ(DesktopAppearance::fromPortalValue(3), std::nullopt);

    EXPECT_EQ(DesktopAppearance::fromPalette(windowPalette(QColor(0x2b, 0x2b, 0x2b), Qt::white)), Scheme::dark);
    EXPECT_EQ(DesktopAppearance::fromPalette(windowPalette(QColor(0xf6, 0xf5, 0xf4), Qt::black)), Scheme::light);
    // Qt's own palette when no theme supplies one: it knows nothing of the desktop.
    EXPECT_EQ(DesktopAppearance::fromPalette(windowPalette(QColor(0xef, 0xef, 0xef), Qt::black)), Scheme::unknown);
}

TEST_F(DesktopAppearanceTest, ThePortalsAnswerWinsAndOtherwiseThePalette)
{
    // Taken from whatever palette the test runs under, so the rows that fall back to it hold on a
    // machine with any theme.
    const Scheme palette = DesktopAppearance::fromPalette(QGuiApplication::palette());
    struct Row
    {
        const char *what;
        bool portalRuns;
        bool knowsReadOne;
        std::optional<uint> value;
        Scheme expected; // `palette` stands for the palette's answer
        QStringList calls;
    };
    // The expected calls are compared exactly and in order. Only an unknown ReadOne leads to a
    // second try with Read; a setting that is not found ends the search after one call.
    const Row rows[] = {
        {"prefers dark", true, true, 1u, Scheme::dark, {"ReadOne"}},
        {"prefers light", true, true, 2u, Scheme::light, {"ReadOne"}},
        {"no preference", true, true, 0u, palette, {"ReadOne"}},
        {"an older portal", true, false, 1u, Scheme::dark, {"ReadOne", "Read"}},
        {"no such setting", true, true, std::nullopt, palette, {"ReadOne"}},
        {"no portal", false, true, std::nullopt, palette, {}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        // A fresh bus for each row, so that no service name from an earlier row is left on it; the
        // row without a portal depends on that.
        bus = std::make_unique<PrivateBus>();
        ASSERT_TRUE(bus->isRunning());
        portal.calls.clear();
        portal.knowsReadOne = row.knowsReadOne;
        portal.colorScheme = row.value;
        if (row.portalRuns)
            startPortal();
        const std::unique_ptr<DesktopAppearance> appearance = reader();
        EXPECT_EQ(appearance->colorScheme(), row.expected);
        EXPECT_EQ(portal.calls, row.calls);
        portalConnection = QDBusConnection(QString());
    }
}

TEST_F(DesktopAppearanceTest, FollowsThePortalsChanges)
{
    portal.colorScheme = 2;
    startPortal();
    const std::unique_ptr<DesktopAppearance> appearance = reader();
    ASSERT_EQ(appearance->colorScheme(), Scheme::light);
    QSignalSpy changes(appearance.get(), &DesktopAppearance::colorSchemeChanged);

    announce("org.freedesktop.appearance", "contrast", 1); // another setting
    announce("org.freedesktop.appearance", "color-scheme", 1);
    ASSERT_TRUE(Testing::pumpUntil([&] { return changes.size() == 1; }));
    EXPECT_EQ(changes.at(0).at(0).value<Scheme>(), Scheme::dark);
    EXPECT_EQ(appearance->colorScheme(), Scheme::dark);

    // Back to no preference: the palette decides, here a dark one.
    const PaletteScope dark(windowPalette(QColor(0x30, 0x30, 0x30), Qt::white));
    announce("org.freedesktop.appearance", "color-scheme", 0);
    // Waits for the portal's preference to go, not for a signal: the scheme passes from the
    // portal's dark to the palette's dark, so no change is announced and the count below stays at
    // 1.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !appearance->portalScheme(); }));
    EXPECT_EQ(appearance->colorScheme(), Scheme::dark);
    EXPECT_EQ(changes.size(), 1);
}

TEST_F(DesktopAppearanceTest, WithoutAPreferenceAPaletteChangeCounts)
{
    // Set before the reader exists, so it starts from light whatever the desktop's own palette is.
    const PaletteScope light(windowPalette(QColor(0xfa, 0xfa, 0xfa), Qt::black));
    const std::unique_ptr<DesktopAppearance> appearance = reader(); // no portal
    ASSERT_EQ(appearance->colorScheme(), Scheme::light);
    QSignalSpy changes(appearance.get(), &DesktopAppearance::colorSchemeChanged);
    {
        const PaletteScope dark(windowPalette(QColor(0x20, 0x20, 0x20), Qt::white));
        ASSERT_TRUE(Testing::pumpUntil([&] { return changes.size() == 1; }));
        EXPECT_EQ(appearance->colorScheme(), Scheme::dark);
    }
    // The inner scope has ended and restored the light palette, which makes the second change.
    ASSERT_TRUE(Testing::pumpUntil([&] { return changes.size() == 2; }));
    EXPECT_EQ(appearance->colorScheme(), Scheme::light);
}

} // namespace DesktopAppearanceTests

#include "DesktopAppearanceTests.moc"
