#include "Settings/Preferences.h"

#include "L10n.h"
#include "Model/CustomIconStore.h"
#include "Model/LMStudioEndpoint.h"
#include "Model/OllamaEndpoint.h"
#include "Platform/KeychainItem.h"
#include "Platform/Log.h"
#include "Platform/LoginItem.h"
#include "Platform/Paths.h"
#include "Platform/UserDefaults.h"

#include <QDir>
#include <algorithm>

namespace {
const QString connectedKey = QStringLiteral("connectedProviders");
const QString seenKey = QStringLiteral("seenProviders");
const QString disabledModelsKey = QStringLiteral("disabledModels");
const QString hiddenKey = QStringLiteral("hiddenProviders");
const QString introducedOllamaKey = QStringLiteral("introducedOllama");
const QString migratedOllamaKey = QStringLiteral("migratedOllamaLocalID");
const QString mutedKey = QStringLiteral("mutedAlertProviders");
const QString orderKey = QStringLiteral("providerOrder");
const QString menuBarProvidersKey = QStringLiteral("menuBarProviders");
const QString customEndpointsKey = QStringLiteral("customEndpoints");

QSet<QString> toSet(const QStringList &list) { return QSet<QString>(list.begin(), list.end()); }

QStringList toList(const QSet<QString> &set) { return QStringList(set.begin(), set.end()); }

QStringList sorted(const QSet<QString> &set)
{
    QStringList list = toList(set);
    list.sort();
    return list;
}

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

template <typename E>
E storedEnum(const UserDefaults &defaults, const QString &key, E fallback)
{
    const auto raw = defaults.string(key);
    return raw ? fromRaw<E>(*raw).value_or(fallback) : fallback;
}

// Parsed and normalised, or the default when the address is not a local HTTP one.
QString normalisedEndpoint(const QString &text, const QString &fallback)
{
    try {
        return OllamaEndpoint::parse(text).toString();
    } catch (const OllamaError &) {
        return fallback;
    }
}

QString previousDomainPath(const QString &identifier)
{
    return Paths::configHome() + QLatin1Char('/') + identifier + QStringLiteral("/defaults.json");
}
}

Preferences::Preferences(UserDefaults &defaults, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
{
    m_isFirstLaunch = !m_defaults.boolValue(QStringLiteral("hasLaunchedBefore")).value_or(false);
    m_defaults.set(QStringLiteral("hasLaunchedBefore"), true);

    migrateOllamaID();
    loadProviderSwitches();
    loadSettings();

    if (const QVariant stored = m_defaults.object(customEndpointsKey); stored.isValid()) {
        try {
            customEndpoints.load(movingLegacyKeysToKeychain(CustomEndpoint::decodeList(stored.toByteArray()), m_defaults));
        } catch (const std::exception &) {
            // An unreadable list loads empty and stays stored until the next assignment.
        }
    }

    launchAtLogin.load(LoginItem::isEnabled());
    installRules();
}

// Provider switching and its two legacy forms.

void Preferences::migrateOllamaID()
{
    if (!m_defaults.boolValue(introducedOllamaKey).value_or(false) || m_defaults.boolValue(migratedOllamaKey).value_or(false))
        return;
    for (const QString &key : {hiddenKey, orderKey, mutedKey}) {
        QStringList migrated;
        for (const QString &id : m_defaults.stringList(key).value_or(QStringList())) {
            QString renamed = id;
            if (id == QLatin1String("ollama"))
                renamed = QStringLiteral("ollama-local");
            else if (id.startsWith(QLatin1String("ollama:model:")))
                renamed = QStringLiteral("ollama-local:model:") + id.mid(int(qstrlen("ollama:model:")));
            if (!migrated.contains(renamed))
                migrated.append(renamed);
        }
        m_defaults.set(key, migrated);
    }
    m_defaults.set(migratedOllamaKey, true);
}

void Preferences::loadProviderSwitches()
{
    const std::optional<QStringList> storedConnected = m_defaults.stringList(connectedKey);
    const QSet<QString> storedSeen = toSet(m_defaults.stringList(seenKey).value_or(QStringList()));
    const bool introducedOllama = m_defaults.boolValue(introducedOllamaKey).value_or(false);

    QSet<QString> connected, seen;
    if (m_defaults.contains(connectedKey)) {
        connected = toSet(storedConnected.value_or(QStringList()));
        seen = storedSeen.isEmpty() ? connected : storedSeen;
    } else {
        seen = storedSeen;
        if (m_defaults.contains(hiddenKey))
            m_pendingHidden = toSet(m_defaults.stringList(hiddenKey).value_or(QStringList()));
        else if (m_isFirstLaunch)
            m_pendingHidden = introducedOllama ? std::optional(QSet<QString>()) : std::nullopt;
        else
            m_pendingHidden = QSet<QString>();
    }
    connectedProviders.load(withoutModels(connected));
    seenProviders.load(withoutModels(seen));

    QSet<QString> disabled;
    if (const auto stored = m_defaults.stringList(disabledModelsKey))
        disabled = toSet(*stored);
    else if (m_pendingHidden)
        disabled = onlyModels(*m_pendingHidden);
    else
        disabled = onlyModels(toSet(m_defaults.stringList(hiddenKey).value_or(QStringList())));
    disabledModels.load(disabled);
    writeSet(disabledModelsKey, disabled);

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
    UserDefaults &d = m_defaults;
    auto storedBool = [&d](const char *key, bool fallback) { return d.boolValue(QString::fromLatin1(key)).value_or(fallback); };
    auto storedString = [&d](const char *key, const QString &fallback) {
        return d.string(QString::fromLatin1(key)).value_or(fallback);
    };

    ollamaEndpoint.load(normalisedEndpoint(storedString("ollamaEndpoint", defaultOllamaEndpoint), defaultOllamaEndpoint));
    std::optional<QString> lmstudio = d.string(QStringLiteral("lmstudioEndpoint"));
    if (!lmstudio)
        lmstudio = LMStudioEndpoint::configuredAddress(Paths::home());
    lmstudioEndpoint.load(normalisedEndpoint(lmstudio.value_or(defaultLMStudioEndpoint), defaultLMStudioEndpoint));

    mutedAlertProviders.load(toSet(d.stringList(mutedKey).value_or(QStringList())));
    notchVisibility.load(storedEnum(d, QStringLiteral("notchVisibility"), NotchVisibility::onHover));
    foldsForFullScreen.load(storedBool("foldsForFullScreen", true));
    appPresence.load(storedEnum(d, QStringLiteral("appPresence"), AppPresence::hidden));
    showsLimitsInMenuBar.load(storedBool("showsLimitsInMenuBar", false));
    showsWeeklyLimitInMenuBar.load(storedBool("showsWeeklyLimitInMenuBar", false));
    if (const auto chosen = d.stringList(menuBarProvidersKey))
        menuBarProviders.load(toSet(*chosen));
    notchEdge.load(storedEnum(d, QStringLiteral("notchEdge"), NotchEdge::right));
    notchSize.load(storedEnum(d, QStringLiteral("notchSize"), NotchSize::medium));
    usesCustomNotchScale.load(storedBool("usesCustomNotchScale", false));
    customNotchScale.load(std::clamp(d.doubleValue(QStringLiteral("customNotchScale")).value_or(1.0), 0.75, 1.5));
    if (const auto display = d.string(QStringLiteral("notchDisplay")))
        displayPreference.load(DisplayPreference::display(*display));
    resetTimeFormat.load(storedEnum(d, QStringLiteral("resetTimeFormat"), ResetTimeFormat::automatic));
    showUsagePace.load(storedBool("showUsagePace", false));
    claudeDailyPaceRing.load(storedBool("claudeDailyPaceRing", false));
    showCodexExtraLimits.load(storedShowCodexExtraLimits(d));
    deepSeekPricingEnabled.load(storedBool("deepSeekPricingEnabled", true));
    DeepSeekPricing::Schedule schedule = DeepSeekPricing::Schedule::current();
    if (const auto data = d.data(QStringLiteral("deepSeekPricingSchedule"))) {
        if (auto decoded = DeepSeekPricing::Schedule::decode(*data))
            schedule = decoded->normalized();
    }
    deepSeekPricingSchedule.load(schedule);
    notchScope.load(storedEnum(d, QStringLiteral("notchScope"), NotchScreenScope::mainDisplay));
    antigravityHeadlineLimit.load(storedEnum(d, QStringLiteral("antigravityHeadlineLimit"), AntigravityHeadlineLimit::automatic));
    antigravityHeadlineModel.load(storedEnum(d, QStringLiteral("antigravityHeadlineModel"), AntigravityHeadlineModel::gemini));
    weeklyRingDashed.load(storedBool("weeklyRingDashed", false));
    weeklyRing.load(storedEnum(d, QStringLiteral("weeklyRing"), WeeklyRing::off));
    showsMoveHandle.load(storedBool("showsMoveHandle", true));
    accentColor.load(storedEnum(d, QStringLiteral("accentColor"), AccentColorChoice::system));
    notchSurfaceStyle.load(storedEnum(d, QStringLiteral("notchSurfaceStyle"), NotchSurfaceStyle::glass));

    const double critical = std::min(1.0, std::max(0.02, d.doubleValue(QStringLiteral("criticalLimit")).value_or(0.7)));
    criticalLimit.load(critical);
    watchLimit.load(std::min(critical - 0.01, std::max(0.01, d.doubleValue(QStringLiteral("watchLimit")).value_or(0.5))));

    language.load(storedEnum(d, QStringLiteral("appLanguage"), AppLanguage::system));
    providerOrder.load(d.stringList(orderKey).value_or(QStringList()));
    announceSessionEnd.load(storedBool("announceSessionEnd", true));
    sessionEndSound.load(storedBool("sessionEndSound", true));
    peekDuration.load(storedEnum(d, QStringLiteral("peekDuration"), PeekDuration::standard));
    sessionEndSoundName.load(storedString("sessionEndSoundName", QStringLiteral("Glass")));
    sessionBlockedSoundName.load(storedString("sessionBlockedSoundName", QStringLiteral("Funk")));
    announceUsageReset.load(storedBool("announceUsageReset", true));
    usageResetSound.load(storedBool("usageResetSound", true));
    usageResetSoundName.load(storedString("usageResetSoundName", QStringLiteral("Glass")));
    announceSessionLimitReached.load(storedBool("announceSessionLimitReached", true));
    announceWeeklyLimitReached.load(storedBool("announceWeeklyLimitReached", true));
    limitReachedSound.load(storedBool("limitReachedSound", true));
    limitReachedSoundName.load(storedString("limitReachedSoundName", QStringLiteral("Funk")));
    geminiAPIMonthlyTokenBudget.load(storedGeminiAPIMonthlyTokenBudget(d));
    minimaxRegion.load(storedMinimaxRegion(d));
}

// Write rules.

template <typename T, typename Store>
void Preferences::rule(Setting<T> &setting, Store store)
{
    setting.setPublishedHook([this] { emit changed(); });
    setting.setRule(std::move(store));
}

void Preferences::installRules()
{
    UserDefaults &d = m_defaults;
    auto boolean = [this, &d](Setting<bool> &setting, const char *key) {
        rule(setting, [&d, key = QString::fromLatin1(key)](const bool &v) { d.set(key, v); });
    };
    auto text = [this, &d](Setting<QString> &setting, const char *key) {
        rule(setting, [&d, key = QString::fromLatin1(key)](const QString &v) { d.set(key, v); });
    };
    auto set = [this](Setting<QSet<QString>> &setting, const QString &key) {
        rule(setting, [this, key](const QSet<QString> &v) { writeSet(key, v); });
    };
    auto choice = [this, &d](auto &setting, const char *key) {
        using E = std::decay_t<decltype(setting.value())>;
        rule(setting, [&d, key = QString::fromLatin1(key)](const E &v) { d.set(key, toRaw(v)); });
    };

    set(connectedProviders, connectedKey);
    set(seenProviders, seenKey);
    set(disabledModels, disabledModelsKey);
    set(mutedAlertProviders, mutedKey);
    boolean(ollamaMetricsEnabled, "ollamaMetricsEnabled");
    text(ollamaEndpoint, "ollamaEndpoint");
    text(lmstudioEndpoint, "lmstudioEndpoint");
    rule(customEndpoints, [&d](const QList<CustomEndpoint> &v) { d.set(customEndpointsKey, CustomEndpoint::encodeList(v)); });
    rule(providerOrder, [&d](const QStringList &v) { d.set(orderKey, v); });

    choice(notchVisibility, "notchVisibility");
    boolean(foldsForFullScreen, "foldsForFullScreen");
    choice(notchEdge, "notchEdge");
    choice(notchSize, "notchSize");
    boolean(usesCustomNotchScale, "usesCustomNotchScale");
    rule(customNotchScale, [this, &d](const double &v) {
        const double c = std::min(1.5, std::max(0.75, v));
        if (c != v)
            customNotchScale.set(c);
        else
            d.set(QStringLiteral("customNotchScale"), v);
    });
    rule(displayPreference, [&d](const DisplayPreference &v) {
        if (v.identifier())
            d.set(QStringLiteral("notchDisplay"), *v.identifier());
        else
            d.remove(QStringLiteral("notchDisplay"));
    });
    choice(notchScope, "notchScope");
    choice(antigravityHeadlineLimit, "antigravityHeadlineLimit");
    choice(antigravityHeadlineModel, "antigravityHeadlineModel");
    choice(resetTimeFormat, "resetTimeFormat");
    boolean(showUsagePace, "showUsagePace");
    boolean(claudeDailyPaceRing, "claudeDailyPaceRing");
    boolean(showCodexExtraLimits, "showCodexExtraLimits");
    boolean(deepSeekPricingEnabled, "deepSeekPricingEnabled");
    rule(deepSeekPricingSchedule, [this, &d](const DeepSeekPricing::Schedule &v) {
        const DeepSeekPricing::Schedule n = v.normalized();
        if (!(n == v))
            deepSeekPricingSchedule.set(n);
        else
            d.set(QStringLiteral("deepSeekPricingSchedule"), v.encode());
    });
    boolean(weeklyRingDashed, "weeklyRingDashed");
    choice(weeklyRing, "weeklyRing");
    boolean(showsMoveHandle, "showsMoveHandle");
    choice(accentColor, "accentColor");
    choice(notchSurfaceStyle, "notchSurfaceStyle");
    rule(watchLimit, [this, &d](const double &v) {
        const double w = std::min(criticalLimit.value() - 0.01, std::max(0.01, v));
        if (w != v)
            watchLimit.set(w);
        else
            d.set(QStringLiteral("watchLimit"), v);
    });
    rule(criticalLimit, [this, &d](const double &v) {
        const double c = std::min(1.0, std::max(watchLimit.value() + 0.01, v));
        if (c != v)
            criticalLimit.set(c);
        else
            d.set(QStringLiteral("criticalLimit"), v);
    });

    rule(language, [](const AppLanguage &v) { L10n::apply(v); });
    choice(appPresence, "appPresence");
    boolean(showsLimitsInMenuBar, "showsLimitsInMenuBar");
    boolean(showsWeeklyLimitInMenuBar, "showsWeeklyLimitInMenuBar");
    rule(menuBarProviders, [&d](const std::optional<QSet<QString>> &v) {
        if (v)
            d.set(menuBarProvidersKey, sorted(*v));
        else
            d.remove(menuBarProvidersKey);
    });

    boolean(announceSessionEnd, "announceSessionEnd");
    choice(peekDuration, "peekDuration");
    boolean(sessionEndSound, "sessionEndSound");
    text(sessionEndSoundName, "sessionEndSoundName");
    text(sessionBlockedSoundName, "sessionBlockedSoundName");
    boolean(announceUsageReset, "announceUsageReset");
    boolean(usageResetSound, "usageResetSound");
    text(usageResetSoundName, "usageResetSoundName");
    boolean(announceSessionLimitReached, "announceSessionLimitReached");
    boolean(announceWeeklyLimitReached, "announceWeeklyLimitReached");
    boolean(limitReachedSound, "limitReachedSound");
    text(limitReachedSoundName, "limitReachedSoundName");

    rule(geminiAPIMonthlyTokenBudget, [&d](const std::optional<qint64> &v) {
        if (v && *v >= 1)
            d.set(QStringLiteral("geminiAPIMonthlyTokenBudget"), *v);
        else
            d.remove(QStringLiteral("geminiAPIMonthlyTokenBudget"));
    });
    choice(minimaxRegion, "minimaxRegion");

    rule(launchAtLogin, [this](const bool &v) {
        if (v != LoginItem::isEnabled())
            applyLaunchAtLogin();
    });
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
    return 1.0;
}

double Preferences::offset(NotchEdge edge) const
{
    return m_defaults.doubleValue(QStringLiteral("notchOffset.") + toRaw(edge)).value_or(0.0);
}

void Preferences::setOffset(double offset, NotchEdge edge)
{
    m_defaults.set(QStringLiteral("notchOffset.") + toRaw(edge), offset);
}

// Switches.

bool Preferences::isOnByDefault(const QString &id)
{
    return id == QLatin1String("claude") || id.startsWith(QLatin1String("claude-")) || id == QLatin1String("codex")
        || id.startsWith(QLatin1String("codex-"));
}

bool Preferences::connectedProvidersStored() const
{
    return m_defaults.contains(connectedKey);
}

bool Preferences::isConnected(const QString &id) const
{
    if (isModelID(id))
        return !disabledModels.value().contains(id);
    if (connectedProvidersStored())
        return connectedProviders.value().contains(id);
    if (!m_pendingHidden)
        return isOnByDefault(id);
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
    if (!connectedProvidersStored() && m_pendingHidden) {
        if (on)
            m_pendingHidden->remove(id);
        else
            m_pendingHidden->insert(id);
        m_defaults.set(hiddenKey, toList(*m_pendingHidden));
    } else {
        if (!connectedProvidersStored())
            connectedProviders.set({QStringLiteral("claude"), QStringLiteral("codex")});
        QSet<QString> connected = connectedProviders.value();
        if (on)
            connected.insert(id);
        else
            connected.remove(id);
        connectedProviders.set(connected);
    }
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

void Preferences::reconcile(const QStringList &discoveredIDs)
{
    const QSet<QString> discovered = withoutModels(toSet(discoveredIDs));
    if (connectedProvidersStored()) {
        connectedProviders.set(withoutModels(connectedProviders.value()));
        seenProviders.set(withoutModels(seenProviders.value()));
        QStringList fresh = toList(discovered);
        fresh.sort(); // a stable order for the writes
        for (const QString &id : fresh) {
            if (!seenProviders.value().contains(id) && isOnByDefault(id)) {
                QSet<QString> connected = connectedProviders.value();
                connected.insert(id);
                connectedProviders.set(connected);
            }
        }
        seenProviders.set(seenProviders.value() | discovered);
        return;
    }
    QSet<QString> connected;
    if (m_pendingHidden) {
        connected = discovered - withoutModels(*m_pendingHidden);
        connected.remove(QStringLiteral("minimax"));
    } else {
        for (const QString &id : discovered)
            if (isOnByDefault(id))
                connected.insert(id);
    }
    connectedProviders.set(connected);
    seenProviders.set(discovered);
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

void Preferences::setInMenuBar(bool on, const QString &id, const QStringList &ids)
{
    const MenuBarLimits limits{showsLimitsInMenuBar.value(), menuBarProviders.value()};
    menuBarProviders.set(limits.choosing(on, id, ids).chosen);
}

// Custom endpoints.

void Preferences::addCustomEndpoint(const CustomEndpoint &endpoint)
{
    QList<CustomEndpoint> list = customEndpoints.value();
    list.append(endpoint);
    customEndpoints.set(list);
    if (endpoint.isEnabled)
        setConnected(true, endpoint.providerID());
}

void Preferences::updateCustomEndpoint(const CustomEndpoint &endpoint)
{
    QList<CustomEndpoint> list = customEndpoints.value();
    const auto found = std::find_if(list.begin(), list.end(), [&](const CustomEndpoint &e) { return e.id == endpoint.id; });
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
        setConnected(false, found->providerID());
        if (found->customIconFilename)
            CustomIconStore::deleteIcon(*found->customIconFilename);
    }
    list.removeIf([&](const CustomEndpoint &e) { return e.id == id; });
    customEndpoints.set(list);
}

// Readers of a bare store.

bool Preferences::storedShowCodexExtraLimits(const UserDefaults &defaults)
{
    return defaults.boolValue(QStringLiteral("showCodexExtraLimits")).value_or(true);
}

std::optional<qint64> Preferences::storedGeminiAPIMonthlyTokenBudget(const UserDefaults &defaults)
{
    const auto budget = defaults.integer(QStringLiteral("geminiAPIMonthlyTokenBudget"));
    if (budget && *budget > 0)
        return budget;
    return std::nullopt;
}

MiniMaxRegion Preferences::storedMinimaxRegion(const UserDefaults &defaults)
{
    return defaults.string(QStringLiteral("minimaxRegion")) == QLatin1String("china") ? MiniMaxRegion::china
                                                                                       : MiniMaxRegion::international;
}

QList<CustomEndpoint> Preferences::storedCustomEndpoints(const UserDefaults &defaults)
{
    const auto data = defaults.data(customEndpointsKey);
    if (!data)
        return {};
    try {
        return CustomEndpoint::decodeList(*data);
    } catch (const std::exception &) {
        return {};
    }
}

QList<CustomEndpoint> Preferences::movingLegacyKeysToKeychain(QList<CustomEndpoint> endpoints, UserDefaults &defaults)
{
    const bool anyLegacy = std::any_of(endpoints.begin(), endpoints.end(), [](const CustomEndpoint &e) { return e.legacyAPIKey.has_value(); });
    if (!anyLegacy)
        return endpoints;
    for (CustomEndpoint &endpoint : endpoints) {
        if (!endpoint.legacyAPIKey)
            continue;
        const QString account = CustomEndpoint::keychainAccount(endpoint.id);
        if (!KeychainItem::read(CustomEndpoint::keychainService, account)) {
            const QString key = endpoint.legacyAPIKey->trimmed();
            if (key.isEmpty()) {
                KeychainItem::remove(CustomEndpoint::keychainService, account);
            } else if (!KeychainItem::store(CustomEndpoint::keychainService, account, key)) {
                // The record is the only copy of the key: keep it until the keychain takes it.
                qCWarning(Log::usage(), "custom-endpoint-%s: could not move its API key into the keychain; kept it for now",
                          qPrintable(endpoint.id));
                continue;
            }
        }
        endpoint.legacyAPIKey.reset();
    }
    defaults.set(customEndpointsKey, CustomEndpoint::encodeList(endpoints));
    return endpoints;
}

void Preferences::migrateFromPreviousName(UserDefaults &into, const QString &from)
{
    if (into.contains(QStringLiteral("hasLaunchedBefore")))
        return;
    const std::optional<QVariantMap> previous = UserDefaults::readFile(previousDomainPath(from));
    if (!previous || previous->isEmpty())
        return;
    into.merge(*previous);
    qCInfo(Log::usage(), "migrated %lld settings from the previous app name", qlonglong(previous->size()));
}
