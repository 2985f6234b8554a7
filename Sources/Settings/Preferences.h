#pragma once

#include "Model/CustomEndpoint.h"
#include "Model/DeepSeekPricing.h"
#include "Model/MiniMaxRegion.h"
#include "Model/ResetCopy.h"
#include "AppLanguage.h"
#include "Settings/DisplayPreference.h"
#include "Settings/TrayLimits.h"
#include "Settings/NotchEdge.h"
#include "Settings/Setting.h"
#include "Settings/SettingStorage.h"
#include "Settings/SettingEnumerations.h"
#include "Platform/SharedTask.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>
#include <algorithm>
#include <optional>

class UserDefaults;

// The application's settings, one instance on the main thread for the life of the process.
// Every setting is published when assigned and then written to the defaults store; a clamped
// or normalised one is published as assigned, then re-assigned with the corrected value,
// which alone is stored. Loading publishes and writes nothing (but the few migration keys).
class Preferences : public QObject
{
    Q_OBJECT
public:
    static inline const QString defaultOllamaEndpoint = QStringLiteral("http://127.0.0.1:11434");
    static inline const QString defaultLMStudioEndpoint = QStringLiteral("http://127.0.0.1:1234");

    explicit Preferences(UserDefaults &defaults, QObject *parent = nullptr);

    UserDefaults &defaults() const { return m_defaults; }
    bool isFirstLaunch() const { return m_isFirstLaunch; }

private:
    // Declared before every setting, which adds itself to it.
    SettingDeclarations m_declared;

public:
    // Providers, models and their switches.
    Setting<QSet<QString>> connectedProviders;
    Setting<QSet<QString>> seenProviders;
    Setting<QSet<QString>> disabledModels;
    Setting<bool> ollamaMetricsEnabled;
    Setting<QString> ollamaEndpoint{m_declared, "ollamaEndpoint", defaultOllamaEndpoint, {},
                                    [](const QString &v) { return normalisedEndpoint(v, defaultOllamaEndpoint); }};
    Setting<QString> lmstudioEndpoint;
    Setting<QList<CustomEndpoint>> customEndpoints;
    Setting<QSet<QString>> mutedAlertProviders{m_declared, "mutedAlertProviders", {}};
    Setting<QStringList> providerOrder{m_declared, "providerOrder", {}};

    // The notch.
    Setting<NotchVisibility> notchVisibility{m_declared, "notchVisibility", NotchVisibility::onHover};
    Setting<bool> foldsForFullScreen{m_declared, "foldsForFullScreen", true};
    Setting<NotchEdge> notchEdge{m_declared, "notchEdge", NotchEdge::right};
    Setting<NotchSize> notchSize{m_declared, "notchSize", NotchSize::medium};
    Setting<bool> usesCustomNotchScale{m_declared, "usesCustomNotchScale", false};
    Setting<double> customNotchScale{m_declared, "customNotchScale", 1.0, [](double v) { return std::clamp(v, 0.75, 1.5); }};
    Setting<DisplayPreference> displayPreference{m_declared, "notchDisplay", DisplayPreference::followActiveWindow()};
    Setting<NotchScreenScope> notchScope{m_declared, "notchScope", NotchScreenScope::mainDisplay};
    Setting<AntigravityHeadlineLimit> antigravityHeadlineLimit{m_declared, "antigravityHeadlineLimit",
                                                               AntigravityHeadlineLimit::automatic};
    Setting<AntigravityHeadlineModel> antigravityHeadlineModel{m_declared, "antigravityHeadlineModel",
                                                               AntigravityHeadlineModel::gemini};
    Setting<ResetTimeFormat> resetTimeFormat{m_declared, "resetTimeFormat", ResetTimeFormat::automatic};
    Setting<bool> showUsagePace{m_declared, "showUsagePace", false};
    Setting<bool> claudeDailyPaceRing{m_declared, "claudeDailyPaceRing", false};
    Setting<bool> showCodexExtraLimits{m_declared, showCodexExtraLimitsKey, true};
    Setting<bool> deepSeekPricingEnabled{m_declared, "deepSeekPricingEnabled", true};
    Setting<DeepSeekPricing::Schedule> deepSeekPricingSchedule{m_declared, "deepSeekPricingSchedule",
                                                               DeepSeekPricing::Schedule::current(),
                                                               [](const DeepSeekPricing::Schedule &v) { return v.normalized(); }};
    Setting<bool> weeklyRingDashed{m_declared, "weeklyRingDashed", false};
    Setting<WeeklyRing> weeklyRing{m_declared, "weeklyRing", WeeklyRing::off};
    Setting<bool> showsMoveHandle{m_declared, "showsMoveHandle", true};
    Setting<AccentColorChoice> accentColor{m_declared, "accentColor", AccentColorChoice::system};
    Setting<NotchSurfaceStyle> notchSurfaceStyle{m_declared, "notchSurfaceStyle", NotchSurfaceStyle::glass};
    // The critical limit is loaded first, so the watch limit can be kept under it.
    Setting<double> criticalLimit{m_declared, "criticalLimit", 0.7,
                                  [this](double v) { return std::min(1.0, std::max(watchLimit() + 0.01, v)); },
                                  [](double v) { return std::clamp(v, 0.02, 1.0); }};
    Setting<double> watchLimit{m_declared, "watchLimit", 0.5,
                               [this](double v) { return std::min(criticalLimit() - 0.01, std::max(0.01, v)); }};

    // Application.
    Setting<AppLanguage> language{AppLanguage::system};
    Setting<AppPresence> appPresence{m_declared, "appPresence", AppPresence::hidden};
    // The tray's settings keep the keys the settings files already hold.
    Setting<bool> showsLimitsInTray{m_declared, "showsLimitsInMenuBar", false};
    Setting<bool> showsWeeklyLimitInTray{m_declared, "showsWeeklyLimitInMenuBar", false};
    Setting<std::optional<QSet<QString>>> trayProviders{m_declared, "menuBarProviders", std::nullopt};

    // Announcements and sounds.
    Setting<bool> announceSessionEnd{m_declared, "announceSessionEnd", true};
    Setting<PeekDuration> peekDuration{m_declared, "peekDuration", PeekDuration::standard};
    Setting<bool> sessionEndSound{m_declared, "sessionEndSound", true};
    Setting<QString> sessionEndSoundName{m_declared, "sessionEndSoundName", QStringLiteral("Glass")};
    Setting<QString> sessionBlockedSoundName{m_declared, "sessionBlockedSoundName", QStringLiteral("Funk")};
    Setting<bool> announceUsageReset{m_declared, "announceUsageReset", true};
    Setting<bool> usageResetSound{m_declared, "usageResetSound", true};
    Setting<QString> usageResetSoundName{m_declared, "usageResetSoundName", QStringLiteral("Glass")};
    Setting<bool> announceSessionLimitReached{m_declared, "announceSessionLimitReached", true};
    Setting<bool> announceWeeklyLimitReached{m_declared, "announceWeeklyLimitReached", true};
    Setting<bool> limitReachedSound{m_declared, "limitReachedSound", true};
    Setting<QString> limitReachedSoundName{m_declared, "limitReachedSoundName", QStringLiteral("Funk")};

    // Providers' own settings.
    // Kept in memory as assigned; only a budget of one token or more is stored.
    Setting<std::optional<qint64>> geminiAPIMonthlyTokenBudget;
    Setting<MiniMaxRegion> minimaxRegion{m_declared, minimaxRegionKey, MiniMaxRegion::international};

    Setting<bool> launchAtLogin{false};
    Setting<std::optional<QString>> launchAtLoginProblem;

    // 0.8, 1.0 or 1.25 by size, or the custom scale when that is chosen.
    double notchScale() const;
    double offset(NotchEdge edge) const;
    void setOffset(double offset, NotchEdge edge);

    // Provider and model switches.
    bool isConnected(const QString &id) const;
    void setConnected(bool on, const QString &id);
    QSet<QString> disconnectedIDs(const QStringList &ids) const;
    void reconcile(const QStringList &discoveredIDs);
    void setAlertsMuted(bool muted, const QString &id);
    void setInTray(bool on, const QString &id, const QStringList &ids);

    // Custom endpoints.
    void addCustomEndpoint(const CustomEndpoint &endpoint);
    void updateCustomEndpoint(const CustomEndpoint &endpoint);
    void removeCustomEndpoint(const QString &id);

    static bool isModelID(const QString &id) { return id.contains(QLatin1String(":model:")); }
    // "claude", "codex" and their other profiles are on until switched off.
    static bool isOnByDefault(const QString &id);

    // Readers for code that holds only a store; callable from any thread.
    static bool storedShowCodexExtraLimits(const UserDefaults &defaults);
    static std::optional<qint64> storedGeminiAPIMonthlyTokenBudget(const UserDefaults &defaults);
    static MiniMaxRegion storedMinimaxRegion(const UserDefaults &defaults);
    static QList<CustomEndpoint> storedCustomEndpoints(const UserDefaults &defaults);
    // The keychain's half of moving API keys found in records of an older version: each key
    // goes into the keychain unless it already holds one for that endpoint. Gives, by endpoint
    // id, the key each record may now drop. May wait for the keychain: never the main thread.
    static QHash<QString, QString> movingLegacyKeysToKeychain(const QList<CustomEndpoint> &endpoints);
    // That move, begun at construction, off the main thread; a key leaves the stored record
    // only once the keychain took it. Gives the ids of the endpoints whose records changed.
    Async::SharedTask<QStringList> legacyKeysMoved() const { return m_legacyKeysMoved; }


signals:
    // Any setting was assigned.
    void changed();

private:
    // Keys that the readers of a bare store use too.
    static constexpr const char *showCodexExtraLimitsKey = "showCodexExtraLimits";
    static constexpr const char *geminiAPIMonthlyTokenBudgetKey = "geminiAPIMonthlyTokenBudget";
    static constexpr const char *minimaxRegionKey = "minimaxRegion";
    // A budget is at least one token; anything else is no budget.
    static std::optional<qint64> positiveBudget(const std::optional<qint64> &budget);
    // Parsed and normalised, or the default when the address is not a local HTTP one.
    static QString normalisedEndpoint(const QString &text, const QString &fallback);

    void migrateOllamaID();
    void moveLegacyKeys();
    void loadProviderSwitches();
    void loadSettings();
    void installRules();
    void applyLaunchAtLogin();
    bool connectedProvidersStored() const;
    void writeSet(const QString &key, const QSet<QString> &set);

    template <typename T, typename Store>
    void rule(Setting<T> &setting, Store store);

    UserDefaults &m_defaults;
    bool m_isFirstLaunch = false;
    std::optional<QSet<QString>> m_pendingHidden;
    Async::SharedTask<QStringList> m_legacyKeysMoved;
};
