#pragma once

#include "Sessions/CodexProfile.h"
#include "Sessions/CodexStoreCache.h"
#include "Sessions/ScanningMonitor.h"

#include <QIODevice>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

// The newest task event of a Codex rollout (its JSON Lines conversation log), read from the
// end in windows of 256 KiB, at most 1 MiB. Pure; any thread.
namespace CodexRolloutActivity {
enum class State { working, complete };

inline constexpr qint64 windowBytes = 256 * 1024;
inline constexpr int maxWindows = 4;

// Absent when the newest task event is an aborted turn, when there is none within the last
// 1 MiB, or when the file cannot be read.
std::optional<State> state(QIODevice &file);
std::optional<State> state(const QString &path);
}

// Whether Codex (the command-line agent or the desktop application) works for one profile
// right now: at most one session, while Codex wrote something within the last 8 s. Main thread.
class CodexActivityMonitor : public ScanningMonitor
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval{2000};
    static constexpr double staleAfter = 8;

    // Without paths, "state_5.sqlite" and "sqlite/codex-dev.db" in the profile's folder.
    CodexActivityMonitor(CodexProfile profile, std::optional<QString> stateStore = std::nullopt,
                         std::optional<QString> desktopStore = std::nullopt, Async::Clock &clock = Async::Clock::system(),
                         QObject *parent = nullptr);

    // One poll at `now`. Blocks on the databases and one rollout; any thread, one at a time per cache.
    static QList<AgentSession> read(const QString &stateStore, const QString &desktopStore, double staleAfter,
                                    const QDateTime &now, const CodexProfile &profile, CodexStoreCache &cache);

    const QString &stateStore() const { return m_stateStore; }
    const QString &desktopStore() const { return m_desktopStore; }

protected:
    Scan makeScan() override;

private:
    CodexProfile m_profile;
    QString m_stateStore;
    QString m_desktopStore;
    std::shared_ptr<CodexStoreCache> m_cache = std::make_shared<CodexStoreCache>();
};
