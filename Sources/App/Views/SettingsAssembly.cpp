/*
 * Fills a set of callbacks, hands it to the settings window's controller and points the fleet's
 * two settings callbacks at that controller. The account callbacks forward to the store, so the
 * window reaches accounts, the notch, alerts and quitting through these closures. The console
 * callbacks look up the appearance when they are called, which lets setConsoleAppearance run after
 * construction.
 */
#include "App/Views/SettingsAssembly.h"

#include "App/Announcements.h"
#include "App/QuitSequence.h"
#include "Console/State/ConsoleAppearance.h"
#include "Console/Views/ConsoleAppearanceSections.h"
#include "Model/UsageStore.h"
#include "Notch/Views/NotchFleet.h"
#include "Settings/Preferences.h"
#include "Settings/Views/SettingsWindowController.h"

#include <QPointer>

SettingsAssembly::SettingsAssembly(Preferences &preferences, QuitSequence &quit, UsageStore &store,
                                   OllamaActivityRelay &ollamaRelay, LMStudioMetrics &lmStudioMetrics, NotchFleet &fleet,
                                   Announcements &announcements, QObject *parent)
    : QObject(parent)
{
    SettingsActions actions;
    actions.providers = [&store] { return store.providerSummaries(); };
    actions.signOut = [&store](const QString &id) { return store.signOut(id); };
    actions.signIn = [&store](const QString &id) { return store.signIn(id); };
    actions.switchAccount = [&store](const QString &id) { return store.openAccountSource(id, true); };
    actions.retry = [&store](const QString &id) { store.reauthorize(id); };
    // The zero is saved under the edge the preferences name at the moment of the call, and the
    // fleet is then given the same value, so the stored and the applied offset agree.
    actions.resetPosition = [&preferences, &fleet] {
        preferences.setOffset(0, preferences.notchEdge());
        fleet.applyAlongOffset(0);
    };
    actions.quit = [&quit] { quit.requestQuit(); };
    actions.previewResetAlert = [&announcements] { announcements.previewUsageResetAlert(); };
    actions.previewSessionLimitAlert = [&announcements] { announcements.previewSessionLimitAlert(); };
    actions.previewWeeklyLimitAlert = [&announcements] { announcements.previewWeeklyLimitAlert(); };
    // Gives nullptr when this object is gone, when no appearance is set or it has been destroyed,
    // and when it has no themes, so the caller has to cope with no widget. The widget is created
    // afresh on each call and is not kept here.
    actions.consoleAppearance = [self = QPointer<SettingsAssembly>(this)](const ViewEnvironment &env) -> QWidget * {
        if (!self || !self->m_consoleAppearance || self->m_consoleAppearance->themes().isEmpty())
            return nullptr;
        return new ConsoleAppearanceSections(self->m_consoleAppearance, env);
    };
    // A weaker test than the one above: it is true even when the appearance has no themes, so true
    // here does not promise a widget.
    actions.hasConsole = [self = QPointer<SettingsAssembly>(this)] { return self && self->m_consoleAppearance; };
    // The actions are moved away here, so every callback has to be assigned before this line.
    m_controller = std::make_unique<SettingsWindowController>(preferences, std::move(actions), &store, &ollamaRelay,
                                                              &lmStudioMetrics);
    // The notch's settings control closes a window in front; its menu's item only shows it.
    const QPointer<SettingsWindowController> controller = m_controller.get();
    // The fleet outlives this object and keeps these closures. The QPointer becomes null with the
    // controller, so a late call does nothing.
    fleet.onOpenSettings = [controller] {
        if (controller)
            controller->toggle();
    };
    fleet.onShowSettings = [controller] {
        if (controller)
            controller->show();
    };
}

// Defined here because destroying the unique_ptr needs the complete SettingsWindowController,
// which the header only declares.
SettingsAssembly::~SettingsAssembly() = default;

void SettingsAssembly::show()
{
    m_controller->show();
}

#include "moc_SettingsAssembly.cpp"
