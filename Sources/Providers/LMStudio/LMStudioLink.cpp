/*
 * Runs remote procedure calls over a WebSocket that is opened and authenticated by the first call
 * and then kept. A call obtains the connection, sends one numbered request and reads frames until
 * the reply with its number arrives. Socket signals fill an inbox or wake the one waiting
 * coroutine, and a timer limits each wait. Failures meet in Connection::fail(), which records the
 * first cause, releases the socket and rejects the waits. The link and its running calls share one
 * State, so a call can finish after the link is destroyed.
 */
#include "Providers/LMStudio/LMStudioLink.h"

#include "L10n.h"
#include "Model/LMStudioEndpoint.h"
#include "Platform/Background.h"
#include "Platform/SharedTask.h"
#include "Providers/LMStudio/LMStudioCredentials.h"
#include "Providers/LMStudio/LMStudioWire.h"

#include <QNetworkProxy>
#include <QPointer>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <nlohmann/json.hpp>

using nlohmann::json;
using namespace std::chrono_literals;

// Errors.

LMStudioLinkError::LMStudioLinkError(Kind kind, std::optional<QString> message)
    : m_kind(kind)
    , m_message(std::move(message))
    , m_what(errorDescription().toStdString())
{
}

LMStudioLinkError LMStudioLinkError::unauthorized(std::optional<QString> message) { return {Kind::unauthorized, std::move(message)}; }
LMStudioLinkError LMStudioLinkError::remote(QString message) { return {Kind::remote, std::move(message)}; }
LMStudioLinkError LMStudioLinkError::badFrame() { return {Kind::badFrame, std::nullopt}; }
LMStudioLinkError LMStudioLinkError::timedOut() { return {Kind::timedOut, std::nullopt}; }

// The constructor calls this to fill m_what, so what() keeps the language of that moment, while a
// later call here follows the current locale. That early call works because m_kind and m_message
// are declared, and therefore initialised, before m_what.
QString LMStudioLinkError::errorDescription() const
{
    switch (m_kind) {
    case Kind::unauthorized:
        return m_message.value_or(L10n::t("LM Studio requires an API token. Create one in LM Studio → Developer → "
                                          "Server Settings and paste it in Settings → LM Studio.",
                                          L10n::locale()));
    case Kind::remote:
        return m_message.value_or(QString());
    case Kind::badFrame:
        return L10n::t("LM Studio sent a frame this version does not understand.", L10n::locale());
    case Kind::timedOut:
        return L10n::t("LM Studio did not answer in time.", L10n::locale());
    }
    return {};
}

// One WebSocket and the frames it delivered that nobody has taken yet.

namespace {

// Frames beyond what any exchange needs mean a confused or hostile peer.
constexpr std::size_t inboxLimit = 256;
// 16 MiB, or 16,777,216 bytes. open() applies it both to a single frame and to a message assembled
// from several.
constexpr qint64 largestMessage = 16 * 1024 * 1024;

// A binary frame is queued without its payload: the flag alone is enough for receive() to fail at
// its place in the order.
struct Frame
{
    bool binary = false;
    QByteArray text;
};

// Has room for one open waiter, one frame waiter and one timer, so waits must not overlap. It must
// be owned by a shared_ptr, because the waits call shared_from_this() and the callbacks hold weak
// pointers. Once m_failure is set the object stays failed; a new attempt needs a new Connection.
class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(Async::Clock &clock, std::chrono::milliseconds timeout)
        : m_clock(clock)
        , m_timeout(timeout)
    {
    }

    ~Connection() { release(); }

    void open(const QUrl &url)
    {
        m_socket = new QWebSocket();
        // The endpoint is a loopback address, so a proxy set for the application must not carry
        // this connection.
        m_socket->setProxy(QNetworkProxy::NoProxy);
        m_socket->setMaxAllowedIncomingFrameSize(largestMessage);
        m_socket->setMaxAllowedIncomingMessageSize(largestMessage);
        // The handlers hold only a weak pointer. A strong one would let the socket keep its own
        // Connection alive, and the destructor that releases the socket would not run.
        const std::weak_ptr<Connection> weak = weak_from_this();
        QObject::connect(m_socket, &QWebSocket::connected, m_socket, [weak] {
            if (auto self = weak.lock())
                self->opened();
        });
        QObject::connect(m_socket, &QWebSocket::textMessageReceived, m_socket, [weak](const QString &text) {
            if (auto self = weak.lock())
                self->deliver(Frame{false, text.toUtf8()});
        });
        QObject::connect(m_socket, &QWebSocket::binaryMessageReceived, m_socket, [weak](const QByteArray &) {
            if (auto self = weak.lock())
                self->deliver(Frame{true, {}});
        });
        QObject::connect(m_socket, &QWebSocket::disconnected, m_socket, [weak] {
            if (auto self = weak.lock())
                self->fail(std::make_exception_ptr(LMStudioLinkTransportError("The connection to LM Studio was closed.")));
        });
        QObject::connect(m_socket, QOverload<QAbstractSocket::SocketError>::of(&QWebSocket::error), m_socket,
                         [weak](QAbstractSocket::SocketError) {
                             // The error text is read before fail() runs, because fail() sets
                             // m_socket to null.
                             if (auto self = weak.lock())
                                 self->fail(std::make_exception_ptr(LMStudioLinkTransportError(
                                     "LM Studio's WebSocket failed: " + self->m_socket->errorString().toStdString())));
                         });
        m_socket->open(url);
    }

    // Resolves once the handshake is done; fails like a receive.
    QCoro::Task<void> waitUntilOpen()
    {
        // Held in the coroutine frame so that the object outlives the suspension even if its other
        // owners let go meanwhile.
        auto self = shared_from_this();
        if (m_failure)
            std::rethrow_exception(m_failure);
        // The handshake may have finished before anyone waited. Without this check the waiter
        // would be set after the only signal that resolves it.
        if (m_isOpen)
            co_return;
        Async::Promise<void> promise;
        m_openWaiter = promise;
        armTimeout();
        co_await promise.task();
    }

    // The next text frame within the time-out; a binary frame fails with badFrame.
    QCoro::Task<QByteArray> receive()
    {
        auto self = shared_from_this();
        // Checked before the inbox: after a failure, frames that are still queued are no longer
        // handed out.
        if (m_failure)
            std::rethrow_exception(m_failure);
        Frame frame;
        // A frame that arrived early is taken at once, without a timer. A waiter is therefore
        // registered only while the inbox is empty.
        if (!m_inbox.empty()) {
            frame = std::move(m_inbox.front());
            m_inbox.pop_front();
        } else {
            Async::Promise<Frame> promise;
            m_frameWaiter = promise;
            armTimeout();
            frame = co_await promise.task();
        }
        if (frame.binary) {
            // The whole connection is ended, not just this wait, so later sends and receives fail
            // with the same error.
            fail(std::make_exception_ptr(LMStudioLinkError::badFrame()));
            throw LMStudioLinkError::badFrame();
        }
        co_return frame.text;
    }

    void send(const QByteArray &text)
    {
        if (m_failure)
            std::rethrow_exception(m_failure);
        // Qt returns the number of bytes sent, so zero or less counts as failure. The stored error
        // is thrown rather than a new one, because fail() keeps an earlier cause if the socket
        // reported one during the send.
        if (m_socket->sendTextMessage(QString::fromUtf8(text)) <= 0) {
            fail(std::make_exception_ptr(LMStudioLinkTransportError("A frame could not be sent to LM Studio.")));
            std::rethrow_exception(m_failure);
        }
    }

    // Ends the connection with 1001 (going away); every wait fails with `error`.
    void fail(std::exception_ptr error)
    {
        // The first cause wins. When a time-out is followed by drop(), for example, callers still
        // see the time-out.
        if (!m_failure)
            m_failure = error;
        m_timer.reset();
        // Released before the waiters are settled, so no further socket signal can reach this
        // object once their rejection is queued.
        release();
        settleWaiters();
    }

private:
    void opened()
    {
        m_isOpen = true;
        m_timer.reset();
        // Emptying the member before posting means that a later fail() finds no waiter and cannot
        // settle the same promise twice.
        if (auto waiter = std::exchange(m_openWaiter, std::nullopt))
            Async::postToNextTurn([waiter] { waiter->resolve(); });
    }

    void deliver(Frame frame)
    {
        if (m_failure)
            return;
        // With 256 frames waiting, the 257th fails the connection instead of letting the queue
        // grow without limit.
        if (m_inbox.size() >= inboxLimit) {
            fail(std::make_exception_ptr(LMStudioLinkError::badFrame()));
            return;
        }
        // The frame goes through the queue even when someone is waiting, so frames leave in the
        // order they arrived.
        m_inbox.push_back(std::move(frame));
        if (!m_frameWaiter)
            return;
        // The limit covers one wait, not a whole call. With three seconds allowed, a reply that
        // follows two unrelated frames at two-second intervals still arrives in time, because each
        // receive() that has to wait arms the timer again.
        m_timer.reset();
        Frame next = std::move(m_inbox.front());
        m_inbox.pop_front();
        const Async::Promise<Frame> waiter = *std::exchange(m_frameWaiter, std::nullopt);
        // Queued: the waiting call must not run on inside the socket's own signal.
        Async::postToNextTurn([waiter, next] { waiter.resolve(next); });
    }

    // The same timer serves the handshake and the frame waits, which works because they follow one
    // another. Its callback holds a weak pointer, so a pending timer does not prolong the
    // connection's life.
    void armTimeout()
    {
        const std::weak_ptr<Connection> weak = weak_from_this();
        m_timer = m_clock.schedule(m_timeout, [weak] {
            if (auto self = weak.lock())
                self->fail(std::make_exception_ptr(LMStudioLinkError::timedOut()));
        });
    }

    void settleWaiters()
    {
        // Copied so that the posted callbacks own the error and the promise; they may run after
        // this object is gone.
        const std::exception_ptr error = m_failure;
        if (auto waiter = std::exchange(m_openWaiter, std::nullopt))
            Async::postToNextTurn([waiter, error] { waiter->reject(error); });
        if (auto waiter = std::exchange(m_frameWaiter, std::nullopt))
            Async::postToNextTurn([waiter, error] { waiter->reject(error); });
    }

    // Closes the socket with 1001 and lets it go once the close frame is out.
    void release()
    {
        // Taking the pointer out first makes a second call do nothing, which matters because
        // fail() and then the destructor both come here.
        QWebSocket *socket = std::exchange(m_socket, nullptr);
        if (!socket)
            return;
        // Cuts the handlers from open(); otherwise the close below would come back as a disconnect
        // and be treated as a failure.
        QObject::disconnect(socket, nullptr, nullptr, nullptr);
        QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
        // A fallback for a peer that does not complete the close within a second. With the socket
        // as context, the timer is dropped if the socket has been deleted by then.
        QTimer::singleShot(1000, socket, [socket] {
            socket->abort();
            socket->deleteLater();
        });
        if (socket->state() == QAbstractSocket::ConnectedState)
            socket->close(QWebSocketProtocol::CloseCodeGoingAway);
        else {
            // Without an established connection there is no close frame to send. Deletion is
            // deferred because this can run inside one of the socket's own signals.
            socket->abort();
            socket->deleteLater();
        }
    }

    Async::Clock &m_clock;
    std::chrono::milliseconds m_timeout;
    QWebSocket *m_socket = nullptr; // Ours until released.
    bool m_isOpen = false;
    std::deque<Frame> m_inbox;
    std::optional<Async::Promise<void>> m_openWaiter;
    std::optional<Async::Promise<Frame>> m_frameWaiter;
    Async::Registration m_timer;
    std::exception_ptr m_failure;
};

}

// The constructor fills this by position, so adding or moving a field means changing that
// initialiser too.
struct LMStudioLink::State
{
    QUrl endpoint;
    QString rpcNamespace;
    std::chrono::milliseconds timeout;
    TokenSource token;
    Async::Clock &clock;
    std::shared_ptr<Connection> socket; // set only once authenticated
    std::weak_ptr<Connection> connecting; // one being opened and authenticated
    // Incremented before use, so the first call gets 1. It belongs to the link, not the
    // connection, and numbering goes on after a reconnect.
    qint64 nextCallId = 0;

    void drop()
    {
        const auto error = std::make_exception_ptr(LMStudioLinkTransportError("The connection to LM Studio was closed."));
        if (auto connection = std::exchange(socket, nullptr))
            connection->fail(error);
        // A connection still being authenticated is not in `socket` yet; failing it here wakes the
        // call that waits on it. After authentication both pointers may name the same object, and
        // the second fail() then leaves the first error in place.
        if (auto connection = connecting.lock())
            connection->fail(error);
    }
};

namespace {

// Returns the kept connection or builds one. A new one is stored in the state only after a
// successful authentication reply, so a failed attempt leaves nothing for the next call to reuse.
QCoro::Task<std::shared_ptr<Connection>> connected(std::shared_ptr<LMStudioLink::State> state)
{
    if (state->socket) {
        std::shared_ptr<Connection> kept = state->socket; // co_return moves from what it is given
        co_return kept;
    }

    // The stored token may come from the keychain, which can block: look it up off the main thread.
    LMStudioLink::TokenSource lookup = state->token;
    const std::optional<QString> token = co_await Async::runInBackground(std::move(lookup));
    QString identifier, passkey;
    // There are three ways to identify. Without a token, a random identifier and passkey are made
    // for this connection; a token of the two-part form supplies both halves; other text is sent
    // whole as the passkey under a fixed identifier.
    if (!token) {
        identifier = QStringLiteral("quibcrest-") + LMStudioWire::randomKey(20).left(8);
        passkey = LMStudioWire::randomKey(20);
    } else if (const auto parts = LMStudioCredentials::parts(*token)) {
        identifier = parts->clientIdentifier;
        passkey = parts->clientPasskey;
    } else {
        identifier = QStringLiteral("quibcrest");
        passkey = *token;
    }

    auto connection = std::make_shared<Connection>(state->clock, state->timeout);
    state->connecting = connection;
    connection->open(LMStudioEndpoint::websocketURL(state->endpoint, state->rpcNamespace));
    std::exception_ptr failure;
    try {
        co_await connection->waitUntilOpen();
        connection->send(LMStudioWire::encode(LMStudioWire::authentication(identifier, passkey)));
        const QByteArray reply = co_await connection->receive();
        const std::optional<LMStudioWire::Inbound> inbound = LMStudioWire::decode(reply);
        // The first frame after the authentication must be its reply. Other kinds, and text that
        // cannot be decoded, end the attempt here, whereas callOn() skips them.
        if (!inbound || inbound->kind != LMStudioWire::Inbound::Kind::authReply)
            throw LMStudioLinkError::badFrame();
        if (!inbound->success)
            throw LMStudioLinkError::unauthorized(inbound->message);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        connection->fail(failure);
        std::rethrow_exception(failure);
    }
    state->socket = connection;
    co_return connection;
}

// Takes the state by value, so the coroutine frame owns a share of it. An error from connected()
// goes straight to the caller, before a call number is used.
QCoro::Task<json> callOn(std::shared_ptr<LMStudioLink::State> state, QString endpoint, std::optional<json> parameter)
{
    const std::shared_ptr<Connection> connection = co_await connected(state);
    const qint64 callId = ++state->nextCallId;
    std::exception_ptr failure;
    json result;
    try {
        connection->send(LMStudioWire::encode(LMStudioWire::rpcCall(endpoint, callId, parameter)));
        for (;;) {
            const QByteArray text = co_await connection->receive();
            const std::optional<LMStudioWire::Inbound> inbound = LMStudioWire::decode(text);
            // Undecodable text and replies with another number are passed over, and the loop waits
            // for the next frame.
            if (!inbound)
                continue;
            using Kind = LMStudioWire::Inbound::Kind;
            if (inbound->kind == Kind::rpcResult && inbound->callId == callId) {
                result = inbound->result;
                break;
            }
            if (inbound->kind == Kind::rpcError && inbound->callId == callId)
                throw LMStudioLinkError::remote(inbound->message.value_or(QStringLiteral("error")));
            // A warning is not matched by number: whichever call is reading when it arrives fails
            // with it.
            if (inbound->kind == Kind::warning)
                throw LMStudioLinkError::remote(inbound->message.value_or(QStringLiteral("communication warning")));
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // A connection that failed once is never trusted again.
        connection->fail(failure);
        // Cleared only if it is still this connection. After a drop(), another call may already
        // have stored a newer one, which must stay.
        if (state->socket == connection)
            state->socket.reset();
        std::rethrow_exception(failure);
    }
    co_return result;
}

}

// Opens nothing; the first call() connects. The clock is kept by reference and must outlive the
// running calls as well as the link.
LMStudioLink::LMStudioLink(QUrl endpoint, QString rpcNamespace, std::chrono::milliseconds timeout, TokenSource token,
                           Async::Clock &clock)
    : m_state(std::make_shared<State>(State{std::move(endpoint), std::move(rpcNamespace), timeout,
                                            token ? std::move(token) : TokenSource(&LMStudioCredentials::token), clock,
                                            nullptr, {}, 0}))
{
}

LMStudioLink::~LMStudioLink()
{
    // Rejections are posted to a later turn, so a waiting call resumes after this destructor and
    // relies on its own share of the state.
    m_state->drop();
}

QCoro::Task<json> LMStudioLink::call(QString endpoint, std::optional<json> parameter)
{
    // Only the shared state is used past the first suspension: the link may be gone by then.
    return callOn(m_state, std::move(endpoint), std::move(parameter));
}

void LMStudioLink::close()
{
    // Endpoint, token source and call counter remain, so the link can be used again.
    m_state->drop();
}

bool LMStudioLink::isConnected() const
{
    // Still false during the handshake and authentication, since the socket is stored only after
    // both.
    return m_state->socket != nullptr;
}
