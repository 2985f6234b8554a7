#pragma once

#include "App/StatusMenuEntry.h"
#include "App/Views/WebConsoleSignIn.h"
#include "Platform/Clock.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class DesktopAppearance;
class NotchFleet;
class Preferences;
class QuitSequence;
class TrayController;
class UsageStore;

// The tray item, shown while the user wants it in the tray: the store's readings (with
// Claude's daily pace) and the notch's cells, the tray's choices from the preferences, its
// menu's actions to the store, the settings window and the quit sequence, and sign-in and
// sign-out of the web consoles. Main thread.
class TrayAssembly : public QObject
{
    Q_OBJECT
public:
    // Not owned: the preferences, the quit sequence, the store, the fleet and the appearance
    // (absent: the desktop's colour scheme is not followed) outlive this object.
    TrayAssembly(Preferences &preferences, QuitSequence &quit, UsageStore &store, NotchFleet &fleet,
                 std::function<void()> openSettings, QList<WebConsoleSignIn> consoles, DesktopAppearance *appearance,
                 Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~TrayAssembly() override;

    TrayController &trayItem() { return *m_tray; }
    // A message from the tray item while it shows; what desktop notifications fall back to.
    void showMessage(const QString &title, const QString &body);

private:
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }
    QList<StatusMenuEntry> accountItems() const;
    // A sign-out from the tray that fails says why in the tray's message.
    void reportFailedSignOut(const QString &name, Async::SharedTask<void> signOut);

    Preferences &m_preferences;
    UsageStore &m_store;
    Async::Clock &m_clock;
    QList<WebConsoleSignIn> m_consoles;
    std::unique_ptr<TrayController> m_tray;
    std::vector<Subscription> m_subscriptions;
};
