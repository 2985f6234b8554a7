/*
 * Keeps one colour scheme up to date from two sources, the settings portal and the application
 * palette. Construction takes a first value from the palette, subscribes to the portal's change
 * signal and then sends an asynchronous question. Answers and change signals set the portal's
 * preference, and palette events leave it alone; all of them end in the same update step, which
 * picks the source and emits only when the result differs.
 */
#include "Platform/Gui/DesktopAppearance.h"

#include "Platform/Log.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QEvent>
#include <QGuiApplication>

namespace {
const QString service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString group = QStringLiteral("org.freedesktop.appearance");
const QString key = QStringLiteral("color-scheme");

// Read answers a variant inside a variant; ReadOne the variant alone.
QVariant unwrapped(QVariant value)
{
    while (value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value;
}

// What Qt falls back to when no platform theme supplies a palette: a light grey window with
// black text, whatever the desktop looks like.
bool isQtFallback(const QPalette &palette)
{
    // Both colours have to match, so a desktop theme that shares only the grey window is still
    // judged by its lightness.
    return palette.color(QPalette::Active, QPalette::Window) == QColor(0xef, 0xef, 0xef)
        && palette.color(QPalette::Active, QPalette::WindowText) == QColor(Qt::black);
}
}

DesktopAppearance::DesktopAppearance(QObject *parent)
    : DesktopAppearance(QDBusConnection::sessionBus(), defaultAnswerTime, parent)
{
}

DesktopAppearance::DesktopAppearance(const QDBusConnection &bus, std::chrono::milliseconds answerTime, QObject *parent)
    : QObject(parent), m_bus(bus), m_answerTime(answerTime)
{
    // Palette changes reach the application object as events, and the filter sees them there.
    if (QCoreApplication *application = QCoreApplication::instance())
        application->installEventFilter(this);
    // A plain QCoreApplication has no palette to judge, so the scheme starts as unknown.
    m_scheme = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                   ? fromPalette(QGuiApplication::palette())
                   : ColorScheme::unknown;
    if (!m_bus.isConnected()) {
        // Without a bus no answer can come, so the question counts as settled and the palette
        // alone decides.
        m_askedPortal = true;
        return;
    }
    // The slot's parameter types are looked up by name, which finds QDBusVariant only once
    // it is registered; unregistered, the signal would never be delivered.
    qRegisterMetaType<QDBusVariant>();
    // Subscribed before the question is sent, so a change made while the answer is on its way is
    // not missed.
    m_bus.connect(service, path, interface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    ask(QStringLiteral("ReadOne"));
}

std::optional<DesktopAppearance::ColorScheme> DesktopAppearance::fromPortalValue(uint value)
{
    switch (value) {
    case 1:
        return ColorScheme::dark;
    case 2:
        return ColorScheme::light;
    default:
        return std::nullopt;
    }
}

DesktopAppearance::ColorScheme DesktopAppearance::fromPalette(const QPalette &palette)
{
    if (isQtFallback(palette))
        return ColorScheme::unknown;
    // A window colour of #202020 has a lightness of about 0.13 and is dark; exactly 0.5 counts as
    // light.
    return palette.color(QPalette::Active, QPalette::Window).lightnessF() < 0.5 ? ColorScheme::dark
                                                                                 : ColorScheme::light;
}

// Sends one question and returns at once. The watcher is a child of this object and deletes itself
// after its answer, and a call without an answer ends as an error after the answer time.
void DesktopAppearance::ask(const QString &method)
{
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, interface, method);
    call << group << key;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, int(m_answerTime.count())), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (!reply.isError()) {
            portalAnswered(reply.value().variant());
            return;
        }
        // Portals before version 2 only know Read.
        if (reply.error().type() == QDBusError::UnknownMethod && method != QLatin1String("Read")) {
            // The second question goes through the same handler, and the test on the method name
            // keeps a failing Read from being asked again.
            ask(QStringLiteral("Read"));
            return;
        }
        qCInfo(Log::usage(), "appearance: no colour scheme from the desktop portal (%s)",
               qPrintable(reply.error().name()));
        // The scheme needs no update here: no preference was stored, so the palette's value
        // stands.
        m_askedPortal = true;
    });
}

void DesktopAppearance::portalAnswered(const QVariant &value)
{
    // A change announced meanwhile is newer than this answer.
    if (!m_askedPortal) {
        m_askedPortal = true;
        bool isNumber = false;
        const uint number = unwrapped(value).toUInt(&isNumber);
        // A value of 0, or one that is no number, clears the preference and lets the palette
        // decide.
        m_portalScheme = isNumber ? fromPortalValue(number) : std::nullopt;
    }
    update();
}

void DesktopAppearance::settingChanged(const QString &changedGroup, const QString &changedKey, const QDBusVariant &value)
{
    if (changedGroup != group || changedKey != key)
        return;
    // Marks the question as settled, so an older answer still under way cannot overwrite this
    // value.
    m_askedPortal = true;
    bool isNumber = false;
    const uint number = unwrapped(value.variant()).toUInt(&isNumber);
    m_portalScheme = isNumber ? fromPortalValue(number) : std::nullopt;
    update();
}

bool DesktopAppearance::eventFilter(QObject *watched, QEvent *event)
{
    // While the portal has a preference, the update finds the same scheme and emits nothing.
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationPaletteChange)
        update();
    return QObject::eventFilter(watched, event);
}

void DesktopAppearance::update()
{
    ColorScheme next = ColorScheme::unknown;
    if (m_portalScheme)
        next = *m_portalScheme;
    else if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        next = fromPalette(QGuiApplication::palette());
    if (next == m_scheme)
        return;
    // Stored before the signal, so a listener that asks for the scheme already gets the new one.
    m_scheme = next;
    emit colorSchemeChanged(next);
}

#include "moc_DesktopAppearance.cpp"
