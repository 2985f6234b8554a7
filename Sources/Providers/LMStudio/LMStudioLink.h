#pragma once

#include "Platform/Clock.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include <qcoro/qcorotask.h>

// Failures of the RPC link. Each carries one complete English sentence, shown as it stands.
class LMStudioLinkError : public std::exception
{
public:
    enum class Kind { unauthorized, remote, badFrame, timedOut };

    // The server's message, or the needs-token sentence without one.
    static LMStudioLinkError unauthorized(std::optional<QString> message);
    static LMStudioLinkError remote(QString message);
    static LMStudioLinkError badFrame();
    static LMStudioLinkError timedOut();

    Kind kind() const noexcept { return m_kind; }
    const std::optional<QString> &message() const noexcept { return m_message; }
    QString errorDescription() const;
    const char *what() const noexcept override { return m_what.c_str(); }

    bool operator==(const LMStudioLinkError &other) const { return m_kind == other.m_kind && m_message == other.m_message; }

private:
    LMStudioLinkError(Kind kind, std::optional<QString> message);

    Kind m_kind;
    std::optional<QString> m_message;
    std::string m_what;
};

// The WebSocket could not be opened, or it closed or failed under a call.
class LMStudioLinkTransportError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// One remote procedure call at a time in LM Studio's RPC interface; the live metrics hold
// their link through this, so that a test can stand in for it. Main thread.
class LMStudioCalling
{
public:
    virtual ~LMStudioCalling() = default;
    // The call's result value. Throws LMStudioLinkError, LMStudioLinkTransportError or
    // another error; a failed call leaves the link disconnected.
    virtual QCoro::Task<nlohmann::json> call(QString endpoint, std::optional<nlohmann::json> parameter) = 0;
    // Drops the connection; a call waiting on it fails at once. The next call connects again.
    virtual void close() = 0;
};

// The WebSocket client of one LM Studio server: connects and authenticates on the first call,
// keeps the connection for later calls, and drops it on any failure or on close(). Every
// wait for an incoming frame is bounded by the time-out. Callers make one call at a time.
// Main thread only; a call in flight keeps what it needs alive even if the link goes away.
class LMStudioLink final : public LMStudioCalling
{
public:
    using TokenSource = std::function<std::optional<QString>()>;

    // `endpoint` is a validated loopback HTTP address; an empty token source reads the
    // stored LM Studio token.
    LMStudioLink(QUrl endpoint, QString rpcNamespace = QStringLiteral("llm"),
                 std::chrono::milliseconds timeout = std::chrono::seconds(3), TokenSource token = {},
                 Async::Clock &clock = Async::Clock::system());
    ~LMStudioLink() override;

    QCoro::Task<nlohmann::json> call(QString endpoint, std::optional<nlohmann::json> parameter) override;
    void close() override;

    bool isConnected() const;

    struct State;

private:
    std::shared_ptr<State> m_state;
};
