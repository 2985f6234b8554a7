/*
 * Speaks the client's side of the Language Server Protocol over a transport: it starts the server,
 * pairs answers with requests, keeps the text of open documents and restarts a server that ends
 * unasked. Document edits pass as commands through one inbox to apply(), which updates the tracked
 * text and notifies a running server. A query waits for the running state and then for a barrier,
 * so edits queued before it are handled first. Incoming messages arrive through readMessages(),
 * and answers settle their entry in m_pending. m_generation goes up when a connection is begun or
 * given up, and suspended work compares it to learn whether it still counts.
 */
#include "LSP/LSPClientRecords.h"

#include "Platform/Clock.h"
#include "Platform/Log.h"

#include <QCoreApplication>
#include <QObject>
#include <QPointer>

#include <nlohmann/json.hpp>

#include <unistd.h>

using json = nlohmann::json;
using namespace std::chrono_literals;

namespace LSPClientFile {
namespace {

// How long a request may wait for its answer.
constexpr std::chrono::milliseconds requestTimeLimit = 15s;
// A server may read its project before it answers.
constexpr std::chrono::milliseconds initializeTimeLimit = 60s;
// The longest stop() waits for the server's answer before it closes the connection anyway.
constexpr std::chrono::milliseconds shutdownTimeLimit = 3s;
// This many crashes within the window and the client gives up until it is started again.
constexpr int crashLimit = 3;
constexpr std::chrono::minutes crashWindow{3};
// Each restart waits this long for each crash in the window.
constexpr std::chrono::milliseconds restartDelay = 500ms;

std::string clientUtf8(const QString &text)
{
    return text.toStdString();
}

// A value of another type gives a null string instead of an exception, so optional fields can be
// read without checks.
QString clientText(const json &value)
{
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

// Gives null for an absent key, a JSON null and a parent that is not an object, which lets callers
// chain lookups. The pointer leads into `object`, so that must outlive it.
const json *clientMember(const json &object, const char *key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() || it->is_null() ? nullptr : &*it;
}

json documentID(const QString &uri)
{
    return json{{"uri", clientUtf8(uri)}};
}

json clientPositionParams(const QUrl &uri, const LSPPosition &position)
{
    return json{{"textDocument", documentID(uri.toString())}, {"position", position.toJson()}};
}

// Where a position lies in a text, in UTF-16 units; a position beyond a line's end or the last
// line is held to it, as the protocol asks.
qsizetype clientOffset(const LSPLineTable &lines, const LSPPosition &position)
{
    if (position.line < 0)
        return 0;
    if (position.line >= lines.starts.size())
        return lines.length();
    const qsizetype start = lines.starts[position.line];
    const qsizetype end = lines.ends[position.line];
    // On a line that starts at 10 and ends at 13, character 2 gives 12, while character 9 is held
    // to 13.
    return start + std::clamp<qint64>(position.character, 0, end - start);
}

void applyClientChange(QString &text, const LSPTextDocumentContentChangeEvent &change)
{
    if (!change.range) {
        text = change.text;
        return;
    }
    // The table is built anew for each change, because the positions of a change refer to the text
    // as the change before it left it.
    const LSPLineTable lines(text);
    const qsizetype from = clientOffset(lines, change.range->start);
    // Holding the end to the start turns a reversed range into an insertion instead of a negative
    // length. For "hello", a range from 1 to 3 with the text "u" gives "hulo".
    const qsizetype to = std::max(from, clientOffset(lines, change.range->end));
    text.replace(from, to - from, change.text);
}

LSPLocation clientLocation(const json &value)
{
    // A Location, or a LocationLink pointing at its target.
    if (const json *target = clientMember(value, "targetUri")) {
        // The selection range is preferred because it marks the name itself, while targetRange
        // spans the whole declaration around it.
        const json *range = clientMember(value, "targetSelectionRange");
        if (!range)
            range = clientMember(value, "targetRange");
        return {clientText(*target), range ? LSPRange::fromJson(*range) : LSPRange{}};
    }
    const json *range = clientMember(value, "range");
    // at() throws when the uri is missing; definition() turns that into an LSPClientError.
    return {clientText(value.at("uri")), range ? LSPRange::fromJson(*range) : LSPRange{}};
}

// Takes the forms a hover part comes in: a bare string, or an object whose "value" holds the text.
// Anything else gives a null string, which hover() filters out.
QString clientMarkedText(const json &value)
{
    if (value.is_string())
        return clientText(value);
    if (const json *text = clientMember(value, "value"))
        return clientText(*text);
    return {};
}

} // namespace
} // namespace LSPClientFile


LSPClient::~LSPClient()
{
    // Coroutines still waiting see their owner gone and end without touching the client.
    m_executor.reset();
    // The timeouts are cancelled, but the waiting promises are not rejected here, unlike in
    // rejectPending().
    for (auto it = m_pending.cbegin(); it != m_pending.cend(); ++it)
        it->timeout.cancel();
    // Ending the streams releases loops that wait for their next item.
    m_inbox.finish();
    m_diagnosticsSink.finish();
    if (m_transport)
        m_transport->close();
}

// A call during a start or restart joins the attempt under way instead of opening a second
// connection, and throws if that attempt fails. When the server already runs it returns at once.
QCoro::Task<void> LSPClient::start()
{
    switch (m_state.kind()) {
    case State::Kind::running: co_return;
    case State::Kind::starting:
    case State::Kind::restarting: co_await untilRunning(); co_return;
    case State::Kind::stopping: throw LSPClientError("the language server is stopping");
    case State::Kind::failed:
        // Started again by hand: the crashes before count no more.
        m_crashes.clear();
        break;
    case State::Kind::idle:
    case State::Kind::stopped: break;
    }
    co_await connectServer(false);
}

// Takes a connection through its stages: make the transport, exchange "initialize", send
// "initialized", reopen the documents, then declare the client running. The client may be
// destroyed or stopped at each wait, so after each one the code checks `alive` first, which needs
// no member, and only then reads m_generation.
QCoro::Task<void> LSPClient::connectServer(bool restart)
{
    // If this makes the generation 5 and stop() moves it to 6 during a wait, the comparison
    // afterwards fails and this attempt ends without touching the newer state.
    const qint64 generation = ++m_generation;
    m_state = restart ? State::restarting() : State::starting();
    // Lives in the coroutine's own frame, so it can still be read once the client has been
    // destroyed.
    QPointer<QObject> alive = m_executor.get();

    std::pair<std::shared_ptr<LSPTransport>, std::optional<JSONValue>> made;
    std::exception_ptr failure;
    try {
        made = co_await m_makeTransport();
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        throw LSPClientError("the language client is gone");
    // Whatever raised the generation has set the state as well, so this leaves without calling
    // fail().
    if (generation != m_generation)
        throw LSPClientError("the language server was stopped while it started");
    if (!failure && !made.first)
        failure = std::make_exception_ptr(LSPClientError("no connection to the language server"));
    if (failure) {
        // The exception is rethrown just to read its message; one that is not a std::exception
        // keeps this general sentence.
        QString why = QStringLiteral("The language server could not be started.");
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            why = QStringLiteral("The language server could not be started: %1").arg(QString::fromUtf8(error.what()));
        } catch (...) {
        }
        // Called before the rethrow so that callers waiting in untilRunning() are woken too, not
        // only the caller of this attempt.
        fail(why);
        std::rethrow_exception(failure);
    }
    m_transport = made.first;
    // Reading has to begin before "initialize" is sent, since its answer comes in through this
    // loop.
    readMessages(m_transport, generation);

    // Announces only what the code below can take: UTF-16 positions match the indexes of a
    // QString, definition links are read by clientLocation(), and snippets are declined because
    // completion() passes insert texts on as they are.
    json capabilities = {
        {"general", {{"positionEncodings", {"utf-16"}}}},
        {"textDocument",
         {{"synchronization", {{"didSave", true}, {"dynamicRegistration", false}}},
          {"publishDiagnostics", {{"versionSupport", true}}},
          {"completion", {{"completionItem", {{"snippetSupport", false}}}}},
          {"hover", {{"contentFormat", {"plaintext", "markdown"}}}},
          {"definition", {{"linkSupport", true}}}}},
        {"workspace", {{"workspaceFolders", true}, {"configuration", true}}},
    };
    json params = {
        {"processId", qint64(::getpid())},
        {"clientInfo", {{"name", LSPClientFile::clientUtf8(QCoreApplication::applicationName())}}},
        {"rootUri", LSPClientFile::clientUtf8(m_root.toString())},
        {"rootPath", LSPClientFile::clientUtf8(m_root.toLocalFile())},
        {"workspaceFolders", json::array({{{"uri", LSPClientFile::clientUtf8(m_root.toString())}, {"name", LSPClientFile::clientUtf8(m_name)}}})},
        {"capabilities", capabilities},
    };
    if (made.second)
        params["initializationOptions"] = made.second->toJson();

    QByteArray answer;
    try {
        QString method = QStringLiteral("initialize");
        // Goes straight to call(), as untilRunning() would wait for the very state this attempt is
        // about to set.
        answer = co_await call(std::move(method), std::move(params), LSPClientFile::initializeTimeLimit);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!alive)
        throw LSPClientError("the language client is gone");
    if (generation != m_generation) {
        // It crashed while starting (a restart is under way) or was stopped.
        if (failure)
            std::rethrow_exception(failure);
        throw LSPClientError("the language server was stopped while it started");
    }
    std::optional<LSPServerCapabilities> announced;
    if (!failure) {
        try {
            const json result = json::parse(answer.toStdString());
            // An answer without "capabilities" throws here and counts as a failed start, like one
            // that is not JSON.
            announced = LSPServerCapabilities::fromJson(result.at("capabilities"));
        } catch (const std::exception &error) {
            failure = std::make_exception_ptr(LSPClientError(std::string("an initialize answer it cannot read: ") + error.what()));
        }
    }
    if (failure) {
        QString why = QStringLiteral("The language server could not be initialised.");
        try {
            std::rethrow_exception(failure);
        } catch (const std::exception &error) {
            why = QStringLiteral("The language server could not be initialised: %1").arg(QString::fromUtf8(error.what()));
        } catch (...) {
        }
        // Raised before the transport closes, so the reader finds itself out of date when its
        // stream ends and does not report a crash.
        ++m_generation;
        m_transport->close();
        m_transport.reset();
        rejectPending(why);
        // A failed initialisation is not retried, not even during a restart: the client stays
        // failed until start() is called again.
        fail(why);
        std::rethrow_exception(failure);
    }
    // Stored before the state becomes running, because apply() chooses the form of its change
    // notifications from it.
    m_capabilities = announced;
    // The protocol wants this notification before any document is opened.
    notify("initialized", json::object());
    // What was opened while it was down (or before a crash) is opened again, as it is now.
    for (auto it = m_documents.cbegin(); it != m_documents.cend(); ++it) {
        // Edits made while no server ran have changed only the tracked text, so the whole current
        // text goes out with its latest version.
        const json item = {{"uri", LSPClientFile::clientUtf8(it.key())},
                           {"languageId", LSPClientFile::clientUtf8(it.value()->languageID)},
                           {"version", it.value()->version},
                           {"text", LSPClientFile::clientUtf8(*it.value()->text)}};
        notify("textDocument/didOpen", json{{"textDocument", item}});
    }
    // Nothing suspends between the loop above and this line, so no queued command can slip in and
    // be missed or sent twice.
    m_state = State::running();
    settleRunningWaiters(true);
}

// Reads one connection until its stream ends. The lambda holds the transport by shared pointer, so
// the stream it waits on survives a reset of m_transport.
void LSPClient::readMessages(std::shared_ptr<LSPTransport> transport, qint64 generation)
{
    Async::spawn(m_executor.get(), Log::console(),
                 [this, transport, generation](Async::Guard guard) -> QCoro::Task<void> {
                     for (;;) {
                         const std::optional<QByteArray> message = co_await transport->messages().next();
                         // The owner is checked first, since m_generation belongs to the client
                         // and may not be read once that is gone.
                         if (!guard.ownerAlive() || generation != m_generation)
                             co_return;
                         if (!message)
                             break;
                         handleMessage(*message);
                     }
                     // Reached only when the stream ends by itself while this connection is still
                     // the current one.
                     serverEnded(generation);
                 });
}

// Sorts a message by its members: without a method it is a response, with a method and an id it is
// a request from the server, and with a method alone it is a notification.
void LSPClient::handleMessage(const QByteArray &message)
{
    json value;
    try {
        value = json::parse(message.toStdString());
    } catch (const json::exception &error) {
        qCWarning(Log::console()) << "language server" << m_name << "sent no JSON:" << error.what();
        return;
    }
    if (!value.is_object())
        return;
    const json *method = LSPClientFile::clientMember(value, "method");
    const auto idIt = value.find("id");
    // A null id counts as none, so an error response that cannot name its request is dropped.
    const bool hasID = idIt != value.end() && (idIt->is_number_integer() || idIt->is_string());
    if (!method) {
        // A response.
        if (!hasID)
            return;
        const LSPRequestID id = LSPRequestID::fromJson(*idIt);
        const auto found = m_pending.find(id);
        if (found == m_pending.end())
            return; // timed out already
        // Copied because erase() invalidates the iterator. The entry is gone before the promise is
        // settled, so neither the timeout nor rejectPending() can settle it again.
        const Pending pending = *found;
        m_pending.erase(found);
        pending.timeout.cancel();
        if (const json *error = LSPClientFile::clientMember(value, "error")) {
            const QString text = error->is_object() ? LSPClientFile::clientText(error->value("message", json())) : QString();
            pending.continuation.reject(std::make_exception_ptr(
                LSPClientError("the language server answered with an error: " + LSPClientFile::clientUtf8(text))));
            return;
        }
        const json *result = LSPClientFile::clientMember(value, "result");
        // A missing or null result becomes the text "null", so the waiting caller still gets JSON
        // it can parse.
        pending.continuation.resolve(QByteArray::fromStdString(result ? result->dump() : std::string("null")));
        return;
    }
    const QString name = LSPClientFile::clientText(*method);
    if (hasID) {
        // A request of the server's: configuration asked for is none; everything else is agreed to.
        json result = nullptr;
        // The answer must have one entry for each item asked for, in the same order: a request
        // with three items gets three nulls, meaning no setting for any of them.
        if (name == QLatin1String("workspace/configuration")) {
            result = json::array();
            if (const json *params = LSPClientFile::clientMember(value, "params"))
                if (const json *items = LSPClientFile::clientMember(*params, "items"); items && items->is_array())
                    for (size_t i = 0; i < items->size(); ++i)
                        result.push_back(nullptr);
        }
        // The id goes back in the type it came in, number or string, or the server could not match
        // it.
        if (m_transport)
            m_transport->send(QByteArray::fromStdString(json{{"jsonrpc", "2.0"}, {"id", *idIt}, {"result", result}}.dump()));
        return;
    }
    if (name != QLatin1String("textDocument/publishDiagnostics"))
        return;
    const json *params = LSPClientFile::clientMember(value, "params");
    if (!params)
        return;
    try {
        // One unreadable diagnostic or a missing uri throws, and the whole event is dropped rather
        // than passed on in part.
        QList<LSPDiagnostic> diagnostics;
        if (const json *list = LSPClientFile::clientMember(*params, "diagnostics"); list && list->is_array())
            for (const json &item : *list)
                diagnostics.append(LSPDiagnostic::fromJson(item));
        std::optional<qint64> version;
        if (const json *stated = LSPClientFile::clientMember(*params, "version"); stated && stated->is_number_integer())
            version = stated->get<qint64>();
        m_diagnosticsSink.yield(LSPDiagnosticsEvent{LSPClientFile::clientText(params->at("uri")), version, std::move(diagnostics)});
    } catch (const std::exception &error) {
        qCWarning(Log::console()) << "language server" << m_name << "sent diagnostics it cannot read:" << error.what();
    }
}

// Handles a connection that ended without being asked to. It clears the old connection, counts the
// crash, and either gives up or schedules a restart.
void LSPClient::serverEnded(qint64 generation)
{
    if (generation != m_generation)
        return;
    const State::Kind kind = m_state.kind();
    // While stopping, the end of the stream is expected and is left to stop().
    if (kind != State::Kind::running && kind != State::Kind::starting && kind != State::Kind::restarting)
        return;
    // The server went without being asked: a crash.
    ++m_generation;
    // From here until a new transport is set, notify() drops its messages and call() throws.
    m_transport.reset();
    const QDateTime now = Async::Clock::system().now();
    m_crashes.append(now);
    // The new crash is added before old ones are removed, so the list holds at least this one. A
    // crash exactly three minutes old still counts.
    m_crashes.removeIf([&now](const QDateTime &at) { return at.msecsTo(now) > std::chrono::milliseconds(LSPClientFile::crashWindow).count(); });
    // If the server went during its start, this also ends the "initialize" call in
    // connectServer(), which then sees the newer generation and leaves the state alone.
    rejectPending(QStringLiteral("The language server stopped."));
    if (m_crashes.size() >= LSPClientFile::crashLimit) {
        fail(QStringLiteral("The language server stopped %1 times in a few minutes.").arg(m_crashes.size()));
        return;
    }
    // Set before the delay, so queries made meanwhile wait for the new server instead of failing.
    // Callers already waiting are kept waiting too.
    m_state = State::restarting();
    const qint64 restarting = m_generation;
    // The first crash in the window waits 500 ms and the second 1000 ms; a third never gets here,
    // as it reaches the limit above.
    const auto delay = LSPClientFile::restartDelay * m_crashes.size();
    Async::spawn(m_executor.get(), Log::console(), [this, restarting, delay](Async::Guard guard) -> QCoro::Task<void> {
        const bool waited = co_await Async::sleep(Async::Clock::system(), delay, guard.token());
        // stop() may have been called during the sleep; it moves the generation on, and the
        // restart is then dropped.
        if (!waited || !guard.ownerAlive() || restarting != m_generation || m_state.kind() != State::Kind::restarting)
            co_return;
        std::exception_ptr failure;
        try {
            // A restart reopens the tracked documents as part of connecting, so callers need not
            // open them again.
            co_await connectServer(true);
        } catch (...) {
            failure = std::current_exception(); // the state says so
        }
    });
}

void LSPClient::fail(const QString &text)
{
    qCWarning(Log::console()) << "language server" << m_name << "failed:" << text;
    m_failedAt = Async::Clock::system().now();
    // Set before the waiters are settled, because untilRunning() takes its error text from this
    // state.
    m_state = State::failed(text);
    settleRunningWaiters(false);
}

void LSPClient::settleRunningWaiters(bool running)
{
    // The list is swapped out first, so a waiter that resumes and waits again joins a fresh list
    // rather than the one being walked.
    const QList<Async::Promise<bool>> waiters = std::exchange(m_runningWaiters, {});
    for (const Async::Promise<bool> &waiter : waiters)
        waiter.resolve(running);
}

void LSPClient::rejectPending(const QString &why)
{
    // Emptied before the promises are rejected, so a timeout that still fires finds no entry, and
    // a request made in response is not rejected with the old ones.
    const QHash<LSPRequestID, Pending> pending = std::exchange(m_pending, {});
    for (const Pending &request : pending) {
        request.timeout.cancel();
        request.continuation.reject(std::make_exception_ptr(LSPClientError(LSPClientFile::clientUtf8(why))));
    }
}

// Waits for an attempt already under way and never begins one: with an idle, stopped, stopping or
// failed client it throws at once.
QCoro::Task<void> LSPClient::untilRunning()
{
    const State::Kind kind = m_state.kind();
    if (kind == State::Kind::running)
        co_return;
    if (kind != State::Kind::starting && kind != State::Kind::restarting)
        throw LSPClientError("the language server is not running");
    Async::Promise<bool> waiter;
    // Resolved with true after the documents have been reopened, or with false by fail() and
    // stop(). A crash that leads to a restart does not settle it.
    m_runningWaiters.append(waiter);
    const bool running = co_await waiter.task();
    if (!running)
        throw LSPClientError(m_state.kind() == State::Kind::failed ? LSPClientFile::clientUtf8(m_state.failure())
                                                                   : std::string("the language server is not running"));
}

QCoro::Task<void> LSPClient::stop()
{
    switch (m_state.kind()) {
    case State::Kind::idle:
    case State::Kind::stopped:
    case State::Kind::failed:
    case State::Kind::stopping: co_return;
    case State::Kind::starting:
    case State::Kind::restarting:
        // Abandoned: the start under way sees the generation moved on.
        ++m_generation;
        if (m_transport)
            m_transport->close();
        m_transport.reset();
        rejectPending(QStringLiteral("The language server was stopped."));
        m_state = State::stopped();
        settleRunningWaiters(false);
        co_return;
    case State::Kind::running: break;
    }
    m_state = State::stopping();
    QPointer<QObject> alive = m_executor.get();
    // Every notification given before goes out first.
    co_await barrier();
    if (!alive)
        co_return;
    std::exception_ptr failure;
    try {
        QString method = QStringLiteral("shutdown");
        // Neither an error answer nor a timeout keeps the client from stopping; at worst this
        // costs the three-second limit.
        co_await call(std::move(method), json(), LSPClientFile::shutdownTimeLimit);
    } catch (...) {
        failure = std::current_exception(); // it is ended either way
    }
    if (!alive)
        co_return;
    // Raised before the transport closes, so the reader's loop ends quietly.
    ++m_generation;
    if (m_transport) {
        // Null parameters are left out of the message by notify(). It must go out before the
        // connection closes.
        notify("exit", json());
        m_transport->close();
    }
    m_transport.reset();
    rejectPending(QStringLiteral("The language server was stopped."));
    m_state = State::stopped();
    settleRunningWaiters(false);
}

void LSPClient::open(QUrl uri, QString languageID, QString text)
{
    // The string form of the address is the key of m_documents; later changes, saves and closes
    // must produce the same string to find the document.
    enqueue(OpenCommand{uri.toString(), std::move(languageID), std::move(text)});
}

void LSPClient::change(QUrl uri, qint64 version, QList<LSPTextDocumentContentChangeEvent> changes)
{
    enqueue(ChangeCommand{uri.toString(), version, std::move(changes)});
}

void LSPClient::save(QUrl uri)
{
    enqueue(SaveCommand{uri.toString()});
}

void LSPClient::close(QUrl uri)
{
    enqueue(CloseCommand{uri.toString()});
}

// Puts a promise in the same queue as the edits. It resolves when apply() reaches it, by which
// time every command queued earlier has been applied.
Async::SharedTask<void> LSPClient::barrier()
{
    Async::Promise<void> done;
    enqueue(BarrierCommand{done});
    return done.task();
}

// The first command starts one loop that takes commands in order, and m_processing keeps later
// calls from starting a second, which could apply edits out of order.
void LSPClient::enqueue(Command command)
{
    m_inbox.yield(std::move(command));
    if (m_processing)
        return;
    m_processing = true;
    Async::spawn(m_executor.get(), Log::console(), [this](Async::Guard guard) -> QCoro::Task<void> {
        for (;;) {
            std::optional<Command> command = co_await m_inboxStream.next();
            if (!guard.ownerAlive())
                co_return;
            // An empty item means the inbox was finished, not that it is momentarily empty.
            if (!command)
                break;
            apply(std::move(*command));
        }
        m_processing = false;
    });
}

// Updates the tracked documents whether or not a server runs, and notifies it only when one does.
// What is not sent now reaches the next server through the reopening in connectServer().
void LSPClient::apply(Command command)
{
    const bool running = m_state.kind() == State::Kind::running && m_transport;
    const LSPServerCapabilities::SyncKind sync
        = m_capabilities ? m_capabilities->textDocumentSync : LSPServerCapabilities::SyncKind::full;
    if (auto *open = std::get_if<OpenCommand>(&command)) {
        auto document = std::make_shared<TrackedDocument>(TrackedDocument{open->languageID});
        *document->text = open->text;
        m_documents.insert(open->uri, document);
        if (running) {
            const json item = {{"uri", LSPClientFile::clientUtf8(open->uri)},
                               {"languageId", LSPClientFile::clientUtf8(open->languageID)},
                               {"version", document->version},
                               {"text", LSPClientFile::clientUtf8(open->text)}};
            notify("textDocument/didOpen", json{{"textDocument", item}});
        }
    } else if (auto *change = std::get_if<ChangeCommand>(&command)) {
        const std::shared_ptr<TrackedDocument> document = m_documents.value(change->uri);
        if (!document)
            return; // never opened, or closed since
        // Applied in the order given, as each event builds on the text left by the one before.
        for (const LSPTextDocumentContentChangeEvent &event : change->changes)
            LSPClientFile::applyClientChange(*document->text, event);
        document->version = change->version;
        // The text and version are already up to date at this point, so a restart reopens the
        // right content even if nothing is sent here.
        if (!running || sync == LSPServerCapabilities::SyncKind::off)
            return;
        json changes = json::array();
        // For a server that takes full text, two edits become one entry with the final text;
        // otherwise both go out with their own ranges.
        if (sync == LSPServerCapabilities::SyncKind::full)
            changes.push_back(json{{"text", LSPClientFile::clientUtf8(*document->text)}});
        else
            for (const LSPTextDocumentContentChangeEvent &event : change->changes)
                changes.push_back(event.toJson());
        const json params = {{"textDocument", {{"uri", LSPClientFile::clientUtf8(change->uri)}, {"version", change->version}}},
                             {"contentChanges", changes}};
        notify("textDocument/didChange", params);
    } else if (auto *save = std::get_if<SaveCommand>(&command)) {
        if (running && m_documents.contains(save->uri))
            notify("textDocument/didSave", json{{"textDocument", LSPClientFile::documentID(save->uri)}});
    } else if (auto *close = std::get_if<CloseCommand>(&command)) {
        // Closing an unknown document sends nothing, since the server was not told of it either. A
        // closed one is also no longer reopened after a restart.
        if (!m_documents.remove(close->uri))
            return;
        if (running)
            notify("textDocument/didClose", json{{"textDocument", LSPClientFile::documentID(close->uri)}});
    } else if (auto *barrier = std::get_if<BarrierCommand>(&command)) {
        barrier->done.resolve();
    }
}

// Looks at the transport and not at the state, because connectServer() sends through it before the
// client runs and stop() while it is stopping.
void LSPClient::notify(const char *method, const json &params)
{
    if (!m_transport)
        return;
    json message = {{"jsonrpc", "2.0"}, {"method", method}};
    // A null means no "params" member at all; an empty object, as for "initialized", is sent.
    if (!params.is_null())
        message["params"] = params;
    m_transport->send(QByteArray::fromStdString(message.dump()));
}

// Sends a request and waits for its result as JSON text, or throws on an error answer, a timeout
// or a lost connection. Like notify() it ignores the state, so starting and stopping can use it;
// other callers pass untilRunning() first.
QCoro::Task<QByteArray> LSPClient::call(QString method, json params, std::chrono::milliseconds limit)
{
    if (!m_transport)
        throw LSPClientError("the language server is not running");
    // The count carries on across restarts, so an id is not used again for a later connection.
    const LSPRequestID id(++m_nextID);
    json message = {{"jsonrpc", "2.0"}, {"id", id.toJson()}, {"method", LSPClientFile::clientUtf8(method)}};
    if (!params.is_null())
        message["params"] = std::move(params);
    Async::Promise<QByteArray> continuation;
    Async::SharedTask<void> timeout
        = Async::launch(m_executor.get(), [this, id, limit, method](Async::Guard guard) -> QCoro::Task<void> {
              const bool waited = co_await Async::sleep(Async::Clock::system(), limit, guard.token());
              if (!waited || !guard.ownerAlive())
                  co_return;
              // An answer, this timeout and rejectPending() all take the entry out of m_pending
              // before settling it, so whichever comes first wins and the promise is settled once.
              const auto found = m_pending.find(id);
              if (found == m_pending.end())
                  co_return;
              const Async::Promise<QByteArray> late = found->continuation;
              m_pending.erase(found);
              late.reject(std::make_exception_ptr(
                  LSPClientError("the language server did not answer " + LSPClientFile::clientUtf8(method) + " in time")));
          });
    // Entered before the message is sent, so an answer finds its request however quickly it comes.
    m_pending.insert(id, Pending{continuation, timeout});
    m_transport->send(QByteArray::fromStdString(message.dump()));
    co_return co_await continuation.task();
}

QCoro::Task<QList<LSPLocation>> LSPClient::definition(QUrl uri, LSPPosition position)
{
    co_await untilRunning();
    // Edits queued before this query are handled first, so the position refers to the text the
    // server has been given.
    co_await barrier();
    QString method = QStringLiteral("textDocument/definition");
    const QByteArray answer = co_await call(std::move(method), LSPClientFile::clientPositionParams(uri, position), LSPClientFile::requestTimeLimit);
    QList<LSPLocation> locations;
    try {
        const json result = json::parse(answer.toStdString());
        // The protocol allows a list, a single location or null; null matches neither branch and
        // gives an empty list.
        if (result.is_array()) {
            for (const json &item : result)
                locations.append(LSPClientFile::clientLocation(item));
        } else if (result.is_object()) {
            locations.append(LSPClientFile::clientLocation(result));
        }
    } catch (const std::exception &error) {
        throw LSPClientError(std::string("a definition answer it cannot read: ") + error.what());
    }
    co_return locations;
}

QCoro::Task<LSPCompletionResult> LSPClient::completion(QUrl uri, LSPPosition position)
{
    co_await untilRunning();
    co_await barrier();
    QString method = QStringLiteral("textDocument/completion");
    const QByteArray answer = co_await call(std::move(method), LSPClientFile::clientPositionParams(uri, position), LSPClientFile::requestTimeLimit);
    LSPCompletionResult completions;
    try {
        const json result = json::parse(answer.toStdString());
        // The answer is either a bare list or an object with "items". For a bare list the lookup
        // of "isIncomplete" below finds nothing, and the default stays.
        const json *items = result.is_array() ? &result : LSPClientFile::clientMember(result, "items");
        if (const json *incomplete = LSPClientFile::clientMember(result, "isIncomplete"); incomplete && incomplete->is_boolean())
            completions.isIncomplete = incomplete->get<bool>();
        if (items && items->is_array()) {
            for (const json &item : *items) {
                LSPCompletionItem entry;
                // An item without a label throws, and the whole answer is then refused.
                entry.label = LSPClientFile::clientText(item.at("label"));
                if (const json *detail = LSPClientFile::clientMember(item, "detail"))
                    entry.detail = LSPClientFile::clientText(*detail);
                // The new text of an edit takes precedence over "insertText". Only its text is
                // read, not its range, and with neither present the entry's insert text stays
                // unset.
                if (const json *edit = LSPClientFile::clientMember(item, "textEdit"); edit && LSPClientFile::clientMember(*edit, "newText"))
                    entry.insertText = LSPClientFile::clientText(edit->at("newText"));
                else if (const json *insert = LSPClientFile::clientMember(item, "insertText"))
                    entry.insertText = LSPClientFile::clientText(*insert);
                completions.items.append(entry);
            }
        }
    } catch (const std::exception &error) {
        throw LSPClientError(std::string("a completion answer it cannot read: ") + error.what());
    }
    co_return completions;
}

// Joins the parts of the answer into one text. A null answer, missing contents and contents
// without any text all give no value rather than an empty string.
QCoro::Task<std::optional<QString>> LSPClient::hover(QUrl uri, LSPPosition position)
{
    co_await untilRunning();
    co_await barrier();
    QString method = QStringLiteral("textDocument/hover");
    const QByteArray answer = co_await call(std::move(method), LSPClientFile::clientPositionParams(uri, position), LSPClientFile::requestTimeLimit);
    try {
        const json result = json::parse(answer.toStdString());
        const json *contents = LSPClientFile::clientMember(result, "contents");
        if (!contents)
            co_return std::nullopt;
        QStringList parts;
        if (contents->is_array()) {
            for (const json &item : *contents)
                parts.append(LSPClientFile::clientMarkedText(item));
        } else {
            parts.append(LSPClientFile::clientMarkedText(*contents));
        }
        // Dropping the empty parts avoids stray blank lines: "int x", "" and "docs" become two
        // paragraphs, not three.
        parts.removeAll(QString());
        if (parts.isEmpty())
            co_return std::nullopt;
        co_return parts.join(QStringLiteral("\n\n"));
    } catch (const std::exception &error) {
        throw LSPClientError(std::string("a hover answer it cannot read: ") + error.what());
    }
}
