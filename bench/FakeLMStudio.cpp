// A stand-in for LM Studio on 127.0.0.1, to look at the running program by hand: its HTTP model
// listing (api/v1/models, and the OpenAI-compatible v1/models), its WebSocket RPC interface on
// the same port, and a server log that grows. Two language models are loaded: "qwen3-8b"
// generates for 8 s of every 12 with one request queued; "gemma-3-4b" reads prompts and
// generates now and then. Every 4 s a finished prediction is written to the log.
//
//   FakeLMStudio <port> <logs folder>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QWebSocket>
#include <QWebSocketServer>
#include <cstdio>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Counts whole seconds from the first call, not from program launch, because the static is
// initialised when control first reaches it. The model cycles in state() therefore begin at second
// 0 with the first processing-state request.
qint64 secondsSinceStart()
{
    static const qint64 start = QDateTime::currentSecsSinceEpoch();
    return QDateTime::currentSecsSinceEpoch() - start;
}

// The instance ids here are repeated in loaded(), in the v1/models reply and, for the two language
// models, in the log lines. Change them together, or a client can no longer match one source with
// another.
json listing()
{
    return json::parse(R"({"models": [
      {"type": "llm", "key": "qwen/qwen3-8b", "size_bytes": 4920000000, "quantization": {"name": "Q4_K_M"},
       "max_context_length": 40960, "loaded_instances": [{"id": "qwen3-8b", "config": {"context_length": 8192}}]},
      {"type": "llm", "key": "google/gemma-3-4b", "size_bytes": 3190000000, "quantization": {"name": "Q4_0"},
       "max_context_length": 131072, "loaded_instances": [{"id": "gemma-3-4b", "config": {"context_length": 4096}}]},
      {"type": "embedding", "key": "nomic-embed-text", "loaded_instances": [{"id": "nomic-embed"}]}]})");
}

// The RPC view of the same instances. Each instanceReference is the key a client sends back to ask
// for processing state, and "ref-qwen" must stay equal to the string state() compares against.
json loaded()
{
    return json::parse(R"([
      {"identifier": "qwen3-8b", "instanceReference": "ref-qwen", "type": "llm", "modelKey": "qwen/qwen3-8b"},
      {"identifier": "gemma-3-4b", "instanceReference": "ref-gemma", "type": "llm", "modelKey": "google/gemma-3-4b"},
      {"identifier": "nomic-embed", "instanceReference": "ref-nomic", "type": "embedding"}])");
}

// Derives the state purely from elapsed time, so nothing is stored between calls and every
// connection sees the same cycle. At t = 31, "ref-qwen" is in phase 31 % 12 = 7 and generating,
// while the other schedule is in phase 31 % 20 = 11 and processing a prompt.
json state(const std::string &reference)
{
    const qint64 t = secondsSinceStart();
    if (reference == "ref-qwen") {
        const qint64 phase = t % 12;
        if (phase < 2)
            return {{"status", "processingPrompt"}, {"queued", 1}};
        if (phase < 8)
            return {{"status", "generating"}, {"queued", 1}};
        return {{"status", "idle"}, {"queued", 0}};
    }
    // Any reference other than "ref-qwen", including an empty one, follows this 20-second cycle:
    // idle for 0-9, prompt for 10-12, generating for 13-15, idle again for 16-19.
    const qint64 phase = t % 20;
    if (phase >= 10 && phase < 13)
        return {{"status", "processingPrompt"}, {"queued", 0}};
    if (phase >= 13 && phase < 16)
        return {{"status", "generating"}, {"queued", 0}};
    return {{"status", "idle"}, {"queued", 0}};
}

// Builds a complete response. Content-Length is the byte count of the body, and "Connection:
// close" matches serveHttp(), which hangs up after one reply. Any status but 200 gets the "Not
// Found" reason.
QByteArray answer(int status, const QByteArray &body)
{
    return "HTTP/1.1 " + QByteArray::number(status) + (status == 200 ? " OK" : " Not Found")
           + "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\n\r\n" + body;
}

void serveHttp(QTcpSocket *socket, const QByteArray &head)
{
    // The second word of the request line: "GET /v1/models HTTP/1.1" gives "/v1/models". value()
    // yields an empty array when there is no second word, which ends in the 404 branch. The match
    // is exact, so a path with a query string is also a 404.
    const QByteArray path = head.split(' ').value(1);
    QByteArray reply;
    if (path == "/api/v1/models")
        reply = answer(200, QByteArray::fromStdString(listing().dump()));
    else if (path == "/v1/models")
        reply = answer(200, R"({"object":"list","data":[{"id":"qwen3-8b"},{"id":"gemma-3-4b"},{"id":"nomic-embed"}]})");
    else
        reply = answer(404, "{}");
    socket->write(reply);
    // Closes only after the pending reply has been written out; abort() here could drop it.
    socket->disconnectFromHost();
}

void serveRpc(QWebSocket *socket)
{
    // One flag per connection, held by the lambda through a shared pointer, so it lives as long as
    // the connection and keeps its value between messages.
    auto authenticated = std::make_shared<bool>(false);
    QObject::connect(socket, &QWebSocket::disconnected, socket, &QObject::deleteLater);
    QObject::connect(socket, &QWebSocket::textMessageReceived, socket, [socket, authenticated](const QString &text) {
        // Parsing without exceptions lets the first frame be acknowledged whatever it contains.
        const json frame = json::parse(text.toStdString(), nullptr, false);
        // The first message is taken as the login and gets a bare success reply; from the second
        // on, messages are treated as calls.
        if (!*authenticated) {
            *authenticated = true;
            socket->sendTextMessage(R"({"success":true})");
            return;
        }
        const std::string endpoint = frame.value("endpoint", "");
        // An unknown endpoint still gets a reply, with a null result, so the caller is not left
        // waiting.
        json result = nullptr;
        if (endpoint == "listLoaded")
            result = loaded();
        else if (endpoint == "getInstanceProcessingState")
            result = state(frame["parameter"]["specifier"].value("instanceReference", ""));
        // The callId is echoed so that the client can pair the result with its request.
        const json reply = {{"type", "rpcResult"}, {"callId", frame.value("callId", 0)}, {"result", result}};
        socket->sendTextMessage(QString::fromStdString(reply.dump()));
    });
}

// Appends one log entry. Round 2 is a "qwen3-8b" entry with 334 prompt tokens, 142 completion
// tokens and 40.5 tokens per second; round 3 is a "gemma-3-4b" entry with 351 and 153 and no stats
// block.
void writePrediction(const QString &logs, int round)
{
    const QDateTime now = QDateTime::currentDateTime();
    // Folder and file name are worked out anew each round, so a run that passes midnight or a
    // month's end moves on to a new file.
    const QString folder = QDir(logs).filePath(now.toString(QStringLiteral("yyyy-MM")));
    QDir().mkpath(folder);
    QFile file(QDir(folder).filePath(now.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".1.log")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    const QByteArray stamp = now.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
    const bool qwen = round % 2 == 0;
    const QByteArray instance = qwen ? "qwen3-8b" : "gemma-3-4b";
    const QByteArray prompt = QByteArray::number(300 + round * 17), output = QByteArray::number(120 + round * 11);
    QByteArray text = "[" + stamp + "][INFO][" + instance + "] Running chat completion on conversation with 3 messages.\n"
                      "[" + stamp + "][INFO][" + instance + "] Prompt processing progress: 100.0%\n"
                      "[" + stamp + "][INFO][" + instance + "] Generated prediction: {\n"
                      "  \"id\": \"chatcmpl-" + QByteArray::number(round) + "\",\n"
                      "  \"choices\": [\n    {\n      \"message\": {\n        \"content\": \"(reply)\"\n      }\n    }\n  ],\n"
                      "  \"usage\": {\n    \"prompt_tokens\": " + prompt + ",\n    \"completion_tokens\": " + output + "\n  }";
    // The text so far stops right after the brace that closes "usage", so the stats can follow
    // with a comma; the outer brace is added afterwards in both cases.
    if (qwen)
        text += ",\n  \"stats\": {\n    \"tokens_per_second\": " + QByteArray::number(38.5 + round % 5) + ",\n"
                "    \"time_to_first_token\": 0.31,\n    \"generation_time\": 3.2\n  }";
    text += "\n}\n";
    file.write(text);
}

}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: FakeLMStudio <port> <logs folder>\n");
        return 2;
    }
    const quint16 port = quint16(QByteArray(argv[1]).toUInt());
    const QString logs = QString::fromLocal8Bit(argv[2]);

    // This server never listens itself. It receives its sockets from the TCP server below through
    // handleConnection().
    QWebSocketServer rpc(QStringLiteral("fake LM Studio"), QWebSocketServer::NonSecureMode);
    QObject::connect(&rpc, &QWebSocketServer::newConnection, [&rpc] {
        while (QWebSocket *socket = rpc.nextPendingConnection())
            serveRpc(socket);
    });
    QTcpServer http;
    // One port for both, as LM Studio has: a request that asks for an upgrade goes to the RPC.
    QObject::connect(&http, &QTcpServer::newConnection, [&http, &rpc] {
        while (QTcpSocket *socket = http.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, &rpc] {
                // Peeking leaves the request in the socket's buffer, because the WebSocket server
                // has to read the same handshake bytes again.
                const QByteArray head = socket->peek(64 * 1024);
                // Headers may arrive in pieces; until the blank line that ends them is there, wait
                // for the next readyRead.
                if (!head.contains("\r\n\r\n"))
                    return;
                // The request is dispatched once. Without this, later data, such as WebSocket
                // frames, would run this handler again.
                QObject::disconnect(socket, &QTcpSocket::readyRead, nullptr, nullptr);
                if (head.toLower().contains("upgrade: websocket"))
                    rpc.handleConnection(socket);
                else
                    serveHttp(socket, head);
            });
        }
    });
    if (!http.listen(QHostAddress::LocalHost, port)) {
        std::fprintf(stderr, "cannot listen on 127.0.0.1:%u\n", port);
        return 1;
    }
    int round = 0;
    QTimer log;
    QObject::connect(&log, &QTimer::timeout, [&] { writePrediction(logs, round++); });
    log.start(4000);
    // The timer first fires after 4 seconds, so round 0 is written at once and the log has an
    // entry from the start.
    writePrediction(logs, round++);
    std::fprintf(stderr, "fake LM Studio on http://127.0.0.1:%u, log in %s\n", port, qPrintable(logs));
    return app.exec();
}
