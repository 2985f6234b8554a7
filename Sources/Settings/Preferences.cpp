/*
 * Fills the settings from the defaults store, repairs older stored forms on the way, and then
 * installs the rules that write later assignments back. Provider switches have two states. Until a
 * connected list is stored, they follow a pending hidden set or the built-in defaults; reconcile()
 * turns that state into stored connected and seen lists. Model switches live apart, in a set of
 * disabled ids. API keys still found in endpoint records are moved to the keychain in the
 * background once the rules are in place.
 */
#include "Settings/Preferences.h"

#include "L10n.h"
#include "Model/CustomIconStore.h"
#include "Model/LMStudioEndpoint.h"
#include "Model/OllamaEndpoint.h"
#include "Platform/Background.h"
#include "Platform/KeychainItem.h"
#include "Platform/Log.h"
#include "Platform/LoginItem.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <algorithm>

namespace {
// The presence of this key matters as well as its content: an empty stored list means all
// providers are off, while a missing key means the hidden list or the defaults decide.
const QString connectedKey = QStringLiteral("connectedProviders");
const QString seenKey = QStringLiteral("seenProviders");
const QString disabledModelsKey = QStringLiteral("disabledModels");
const QString hiddenKey = QStringLiteral("hiddenProviders");
const QString introducedOllamaKey = QStringLiteral("introducedOllama");
const QString migratedOllamaKey = QStringLiteral("migratedOllamaLocalID");
const QString mutedKey = QStringLiteral("mutedAlertProviders");
const QString orderKey = QStringLiteral("providerOrder");
const QString customEndpointsKey = QStringLiteral("customEndpoints");

QSet<QString> toSet(const QStringList &list) { return QSet<QString>(list.begin(), list.end()); }

// The order follows the hash and is not stable; sort the result where order matters, as
// reconcile() does.
QStringList toList(const QSet<QString> &set) { return QStringList(set.begin(), set.end()); }

QSet<QString> withoutModels(QSet<QString> set)
{
    set.removeIf([](const QString &id) { return Preferences::isModelID(id); });
    return set;
}

QSet<QString> onlyModels(const QSet<QString> &set)
{
    QSet<QString> models;
    for (const QString &id : set)
        if (Preferences::isModelID(id))
            models.insert(id);
    return models;
}
}

Preferences::Preferences(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    // Read the flag before the next line sets it, or no launch would count as the first.
    m_isFirstLaunch = !m_defaults.boolValue(QStringLiteral("hasLaunchedBefore")).value_or(false);
    m_defaults.set(QStringLiteral("hasLaunchedBefore"), true);

    // Must come first: the two loaders below read the lists whose ids this renames.
    migrateOllamaID();
    loadProviderSwitches();
    loadSettings();

    if (const QVariant stored = m_defaults.object(customEndpointsKey); stored.isValid()) {
        try {
            customEndpoints.load(CustomEndpoint::decodeList(stored.toByteArray()));
        } catch (const std::exception &) {
            // An unreadable list loads empty and stays stored until the next assignment.
        }
    }

    // The system's own state is the source here; no stored copy is kept.
    launchAtLogin.load(LoginItem::isEnabled());
    // From here on, assignments are stored. The key move below needs that, since it saves the
    // changed records by assigning customEndpoints.
    installRules();
    moveLegacyKeys();
}

void Preferences::moveLegacyKeys()
{
    const QList<CustomEndpoint> endpoints = customEndpoints();
    if (std::none_of(endpoints.begin(), endpoints.end(), [](const CustomEndpoint &e) { return e.legacyAPIKey.has_value(); })) {
        // Nothing to move: hand out a task that is already finished, so whoever waits on
        // legacyKeysMoved() gets an empty list at once.
        Async::Promise<QStringList> nothing;
        nothing.resolve({});
        m_legacyKeysMoved = nothing.task();
        return;
    }
    // The background step works on its own copy of the endpoints and does not touch this object.
    m_legacyKeysMoved = Async::launch(this, [this, endpoints](Async::Guard guard) -> QCoro::Task<QStringList> {
        auto move = [endpoints] { return movingLegacyKeysToKeychain(endpoints); };
        const QHash<QString, QString> moved = co_await Async::runInBackground(std::move(move));
        // The owner may have been destroyed during the wait, so no member may be used before this
        // check.
        if (!guard.ownerAlive())
            co_return QStringList();
        // The records as they are now: only a record still holding the key that moved drops it.
        QList<CustomEndpoint> list = customEndpoints();
        QStringList changed;
        for (CustomEndpoint &endpoint : list) {
            // If the record held "abc" when the move began and was edited to "xyz" meanwhile, the
            // values differ and "xyz" stays in the record. An endpoint whose move failed is absent
            // from the result and keeps its key too.
            if (!endpoint.legacyAPIKey || moved.value(endpoint.id) != *endpoint.legacyAPIKey)
                continue;
            endpoint.legacyAPIKey.reset();
            changed.append(endpoint.id);
        }
        if (!changed.isEmpty())
            customEndpoints.set(list);
        co_return changed;
    });
}

// Provider switching and its two legacy forms.

void Preferences::migrateOllamaID()
{
    // Runs once, and only for a store in which the introducedOllama flag is set.
    if (!m_defaults.boolValue(introducedOllamaKey).value_or(false) || m_defaults.boolValue(migratedOllamaKey).value_or(false))
        return;
    for (const QString &key : {hiddenKey, orderKey, mutedKey}) {
        QStringList migrated;
        for (const QString &id : m_defaults.stringList(key).value_or(QStringList())) {
            QString renamed = id;
            // "ollama" becomes "ollama-local", and "ollama:model:x" becomes
            // "ollama-local:model:x". Other ids pass unchanged.
            if (id == QLatin1String("ollama"))
                renamed = QStringLiteral("ollama-local");
            else if (id.startsWith(QLatin1String("ollama:model:")))
                renamed = QStringLiteral("ollama-local:model:") + id.mid(int(qstrlen("ollama:model:")));
            // A list holding both the old and the new id ends up with one entry, at the position
            // of the first; providerOrder depends on the order being kept.
            if (!migrated.contains(renamed))
                migrated.append(renamed);
        }
        m_defaults.set(key, migrated);
    }
    // Set last, so an interrupted run is repeated at the next start. Repeating is harmless,
    // because renamed ids match neither pattern above.
    m_defaults.set(migratedOllamaKey, true);
}

// Chooses between the connected list and the older hidden list, then derives the model switches
// and the Ollama metrics switch from the same data where they have no stored value of their own.
void Preferences::loadProviderSwitches()
{
    const std::optional<QStringList> storedConnected = m_defaults.stringList(connectedKey);
    const QSet<QString> storedSeen = toSet(m_defaults.stringList(seenKey).value_or(QStringList()));
    const bool introducedOllama = m_defaults.boolValue(introducedOllamaKey).value_or(false);

    QSet<QString> connected, seen;
    if (m_defaults.contains(connectedKey)) {
        connected = toSet(storedConnected.value_or(QStringList()));
        // Without a seen list, the connected ids count as seen.
        seen = storedSeen.isEmpty() ? connected : storedSeen;
    } else {
        seen = storedSeen;
        // An engaged m_pendingHidden means providers are on unless listed in it (minimax aside);
        // an empty optional means only isOnByDefault() decides. So a first launch with neither
        // list starts from the defaults, while a later launch starts with an empty hidden set.
        if (m_defaults.contains(hiddenKey))
            m_pendingHidden = toSet(m_defaults.stringList(hiddenKey).value_or(QStringList()));
        else if (m_isFirstLaunch)
            m_pendingHidden = introducedOllama ? std::optional(QSet<QString>()) : std::nullopt;
        else
            m_pendingHidden = QSet<QString>();
    }
    // Model ids are dropped here because disabledModels alone decides about them.
    connectedProviders.load(withoutModels(connected));
    seenProviders.load(withoutModels(seen));

    QSet<QString> disabled;
    // A stored list wins. Otherwise the model ids are picked out of the hidden list, which held
    // providers and models together.
    if (const auto stored = m_defaults.stringList(disabledModelsKey))
        disabled = toSet(*stored);
    else if (m_pendingHidden)
        disabled = onlyModels(*m_pendingHidden);
    else
        disabled = onlyModels(toSet(m_defaults.stringList(hiddenKey).value_or(QStringList())));
    disabledModels.load(disabled);
    // load() stores nothing, so the derived list is written by hand; the next start finds it and
    // no longer consults the hidden list for models.
    writeSet(disabledModelsKey, disabled);

    // Without a stored choice, metrics follow whether "ollama-local" was switched on, and stay off
    // if the introducedOllama flag is not set.
    bool metrics = false;
    if (const auto stored = m_defaults.boolValue(QStringLiteral("ollamaMetricsEnabled"))) {
        metrics = *stored;
    } else if (introducedOllama) {
        const QString ollama = QStringLiteral("ollama-local");
        if (m_defaults.contains(connectedKey))
            metrics = storedConnected.value_or(QStringList()).contains(ollama);
        else if (m_pendingHidden)
            metrics = !m_pendingHidden->contains(ollama);
    }
    ollamaMetricsEnabled.load(metrics);
}

void Preferences::loadSettings()
{
    m_declared.loadAll(m_defaults);

    // The stored address comes first, then the one LM Studio is configured with, then the default.
    // A stored address that does not parse goes straight to the default, not to the configured
    // one.
    std::optional<QString> lmstudio = m_defaults.string(QStringLiteral("lmstudioEndpoint"));
    if (!lmstudio)
        lmstudio = LMStudioEndpoint::configuredAddress(Paths::home());
    lmstudioEndpoint.load(normalisedEndpoint(lmstudio.value_or(defaultLMStudioEndpoint), defaultLMStudioEndpoint));
    language.load(SettingStorage<AppLanguage>::read(m_defaults, QStringLiteral("appLanguage")).value_or(AppLanguage::system));
    // Uses the bare-store reader, so a stored 0 loads as no budget.
    geminiAPIMonthlyTokenBudget.load(storedGeminiAPIMonthlyTokenBudget(m_defaults));
}

QString Preferences::normalisedEndpoint(const QString &text, const QString &fallback)
{
    // Also used for LM Studio addresses, since both follow the same parsing rules. Only
    // OllamaError leads to the fallback; another exception would reach the caller.
    try {
        return OllamaEndpoint::parse(text).toString();
    } catch (const OllamaError &) {
        return fallback;
    }
}

std::optional<qint64> Preferences::positiveBudget(const std::optional<qint64> &budget)
{
    if (budget && *budget >= 1)
        return budget;
    return std::nullopt;
}

// Write rules.

template <typename T, typename Store>
void Preferences::rule(Setting<T> &setting, Store store)
{
    // Setting::set() calls this hook before the rule, so changed() is emitted before the new value
    // reaches the store. A directly connected slot should read the setting, not the store.
    setting.setPublishedHook([this] { emit changed(); });
    setting.setRule(std::move(store));
}

void Preferences::installRules()
{
    // The rules keep a reference to the store, so it must outlive the settings.
    UserDefaults &d = m_defaults;
    m_declared.installAll(d, [this] { emit changed(); });

    auto set = [this](Setting<QSet<QString>> &setting, const QString &key) {
        rule(setting, [this, key](const QSet<QString> &v) { writeSet(key, v); });
    };
    set(connectedProviders, connectedKey);
    set(seenProviders, seenKey);
    set(disabledModels, disabledModelsKey);
    rule(ollamaMetricsEnabled, [&d](const bool &v) { d.set(QStringLiteral("ollamaMetricsEnabled"), v); });
    rule(lmstudioEndpoint, [&d](const QString &v) { d.set(QStringLiteral("lmstudioEndpoint"), v); });
    rule(customEndpoints, [&d](const QList<CustomEndpoint> &v) { d.set(customEndpointsKey, CustomEndpoint::encodeList(v)); });
    // This rule hands the choice to L10n and does not write to the store itself.
    rule(language, [](const AppLanguage &v) { L10n::apply(v); });
    rule(geminiAPIMonthlyTokenBudget, [&d](const std::optional<qint64> &v) {
        SettingStorage<std::optional<qint64>>::write(d, QString::fromLatin1(geminiAPIMonthlyTokenBudgetKey), positiveBudget(v));
    });
    // The comparison ends the recursion: after a failure applyLaunchAtLogin() assigns the real
    // state, which runs this rule again and finds nothing left to do.
    rule(launchAtLogin, [this](const bool &v) {
        if (v != LoginItem::isEnabled())
            applyLaunchAtLogin();
    });
    // The message is not stored, but the setting still needs the hook from rule() to emit
    // changed().
    rule(launchAtLoginProblem, [](const std::optional<QString> &) {});
}

void Preferences::applyLaunchAtLogin()
{
    const std::optional<QString> failure = LoginItem::setEnabled(launchAtLogin.value());
    if (!failure) {
        launchAtLoginProblem.set(std::nullopt);
        return;
    }
    qCCritical(Log::usage(), "launch at login failed: %s", qPrintable(*failure));
    launchAtLoginProblem.set(L10n::t("Linux refused this — try moving Quibcrest to the applications folder.", L10n::locale()));
    // Puts the switch back to what the system reports, after the problem has been published.
    launchAtLogin.set(LoginItem::isEnabled());
}

void Preferences::writeSet(const QString &key, const QSet<QString> &set)
{
    m_defaults.set(key, toList(set));
}

// Notch position and scale.

double Preferences::notchScale() const
{
    if (usesCustomNotchScale.value())
        return customNotchScale.value();
    switch (notchSize.value()) {
    case NotchSize::small:
        return 0.8;
    case NotchSize::medium:
        return 1.0;
    case NotchSize::large:
        return 1.25;
    }
    // Reached only if the stored enum value matches none of the cases.
    return 1.0;
}

double Preferences::offset(NotchEdge edge) const
{
    // Each edge has its own key, so moving the notch to another edge and back restores its offset;
    // an edge without one gives 0.
    return m_defaults.doubleValue(QStringLiteral("notchOffset.") + toRaw(edge)).value_or(0.0);
}

void Preferences::setOffset(double offset, NotchEdge edge)
{
    // Written straight to the store rather than through a Setting, so changed() is not emitted
    // here.
    m_defaults.set(QStringLiteral("notchOffset.") + toRaw(edge), offset);
}

// Switches.

bool Preferences::isOnByDefault(const QString &id)
{
    // The hyphen keeps the match to profiles: "claude-work" is on by default, "claudette" is not.
    return id == QLatin1String("claude") || id.startsWith(QLatin1String("claude-")) || id == QLatin1String("codex")
        || id.startsWith(QLatin1String("codex-"));
}

bool Preferences::connectedProvidersStored() const
{
    // Asks the store each time, so the answer turns true as soon as the write rule of
    // connectedProviders has run.
    return m_defaults.contains(connectedKey);
}

bool Preferences::isConnected(const QString &id) const
{
    // A model is on unless disabled, whatever the state of its provider.
    if (isModelID(id))
        return !disabledModels.value().contains(id);
    if (connectedProvidersStored())
        return connectedProviders.value().contains(id);
    if (!m_pendingHidden)
        return isOnByDefault(id);
    // Absence from the hidden set does not switch minimax on; reconcile() makes the same
    // exception.
    if (id == QLatin1String("minimax"))
        return false;
    return !m_pendingHidden->contains(id);
}

void Preferences::setConnected(bool on, const QString &id)
{
    if (isModelID(id)) {
        QSet<QString> disabled = disabledModels.value();
        if (on)
            disabled.remove(id);
        else
            disabled.insert(id);
        disabledModels.set(disabled);
        return;
    }
    // Still in the hidden form: edit that set and save it, leaving the conversion to reconcile().
    if (!connectedProvidersStored() && m_pendingHidden) {
        if (on)
            m_pendingHidden->remove(id);
        else
            m_pendingHidden->insert(id);
        m_defaults.set(hiddenKey, toList(*m_pendingHidden));
    } else {
        // Start from the defaults, so the first switch does not turn them off: switching on
        // "ollama-local" stores claude, codex and ollama-local. This assignment also creates the
        // key.
        if (!connectedProvidersStored())
            connectedProviders.set({QStringLiteral("claude"), QStringLiteral("codex")});
        QSet<QString> connected = connectedProviders.value();
        if (on)
            connected.insert(id);
        else
            connected.remove(id);
        connectedProviders.set(connected);
    }
    // Marking the id as seen keeps reconcile() from switching a default provider back on after the
    // user switched it off.
    QSet<QString> seen = seenProviders.value();
    seen.insert(id);
    seenProviders.set(seen);
}

QSet<QString> Preferences::disconnectedIDs(const QStringList &ids) const
{
    QSet<QString> off;
    for (const QString &id : ids)
        if (!isConnected(id))
            off.insert(id);
    return off;
}

// Brings the switches in line with the providers found. With a stored list it adds only new
// default providers; without one it builds the first list from the hidden set or the defaults.
void Preferences::reconcile(const QStringList &discoveredIDs)
{
    const QSet<QString> discovered = withoutModels(toSet(discoveredIDs));
    if (connectedProvidersStored()) {
        connectedProviders.set(withoutModels(connectedProviders.value()));
        seenProviders.set(withoutModels(seenProviders.value()));
        QStringList fresh = toList(discovered);
        fresh.sort(); // a stable order for the writes
        for (const QString &id : fresh) {
            // With seen holding only codex, a newly found "claude-work" is switched on, while a
            // codex that was switched off stays off.
            if (!seenProviders.value().contains(id) && isOnByDefault(id)) {
                QSet<QString> connected = connectedProviders.value();
                connected.insert(id);
                connectedProviders.set(connected);
            }
        }
        // Must follow the loop, which relies on new ids still being unseen.
        seenProviders.set(seenProviders.value() | discovered);
        return;
    }
    QSet<QString> connected;
    if (m_pendingHidden) {
        // With claude, codex and minimax discovered and codex hidden, only claude is connected.
        connected = discovered - withoutModels(*m_pendingHidden);
        connected.remove(QStringLiteral("minimax"));
    } else {
        for (const QString &id : discovered)
            if (isOnByDefault(id))
                connected.insert(id);
    }
    connectedProviders.set(connected);
    seenProviders.set(discovered);
    // The stored list now decides, so the hidden set has done its work.
    m_pendingHidden.reset();
}

void Preferences::setAlertsMuted(bool muted, const QString &id)
{
    QSet<QString> set = mutedAlertProviders.value();
    if (muted)
        set.insert(id);
    else
        set.remove(id);
    mutedAlertProviders.set(set);
}

void Preferences::setInTray(bool on, const QString &id, const QStringList &ids)
{
    const TrayLimits limits{showsLimitsInTray.value(), trayProviders.value()};
    // Only the chosen set of the result is kept; showsLimitsInTray is an input and stays as it is.
    trayProviders.set(limits.choosing(on, id, ids).chosen);
}

// Custom endpoints.

void Preferences::addCustomEndpoint(const CustomEndpoint &endpoint)
{
    QList<CustomEndpoint> list = customEndpoints.value();
    list.append(endpoint);
    customEndpoints.set(list);
    // An endpoint added disabled leaves the provider switches untouched.
    if (endpoint.isEnabled)
        setConnected(true, endpoint.providerID());
}

void Preferences::updateCustomEndpoint(const CustomEndpoint &endpoint)
{
    QList<CustomEndpoint> list = customEndpoints.value();
    const auto found = std::find_if(list.begin(), list.end(), [&](const CustomEndpoint &e) { return e.id == endpoint.id; });
    // An unknown id is ignored; nothing is assigned or switched.
    if (found == list.end())
        return;
    *found = endpoint;
    customEndpoints.set(list);
    setConnected(endpoint.isEnabled, endpoint.providerID());
}

void Preferences::removeCustomEndpoint(const QString &id)
{
    QList<CustomEndpoint> list = customEndpoints.value();
    const auto found = std::find_if(list.begin(), list.end(), [&](const CustomEndpoint &e) { return e.id == id; });
    if (found != list.end()) {
        // found points into list, so it must be used before removeIf() below invalidates it.
        setConnected(false, found->providerID());
        if (found->customIconFilename)
            CustomIconStore::deleteIcon(*found->customIconFilename);
    }
    list.removeIf([&](const CustomEndpoint &e) { return e.id == id; });
    // Assigned even when the id was unknown, so changed() is emitted in that case too.
    customEndpoints.set(list);
}

// Readers of a bare store.

bool Preferences::storedShowCodexExtraLimits(const UserDefaults &defaults)
{
    // The fallback must match the default in the setting's declaration, or readers of the bare
    // store would disagree with the loaded setting.
    return defaults.boolValue(QString::fromLatin1(showCodexExtraLimitsKey)).value_or(true);
}

std::optional<qint64> Preferences::storedGeminiAPIMonthlyTokenBudget(const UserDefaults &defaults)
{
    return positiveBudget(defaults.integer(QString::fromLatin1(geminiAPIMonthlyTokenBudgetKey)));
}

MiniMaxRegion Preferences::storedMinimaxRegion(const UserDefaults &defaults)
{
    return SettingStorage<MiniMaxRegion>::read(defaults, QString::fromLatin1(minimaxRegionKey)).value_or(MiniMaxRegion::international);
}

QList<CustomEndpoint> Preferences::storedCustomEndpoints(const UserDefaults &defaults)
{
    // An absent list and an unreadable one both give an empty result, as in the constructor.
    const auto data = defaults.data(customEndpointsKey);
    if (!data)
        return {};
    try {
        return CustomEndpoint::decodeList(*data);
    } catch (const std::exception &) {
        return {};
    }
}

QHash<QString, QString> Preferences::movingLegacyKeysToKeychain(const QList<CustomEndpoint> &endpoints)
{
    QHash<QString, QString> moved;
    for (const CustomEndpoint &endpoint : endpoints) {
        if (!endpoint.legacyAPIKey)
            continue;
        const QString account = CustomEndpoint::keychainAccount(endpoint.id);
        // A key already in the keychain wins and is not overwritten; the one in the record then
        // counts as moved and may be dropped.
        if (!KeychainItem::read(CustomEndpoint::keychainService, account)) {
            const QString key = endpoint.legacyAPIKey->trimmed();
            // A key of nothing but spaces is not worth storing; it counts as moved, so the record
            // loses it.
            if (key.isEmpty()) {
                KeychainItem::remove(CustomEndpoint::keychainService, account);
            } else if (!KeychainItem::store(CustomEndpoint::keychainService, account, key)) {
                // The record is the only copy of the key: keep it until the keychain takes it.
                qCWarning(Log::usage(), "custom-endpoint-%s: could not move its API key into the keychain; kept it for now",
                          qPrintable(endpoint.id));
                continue;
            }
        }
        // Returns the text as the record holds it, not trimmed, because moveLegacyKeys() compares
        // it with the record: " abc " is stored as "abc" but returned as " abc ".
        moved.insert(endpoint.id, *endpoint.legacyAPIKey);
    }
    return moved;
}

#include "moc_Preferences.cpp"
