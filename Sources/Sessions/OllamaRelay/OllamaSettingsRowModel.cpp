/*
 * Backs a settings row for the local Ollama provider, turning preferences, store and relay state
 * into display text and enabled states. Nothing derived is cached: the getters compute their
 * answer from the current values when called, and changed() tells the view to ask again. The only
 * state edited here is the address draft and its error. Typing changes just the draft;
 * applyAddress() validates it, saves it and passes it on to the store. The relay is optional, so
 * code that uses it checks for null first.
 */
#include "Sessions/OllamaRelay/OllamaSettingsRowModel.h"

#include "L10n.h"
#include "Model/OllamaEndpoint.h"
#include "Model/UsageStore.h"
#include "Platform/UserDefaults.h"
#include "Sessions/OllamaRelay/OllamaActivityRelay.h"
#include "Settings/Preferences.h"

namespace {
const QString providerID = QStringLiteral("ollama-local");
}

OllamaSettingsRowModel::OllamaSettingsRowModel(Preferences &preferences, UsageStore &store, OllamaActivityRelay *relay,
                                               QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_store(store)
    , m_relay(relay)
{
    connect(&m_preferences, &Preferences::changed, this, &OllamaSettingsRowModel::changed);
    // Each source is forwarded to the same changed() signal, whatever its new value, because the
    // getters read the sources themselves. A new getter that depends on another source needs a
    // subscription here, or the view will show old text.
    m_watching.push_back(m_store.snapshots.subscribe(this, [this](const auto &) { emit changed(); }));
    m_watching.push_back(m_store.refreshing.subscribe(this, [this](const auto &) { emit changed(); }));
    if (m_relay) {
        m_watching.push_back(m_relay->status.subscribe(this, [this](const auto &) { emit changed(); }));
        m_watching.push_back(m_relay->ready.subscribe(this, [this](const auto &) { emit changed(); }));
        m_watching.push_back(m_relay->performances.subscribe(this, [this](const auto &) { emit changed(); }));
    }
}

// Reloads the draft from the saved endpoint, which discards an edit that was never applied along
// with its error.
void OllamaSettingsRowModel::appear()
{
    setAddress(m_preferences.ollamaEndpoint());
}

bool OllamaSettingsRowModel::isMonitoring() const
{
    return m_preferences.isConnected(providerID);
}

// The preference is written first, since the list handed to the store is worked out from the
// preferences over all the IDs the store knows, not just this one.
void OllamaSettingsRowModel::setMonitoring(bool on)
{
    m_preferences.setConnected(on, providerID);
    m_store.setDisconnected(m_preferences.disconnectedIDs(m_store.knownIDs()));
    emit changed();
}

void OllamaSettingsRowModel::openOllama()
{
    m_store.openAccountSource(providerID, false);
}

// Changes the draft only; nothing is saved or contacted. An error belongs to the text that caused
// it, so new text clears it.
void OllamaSettingsRowModel::setAddress(const QString &text)
{
    m_address = text;
    m_addressError.reset();
    emit changed();
}

QString OllamaSettingsRowModel::addressButtonTitle() const
{
    return m_address == m_preferences.ollamaEndpoint() ? L10n::t("Check connection", L10n::locale()) : L10n::t("Apply", L10n::locale());
}

// A draft that differs from the saved endpoint can be applied even with monitoring off. An
// unchanged one only offers a check, which needs monitoring on and no refresh of this provider
// already running. The comparison is on exact text, so one extra trailing character is enough to
// count as a change.
bool OllamaSettingsRowModel::isAddressButtonEnabled() const
{
    if (m_address != m_preferences.ollamaEndpoint())
        return true; // "Apply"
    return isMonitoring() && !m_store.refreshing.value().contains(providerID);
}

void OllamaSettingsRowModel::applyAddress()
{
    QUrl url;
    try {
        url = OllamaEndpoint::parse(m_address);
    } catch (const OllamaError &error) {
        // The draft stays as typed so that it can be corrected, and the saved endpoint and the
        // store are left untouched.
        m_addressError = error.errorDescription();
        emit changed();
        return;
    }
    const QString normalised = url.toString();
    // The draft takes the normalised form too; otherwise it could still differ from the saved
    // endpoint and the button would keep offering "Apply".
    setAddress(normalised);
    m_preferences.ollamaEndpoint.set(normalised);
    m_preferences.defaults().set(QStringLiteral("ollamaEndpoint"), normalised);
    // The store gets the new endpoint before the refresh, so the check goes to the address just
    // applied.
    m_store.updateOllamaEndpoint(url);
    if (isMonitoring())
        m_store.refresh(providerID);
    m_addressError.reset();
    emit changed();
}

// The first case that fits wins: address error, monitoring off, first check, runtime summary,
// status message, then the connecting text. The flag in the later cases is true while there is no
// reading.
OllamaSettingsRowModel::Line OllamaSettingsRowModel::statusLine() const
{
    if (m_addressError)
        return {*m_addressError, true};
    if (!isMonitoring())
        return {L10n::t("Monitoring off.", L10n::locale()), false};
    std::optional<ProviderSnapshot> snapshot;
    for (const ProviderSnapshot &candidate : m_store.snapshots.value())
        if (candidate.id == providerID) {
            snapshot = candidate;
            break;
        }
    // A refresh shows as checking only until there is a reading; later ones keep the existing
    // status, so the line does not flicker.
    if (m_store.refreshing.value().contains(providerID) && (!snapshot || !snapshot->hasReading()))
        return {L10n::t("Checking Ollama…", L10n::locale()), false};
    const bool reading = snapshot && snapshot->hasReading();
    if (snapshot && snapshot->localRuntime)
        return {snapshot->localRuntime->summary(), !reading};
    if (snapshot)
        if (const std::optional<QString> message = snapshot->statusMessage())
            return {*message, !reading};
    return {L10n::t("Connecting to Ollama…", L10n::locale()), !reading};
}

bool OllamaSettingsRowModel::measuresSpeed() const
{
    return m_preferences.ollamaMetricsEnabled();
}

void OllamaSettingsRowModel::setMeasuresSpeed(bool on)
{
    if (!isSpeedSwitchEnabled())
        return;
    m_preferences.ollamaMetricsEnabled.set(on);
    emit changed();
}

bool OllamaSettingsRowModel::showsRelayStatus() const
{
    return isMonitoring() && measuresSpeed() && m_relay;
}

// While the relay is not ready its own status is shown with the flag set; without a relay the line
// is default-constructed.
OllamaSettingsRowModel::Line OllamaSettingsRowModel::relayStatusLine() const
{
    if (!m_relay)
        return {};
    if (m_relay->ready.value())
        return {L10n::t("Listening at %1", L10n::locale(), {m_relay->address()}), false};
    return {localisedRelayStatus(m_relay->status.value()), true};
}

QStringList OllamaSettingsRowModel::relayReadyLines() const
{
    if (!m_relay || !m_relay->ready.value())
        return {};
    // Counts entries in the performances, not answers: with two entries the first line speaks of 2
    // models, with none it says it is still waiting.
    const qsizetype models = m_relay->performances.value().size();
    return {
        models > 0 ? L10n::t("Generation speed received for %1 model(s).", L10n::locale(), {models})
                   : L10n::t("Waiting for a completed response through this address.", L10n::locale()),
        L10n::t("Set your chat client's Ollama address to the one above, or run this in a terminal:", L10n::locale()),
        QStringLiteral("OLLAMA_HOST=%1 ollama").arg(m_relay->address()),
        L10n::t("Keep Quibcrest open. Speed appears after each completed native Ollama response. Requests sent directly to the "
          "server address only provide model detection here.", L10n::locale()),
    };
}

// A ready status has a variable tail, so only its fixed part is looked up: "Ready · abc" becomes
// the key "Ready · %1" with "abc" filled in. Any other status is itself the lookup key, so its
// wording must match the translations.
QString OllamaSettingsRowModel::localisedRelayStatus(const QString &status)
{
    const QString readyPrefix = QStringLiteral("Ready · ");
    if (status.startsWith(readyPrefix))
        return L10n::t("Ready · %1", L10n::locale(), {status.mid(readyPrefix.size())});
    const QByteArray text = status.toUtf8();
    return L10n::t(text.constData(), L10n::locale());
}

QString OllamaSettingsRowModel::monitorLabel() { return L10n::t("Monitor Ollama", L10n::locale()); }
QString OllamaSettingsRowModel::openTitle() { return L10n::t("Open Ollama", L10n::locale()); }
QString OllamaSettingsRowModel::addressPlaceholder() { return L10n::t("Server address", L10n::locale()); }
QString OllamaSettingsRowModel::addressAccessibilityLabel() { return L10n::t("Ollama server address", L10n::locale()); }
QString OllamaSettingsRowModel::detectionNote()
{
    return L10n::t("Detected models appear in Accounts → Connected. Model loading and unloading is checked every second.", L10n::locale());
}
QString OllamaSettingsRowModel::speedSwitchTitle() { return L10n::t("Measure speed and thinking", L10n::locale()); }
QString OllamaSettingsRowModel::speedHint()
{
    return L10n::t("To measure responses, point your chat client to http://127.0.0.1:11435 and keep Quibcrest open.", L10n::locale());
}
QString OllamaSettingsRowModel::relayTitle() { return L10n::t("Speed and thinking", L10n::locale()); }

#include "moc_OllamaSettingsRowModel.cpp"
