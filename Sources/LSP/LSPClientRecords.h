#pragma once

#include "LSP/LSPStream.h"
#include "LSP/LSPTypes.h"
#include "Platform/ProcessHandle.h"
#include "Platform/SharedTask.h"

#include <QByteArray>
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
#include <utility>
#include <variant>

class UserDefaults;
class LSPClient;

// The records of the editor's language-server client layer: their fields, construction and
// the signatures of their operations. The exchange with a server, starting and restarting,
// sharing servers between documents and document synchronisation come with the client
// itself; until it is built, the operations below that name it are declared and not defined,
// so nothing can call one and get a pretended answer.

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
};

// A server running as a child process.
class LSPProcessTransport : public LSPTransport
{
public:
    // Starts the executable in `directory`; throws when it cannot. Comes with the client.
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

    const LSPStream<QByteArray>::Consumer m_messages;
    const std::unique_ptr<ProcessHandle> m_process;
    const int m_input = -1;
    // Writes to the child's input, one at a time.
    const std::unique_ptr<QThreadPool> m_writes;
    std::optional<qint32> m_group;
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
    LSPClient(const LSPClient &) = delete;
    LSPClient &operator=(const LSPClient &) = delete;

    const QString &name() const { return m_name; }
    const QUrl &root() const { return m_root; }
    const LSPStream<LSPDiagnosticsEvent>::Consumer &diagnostics() const { return m_diagnostics; }
    const State &state() const { return m_state; }
    const std::optional<LSPServerCapabilities> &capabilities() const { return m_capabilities; }

    // Operations of the client; their behaviour comes with it.
    QCoro::Task<void> start();
    QCoro::Task<void> stop();
    void open(QUrl uri, QString languageID, QString text);
    void change(QUrl uri, qint64 version, QList<LSPTextDocumentContentChangeEvent> changes);
    void save(QUrl uri);
    void close(QUrl uri);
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

    LSPClient(QString name, QUrl root, TransportFactory makeTransport,
              std::pair<LSPStream<LSPDiagnosticsEvent>::Producer, LSPStream<LSPDiagnosticsEvent>::Consumer> diagnostics,
              std::pair<LSPStream<Command>::Producer, LSPStream<Command>::Consumer> inbox);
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
