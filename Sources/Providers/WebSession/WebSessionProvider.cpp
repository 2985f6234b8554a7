/*
 * Keeps a browser page per site, runs the site's script in it and turns the JSON answer into a
 * usage snapshot; a sign-in window shows that same page. A fetch needs the stored signed-in flag,
 * waits for the page to settle at the site's origin, then evaluates and parses. Sign-in is noticed
 * by a timed probe of the page, or by a last probe once the window closes, and both finish in
 * authenticationDidComplete. Other main-thread code, a sign-out included, can run during a
 * co_await and delete the page, so the page is checked again after a wait before it is used.
 */
#include "Providers/WebSession/WebSessionProvider.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"
#include "Providers/WebSession/WebEngineModule.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {
// Shared by all providers in the process, so two pages never get the same profile name, even for
// the same site.
int profileSerial = 0;
}

// Members are initialised in the order the header declares them: the id, name and glyph are copied
// before site is moved from, and m_clock reads the environment already stored. Reordering those
// fields would break this.
WebSessionProvider::WebSessionProvider(Site site, Environment environment)
    : m_id(site.id)
    , m_displayName(site.displayName)
    , m_glyph(site.glyph)
    , m_site(std::move(site))
    , m_environment(std::move(environment))
    , m_clock(m_environment.clock ? *m_environment.clock : Async::Clock::system())
{
    // Storage that a sign-out moved aside and could not yet remove.
    QDir root(QFileInfo(storageFolder()).path());
    // An id of "abc" matches folders such as ".abc-removed-1f" beside the live folder "abc". The
    // leading dot hides them on Unix-like systems, hence QDir::Hidden.
    for (const QString &left : root.entryList({QLatin1Char('.') + m_id + QStringLiteral("-removed-*")},
                                              QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot))
        QDir(root.filePath(left)).removeRecursively();
}

WebSessionProvider::~WebSessionProvider()
{
    // The probe works on this object and its page, so it is stopped before either goes.
    cancelSignInProbe();
    // Windows, then the page, then its profile.
    if (m_signInWindow) {
        // Detached first, so that a close reported during deletion cannot enter windowWillClose
        // and launch another probe. The window is deleted directly because dispose() waits for the
        // event loop, and by then the page would be gone.
        m_signInWindow->onWillClose = nullptr;
        delete m_signInWindow;
        m_signInWindow = nullptr;
    }
    delete m_page;
}

QString WebSessionProvider::storageFolder() const
{
    const QString root = m_environment.storageRoot.isEmpty() ? Paths::joined(Paths::appData(), QStringLiteral("WebSessions"))
                                                             : m_environment.storageRoot;
    return Paths::joined(root, m_id);
}

// Reads a remembered flag and does not ask the site. An expired session still counts as signed in
// until a fetch finds out; a flag that was never stored counts as signed out.
bool WebSessionProvider::isSignedIn() const
{
    const UserDefaults &defaults = m_environment.defaults ? *m_environment.defaults : UserDefaults::standard();
    return defaults.boolValue(m_id + QStringLiteral(".signedIn")).value_or(false);
}

void WebSessionProvider::setSignedIn(bool signedIn)
{
    UserDefaults &defaults = m_environment.defaults ? *m_environment.defaults : UserDefaults::standard();
    defaults.set(m_id + QStringLiteral(".signedIn"), signedIn);
}

// The name and glyph stay those given at construction. A fetch already running its script finishes
// with the site it copied.
void WebSessionProvider::replaceSite(Site site)
{
    if (site.id != m_id)
        return;
    m_site = std::move(site);
    // Makes the next ensureLoaded load again even if the page already sits at the new origin.
    m_isLoaded = false;
}

// The page.

WebSessionPage *WebSessionProvider::makeWebViewIfNeeded()
{
    if (m_page)
        return m_page;
    WebEngine::Engine *engine = WebEngineModule::engine();
    // Callers must handle null: ensureLoaded throws, presentSignIn returns false and recordCalls
    // gives an empty list.
    if (!engine)
        return nullptr;
    // A name of its own each time: a profile dropped by a sign-out may still be shutting down.
    m_page = new WebSessionPage(engine->openTab(QStringLiteral("quibcrest-%1-%2").arg(m_id).arg(++profileSerial), storageFolder()),
                                m_clock, m_environment.timing.scriptTimeLimit);
    // A dead renderer comes back with the next load.
    connect(m_page, &WebSessionPage::rendererStopped, this, [this] { m_isLoaded = false; });
    return m_page;
}

void WebSessionProvider::showPageHidden()
{
    // Without a view the engine throttles a page to almost nothing; a sign-in window's view
    // decides for itself.
    if (m_page && !m_signInWindow)
        m_page->setVisible(true);
}

// Needs m_page. It only starts the load; ensureLoaded is what waits for it.
void WebSessionProvider::loadOrigin()
{
    m_page->load(m_site.origin, m_environment.timing.requestTimeout);
    showPageHidden();
}

bool WebSessionProvider::pageIsAtOrigin() const
{
    return m_page && matchesOrigin(m_page->url(), m_site.origin);
}

// Returns only with the page at the origin; otherwise it throws. With the default timing it checks
// 40 times, 250 ms apart, so it gives up after about 10 seconds. A page that was redirected to
// another host, such as a login host, never matches and ends there as badResponse.
QCoro::Task<void> WebSessionProvider::ensureLoaded(Async::CancellationToken token)
{
    if (!makeWebViewIfNeeded())
        throw UsageProviderError::badResponse(0);
    // The flag alone is not enough, since the page may have moved to another origin after it was
    // set.
    if (m_isLoaded && pageIsAtOrigin())
        co_return;
    loadOrigin();
    const Timing timing = m_environment.timing;
    for (int check = 0; check < timing.loadChecks; ++check) {
        // The wait comes before the first check, which gives the new load time to replace the old
        // page's state.
        if (!co_await Async::sleep(m_clock, timing.loadCheckInterval, token))
            throw Async::Cancelled();
        // Signed out meanwhile: the page is gone for good.
        if (!m_page)
            throw UsageProviderError::needsAuth();
        // Both tests are needed: the address can match while the page is still loading, and a
        // settled page can be on another origin.
        if (pageIsAtOrigin() && m_page->isSettled()) {
            m_isLoaded = true;
            co_return;
        }
    }
    qCWarning(Log::usage(), "%s page never reached a same-origin state", qPrintable(m_id));
    throw UsageProviderError::badResponse(0);
}

// Reading.

QCoro::Task<ProviderSnapshot> WebSessionProvider::fetchSnapshot(Async::CancellationToken token)
{
    // Checked before the page is touched, so a signed-out fetch does not start the browser engine.
    if (!isSignedIn())
        throw UsageProviderError::needsAuth();
    co_await ensureLoaded(token);
    // A sign-out can also happen between the end of ensureLoaded and this point.
    if (!m_page)
        throw UsageProviderError::needsAuth();
    // A copy, because replaceSite may run while the script does, and the answer must go to the
    // parser that belongs to that script.
    const Site site = m_site;
    const WebSessionPage::Result answer = co_await m_page->evaluate(site.script);
    if (!answer.ok) {
        qCWarning(Log::usage(), "%s fetch script failed: %s", qPrintable(m_id), qPrintable(answer.failure));
        throw UsageProviderError::badResponse(0);
    }

    qint64 status = 0;
    QString body;
    std::optional<QString> probes;
    bool readable = answer.value.isString();
    if (readable) {
        // With exceptions turned off, malformed text gives a discarded value, which is not an
        // object and so ends up as unreadable below.
        const nlohmann::json object = nlohmann::json::parse(answer.value.toString().toStdString(), nullptr, false);
        const auto statusMember = object.is_object() ? object.find("status") : object.end();
        const auto bodyMember = object.is_object() ? object.find("body") : object.end();
        // The status must be a JSON integer: 200 passes, while 200.0 and "200" do not. An unsigned
        // value above INT64_MAX is refused because it would not fit in qint64.
        readable = object.is_object() && statusMember != object.end() && statusMember->is_number_integer()
                   && !(statusMember->is_number_unsigned() && statusMember->get<std::uint64_t>() > std::uint64_t(INT64_MAX))
                   && bodyMember != object.end() && bodyMember->is_string();
        if (readable) {
            status = statusMember->get<qint64>();
            body = QString::fromStdString(bodyMember->get<std::string>());
            // Optional and used for logging alone, so a missing or mistyped member does not fail
            // the fetch.
            const auto probesMember = object.find("probes");
            if (probesMember != object.end() && probesMember->is_string())
                probes = QString::fromStdString(probesMember->get<std::string>());
        }
    }
    if (!readable) {
        qCWarning(Log::usage(), "%s response unreadable: %s", qPrintable(m_id),
                  qPrintable(Log::shapeOf(answer.description().toUtf8())));
        throw UsageProviderError::badResponse(0);
    }
    // These codes clear the flag, so later fetches stop at the first check until a new sign-in.
    // Any other code outside 200 to 299, such as 500, fails this fetch but leaves the user signed
    // in.
    if (status == 401 || status == 403 || status == 1004) {
        setSignedIn(false);
        throw UsageProviderError::needsAuth();
    }
    if (status < 200 || status > 299)
        throw UsageProviderError::badResponse(status);

    // Only the shape: a page's answer may carry the account's name, keys or balances.
    qCInfo(Log::usage(), "%s usage answer (status %lld): %s", qPrintable(m_id), qlonglong(status),
           qPrintable(Log::shapeOf(body.toUtf8())));
    if (probes)
        qCInfo(Log::usage(), "%s probes: %s", qPrintable(m_id), qPrintable(Log::shapeOf(probes->toUtf8())));

    QList<LimitWindow> windows;
    std::optional<ProviderUsageDetail> detail;
    // A parser can also discover from a 2xx body that the session has ended, which clears the flag
    // in the same way. An error from either parser discards the whole snapshot, even if the
    // windows were already read.
    try {
        windows = site.parse(body, m_clock.now());
        if (site.detailParse)
            detail = site.detailParse(body);
    } catch (const UsageProviderError &error) {
        if (error.kind() == UsageProviderError::Case::needsAuth)
            setSignedIn(false);
        throw;
    }

    ProviderSnapshot snapshot;
    snapshot.id = m_id;
    snapshot.displayName = m_displayName;
    snapshot.glyph = m_glyph;
    snapshot.fidelity = site.fidelity;
    snapshot.status = ProviderStatus::ok();
    snapshot.windows = windows;
    snapshot.headlineID = site.headlineID;
    snapshot.weeklyID = site.weeklyID;
    snapshot.kind = ProviderKind::usage;
    snapshot.usageDetail = detail;
    co_return snapshot;
}

std::optional<ProviderAccount> WebSessionProvider::account() const
{
    if (!isSignedIn())
        return std::nullopt;
    QUrl manage = m_site.origin;
    QString path = manage.path();
    // Exactly one slash is added when needed: an empty origin path with the manage path "usage"
    // gives "/usage", and "/app" gives "/app/usage".
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    manage.setPath(path + m_site.managePath);
    return ProviderAccount{std::nullopt, std::nullopt, m_displayName, manage};
}

// Signing out.

QCoro::Task<void> WebSessionProvider::signOut()
{
    // Stopped before the flag is cleared, so a reading still on its way cannot sign the user in
    // again.
    cancelSignInProbe();
    m_switchGate.reset();
    m_lastAuthFingerprint.reset();
    setSignedIn(false);
    m_isLoaded = false;
    // Without any host there is no site data to remove, so the page and its folder stay.
    if (websiteDataHosts(m_site).isEmpty())
        co_return;
    dropWebView();
    // The profile holds this site's data and nothing else. The engine lets go of it a little
    // later, so its folder is moved aside first: the next profile starts on an empty folder
    // while the old one may still write into the moved one, which is removed now, again a
    // little later, and at the next start if anything is left.
    const QString folder = storageFolder();
    // The random suffix keeps repeated sign-outs from colliding, and the dotted name under the
    // same parent is what the constructor searches for.
    const QString aside = QFileInfo(folder).path() + QStringLiteral("/.") + m_id + QStringLiteral("-removed-")
                          + QString::number(QRandomGenerator::global()->generate64(), 16);
    // The rename fails when there is no folder yet, or when the system refuses to move it;
    // whatever is there is then deleted in place.
    if (!QDir().rename(folder, aside)) {
        QDir(folder).removeRecursively();
        co_return;
    }
    QDir(aside).removeRecursively();
    // Captures only the path, so the clean-up does not depend on this provider still existing.
    m_clock.schedule(std::chrono::seconds(5), [aside] { QDir(aside).removeRecursively(); }).release();
    co_return;
}

// The window goes first because it shows the page. Closing it runs windowWillClose, which would
// launch a last probe if a gate were still set; signOut has reset the gate by then.
void WebSessionProvider::dropWebView()
{
    closeSignInWindow();
    delete m_page;
    m_page = nullptr;
}

// The sign-in window.

SignInRoute WebSessionProvider::signInRoute() const
{
    if (const std::optional<QString> problem = signInProblem())
        return SignInRoute::guidance(*problem);
    return SignInRoute::modal(m_displayName);
}

std::optional<QString> WebSessionProvider::signInProblem() const
{
    if (WebEngineModule::hasFailed())
        return L10n::t("The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling "
                       "Quibcrest brings it back.",
                       L10n::locale(), {m_displayName});
    return std::nullopt;
}

// Calling this while the window is open rearms the gate with the new switching value and restarts
// the poll, but does not reload the page.
bool WebSessionProvider::presentSignIn(bool switching)
{
    m_switchGate = WebSessionAuthenticationGate{m_lastAuthFingerprint, false, switching, 0};
    // May precede the page because the poll sleeps for one interval before its first look.
    startSignInProbePoll();
    WebSessionPage *page = makeWebViewIfNeeded();
    if (!page) {
        // Nothing will ever load for the probe to read.
        cancelSignInProbe();
        return false;
    }
    if (m_signInWindow) {
        m_signInWindow->bringForward();
        return true;
    }
    if (!m_environment.signInWindows) {
        qCWarning(Log::usage(), "%s has no sign-in window to open", qPrintable(m_id));
        return false;
    }
    m_signInWindow = m_environment.signInWindows(page, L10n::t("Sign in to %1", L10n::locale(), {m_displayName}), QSize(1100, 800));
    // Passes the window along so that windowWillClose can ignore a call from one that is no longer
    // current.
    m_signInWindow->onWillClose = [this, window = m_signInWindow] { windowWillClose(window); };
    // Loaded once m_signInWindow is set, so showPageHidden leaves visibility to the window.
    loadOrigin();
    signInSheetDidOpen();
    return true;
}

void WebSessionProvider::signInSheetDidOpen()
{
    if (m_site.authProbeScript) {
        // The user will leave the usage page.
        m_isLoaded = false;
        return;
    }
    // Nothing could ever confirm the sign-in.
    m_isLoaded = true;
    // Taken as signed in without proof; a later fetch that is refused clears the flag again.
    setSignedIn(true);
}

// Also called from inside a running probe, through authenticationDidComplete. Emptying the handle
// makes isProbing() false at once.
void WebSessionProvider::cancelSignInProbe()
{
    if (m_signInProbeTask.isValid())
        m_signInProbeTask.cancel();
    m_signInProbeTask = {};
}

void WebSessionProvider::startSignInProbePoll()
{
    cancelSignInProbe();
    // Forgotten so that a new poll reads the current page even if an earlier poll had already read
    // that address.
    m_lastProbedURL.reset();
    // A site with a probe script but no polling relies on the last look in windowWillClose.
    if (!m_site.pollsDuringSignIn || !m_site.authProbeScript)
        return;
    Async::Clock &clock = m_clock;
    const std::chrono::milliseconds interval = m_environment.timing.signInPollInterval;
    m_signInProbeTask = Async::launch(this, [this, &clock, interval](Async::Guard guard) -> QCoro::Task<void> {
        while (!guard.isCancelled()) {
            if (!co_await Async::sleep(clock, interval, guard.token()) || guard.isCancelled())
                co_return;
            const bool completed = co_await probeSignInPage(guard);
            if (completed)
                co_return;
        }
    });
}

// Answers true only when this reading completed the sign-in, which ends the poll. An unsettled
// page, another origin or an unreadable value just means trying again at the next interval.
QCoro::Task<bool> WebSessionProvider::probeSignInPage(Async::Guard guard)
{
    if (!m_site.authProbeScript || !m_page || !m_page->isSettled() || !pageIsAtOrigin())
        co_return false;
    const QUrl url = m_page->url();
    // Once per page, not once per poll.
    if (m_lastProbedURL == url)
        co_return false;
    // Recorded before the script runs, so a failed or negative reading uses up the address too.
    // The poll reads again once the address differs.
    m_lastProbedURL = url;
    const QString script = *m_site.authProbeScript;
    const WebSessionPage::Result probed = co_await m_page->evaluate(script);
    // The window may have closed or the user signed out while the script ran; the reading must not
    // count then.
    if (guard.isCancelled())
        co_return false;
    const std::optional<AuthenticationState> reading = authenticationState(probed);
    if (!reading || !m_switchGate)
        co_return false;
    if (!m_switchGate->observe(reading->authenticated, reading->fingerprint))
        co_return false;
    // Becomes the baseline that the next presentSignIn hands to its gate.
    m_lastAuthFingerprint = reading->fingerprint;
    authenticationDidComplete();
    co_return true;
}

void WebSessionProvider::closeSignInWindow()
{
    WebSignInSurface *window = m_signInWindow;
    if (!window)
        return;
    // Normally runs windowWillClose, which clears m_signInWindow and disposes of the window. The
    // comparison below therefore holds only if that did not happen, and prevents a second
    // dispose().
    window->close();
    // A window that closed without telling.
    if (m_signInWindow == window) {
        m_signInWindow = nullptr;
        window->dispose();
    }
}

void WebSessionProvider::windowWillClose(WebSignInSurface *window)
{
    if (window != m_signInWindow)
        return;
    // Copied because the member is reset just below. It is already empty when a completed sign-in
    // or a sign-out closes the window, and then no last look follows.
    const std::optional<WebSessionAuthenticationGate> gate = m_switchGate;
    m_signInWindow = nullptr;
    window->dispose();
    cancelSignInProbe();
    m_switchGate.reset();
    // Has an effect only now that m_signInWindow is null.
    showPageHidden();
    if (!gate || !m_site.authProbeScript || !m_page)
        return;
    // One last look: the user may have signed in on a page the poll never saw settle.
    const QPointer<WebSessionPage> page = m_page;
    // Origin, script and gate are captured by value, so a later replaceSite or a new sign-in does
    // not change what this look is judged by.
    m_signInProbeTask = Async::launch(this, [this, page, origin = m_site.origin, script = *m_site.authProbeScript,
                                             gate = *gate](Async::Guard guard) -> QCoro::Task<void> {
        if (!page || !page->isSettled() || !matchesOrigin(page->url(), origin))
            co_return;
        const WebSessionPage::Result probed = co_await page->evaluate(script);
        if (guard.isCancelled() || !page)
            co_return;
        const std::optional<AuthenticationState> reading = authenticationState(probed);
        if (!reading || !reading->authenticated)
            co_return;
        // In an account switch the old account is still signed in at first. With baseline "a1", a
        // reading of "a1" is the old account and is ignored, while "b2" completes the switch. If
        // either fingerprint is missing, being authenticated is enough.
        if (gate.requiresNewFingerprint && gate.baselineFingerprint && reading->fingerprint
            && *gate.baselineFingerprint == *reading->fingerprint)
            co_return;
        m_lastAuthFingerprint = reading->fingerprint;
        authenticationDidComplete();
    });
}

// The gate is reset before the window closes, or windowWillClose would launch another probe. The
// callback comes last, so a fetch it starts finds the flag set and loads the origin afresh.
void WebSessionProvider::authenticationDidComplete()
{
    setSignedIn(true);
    m_switchGate.reset();
    cancelSignInProbe();
    closeSignInWindow();
    m_isLoaded = false;
    if (onAuthenticated)
        onAuthenticated();
}

// The call recorder.

QCoro::Task<QStringList> WebSessionProvider::recordCalls(QUrl url, std::chrono::milliseconds settle)
{
    WebSessionPage *page = makeWebViewIfNeeded();
    if (!page)
        co_return QStringList();
    page->load(url, m_environment.timing.requestTimeout);
    showPageHidden();
    // A cancelled wait still reads what was recorded.
    co_await Async::sleep(m_clock, settle);
    // The page now shows the recorded address, so the next fetch must go back to the origin.
    m_isLoaded = false;
    if (!m_page)
        co_return QStringList();
    QVariant recorded;
    try {
        // The fallback to an empty array makes a page that recorded nothing answer "[]" and not an
        // undefined value.
        recorded = co_await m_page->evaluateInPageWorld(QStringLiteral("JSON.stringify(window.__notchCalls || [])"));
    } catch (...) {
        co_return QStringList();
    }
    const QJsonDocument document = QJsonDocument::fromJson(recorded.toString().toUtf8());
    if (recorded.typeId() != QMetaType::QString || !document.isArray())
        co_return QStringList();
    QSet<QString> kept;
    for (const QJsonValue &entry : document.array()) {
        // One entry of another type rejects the whole list, not just that entry.
        if (!entry.isString())
            co_return QStringList();
        const QString call = entry.toString();
        // "/main.css" is dropped and "/api/usage" is kept.
        const bool asset = call.endsWith(QLatin1String(".js")) || call.endsWith(QLatin1String(".css"))
                           || call.endsWith(QLatin1String(".woff2")) || call.contains(QLatin1String("/_next/static/"))
                           || call.contains(QLatin1String("data:"));
        if (!asset)
            kept.insert(call);
    }
    QStringList calls(kept.begin(), kept.end());
    // QSet has no fixed order; sorting makes the result repeatable.
    calls.sort();
    co_return calls;
}

QStringList WebSessionProvider::redactedForLog(const QStringList &urls)
{
    QSet<QString> kept;
    for (const QString &text : urls) {
        const QUrl url(text);
        if (url.isValid() && !url.isRelative()) {
            kept.insert(url.adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment | QUrl::RemoveUserInfo).toString());
            continue;
        }
        // A relative address: cut at the first "?" or "#".
        qsizetype end = text.size();
        // In "/api/u?x=1#y" the marks are at 6 and 10, so the smaller wins and "/api/u" remains.
        // Without a mark the whole text is kept.
        for (QChar mark : {QLatin1Char('?'), QLatin1Char('#')}) {
            const qsizetype at = text.indexOf(mark);
            if (at >= 0)
                end = std::min(end, at);
        }
        kept.insert(text.left(end));
    }
    QStringList list(kept.begin(), kept.end());
    list.sort();
    return list;
}

// Type-level tests.

std::optional<int> WebSessionProvider::effectivePort(const QUrl &url)
{
    if (url.port() != -1)
        return url.port();
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http"))
        return 80;
    if (scheme == QLatin1String("https"))
        return 443;
    // Other schemes have no known default. Two such URLs without a port still compare equal in
    // matchesOrigin.
    return std::nullopt;
}

bool WebSessionProvider::matchesOrigin(const std::optional<QUrl> &url, const QUrl &expected)
{
    // An empty scheme or host matches nothing, not even another empty one, so a blank page is
    // never at the origin.
    if (!url || url->scheme().isEmpty() || url->host().isEmpty() || expected.scheme().isEmpty() || expected.host().isEmpty())
        return false;
    return url->scheme().toLower() == expected.scheme().toLower() && url->host().toLower() == expected.host().toLower()
           && effectivePort(*url) == effectivePort(expected);
}

QStringList WebSessionProvider::websiteDataHosts(const Site &site)
{
    QStringList hosts;
    const auto add = [&hosts](const QString &host) {
        const QString lower = host.toLower();
        if (!lower.isEmpty() && !hosts.contains(lower))
            hosts.append(lower);
    };
    add(site.origin.host());
    for (const QString &host : site.associatedHosts)
        add(host);
    return hosts;
}

// Accepts a plain boolean or JSON text such as {"authenticated": true, "fingerprint": "a1"}. No
// value means the probe told nothing, which differs from a reading that says signed out.
std::optional<WebSessionProvider::AuthenticationState> WebSessionProvider::authenticationState(const WebSessionPage::Result &probed)
{
    if (!probed.ok)
        return std::nullopt;
    if (probed.value.isBool())
        return AuthenticationState{probed.value.toBool(), std::nullopt};
    if (!probed.value.isString())
        return std::nullopt;
    const QJsonDocument document = QJsonDocument::fromJson(probed.value.toString().toUtf8());
    // Looking this up before the isObject test is harmless: for anything but an object, object()
    // is empty and the value undefined.
    const QJsonValue authenticated = document.object().value(QLatin1String("authenticated"));
    if (!document.isObject() || !authenticated.isBool())
        return std::nullopt;
    const QJsonValue fingerprint = document.object().value(QLatin1String("fingerprint"));
    // A fingerprint that is not a string is dropped, but the reading still counts.
    return AuthenticationState{authenticated.toBool(),
                               fingerprint.isString() ? std::optional<QString>(fingerprint.toString()) : std::nullopt};
}

#include "moc_WebSessionProvider.cpp"
