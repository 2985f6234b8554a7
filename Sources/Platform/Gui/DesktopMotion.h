#pragma once

#include <QDBusConnection>
#include <QDBusVariant>
#include <QObject>
#include <optional>

// The desktop's "enable-animations" switch (org.gnome.desktop.interface), read through the
// freedesktop settings portal and followed while the program runs. Animations count as on
// until the portal says otherwise, and when there is no portal. Never blocks: the question
// goes out asynchronously with a short time limit. Main thread.
class DesktopMotion : public QObject
{
    Q_OBJECT
public:
    explicit DesktopMotion(QDBusConnection bus = QDBusConnection::sessionBus(), QObject *parent = nullptr);

    bool animationsEnabled() const { return m_enabled; }
    bool reduceMotion() const { return !m_enabled; }

    // Asks the portal again; the answer arrives later and announces itself through changed().
    void refresh();

    // The Boolean inside a portal answer, which older portals wrap in a variant twice.
    static std::optional<bool> parseAnswer(const QVariant &answer);

    static constexpr int timeLimitMs = 1500;

signals:
    void changed();

private slots:
    void settingChanged(const QString &nameSpace, const QString &key, const QDBusVariant &value);

private:
    void take(std::optional<bool> enabled);

    QDBusConnection m_bus;
    bool m_enabled = true;
};
