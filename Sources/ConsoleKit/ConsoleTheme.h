#pragma once

#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleColor.h"
#include "ConsoleKit/TerminalTheme.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <functional>

// The console's live colours: the stored appearance resolved for the desktop's dark or light
// state. Every refresh republishes the colour table, the dark flag and the glass flag (each
// announced also when it did not change), then hands the reading colours to the design system
// and calls onChange. Only refresh() reads "appearance.json"; a save hands over what it wrote
// and a desktop switch resolves the settings held. Main thread.
//
// The desktop's state and the design system are views' business: the views layer gives both
// through the Environment (ConsoleThemeColors::makeDesktopTheme follows the same desktop
// source as the notch); without one the system counts as dark and no host colours are set.
class ConsoleTheme : public QObject
{
    Q_OBJECT

public:
    struct Environment
    {
        // Whether the desktop is dark now.
        std::function<bool()> systemIsDark;
        // Hands the theme's colours to the design system's host colours.
        std::function<void(const ConsoleTheme &)> publishHostColors;
    };

    // Refreshes once before it returns.
    explicit ConsoleTheme(Environment environment = {}, QObject *parent = nullptr);

    // Colour key to colour text, as AppearanceSettings::variables() gave it.
    const QMap<QString, QString> &values() const { return m_values; }
    bool isDark() const { return m_isDark; }
    bool isTranslucent() const { return m_isTranslucent; }

    // Called last in every refresh; the owner replaces it.
    std::function<void()> onChange = [] {};

    // Reads "appearance.json" again and shows it.
    void refresh();
    // Shows settings the caller already has (what a save wrote), without reading the file.
    void show(const AppearanceSettings &settings);
    // The desktop switched between light and dark: resolves the settings held again on a
    // later turn of the event loop (not inside the caller), unless the theme is gone by then.
    void systemAppearanceChanged();

    // The colour of a key; gray when the key is missing or its text is no colour.
    ConsoleColor color(const QString &key) const;
    // The terminals' colours, built afresh on each call: unreadable entries fall back to the
    // fallback theme's, and the ANSI colours are kept readable on the background.
    TerminalTheme terminal() const;
    // The same from any colour table.
    static TerminalTheme terminal(const QMap<QString, QString> &values);

signals:
    void valuesChanged();
    void isDarkChanged();
    void isTranslucentChanged();

private:
    void publish();

    Environment m_environment;
    AppearanceSettings m_settings;
    QMap<QString, QString> m_values;
    bool m_isDark = true;
    bool m_isTranslucent = false;
};
