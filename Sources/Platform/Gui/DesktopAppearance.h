#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QPalette>
#include <QString>
#include <chrono>
#include <optional>

class QDBusVariant;

// Whether the desktop is dark or light. The freedesktop settings portal's
// "org.freedesktop.appearance" "color-scheme" decides; while it has no preference, or no
// portal answers, the lightness of the application palette does. Qt's own fallback palette,
// which says nothing about the desktop, leaves the scheme unknown. The portal is asked once,
// without waiting, and then followed through its change signal. Main thread.
class DesktopAppearance : public QObject
{
    Q_OBJECT

public:
    enum class ColorScheme { unknown, dark, light };
    Q_ENUM(ColorScheme)

    static constexpr std::chrono::milliseconds defaultAnswerTime{5000};

    // Follows the session bus's portal.
    explicit DesktopAppearance(QObject *parent = nullptr);
    DesktopAppearance(const QDBusConnection &bus, std::chrono::milliseconds answerTime, QObject *parent = nullptr);

    ColorScheme colorScheme() const { return m_scheme; }
    // The portal's own answer; absent until it answered with a preference.
    std::optional<ColorScheme> portalScheme() const { return m_portalScheme; }
    // Whether the first question to the portal has been answered (or has failed).
    bool hasAskedPortal() const { return m_askedPortal; }

    // The portal's values: 1 prefers dark, 2 prefers light, anything else no preference.
    static std::optional<ColorScheme> fromPortalValue(uint value);
    static ColorScheme fromPalette(const QPalette &palette);

signals:
    void colorSchemeChanged(DesktopAppearance::ColorScheme scheme);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void settingChanged(const QString &group, const QString &key, const QDBusVariant &value);

private:
    void ask(const QString &method);
    void portalAnswered(const QVariant &value);
    void update();

    QDBusConnection m_bus;
    std::chrono::milliseconds m_answerTime;
    std::optional<ColorScheme> m_portalScheme;
    bool m_askedPortal = false;
    ColorScheme m_scheme = ColorScheme::unknown;
};
