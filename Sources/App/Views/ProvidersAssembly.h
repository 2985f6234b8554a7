#pragma once

#include "App/Views/WebConsoleSignIn.h"
#include "Providers/WebSession/WebSignInSurface.h"
#include "Model/UsageStore.h"
#include "Platform/HttpSession.h"
#include "Platform/Observable.h"
#include "App/AgentProfiles.h"
#include "Support/Alerts.h"

#include <QList>
#include <QObject>
#include <functional>
#include <memory>
#include <vector>

class ClaudeOAuthProvider;
class Preferences;
class WebSessionProvider;

// The providers of a normal start: the web consoles' sessions (DeepSeek, Qianwen, and
// MiniMax's console for the stored region), then the roster the store polls, built from the
// discovered profiles. Once the store exists, what the providers tell it: a web sign-in, a
// changed custom endpoint, a new MiniMax region. Main thread.
class ProvidersAssembly : public QObject
{
    Q_OBJECT
public:
    // Not owned: the preferences outlive this object. The roster's Claude providers come from
    // `profiles`, all of which are logged. The web consoles open their sign-in in windows of
    // `signInWindows`, by default the browser engine's.
    ProvidersAssembly(Preferences &preferences, const AgentProfiles &profiles, WebSignInWindowFactory signInWindows = {},
                      QObject *parent = nullptr);
    ~ProvidersAssembly() override;

    // The roster, in the order the store polls it; the custom endpoints come last.
    const QList<UsageStore::ProviderPointer> &providers() const { return m_providers; }
    // One per Claude profile, for the login renewer.
    const std::vector<std::shared_ptr<ClaudeOAuthProvider>> &claudeProviders() const { return m_claudeProviders; }
    // The web consoles in the order of the sign-in menus: DeepSeek, MiniMax, Qianwen. A sign-in
    // from a menu whose window cannot open tells the user why (`tell`).
    QList<WebConsoleSignIn> webConsoles() const;
    std::function<void(const Alerts::Question &)> tell; // a modal alert unless replaced

    // What the providers tell the store from now on; it ends with the store.
    void connectStore(UsageStore &store);
    // A web console records the requests a page makes, when the environment asks for it.
    void startDiscovery();

private:
    // In the order of the sign-in menus.
    std::vector<std::shared_ptr<WebSessionProvider>> signInSessions() const;

    Preferences &m_preferences;
    std::unique_ptr<Async::HttpSession> m_session;
    // DeepSeek, then Qianwen: roster entries of their own.
    std::vector<std::shared_ptr<WebSessionProvider>> m_webSessions;
    // MiniMax's console for the region setting: the MiniMax provider's web lane, no roster entry
    // of its own.
    std::shared_ptr<WebSessionProvider> m_minimaxWeb;
    QList<UsageStore::ProviderPointer> m_providers;
    std::vector<std::shared_ptr<ClaudeOAuthProvider>> m_claudeProviders;
    std::vector<Subscription> m_subscriptions;
};
