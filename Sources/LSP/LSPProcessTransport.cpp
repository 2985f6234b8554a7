/*
 * Runs a language server as a child process and exchanges length-framed messages with it over its
 * standard input and output. Output chunks gather in a parser on the waiting thread, and each
 * whole body is queued to the main thread and yielded to the message stream there. Outgoing bodies
 * are framed and written one after another by a pool with a single thread. An engaged `m_group`
 * marks the connection as open: close() clears it, queues the closing of the input behind earlier
 * writes and requests the stop.
 */
#include "LSP/LSPClientRecords.h"

#include "Platform/ChildProcess.h"
#include "Platform/FileDescriptor.h"
#include "Platform/Log.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMetaObject>
#include <QRunnable>

#include <cerrno>
#include <fcntl.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace LSPProcessTransportFile {
namespace {

constexpr QByteArrayView frameHeaderEnd("\r\n\r\n");
// A header longer than this without its end is no header.
constexpr qsizetype largestFrameHeader = 8192;

// Hands a value to the main thread, in the order handed.
template<typename F>
void transportToMainThread(F f)
{
    // Without an application object there is no main thread queue to post to, and the value is
    // dropped.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(f), Qt::QueuedConnection);
}

void transportWriteAll(int fd, const QByteArray &bytes)
{
    // A pipe may take part of the bytes, so each round goes on from `done`. A write interrupted by
    // a signal is tried again from the same place.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t count = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (count > 0)
            done += count;
        else if (count < 0 && errno == EINTR)
            continue;
        else
            return; // the server went away; its end reaches the client through the messages
    }
}

} // namespace
} // namespace LSPProcessTransportFile


// Removes nothing from `buffer` until the body is complete, so a header whose body is still
// arriving is parsed again on the next call. A throw leaves the bytes in place for the caller to
// discard.
std::optional<QByteArray> LSPFrameParser::take()
{
    const qsizetype end = buffer.indexOf(LSPProcessTransportFile::frameHeaderEnd);
    if (end < 0) {
        if (buffer.size() > LSPProcessTransportFile::largestFrameHeader)
            throw LSPFramingError("a message header without its end");
        return std::nullopt;
    }
    std::optional<qsizetype> length;
    // The cut at `end` drops the last line's break, so that line has no carriage return while the
    // ones before it do.
    for (const QByteArray &line : buffer.left(end).split('\n')) {
        const QByteArray field = line.endsWith('\r') ? line.chopped(1) : line;
        const qsizetype colon = field.indexOf(':');
        if (colon <= 0)
            throw LSPFramingError("a header line without a name");
        const QByteArray name = field.left(colon).trimmed().toLower();
        if (name != "content-length")
            continue; // Content-Type and the like say nothing the client uses
        bool ok = false;
        const qlonglong value = field.mid(colon + 1).trimmed().toLongLong(&ok);
        if (!ok || value < 0 || value > largestMessage)
            throw LSPFramingError("a message length that is no number or too large");
        // If the field is repeated, the last value counts.
        length = qsizetype(value);
    }
    if (!length)
        throw LSPFramingError("a message without its length");
    const qsizetype start = end + LSPProcessTransportFile::frameHeaderEnd.size();
    // For "Content-Length: 2\r\n\r\n{}" `end` is 17 and `start` is 21, so the body is ready at 23
    // bytes and all 23 are removed. Bytes after them stay as the beginning of the next message.
    if (buffer.size() - start < *length)
        return std::nullopt;
    QByteArray body = buffer.mid(start, *length);
    buffer.remove(0, start + *length);
    return body;
}

QByteArray LSPFrameParser::frame(QByteArrayView body)
{
    QByteArray framed = "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n";
    framed.append(body);
    return framed;
}

struct LSPProcessTransport::Launched
{
    LSPStream<QByteArray>::Consumer messages;
    std::shared_ptr<ChildProcess> process;
    int input = -1;
    std::shared_ptr<ChildProcessStop> stop;
};

LSPProcessTransport::LSPProcessTransport(const QUrl &executable, const QStringList &arguments, const QUrl &directory)
    : LSPProcessTransport(launch(executable, arguments, directory))
{
}

// The process id is read from `m_process`, which is initialised before `m_group`, because the
// pointer in `launched` has been moved out by then.
LSPProcessTransport::LSPProcessTransport(Launched launched)
    : m_messages(std::move(launched.messages))
    , m_process(std::move(launched.process))
    , m_input(launched.input)
    , m_writes(std::make_unique<QThreadPool>())
    , m_group(qint32(m_process->pid()))
    , m_stop(std::move(launched.stop))
{
    // A single thread keeps messages from mixing in the pipe and runs the queued close after them.
    // More threads would break both.
    m_writes->setMaxThreadCount(1);
    m_writes->setExpiryTimeout(-1);
}

LSPProcessTransport::~LSPProcessTransport()
{
    // Must come before the wait: without the stop request, a write blocked on a full pipe might
    // never return.
    close();
    // A write blocked on a server that stopped reading ends once the server is gone.
    m_writes->waitForDone();
}

void LSPProcessTransport::send(QByteArray message)
{
    // After close() the descriptor number may be reused for another file, so nothing more may be
    // queued for it.
    if (!m_group)
        return;
    const int fd = m_input;
    QByteArray framed = LSPFrameParser::frame(message);
    m_writes->start([fd, framed = std::move(framed)] { LSPProcessTransportFile::transportWriteAll(fd, framed); });
}

void LSPProcessTransport::close()
{
    if (!m_group)
        return;
    // Cleared first so that a second call, such as the destructor's after an explicit close, does
    // not close the descriptor twice.
    m_group.reset();
    // What was sent goes first; then the server's input ends and the server is asked to go.
    const int fd = m_input;
    m_writes->start([fd] { ::close(fd); });
    m_stop->request();
}

LSPProcessTransport::Launched LSPProcessTransport::launch(const QUrl &executable, const QStringList &arguments,
                                                          const QUrl &directory)
{
    // A relative path is refused too, so the program does not depend on the current directory.
    if (!executable.isLocalFile() || !QFileInfo(executable.toLocalFile()).isAbsolute())
        throw LSPClientError("the language server is not a local program");
    int pipe[2];
    // Close-on-exec keeps other child programs from inheriting the write end. A copy held
    // elsewhere would stop the server from seeing the end of its input.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category());
    FileDescriptor readEnd(pipe[0]);
    FileDescriptor writeEnd(pipe[1]);

    const auto stream = LSPStream<QByteArray>::make();
    const LSPStream<QByteArray>::Producer producer = stream.first;
    auto stop = std::make_shared<ChildProcessStop>();
    ChildProcessSpec spec;
    spec.path = executable.toLocalFile();
    spec.arguments = arguments;
    spec.workingDirectory = directory.isLocalFile() ? directory.toLocalFile() : QString();
    spec.environment = ChildProcessSpec::applicationEnvironment();
    spec.inputDescriptor = readEnd.get();
    spec.keepsOutput = false;
    spec.timeLimited = false;
    spec.killGrace = std::chrono::seconds(2);
    spec.stop = stop;
    // Read on the waiting thread; each whole message goes to the main thread, in order.
    auto reader = std::make_shared<FrameReader>();
    spec.onOutput = [reader, producer, stop](ChildProcessSpec::Stream stream, const QByteArray &chunk) {
        // Standard error is left out of the message parser. Output that arrives after a stop
        // request is dropped.
        if (stream != ChildProcessSpec::Stream::standardOutput || stop->isRequested())
            return;
        reader->parser.buffer.append(chunk);
        try {
            // One chunk can hold part of a message or several, so the loop takes bodies until none
            // is complete.
            while (std::optional<QByteArray> message = reader->parser.take())
                LSPProcessTransportFile::transportToMainThread([producer, message = std::move(*message)] { producer.yield(message); });
        } catch (const LSPFramingError &error) {
            qCWarning(Log::console()) << "language server: broken output:" << error.what();
            // Once the framing is broken the next message boundary is unknown, so the rest is
            // thrown away and the server stopped. Bodies already queued are still delivered.
            reader->parser.buffer.clear();
            stop->request();
        }
    };
    std::shared_ptr<ChildProcess> process = ChildProcess::start(spec);
    // The child has its own copy of the read end.
    readEnd.reset();
    // The thread holds the process and the producer but not the transport, so it can outlive the
    // transport.
    std::thread([process, producer] {
        const ChildProcessResult result = process->wait();
        if (result.end == ChildProcessResult::End::exited && result.status != 0)
            qCInfo(Log::console()) << "language server exited with status" << result.status;
        else if (result.end == ChildProcessResult::End::signalled)
            qCInfo(Log::console()) << "language server ended by signal" << result.status;
        // Finishing goes through the same main thread queue as the messages, so the stream does
        // not end ahead of bodies queued earlier.
        LSPProcessTransportFile::transportToMainThread([producer] { producer.finish(); });
    }).detach();
    // Releasing the write end passes its ownership to the transport, which closes it in close().
    return {stream.second, std::move(process), writeEnd.release(), std::move(stop)};
}
