#pragma once

#include <QHostAddress>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebSocket>
#include <QWebSocketServer>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>

namespace Testing {

// LM Studio's WebSocket RPC interface on 127.0.0.1 with a free port, for tests: it checks the
// authentication frame, answers calls through a handler, and records what it received.
// Header only: the test programs that link the LM Studio libraries use it. Main thread only.
class FakeLMStudioServer : public QObject
{
public:
    // What the server does with one call: the frames it sends back (raw text, so a test can send
    // garbage), after `delay`; or it drops the connection or stays silent.
    struct Answer
    {
        QList<QByteArray> frames;
        int delayMs = 0;
        bool drop = false;
    };
    using Handler = std::function<Answer(const QString &endpoint, qint64 callId, const nlohmann::json &frame)>;

    FakeLMStudioServer()
        : m_server(QStringLiteral("fake"), QWebSocketServer::NonSecureMode)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QWebSocketServer::newConnection, this, [this] {
            while (QWebSocket *socket = m_server.nextPendingConnection())
                adopt(socket);
        });
    }

    ~FakeLMStudioServer() override
    {
        for (const QPointer<QWebSocket> &socket : std::as_const(m_sockets))
            if (socket)
                socket->abort();
    }

    quint16 port() const { return m_server.serverPort(); }
    QUrl httpURL() const { return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port())); }

    // The authentication reply, as raw text; empty: no reply at all.
    QByteArray authReply = R"({"success": true})";
    // Passkeys the server accepts; empty: any.
    QList<QString> acceptedPasskeys;
    Handler handler = [](const QString &, qint64 callId, const nlohmann::json &) {
        return Answer{{result(callId, nullptr)}};
    };

    QList<nlohmann::json> authFrames;
    QList<nlohmann::json> calls;
    QList<QString> paths;
    QList<int> closeCodes; // as the server saw them, in order
    int connections = 0;

    int openConnections() const
    {
        int open = 0;
        for (const QPointer<QWebSocket> &socket : m_sockets)
            if (socket && socket->state() == QAbstractSocket::ConnectedState)
                ++open;
        return open;
    }

    static QByteArray result(qint64 callId, const nlohmann::json &value)
    {
        return QByteArray::fromStdString(nlohmann::json{{"type", "rpcResult"}, {"callId", callId}, {"result", value}}.dump());
    }

private:
    void adopt(QWebSocket *socket)
    {
        ++connections;
        paths.append(socket->requestUrl().path());
        m_sockets.append(socket);
        auto authenticated = std::make_shared<bool>(false);
        QObject::connect(socket, &QWebSocket::disconnected, this, [this, socket] {
            closeCodes.append(int(socket->closeCode()));
            socket->deleteLater();
        });
        QObject::connect(socket, &QWebSocket::textMessageReceived, this, [this, socket, authenticated](const QString &text) {
            const nlohmann::json frame = nlohmann::json::parse(text.toStdString(), nullptr, false);
            if (!*authenticated) {
                authFrames.append(frame);
                const bool accepted = acceptedPasskeys.isEmpty()
                                      || (frame.contains("clientPasskey") && frame["clientPasskey"].is_string()
                                          && acceptedPasskeys.contains(QString::fromStdString(frame["clientPasskey"].get<std::string>())));
                if (authReply.isEmpty())
                    return;
                *authenticated = accepted;
                socket->sendTextMessage(QString::fromUtf8(accepted ? authReply : QByteArray(R"({"success": false})")));
                return;
            }
            calls.append(frame);
            const QString endpoint = QString::fromStdString(frame.value("endpoint", std::string()));
            const Answer answer = handler(endpoint, frame.value("callId", qint64(0)), frame);
            const QPointer<QWebSocket> target = socket;
            auto send = [target, answer] {
                if (!target)
                    return;
                if (answer.drop) {
                    target->abort();
                    return;
                }
                for (const QByteArray &out : answer.frames)
                    if (out == "<binary>")
                        target->sendBinaryMessage("\x01\x02");
                    else
                        target->sendTextMessage(QString::fromUtf8(out));
            };
            if (answer.delayMs > 0)
                QTimer::singleShot(answer.delayMs, this, send);
            else
                send();
        });
    }

    QWebSocketServer m_server;
    QList<QPointer<QWebSocket>> m_sockets;
};

} // namespace Testing
