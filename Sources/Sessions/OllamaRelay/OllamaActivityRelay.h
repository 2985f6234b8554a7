#pragma once

#include "Model/LocalModelPerformance.h"
#include "Platform/Clock.h"
#include "Platform/Observable.h"
#include "Platform/SharedTask.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <chrono>
#include <cstdint>
#include <memory>

class OllamaRelayServer;

// The main-thread face of the loopback relay in front of Ollama. It runs at most one relay
// server, starts and stops it as the user's Ollama settings change, and turns the server's
// reports into published values: a status line and a ready flag for the settings row, the
// models thinking right now and the newest generation speed of each model. Models are keyed
// by OllamaModelKey::of. Each value is assigned only when it changes.
// Main thread only; the server's reports arrive as queued calls.
class OllamaActivityRelay : public QObject
{
    Q_OBJECT
public:
    static constexpr std::uint16_t defaultPort = 11435;
    // At most this many models keep a speed reading.
    static constexpr int performanceLimit = 128;

    struct Options
    {
        std::uint16_t port = defaultPort;
        std::chrono::milliseconds connectTimeout = std::chrono::seconds(10);
    };

    explicit OllamaActivityRelay(Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    OllamaActivityRelay(Options options, Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);
    // Stops the server, waiting for it.
    ~OllamaActivityRelay() override;

    // One of offText(), startingText(), readyText(), cannotStartText(), in English; the
    // settings row shows it localised.
    Observable<QString> status{offText()};
    Observable<bool> ready{false};
    // Every model with an open request that is thinking, with the time the earliest such
    // request started thinking.
    Observable<QHash<QString, QDateTime>> thinkingModels;
    Observable<QHash<QString, LocalModelPerformance>> performances;

    // Starts over for this wish: every reading is cleared at once, the running server is
    // stopped and, when enabled, a new one is started in front of `endpoint`. Configurations
    // are carried out one after another, in call order; a newer one overrides what an older
    // one was about to show.
    void configure(bool enabled, const QString &endpoint);
    // Done when every configuration made so far has been carried out.
    Async::SharedTask<void> configuration() const { return m_configuration; }

    // One report of the server about a request, and one speed reading.
    void observe(std::uint64_t request, const QString &model, bool thinking, const QDateTime &now);
    void recordPerformance(const LocalModelPerformance &performance, const QString &model);

    // Where clients point instead of at Ollama: "http://127.0.0.1:11435".
    QString address() const;

    static QString offText() { return QStringLiteral("Off"); }
    static QString startingText() { return QStringLiteral("Starting…"); }
    QString readyText() const { return QStringLiteral("Ready · ") + address(); }
    static QString cannotStartText()
    {
        return QStringLiteral("Cannot start relay. Check that port 11435 is free and the server uses a different port.");
    }

private:
    struct Link;
    struct Request
    {
        QString key;
        QDateTime start;
    };

    QCoro::Task<void> carryOut(std::uint64_t revision, bool enabled, QString endpoint, Async::SharedTask<void> previous,
                           Async::Guard guard);
    std::shared_ptr<OllamaRelayServer> makeServer(const QUrl &upstream, std::uint64_t revision);
    void publishThinking();
    template <typename T>
    static void assign(Observable<T> &observable, T value)
    {
        if (!(observable.value() == value))
            observable.set(std::move(value));
    }

    Options m_options;
    Async::Clock &m_clock; // Not owned.
    QHash<std::uint64_t, Request> m_requests;
    std::shared_ptr<OllamaRelayServer> m_server;
    std::uint64_t m_revision = 0;
    Async::SharedTask<void> m_configuration;
    std::shared_ptr<Link> m_link;
};
