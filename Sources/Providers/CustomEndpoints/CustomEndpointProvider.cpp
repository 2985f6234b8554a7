/*
 * Presents one stored endpoint record as a usage provider. Each getter and each fetch looks the
 * record up again by m_endpointID, so a record that has been deleted shows as missing straight
 * away. A fetch reads the key, has the network object probe the address, and only then builds a
 * snapshot; the probe decides between success and error, while the figures come from the record
 * through window(). Signing out removes the key from the keychain and leaves the record in place.
 */
#include "Providers/CustomEndpoints/CustomEndpointProvider.h"

#include "L10n.h"
#include "Model/SignOutError.h"
#include "Model/UsageProviderError.h"
#include "Platform/Background.h"
#include "Platform/Keychain.h"
#include "Platform/UserDefaults.h"
#include "Providers/CustomEndpoints/CustomEndpointNetwork.h"
#include "Settings/Preferences.h"

#include <algorithm>

namespace {

QString dollars(double amount)
{
    return QString::asprintf("$%.2f", amount);
}

// Seventeen significant digits tell any two different doubles apart, so even a tiny edit alters
// the signature. An unset value is written as -1, which keeps it apart from a real 0.
QString number(const std::optional<double> &value)
{
    return QString::number(value.value_or(-1.0), 'g', 17);
}

}

// A null network or defaults selects the application's shared one. Objects passed in must outlive
// the provider, which keeps bare pointers and a reference.
CustomEndpointProvider::CustomEndpointProvider(QString endpointID, CustomEndpointNetwork *network, UserDefaults *defaults,
                                               Async::Clock &clock)
    : m_endpointID(std::move(endpointID))
    , m_network(network ? network : &CustomEndpointNetwork::shared())
    , m_defaults(defaults ? defaults : &UserDefaults::standard())
    , m_clock(clock)
{
}

std::optional<CustomEndpoint> CustomEndpointProvider::storedEndpoint(const QString &id, const UserDefaults &defaults)
{
    for (const CustomEndpoint &endpoint : Preferences::storedCustomEndpoints(defaults))
        if (endpoint.id == id)
            return endpoint;
    return std::nullopt;
}

std::optional<CustomEndpoint> CustomEndpointProvider::record() const
{
    return storedEndpoint(m_endpointID, *m_defaults);
}

QString CustomEndpointProvider::displayName() const
{
    if (const auto r = record())
        return r->name;
    return L10n::t("Custom Endpoint", L10n::locale());
}

// A missing record, an unset icon and a name that matches no glyph all end at the same fallback,
// which fetchSnapshot() uses as well.
ProviderGlyph CustomEndpointProvider::glyph() const
{
    const auto r = record();
    if (r && r->iconPreset)
        if (const auto glyph = fromRaw<ProviderGlyph>(*r->iconPreset))
            return *glyph;
    return ProviderGlyph::openai;
}

std::optional<QString> CustomEndpointProvider::customIconFilename() const
{
    const auto r = record();
    return r ? r->customIconFilename : std::nullopt;
}

SignInRoute CustomEndpointProvider::signInRoute() const
{
    return SignInRoute::guidance(L10n::t("Configure endpoint details and credentials in Settings.", L10n::locale()));
}

std::optional<ProviderAccount> CustomEndpointProvider::account() const
{
    const auto r = record();
    if (!r)
        return std::nullopt;
    ProviderAccount account;
    account.label = r->name;
    // Without a chosen model the address stands in, so the line still says what this endpoint is.
    account.plan = r->selectedModel.isEmpty() ? r->baseURL : r->selectedModel;
    account.source = L10n::t("Custom Endpoint", L10n::locale());
    const QUrl url(r->baseURL);
    // Only an https address is offered as a link; a plain http one, such as a local server's,
    // leaves manageURL unset.
    if (url.isValid() && url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0)
        account.manageURL = url;
    return account;
}

QCoro::Task<void> CustomEndpointProvider::signOut()
{
    const auto r = record();
    if (!r)
        co_return;
    const QString account = CustomEndpoint::keychainAccount(r->id);
    const QString name = r->name;
    // Deleting may wait for the keychain's unlock prompt.
    auto remove = [account] {
        return Keychain::remove(Keychain::Query::byService(CustomEndpoint::keychainService, account), /*interactive=*/true);
    };
    const Keychain::Status status = co_await Async::runInBackground(std::move(remove));
    // A key that was not there counts as signed out, so an endpoint without a key, or a second
    // sign-out, raises no error.
    if (status != Keychain::success && status != Keychain::itemNotFound)
        throw SignOutError(L10n::t("The API key of %1 could not be removed from the keyring.", L10n::locale(), {name}));
}

QCoro::Task<ProviderSnapshot> CustomEndpointProvider::fetchSnapshot(Async::CancellationToken token)
{
    const std::optional<CustomEndpoint> r = record();
    // A disabled endpoint fails just like a deleted one, before the keychain or the network is
    // touched.
    if (!r || !r->isEnabled)
        throw UsageProviderError::needsAuth();
    if (!CustomEndpoint::isValidURL(r->baseURL))
        throw UsageProviderError::badResponse(400);

    // The keychain can block: read the key off the main thread.
    const CustomEndpoint stored = *r;
    auto readKey = [stored] { return stored.apiKey().value_or(QString()); };
    const QString key = co_await Async::runInBackground(std::move(readKey));
    // Checked after each wait: here it stops a cancelled fetch from sending the key out, and after
    // the probe from reporting a result nobody waits for.
    token.throwIfCancelled();
    const CustomEndpointProbe probe = co_await m_network->testEndpoint(stored.baseURL, key, stored.headerKey);
    token.throwIfCancelled();
    if (probe.health == CustomEndpointHealth::unreachable) {
        // Only these two answers point at the key. Everything else, such as a 404, a time-out or a
        // refused connection, becomes a 503.
        if (probe.httpStatus == 401 || probe.httpStatus == 403)
            throw UsageProviderError::needsAuth();
        throw UsageProviderError::badResponse(503);
    }

    ProviderSnapshot snapshot;
    snapshot.id = providerID(stored.id);
    snapshot.displayName = stored.name;
    ProviderGlyph glyph = ProviderGlyph::openai;
    if (stored.iconPreset)
        glyph = fromRaw<ProviderGlyph>(*stored.iconPreset).value_or(ProviderGlyph::openai);
    snapshot.glyph = glyph;
    snapshot.fidelity = Fidelity::derived;
    snapshot.status = ProviderStatus::ok();
    snapshot.windows = {window(stored, m_clock.now())};
    // The headline must name a window in the list; as there is just one, its id is taken whatever
    // the unit or budget made it.
    snapshot.headlineID = snapshot.windows.first().id;
    snapshot.kind = ProviderKind::usage;
    snapshot.customIconFilename = stored.customIconFilename;
    co_return snapshot;
}

// Takes the date in the calendar's zone first: 23:30 UTC on 31 December is already 1 January at
// UTC+1, so the reset falls on 1 February. Counting from the 1st keeps addMonths() clear of short
// months. If no valid date results, the reset is 30 days from now.
QDateTime CustomEndpointProvider::nextMonthlyResetDate(const QDateTime &now, const Calendar &calendar)
{
    const QDate today = now.toTimeZone(calendar.timeZone).date();
    const QDate next = QDate(today.year(), today.month(), 1).addMonths(1);
    const QDateTime reset = next.isValid() ? next.startOfDay(calendar.timeZone) : QDateTime();
    return reset.isValid() ? reset : now.addSecs(2592000);
}

LimitWindow CustomEndpointProvider::window(const CustomEndpoint &r, const QDateTime &now, const Calendar &calendar)
{
    const Locale locale = L10n::locale();
    const bool tokens = r.trackingUnit == CustomEndpointTrackingUnit::tokens;
    const double used = tokens ? r.computedTokensUsedM() : r.computedSpendUSD();
    const std::optional<double> budget = tokens ? r.monthlyBudgetTokensM : r.monthlyBudgetUSD;
    const auto amount = [tokens](double value) { return tokens ? CustomEndpoint::formatTokenMillions(value) : dollars(value); };

    LimitWindow w;
    // Written as a negation so that a NaN budget also lands here, along with unset, zero and
    // negative ones. Such a window has no fraction, reset time or duration, as there is nothing to
    // measure against.
    if (!budget || !(*budget > 0)) {
        w.id = tokens ? QStringLiteral("token-tracking") : QStringLiteral("spend-tracking");
        w.label = tokens ? L10n::t("Tokens Used", locale) : L10n::t("Total Spend", locale);
        w.detail = tokens ? L10n::t("%1 tokens", locale, {CustomEndpoint::formatTokenMillions(used)}) : dollars(used);
        w.usedText = amount(used);
        w.prefersUsedText = true;
        return w;
    }

    const double b = *budget;
    // Overspending shows as nothing left, not as a negative amount: a budget of 50 with 60 used
    // leaves 0.
    const double left = std::max(b - used, 0.0);
    w.id = tokens ? QStringLiteral("token-budget") : QStringLiteral("monthly-budget");
    if (r.displayRemaining) {
        w.label = tokens ? L10n::t("Remaining Tokens", locale) : L10n::t("Remaining Budget", locale);
        w.detail = tokens ? L10n::t("%1 / %2 tokens remaining", locale, {amount(left), amount(b)})
                          : L10n::t("%1 / %2 remaining", locale, {amount(left), amount(b)});
        w.usedText = amount(left);
        w.usedFraction = r.remainingFraction();
        // The fraction holds the share left, so the colour comes from the share used.
        const double q = used / b;
        // Each limit belongs to the harsher band: 50 of 100 used is already watch, 70 critical and
        // 100 exhausted.
        w.bandOverride = q < 0.5 ? UsageBand::ample : q < 0.7 ? UsageBand::watch : q < 1 ? UsageBand::critical : UsageBand::exhausted;
    } else {
        w.label = tokens ? L10n::t("Monthly Tokens", locale) : L10n::t("Monthly Budget", locale);
        w.detail = tokens ? L10n::t("%1 / %2 tokens", locale, {amount(used), amount(b)}) : amount(used) + QStringLiteral(" / ") + amount(b);
        w.usedText = amount(used);
        w.usedFraction = r.usedFraction();
    }
    w.resetsAt = nextMonthlyResetDate(now, calendar);
    // A nominal month of 30 days in seconds; the real end is resetsAt, which follows the calendar.
    w.duration = 2592000;
    w.prefersUsedText = r.showCurrency;
    return w;
}

QStringList CustomEndpointProvider::changeSignature(const QList<CustomEndpoint> &endpoints)
{
    QStringList signature;
    for (const CustomEndpoint &e : endpoints) {
        // Skipped entries still count as a change: switching an endpoint on or off adds or removes
        // a text, so the lists differ.
        if (!e.isEnabled)
            continue;
        const QStringList parts = {
            e.id, e.name, e.baseURL,
            e.trackingUnit == CustomEndpointTrackingUnit::tokens ? QStringLiteral("tokens") : QStringLiteral("currency"),
            number(e.monthlyBudgetUSD), number(e.currentSpendUSD), number(e.monthlyBudgetTokensM), number(e.currentTokensUsedM),
            e.displayRemaining ? QStringLiteral("true") : QStringLiteral("false"),
            e.showCurrency ? QStringLiteral("true") : QStringLiteral("false"),
            e.iconPreset.value_or(QString()), e.customIconFilename.value_or(QString()), e.accentColorHex,
        };
        signature << parts.join(QLatin1Char(':')) + QLatin1Char(':') + e.selectedModel;
    }
    return signature;
}
