/*
 * Follows one Boolean desktop setting over D-Bus. Construction subscribes to the portal's change
 * signal and then asks for the current value; the answer and later signals pass through the same
 * parser and the same final step, which stores the value and emits only on a real change. An error
 * or an answer that is not a Boolean leaves the last known value in place.
 */
#include "Platform/Gui/DesktopMotion.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString portalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString settingsInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString interfaceNamespace = QStringLiteral("org.gnome.desktop.interface");
const QString animationsKey = QStringLiteral("enable-animations");
}

DesktopMotion::DesktopMotion(QDBusConnection bus, QObject *parent) : QObject(parent), m_bus(std::move(bus))
{
    // Without a bus the object stays idle with its initial value.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(portalService, portalPath, settingsInterface, QStringLiteral("SettingChanged"), this,
                  SLOT(settingChanged(QString, QString, QDBusVariant)));
    refresh();
}

std::optional<bool> DesktopMotion::parseAnswer(const QVariant &answer)
{
    QVariant value = answer;
    // Peels one wrapper per round. A Boolean inside two variants takes two rounds, and the third
    // finds nothing to peel and leaves the loop. The bound limits the work on deeper nesting,
    // which then fails the type test below.
    for (int depth = 0; depth < 4; ++depth) {
        if (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>()) {
            value = value.value<QDBusVariant>().variant();
            continue;
        }
        if (value.userType() == qMetaTypeId<QDBusArgument>()) {
            const QDBusArgument argument = value.value<QDBusArgument>();
            if (argument.currentType() != QDBusArgument::VariantType)
                return std::nullopt;
            // A wrapper that arrives still marshalled has to be demarshalled before its content
            // can be looked at.
            value = qdbus_cast<QDBusVariant>(argument).variant();
            continue;
        }
        break;
    }
    // No conversion is tried: a number 1 or a text "true" is no answer.
    if (value.typeId() != QMetaType::Bool)
        return std::nullopt;
    return value.toBool();
}

void DesktopMotion::refresh()
{
    if (!m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(portalService, portalPath, settingsInterface, QStringLiteral("Read"));
    call << interfaceNamespace << animationsKey;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call, timeLimitMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *finished) {
        finished->deleteLater();
        const QDBusPendingReply<QDBusVariant> reply = *finished;
        if (reply.isError())
            return; // no portal, or no such key: animations stay as they were
        // The outer variant is packed up again because the parser expects a QVariant and does the
        // unwrapping itself.
        take(parseAnswer(QVariant::fromValue(reply.value())));
    });
}

void DesktopMotion::settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value)
{
    if (nameSpace == interfaceNamespace && key == animationsKey)
        take(parseAnswer(value.variant()));
}

void DesktopMotion::take(std::optional<bool> enabled)
{
    // Absent means no usable answer, which is different from off and must not switch animations.
    if (!enabled || *enabled == m_enabled)
        return;
    m_enabled = *enabled;
    emit changed();
}

#include "moc_DesktopMotion.cpp"
