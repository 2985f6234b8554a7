#pragma once

#include "LSP/LSPStream.h"
#include "LSP/LSPTypes.h"
#include "Platform/SharedTask.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringView>
#include <QThreadPool>
#include <QUrl>

#include <qcoro/qcorotask.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>

class ChildProcess;
class ChildProcessStop;
class QObject;
class UserDefaults;
class LSPClient;

// The records of the editor's language-server client layer: their fields, construction and
// operations. The client talks to one server process (starting, initialising, restarting it
// after a crash, stopping it) and keeps the documents it was told of in step with it.

// Why a request or a start failed: the server answered with an error, did not answer in
// time, stopped, or is not running.
class LSPClientError : public std::runtime_error
{
public:
    explicit LSPClientError(const std::string &what) : std::runtime_error(what) {}
};

// A server's output that breaks the base protocol's framing.
class LSPFramingError : public std::runtime_error
{
public:
    explicit LSPFramingError(const std::string &what) : std::runtime_error(what) {}
};

// A server's published diagnostics for one document.
// Set once, when the notification is read.
struct LSPDiagnosticsEvent
{
    QString uri;
    std::optional<qint64> version;
    QList<LSPDiagnostic> diagnostics;
};

// The result of a go-to-definition request.
struct LSPLocation
{
    QString uri;
    LSPRange range;

    bool operator==(const LSPLocation &) const = default;
};

struct LSPCompletionItem
{
    QString label;
    std::optional<QString> detail;
    std::optional<QString> insertText;

    bool operator==(const LSPCompletionItem &) const = default;
};

// The result of a completion request.
struct LSPCompletionResult
{
    bool isIncomplete = false;
    QList<LSPCompletionItem> items;

    bool operator==(const LSPCompletionResult &) const = default;
};

// The interface between a client and a server connection.
class LSPTransport
{
public:
    virtual ~LSPTransport() = default;
    // The server's messages, one JSON-RPC message body per buffer.
    virtual const LSPStream<QByteArray>::Consumer &messages() const = 0;
    // Hands one message body to the server, framed.
    virtual void send(QByteArray message) = 0;
    // Ends the connection; the message stream finishes.
    virtual void close() = 0;
};

// The bytes received from a server and not yet taken as a message.
struct LSPFrameParser
{
    QByteArray buffer;

    // A body larger than this is taken as a broken server, not allocated.
    static constexpr qsizetype largestMessage = qsizetype(256) << 20;

    // Takes the next whole message body out of `buffer`; none until one has arrived in full.
    // Throws LSPFramingError when the header is not the base protocol's.
    std::optional<QByteArray> take();
    // The body with its header, as it goes to a server.
    static QByteArray frame(QByteArrayView body);
};

// A server running as a child process.
class LSPProcessTransport : public LSPTransport
{
public:
    // Starts the executable (a local file, never through a shell) in `directory`; throws
    // std::system_error or LSPClientError when it cannot.
    LSPProcessTransport(const QUrl &executable, const QStringList &arguments, const QUrl &directory);
    ~LSPProcessTransport() override;

    const LSPStream<QByteArray>::Consumer &messages() const override { return m_messages; }
    void send(QByteArray message) override;
    void close() override;

private:
    struct FrameReader
    {
        LSPFrameParser parser;
    };

    struct Launched;
    static Launched launch(const QUrl &executable, const QStringList &arguments, const QUrl &directory);
    explicit LSPProcessTransport(Launched launched);

    const LSPStream<QByteArray>::Consumer m_messages;
    // Waited for on a thread of its own, which reads the server's output.
    const std::shared_ptr<ChildProcess> m_process;
    const int m_input = -1;
    // Writes to the child's input, one at a time.
    const std::unique_ptr<QThreadPool> m_writes;
    // The server's process group, until it is asked to end.
    std::optional<qint32> m_group;
    const std::shared_ptr<ChildProcessStop> m_stop;
};

// Where a client's state stands; `failed` carries its text.
class LSPClientState
{
public:
    enum class Kind { idle, starting, running, restarting, stopping, stopped, failed };

    static LSPClientState idle() { return LSPClientState(Kind::idle); }
    static LSPClientState starting() { return LSPClientState(Kind::starting); }
    static LSPClientState running() { return LSPClientState(Kind::running); }
    static LSPClientState restarting() { return LSPClientState(Kind::restarting); }
    static LSPClientState stopping() { return LSPClientState(Kind::stopping); }
    static LSPClientState stopped() { return LSPClientState(Kind::stopped); }
    static LSPClientState failed(QString text) { return LSPClientState(Kind::failed, std::move(text)); }

    Kind kind() const { return m_kind; }
    // The failure's text; empty for every other state.
    const QString &failure() const { return m_failure; }
    bool operator==(const LSPClientState &) const = default;

private:
    explicit LSPClientState(Kind kind, QString failure = {}) : m_kind(kind), m_failure(std::move(failure)) {}
    Kind m_kind;
    QString m_failure;
};

// One language server for one project root. Its fields are touched only on its own serial
// executor, and callers reach it asynchronously; the client that drives it provides both.
class LSPClient
{
public:
    using State = LSPClientState;
    // Makes the connection, with the initialisation options to hand the server; may fail.
    using TransportFactory
        = std::function<QCoro::Task<std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>>>()>;

    LSPClient(QString name, QUrl root, TransportFactory makeTransport);
    ~LSPClient();
    LSPClient(const LSPClient &) = delete;
    LSPClient &operator=(const LSPClient &) = delete;

    const QString &name() const { return m_name; }
    const QUrl &root() const { return m_root; }
    const LSPStream<LSPDiagnosticsEvent>::Consumer &diagnostics() const { return m_diagnostics; }
    const State &state() const { return m_state; }
    const std::optional<LSPServerCapabilities> &capabilities() const { return m_capabilities; }

    // Makes the connection and initialises the server; waits for a start under way. Throws
    // LSPClientError when the server cannot be started or initialised.
    QCoro::Task<void> start();
    // Shuts the server down (asked first, then ended) and forgets nothing of the documents.
    QCoro::Task<void> stop();
    // The document notifications wait in the inbox and reach the server in the order given;
    // while it is not running they only change the documents the client tracks, which a
    // (re)start opens again.
    void open(QUrl uri, QString languageID, QString text);
    void change(QUrl uri, qint64 version, QList<LSPTextDocumentContentChangeEvent> changes);
    void save(QUrl uri);
    void close(QUrl uri);
    // Requests go out after every notification given before them, wait for a start under way,
    // and throw LSPClientError on an error answer, a time-out or a server that is not running.
    QCoro::Task<QList<LSPLocation>> definition(QUrl uri, LSPPosition position);
    QCoro::Task<LSPCompletionResult> completion(QUrl uri, LSPPosition position);
    QCoro::Task<std::optional<QString>> hover(QUrl uri, LSPPosition position);

private:
    // The document notifications waiting in the inbox, and a barrier.
    struct OpenCommand
    {
        QString uri;
        QString languageID;
        QString text;
    };
    struct ChangeCommand
    {
        QString uri;
        qint64 version = 0;
        QList<LSPTextDocumentContentChangeEvent> changes;
    };
    struct SaveCommand
    {
        QString uri;
    };
    struct CloseCommand
    {
        QString uri;
    };
    struct BarrierCommand
    {
        Async::Promise<void> done;
    };
    using Command = std::variant<OpenCommand, ChangeCommand, SaveCommand, CloseCommand, BarrierCommand>;

    // One outstanding request: the response's raw bytes or an error, and its time-out.
    struct Pending
    {
        Async::Promise<QByteArray> continuation;
        Async::SharedTask<void> timeout;
    };

    struct TrackedDocument
    {
        const QString languageID;
        qint64 version = 0;
        // Changed in place; the reference itself stays.
        const std::shared_ptr<QString> text = std::make_shared<QString>();
    };

    const QString m_name;
    const QUrl m_root;
    const LSPStream<LSPDiagnosticsEvent>::Consumer m_diagnostics;
    State m_state = State::idle();
    std::optional<LSPServerCapabilities> m_capabilities;
    const TransportFactory m_makeTransport;
    const LSPStream<LSPDiagnosticsEvent>::Producer m_diagnosticsSink;
    const LSPStream<Command>::Producer m_inbox;
    const LSPStream<Command>::Consumer m_inboxStream;
    std::shared_ptr<LSPTransport> m_transport;
    qint64 m_generation = 0;
    qint64 m_nextID = 0;
    QHash<LSPRequestID, Pending> m_pending;
    QList<Async::Promise<bool>> m_runningWaiters;
    QHash<QString, std::shared_ptr<TrackedDocument>> m_documents;
    QList<QDateTime> m_crashes;
    std::optional<QDateTime> m_failedAt;
    bool m_processing = false;
    // The serial executor's lifetime: the client's coroutines end when it goes.
    std::unique_ptr<QObject> m_executor;

    LSPClient(QString name, QUrl root, TransportFactory makeTransport,
              std::pair<LSPStream<LSPDiagnosticsEvent>::Producer, LSPStream<LSPDiagnosticsEvent>::Consumer> diagnostics,
              std::pair<LSPStream<Command>::Producer, LSPStream<Command>::Consumer> inbox);

    QCoro::Task<void> connectServer(bool restart);
    void readMessages(std::shared_ptr<LSPTransport> transport, qint64 generation);
    void handleMessage(const QByteArray &message);
    void serverEnded(qint64 generation);
    void fail(const QString &text);
    void settleRunningWaiters(bool running);
    void rejectPending(const QString &why);
    QCoro::Task<void> untilRunning();
    void enqueue(Command command);
    void apply(Command command);
    // A null `params` is left out.
    void notify(const char *method, const nlohmann::json &params);
    QCoro::Task<QByteArray> call(QString method, nlohmann::json params, std::chrono::milliseconds limit);
    Async::SharedTask<void> barrier();
};

// Where each line of a document starts and ends (before its line break), in UTF-16 units.
struct LSPLineTable
{
    // A line feed, a carriage return and the pair of both each end a line, as the protocol
    // counts lines.
    explicit LSPLineTable(QStringView text);

    QList<qsizetype> starts;
    QList<qsizetype> ends;
    // The text's length, fixed when the table is made.
    qsizetype length() const { return m_length; }

private:
    qsizetype m_length = 0;
};

// The client-side mirror of one open document.
class LSPDocument
{
public:
    LSPDocument(QUrl url, QString languageID, QString text, std::shared_ptr<LSPClient> client);

    const QUrl url;
    const QString languageID;
    const std::shared_ptr<LSPClient> client;
    bool degraded = false;
    qint64 version = 0;
    QList<LSPDiagnostic> diagnostics;
    std::function<void(const QList<LSPDiagnostic> &)> onDiagnostics;
    std::function<void(qint64, const QList<LSPTextDocumentContentChangeEvent> &)> send;

private:
    QString m_text;
    LSPLineTable m_lines;
    QList<LSPTextDocumentContentChangeEvent> m_pending;
    std::optional<Async::SharedTask<void>> m_debounce;
};

// How to start one server.
struct LSPLaunch
{
    QUrl executable;
    QStringList arguments;
    std::optional<JSONValue> initializationOptions;
};

// One language server in the catalogue; set once, in the catalogue.
struct LSPServerSpec
{
    QString id;
    QString name;
    // Language identifier to the file extension or name it covers.
    QMap<QString, QString> languages;
    QStringList rootMarkers;
    QString installHint;
    // The launch for a project root; callable from any thread.
    std::function<QCoro::Task<std::optional<LSPLaunch>>(QUrl, bool)> resolver;
};

// Owns the running clients and the open documents.
class LSPRegistry
{
public:
    // Callable from any thread; may fail (throws).
    using TransportFactory = std::function<std::shared_ptr<LSPTransport>(const LSPLaunch &, const QUrl &)>;

    // One client per server spec and project root.
    struct Key
    {
        QString spec;
        QUrl root;

        bool operator==(const Key &) const = default;
        friend size_t qHash(const Key &key, size_t seed = 0)
        {
            return ::qHash(key.root, ::qHash(key.spec, seed));
        }
    };

    LSPRegistry(QList<LSPServerSpec> specs, UserDefaults &defaults, TransportFactory makeTransport);

    // How long a client without documents keeps running.
    std::chrono::milliseconds idleStop{0};

private:
    struct Entry
    {
        const std::shared_ptr<LSPClient> client;
        qint64 openCount = 0;
        QDateTime lastUsed;
        std::optional<Async::SharedTask<void>> idleStop;
    };
    struct OpenDocument
    {
        const std::shared_ptr<LSPDocument> document;
        const Key key;
        qint64 references = 0;
    };

    const QList<LSPServerSpec> m_specs;
    UserDefaults &m_defaults;
    const TransportFactory m_makeTransport;
    QHash<Key, std::shared_ptr<Entry>> m_entries;
    QHash<QString, std::shared_ptr<OpenDocument>> m_documents;
};
