#pragma once

#include "Console/State/ConsoleAppearance.h"

#include <QObject>
#include <QPointer>
#include <memory>

class Announcements;
class LMStudioMetrics;
class NotchFleet;
class OllamaActivityRelay;
class Preferences;
class QuitSequence;
class SettingsWindowController;
class UsageStore;

// The settings window's controller and the actions its panes reach the rest of the program
// through: the store's accounts, the notch's position, the alert previews, quit. The notch's
// settings control toggles the window; the notch's menu opens it or brings it forward. Main
// thread.
class SettingsAssembly : public QObject
{
    Q_OBJECT
public:
    // Not owned: everything given outlives this object. No window exists until the first show.
    SettingsAssembly(Preferences &preferences, QuitSequence &quit, UsageStore &store, OllamaActivityRelay &ollamaRelay,
                     LMStudioMetrics &lmStudioMetrics, NotchFleet &fleet, Announcements &announcements,
                     QObject *parent = nullptr);
    ~SettingsAssembly() override;

    SettingsWindowController &controller() { return *m_controller; }
    // The console's appearance, which the appearance pane edits from now on. Not owned.
    void setConsoleAppearance(ConsoleAppearance *appearance) { m_consoleAppearance = appearance; }
    void show();

private:
    std::unique_ptr<SettingsWindowController> m_controller;
    QPointer<ConsoleAppearance> m_consoleAppearance;
};
