#pragma once

#include "Sessions/ScanningMonitor.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>
#include <vector>

// One Antigravity profile: the default one, or a ~/.gemini/antigravity-<slug> folder. Only
// what the activity monitor needs of it; the Antigravity provider owns the rest.
struct AntigravityProfile
{
    std::optional<QString> slug;
    QString configDirectory;

    bool operator==(const AntigravityProfile &) const = default;

    // "gemini", or "antigravity-" and the slug.
    QString providerID() const;
    // The default profile (~/.gemini/antigravity) first, then every antigravity-<slug>
    // folder under ~/.gemini, sorted by slug.
    static std::vector<AntigravityProfile> discover(const QString &home);
};

namespace AntigravityActivity {
// The "brain" folders of every Antigravity folder under <home>/.gemini, by folder name.
QStringList transcriptRoots(const QString &home);

struct TurnState
{
    AgentSession::State state = AgentSession::State::idle; // busy, waiting or idle
    std::optional<QString> waitingFor;                      // with waiting only

    bool operator==(const TurnState &) const = default;
};
// The state of the current turn from a transcript tail. Absent when no line of the tail is
// an entry at all (a file being replaced, bytes that are not JSON): nothing is known then.
std::optional<TurnState> parseState(const QByteArray &tail);
}

// Whether the Antigravity agent works, waits for the user or has just finished, for one
// profile: the session of the newest conversation transcript under its brain folders, at
// most one. Only reads. Main thread.
class AntigravityActivityMonitor : public ScanningMonitor
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval{2000};
    static constexpr double staleAfter = 45;

    AntigravityActivityMonitor(QStringList roots, Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);

    // The brain folders of a profile: every profile's for the default one, its own otherwise.
    static QStringList roots(const AntigravityProfile &profile, const QString &home);

    static QList<AgentSession> read(const QStringList &roots, double staleAfter, const QDateTime &now);
    static QList<AgentSession> read(const QString &root, double staleAfter, const QDateTime &now);
    static std::optional<AgentSession> session(const QString &transcript, const QDateTime &modified, double staleAfter,
                                               const QDateTime &now);

    const QStringList &roots() const { return m_roots; }

protected:
    Scan makeScan() override;

private:
    QStringList m_roots;
};
