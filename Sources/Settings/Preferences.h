#pragma once

#include "Model/CustomEndpoint.h"
#include "Model/DeepSeekPricing.h"
#include "Model/MiniMaxRegion.h"
#include "Model/ResetCopy.h"
#include "AppLanguage.h"
#include "Settings/DisplayPreference.h"
#include "Settings/MenuBarLimits.h"
#include "Settings/NotchEdge.h"
#include "Settings/Setting.h"
#include "Settings/SettingEnumerations.h"

#include <QObject>
#include <QSet>
#include <QStringList>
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
    explicit Preferences(UserDefaults &defaults, QObject *parent = nullptr);

    UserDefaults &defaults() const { return m_defaults; }
    bool isFirstLaunch() const { return m_isFirstLaunch; }

    // Providers, models and their switches.
    Setting<QSet<QString>> connectedProviders;
    Setting<QSet<QString>> seenProviders;
    Setting<QSet<QString>> disabledModels;
    Setting<bool> ollamaMetricsEnabled;
    Setting<QString> ollamaEndpoint;
    Setting<QString> lmstudioEndpoint;
    Setting<QList<CustomEndpoint>> customEndpoints;
    Setting<QSet<QString>> mutedAlertProviders;
    Setting<QStringList> providerOrder;

    // The notch.
    Setting<NotchVisibility> notchVisibility{NotchVisibility::onHover};
    Setting<bool> foldsForFullScreen{true};
    Setting<NotchEdge> notchEdge{NotchEdge::right};
    Setting<NotchSize> notchSize{NotchSize::medium};
    Setting<bool> usesCustomNotchScale{false};
    Setting<double> customNotchScale{1.0};
    Setting<DisplayPreference> displayPreference{DisplayPreference::followActiveWindow()};
    Setting<NotchScreenScope> notchScope{NotchScreenScope::mainDisplay};
    Setting<AntigravityHeadlineLimit> antigravityHeadlineLimit{AntigravityHeadlineLimit::automatic};
    Setting<AntigravityHeadlineModel> antigravityHeadlineModel{AntigravityHeadlineModel::gemini};
    Setting<ResetTimeFormat> resetTimeFormat{ResetTimeFormat::automatic};
    Setting<bool> showUsagePace{false};
    Setting<bool> claudeDailyPaceRing{false};
    Setting<bool> showCodexExtraLimits{true};
    Setting<bool> deepSeekPricingEnabled{true};
    Setting<DeepSeekPricing::Schedule> deepSeekPricingSchedule{DeepSeekPricing::Schedule::current()};
    Setting<bool> weeklyRingDashed{false};
    Setting<WeeklyRing> weeklyRing{WeeklyRing::off};
    Setting<bool> showsMoveHandle{true};
    Setting<AccentColorChoice> accentColor{AccentColorChoice::system};
    Setting<NotchSurfaceStyle> notchSurfaceStyle{NotchSurfaceStyle::glass};
    Setting<double> watchLimit{0.5};
    Setting<double> criticalLimit{0.7};

    // Application.
    Setting<AppLanguage> language{AppLanguage::system};
    Setting<AppPresence> appPresence{AppPresence::hidden};
    Setting<bool> showsLimitsInMenuBar{false};
    Setting<bool> showsWeeklyLimitInMenuBar{false};
    Setting<std::optional<QSet<QString>>> menuBarProviders;

    // Announcements and sounds.
    Setting<bool> announceSessionEnd{true};
    Setting<PeekDuration> peekDuration{PeekDuration::standard};
    Setting<bool> sessionEndSound{true};
    Setting<QString> sessionEndSoundName{QStringLiteral("Glass")};
    Setting<QString> sessionBlockedSoundName{QStringLiteral("Funk")};
    Setting<bool> announceUsageReset{true};
    Setting<bool> usageResetSound{true};
    Setting<QString> usageResetSoundName{QStringLiteral("Glass")};
    Setting<bool> announceSessionLimitReached{true};
    Setting<bool> announceWeeklyLimitReached{true};
    Setting<bool> limitReachedSound{true};
    Setting<QString> limitReachedSoundName{QStringLiteral("Funk")};

    // Providers' own settings.
    Setting<std::optional<qint64>> geminiAPIMonthlyTokenBudget;
    Setting<MiniMaxRegion> minimaxRegion{MiniMaxRegion::international};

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
    void setInMenuBar(bool on, const QString &id, const QStringList &ids);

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
    static QList<CustomEndpoint> movingLegacyKeysToKeychain(QList<CustomEndpoint> endpoints, UserDefaults &defaults);

    // Copies the settings of the application's previous identifier once, into a store that has
    // never launched. The previous settings are <config>/<identifier>/defaults.json.
    static void migrateFromPreviousName(UserDefaults &into, const QString &from);

    static inline const QString defaultOllamaEndpoint = QStringLiteral("http://127.0.0.1:11434");
    static inline const QString defaultLMStudioEndpoint = QStringLiteral("http://127.0.0.1:1234");

signals:
    // Any setting was assigned.
    void changed();

private:
    void migrateOllamaID();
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
};
