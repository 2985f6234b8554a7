#pragma once

#include "Model/UsageProvider.h"
#include "Platform/Clock.h"
#include "Platform/SharedTask.h"
#include "Providers/WebSession/Site/WebSessionAuthenticationGate.h"
#include "Providers/WebSession/Site/WebSessionSite.h"
#include "Providers/WebSession/WebSessionPage.h"
#include "Providers/WebSession/WebSignInSurface.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <chrono>
#include <functional>
#include <optional>

class UserDefaults;

// Reads the usage of a vendor console that offers no usable programming interface, by running
// the site's script inside the console's own page. The page lives in a persistent browser
// profile of the site's own, so the session the user establishes in the sign-in window is
// there for every later fetch, across restarts, and signing out removes exactly this site's
// cookies and storage. The browser engine is loaded and started only when the page is first
// needed: a fetch while signed in, a sign-in window or a call read-out (a signed-out fetch fails
// at once).
// Everything runs on the main thread.
class WebSessionProvider : public QObject, public UsageProvider
{
    Q_OBJECT
public:
    using Site = WebSessionSite;

    // One reading of the sign-in probe.
    struct AuthenticationState
    {
        bool authenticated = false;
        std::optional<QString> fingerprint;

        bool operator==(const AuthenticationState &) const = default;
    };

    struct Timing
    {
        std::chrono::milliseconds loadCheckInterval{250};
        int loadChecks = 40;
        std::chrono::milliseconds signInPollInterval{1500};
        std::chrono::milliseconds requestTimeout{60'000};
        // An in-page script still running after this fails.
        std::chrono::milliseconds scriptTimeLimit{60'000};
    };

    struct Environment
    {
        Environment() {}
        UserDefaults *defaults = nullptr; // the signed-in flag's store; the standard one when null
        QString storageRoot;              // profiles go in <root>/<site id>; <appData>/WebSessions when empty
        Async::Clock *clock = nullptr;    // the system clock when null
        Timing timing;
        // Without one, the sign-in window cannot open.
        WebSignInWindowFactory signInWindows;
    };

    explicit WebSessionProvider(Site site, Environment environment = Environment());
    ~WebSessionProvider() override;

    // The contract.
    QString id() const override { return m_id; }
    QString displayName() const override { return m_displayName; }
    ProviderGlyph glyph() const override { return m_glyph; }
    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override;
    std::optional<ProviderAccount> account() const override;
    // The sign-in window; or, once it could not open, why, as guidance.
    SignInRoute signInRoute() const override;
    QCoro::Task<void> signOut() override;
    void presentSignIn() override { presentSignIn(false); }
    void presentAccountSwitch() override { presentSignIn(true); }

    // Opens the sign-in window, or brings it forward; `switching` arms the gate for an account
    // switch. False when no window can open (signInProblem() says why).
    bool presentSignIn(bool switching);
    // Why the sign-in window cannot open, for the user; absent while it can.
    std::optional<QString> signInProblem() const;
    // Run after each completed sign-in.
    std::function<void()> onAuthenticated;

    const Site &site() const { return m_site; }
    // Keeps a site of the same id (the page is then loaded afresh); ignores any other.
    void replaceSite(Site site);
    bool isLoaded() const { return m_isLoaded; }
    void setLoaded(bool loaded) { m_isLoaded = loaded; }
    bool isSignedIn() const;

    // Loads `url`, lets the page settle, and answers the URLs it requested, sorted and without
    // duplicates or static assets. Any failure gives an empty list.
    QCoro::Task<QStringList> recordCalls(QUrl url, std::chrono::milliseconds settle);

    // What the tests and the sign-in window see.
    WebSessionPage *webView() const { return m_page; }
    WebSignInSurface *signInWindow() const { return m_signInWindow; }
    const std::optional<WebSessionAuthenticationGate> &switchGate() const { return m_switchGate; }
    const std::optional<QString> &lastAuthFingerprint() const { return m_lastAuthFingerprint; }
    bool isProbing() const { return m_signInProbeTask.isValid() && !m_signInProbeTask.isDone(); }
    QString storageFolder() const;

    // Whether the page is at the expected origin: same scheme and host (any letter case) and
    // the same effective port.
    static bool matchesOrigin(const std::optional<QUrl> &url, const QUrl &expected);
    static std::optional<int> effectivePort(const QUrl &url);
    // The origin's host, then the associated hosts, lower-cased, without duplicates.
    static QStringList websiteDataHosts(const Site &site);
    // A probe's value as a reading, if it is one.
    static std::optional<AuthenticationState> authenticationState(const WebSessionPage::Result &probed);
    // Recorded URLs as the log may show them: no query, fragment or user information.
    static QStringList redactedForLog(const QStringList &urls);

private:
    WebSessionPage *makeWebViewIfNeeded();
    QCoro::Task<void> ensureLoaded(Async::CancellationToken token);
    void loadOrigin();
    bool pageIsAtOrigin() const;
    void setSignedIn(bool signedIn);
    void dropWebView();
    void startSignInProbePoll();
    QCoro::Task<bool> probeSignInPage(Async::Guard guard);
    void signInSheetDidOpen();
    void windowWillClose(WebSignInSurface *window);
    void authenticationDidComplete();
    void cancelSignInProbe();
    void closeSignInWindow();
    void showPageHidden();

    const QString m_id;
    const QString m_displayName;
    const ProviderGlyph m_glyph;
    Site m_site;
    Environment m_environment;
    Async::Clock &m_clock; // Not owned.

    WebSessionPage *m_page = nullptr;       // owned, with its profile
    WebSignInSurface *m_signInWindow = nullptr; // owned while open
    Async::SharedTask<void> m_signInProbeTask;
    bool m_isLoaded = false;
    std::optional<QString> m_lastAuthFingerprint;
    std::optional<QUrl> m_lastProbedURL;
    std::optional<WebSessionAuthenticationGate> m_switchGate;
};
