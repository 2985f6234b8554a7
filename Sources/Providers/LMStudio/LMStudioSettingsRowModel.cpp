/*
 * Backs the LM Studio settings row: it holds the edited address and token, derives the button and
 * status texts, and carries changes to the preferences, the store and the keychain. Keychain work
 * runs in the background, and its results are applied only if the model still exists. A counter of
 * token news keeps a slow look-up from overwriting a later result. Applying an address or changing
 * the token ends with a refresh if monitoring is on.
 */
#include "Providers/LMStudio/LMStudioSettingsRowModel.h"

#include "L10n.h"
#include "Model/LMStudioError.h"
#include "Model/OllamaEndpoint.h"
#include "Model/UsageStore.h"
#include "Platform/Background.h"
#include "Platform/KeychainItem.h"
#include "Platform/Log.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "Settings/Preferences.h"

#include <QPointer>

LMStudioSettingsRowModel::LMStudioSettingsRowModel(Preferences &preferences, UsageStore &store, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_store(store)
{
}

void LMStudioSettingsRowModel::appear()
{
    // Starts from the saved address, so an edit that was not applied is discarded when the row
    // appears again.
    address.set(m_preferences.lmstudioEndpoint());
    Async::spawn(this, Log::usage(), [this]() -> QCoro::Task<void> { co_await lookForToken(); });
}

QCoro::Task<void> LMStudioSettingsRowModel::lookForToken()
{
    QPointer<LMStudioSettingsRowModel> self(this);
    // A look-up that begins is news too: an older one that ends later changes nothing.
    const quint64 news = ++m_tokenNews;
    auto look = [] { return LMStudioCredentials::isPresent(); };
    const bool stored = co_await Async::runInBackground(std::move(look));
    if (self && news == m_tokenNews)
        setTokenStored(stored);
}

void LMStudioSettingsRowModel::setTokenStored(bool stored)
{
    // Raised for each accepted result, which makes look-ups that are still running out of date.
    ++m_tokenNews;
    tokenStored.set(stored);
}

void LMStudioSettingsRowModel::editAddress(const QString &text)
{
    address.set(text);
    // The message belonged to the previous text; the new text is judged only when it is applied.
    if (addressError.value())
        addressError.set(std::nullopt);
}

void LMStudioSettingsRowModel::editToken(const QString &text)
{
    token.set(text);
}

bool LMStudioSettingsRowModel::isMonitoring() const
{
    return m_preferences.isConnected(providerID);
}

void LMStudioSettingsRowModel::setMonitoring(bool on)
{
    // Written first, because the list handed to the store on the next line is computed from the
    // preferences.
    m_preferences.setConnected(on, providerID);
    m_store.setDisconnected(m_preferences.disconnectedIDs(m_store.knownIDs()));
}

void LMStudioSettingsRowModel::openLMStudio()
{
    m_store.openAccountSource(providerID, false);
}

QString LMStudioSettingsRowModel::addressButtonTitle() const
{
    if (address.value() != m_preferences.lmstudioEndpoint())
        return L10n::t("Apply", L10n::locale());
    return L10n::t("Check connection", L10n::locale());
}

bool LMStudioSettingsRowModel::isAddressButtonEnabled() const
{
    // Unapplied text can be submitted even with monitoring off. Its validity is not tested here;
    // applyAddress() reports a bad address.
    if (address.value() != m_preferences.lmstudioEndpoint())
        return true;
    // With the address unchanged the button only triggers a refresh, so it needs monitoring on and
    // no refresh under way.
    return isMonitoring() && !m_store.refreshing.value().contains(providerID);
}

void LMStudioSettingsRowModel::applyAddress()
{
    QUrl url;
    try {
        // Parsed before anything is written: a rejected address leaves the preference and the
        // store as they were.
        url = OllamaEndpoint::parse(address.value());
    } catch (const std::exception &) {
        addressError.set(LMStudioError::invalidEndpoint().errorDescription());
        return;
    }
    // The parsed form goes into both the field and the preference. They then compare equal, and
    // the button returns to "Check connection".
    address.set(url.toString());
    m_preferences.lmstudioEndpoint.set(address.value());
    m_store.updateLMStudioEndpoint(url);
    refreshIfConnected();
    addressError.set(std::nullopt);
}

// The first matching case wins: an address error, monitoring off, a first check in progress, and
// then what the snapshot says.
LMStudioSettingsRowModel::Line LMStudioSettingsRowModel::statusLine() const
{
    const Locale locale = L10n::locale();
    if (const std::optional<QString> error = addressError.value())
        return {*error, Tone::warning};
    if (!isMonitoring())
        return {L10n::t("Monitoring off.", locale), Tone::secondary};
    std::optional<ProviderSnapshot> snapshot;
    for (const ProviderSnapshot &s : m_store.snapshots.value())
        if (s.id == providerID) {
            snapshot = s;
            break;
        }
    const bool hasReading = snapshot && snapshot->hasReading();
    // Shown only while there is no reading yet, so a repeated refresh does not replace the known
    // summary with this text.
    if (m_store.refreshing.value().contains(providerID) && !hasReading)
        return {L10n::t("Checking LM Studio…", locale), Tone::secondary};
    QString text;
    if (snapshot && snapshot->localRuntime)
        text = snapshot->localRuntime->summary();
    else if (const std::optional<QString> message = snapshot ? snapshot->statusMessage() : std::nullopt)
        text = *message;
    else
        text = L10n::t("Connecting to LM Studio…", locale);
    // The tone follows the reading, not the text: even "Connecting to LM Studio…" is a warning as
    // long as no reading exists.
    return {text, hasReading ? Tone::secondary : Tone::warning};
}

bool LMStudioSettingsRowModel::isSaveEnabled() const
{
    return !token.value().trimmed().isEmpty();
}

QCoro::Task<void> LMStudioSettingsRowModel::saveToken()
{
    // A copy, because the field can be edited while the keychain works; it is also what the field
    // is compared with afterwards.
    const QString typed = token.value();
    if (typed.trimmed().isEmpty())
        co_return; // a blank token would count as present and never work
    QPointer<LMStudioSettingsRowModel> self(this);
    // The keychain may ask to be unlocked: never wait for it on the main thread.
    auto store = [typed] { return LMStudioCredentials::store(typed); };
    const bool stored = co_await Async::runInBackground(std::move(store));
    if (!self)
        co_return;
    // The typed text stays in the field, so the user can try again without pasting it anew.
    if (!stored) {
        tokenSaved.set(false);
        tokenError.set(L10n::t("The token could not be saved in the keyring.", L10n::locale()));
        co_return;
    }
    // Cleared only if it still holds what was saved; a newer entry typed during the save is kept.
    if (token.value() == typed)
        token.set(QString());
    tokenError.set(std::nullopt);
    setTokenStored(true);
    tokenSaved.set(true);
    refreshIfConnected();
}

QCoro::Task<void> LMStudioSettingsRowModel::removeToken()
{
    QPointer<LMStudioSettingsRowModel> self(this);
    // Captures nothing from the model, since it runs on another thread and may outlast the row.
    auto remove = [] {
        const bool removed = LMStudioCredentials::remove();
        // Nothing to remove is no failure.
        const bool saved = KeychainItem::newest(QString::fromLatin1(LMStudioCredentials::keychainService),
                                                QString::fromLatin1(LMStudioCredentials::keychainAccount))
                               .has_value();
        // The two values can differ: after a successful removal a token may still be present, for
        // example from the environment variable.
        return std::make_pair(removed || !saved, LMStudioCredentials::isPresent());
    };
    const std::pair<bool, bool> outcome = co_await Async::runInBackground(std::move(remove));
    if (!self)
        co_return;
    const bool removed = outcome.first;
    // Set from the fresh presence check rather than assumed false, so the remove button stays if a
    // token remains.
    setTokenStored(outcome.second);
    tokenSaved.set(false);
    tokenError.set(removed ? std::nullopt
                           : std::optional<QString>(L10n::t("The token could not be removed from the keyring.", L10n::locale())));
    // Runs after a failed removal too, so the status reflects whichever token is now in use.
    refreshIfConnected();
}

bool LMStudioSettingsRowModel::showsRemove() const
{
    return tokenStored.value();
}

QString LMStudioSettingsRowModel::tokenNote() const
{
    if (tokenStored.value())
        return L10n::t("A token is stored and sent with every request.", L10n::locale());
    return L10n::t("Only needed when LM Studio's server requires a token (Developer → Server Settings). Without one, "
                   "requests are sent with no Authorization header.",
                   L10n::locale());
}

void LMStudioSettingsRowModel::refreshIfConnected()
{
    // With monitoring off, changes are still saved but cause no request from here.
    if (isMonitoring())
        m_store.refresh(providerID);
}

#include "moc_LMStudioSettingsRowModel.cpp"
