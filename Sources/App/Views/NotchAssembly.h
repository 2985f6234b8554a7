#pragma once

#include "App/Announcements.h"
#include "App/Views/WebConsoleSignIn.h"
#include "Notch/NotchLayout.h"
#include "Platform/Clock.h"
#include "Platform/Observable.h"

#include <QList>
#include <QObject>
#include <memory>
#include <vector>

class NotchDesktop;
class NotchFleet;
class Preferences;
class QuitSequence;
class UsageStore;

// The notch fleet and what drives it: the notch settings from the preferences, the user's
// moves back into them, the store's cells and refresh actions, and the final placement. Built
// early, so that the assemblies after it can hand the fleet their readings and actions; shown
// last. Main thread.
class NotchAssembly : public QObject
{
    Q_OBJECT
public:
    // Not owned: the preferences, the quit sequence and the desktop outlive this object.
    // Builds the fleet for the stored scope and edge, with the cards of every notch and no
    // window yet.
    NotchAssembly(Preferences &preferences, QuitSequence &quit, NotchDesktop &desktop, NotchTextMetrics metrics,
                  Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    ~NotchAssembly() override;

    NotchFleet &fleet() { return *m_fleet; }

    // The notch's sign-in menu: one item per web console.
    void addSignInItems(const QList<WebConsoleSignIn> &consoles);
    // Every notch setting from the preferences to the fleet, and the user's moves back.
    void installPipelines();
    // The store's cells (with Claude's daily pace) and refreshing set to the fleet; the notch's
    // refresh actions to the store.
    void connectStore(UsageStore &store);
    // Where the announcements show their cards and peeks. Without cards (demo mode) a reset or
    // limit card is never shown.
    Announcements::Notch announcementEntry(bool withCards = true);
    // Hands the fleet every stored notch setting, then shows the notch.
    void place();

    // The notch windows close.
    void stop();

private:
    void keep(Subscription subscription) { m_subscriptions.push_back(std::move(subscription)); }

    Preferences &m_preferences;
    Async::Clock &m_clock;
    std::unique_ptr<NotchFleet> m_fleet;
    std::vector<Subscription> m_subscriptions;
};
