/*
 * Lets a later start of the program reach the instance already running, over a local socket whose
 * path comes from the runtime folder and the display. ask() is the asking side: it blocks, sends
 * one line and wants one line back within a time limit. listen() and accept() are the answering
 * side, driven by the event loop. Both ends check that the peer runs under the same user before
 * exchanging anything. A reopen request ends in the reopenRequested signal, while an autostart
 * request is only answered.
 */
#include "Platform/InstanceChannel.h"

#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
const QByteArray reopenLine = "reopen\n";
const QByteArray autostartLine = "autostart\n";
const QByteArray answerLine = "ok\n";
constexpr qint64 longestLine = 64;

// The value of `name` among NAME=value entries; empty when it is not there.
QString variableIn(const QByteArrayList &environment, QByteArrayView name)
{
    // The length test keeps at() in range, and the '=' test stops a longer name from matching: for
    // DISPLAY, "DISPLAY=:0" gives ":0" but "DISPLAYX=1" is passed over. The first matching entry
    // wins.
    for (const QByteArray &entry : environment)
        if (entry.size() > name.size() && entry.startsWith(name) && entry.at(name.size()) == '=')
            return QFile::decodeName(entry.mid(name.size() + 1));
    return {};
}

// Compares device and inode, so two spellings or a symbolic link to one folder count as the same.
// An empty or missing path equals nothing, not even itself.
bool isSameFolder(const QString &a, const QString &b)
{
    struct stat first {}, second {};
    return !a.isEmpty() && !b.isEmpty() && ::stat(QFile::encodeName(a).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(b).constData(), &second) == 0 && S_ISDIR(first.st_mode) &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// Asks the kernel who is at the other end, so the answer does not rest on anything the peer sends.
// A failed query counts as another user.
bool isSameUser(const QLocalSocket &socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}
}

bool InstanceChannel::Place::isSameAs(const Place &other) const
{
    return display == other.display && isSameFolder(runtimeDirectory, other.runtimeDirectory);
}

InstanceChannel::Place InstanceChannel::here()
{
    return {Paths::runtimeDirectory(), displayOf(qEnvironmentVariable("DISPLAY"))};
}

InstanceChannel::Place InstanceChannel::of(const QByteArrayList &environment, uint uid)
{
    return {Paths::runtimeDirectoryFor(variableIn(environment, "XDG_RUNTIME_DIR"), variableIn(environment, "TMPDIR"), uid),
            displayOf(variableIn(environment, "DISPLAY"))};
}

QString InstanceChannel::displayOf(const QString &variable)
{
    // [host]:display[.screen]: the screens of one display are one session's.
    const qsizetype colon = variable.lastIndexOf(QLatin1Char(':'));
    // The search starts after the last colon, so dots in a host name survive: "my.host:10.0"
    // becomes "my.host:10" and ":0.1" becomes ":0". Without a colon or a screen the text is
    // returned unchanged.
    const qsizetype dot = variable.indexOf(QLatin1Char('.'), colon + 1);
    return colon >= 0 && dot > colon ? variable.left(dot) : variable;
}

QString InstanceChannel::socketPath(const Place &place)
{
    // An empty path means there is nowhere to meet; ask() and listen() both give up on it.
    if (place.runtimeDirectory.isEmpty())
        return {};
    QString name = QStringLiteral("quibcrest.socket");
    if (!place.display.isEmpty()) {
        // Any display name becomes a file name, one for one; a long one, its digest.
        QByteArray display = place.display.toUtf8().toPercentEncoding(":");
        // Percent-encoding turns a slash into %2F, so the name stays inside the folder, while ":0"
        // stays readable. The cut to 32 characters bounds the name, as the path of a Unix socket
        // may only be short.
        if (display.size() > 32)
            display = QCryptographicHash::hash(display, QCryptographicHash::Sha256).toHex().left(32);
        name = QStringLiteral("quibcrest-%1.socket").arg(QString::fromLatin1(display));
    }
    return Paths::joined(place.runtimeDirectory, name);
}

QString InstanceChannel::socketPath()
{
    return socketPath(here());
}

bool InstanceChannel::ask(Request request, std::chrono::milliseconds wait)
{
    return ask(request, wait, here());
}

bool InstanceChannel::ask(Request request, std::chrono::milliseconds wait, const Place &place)
{
    const QString path = socketPath(place);
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    QElapsedTimer elapsed;
    elapsed.start();
    // One budget covers all the waits: with 1000 ms given and 300 spent connecting, 700 are left.
    // It stops at zero because Qt takes a negative time as waiting without limit.
    const auto left = [&] { return int(std::max<qint64>(0, wait.count() - elapsed.elapsed())); };
    socket.connectToServer(path);
    if (!socket.waitForConnected(left()))
        return false;
    if (!isSameUser(socket))
        return false;
    socket.write(request == Request::reopen ? reopenLine : autostartLine);
    if (!socket.waitForBytesWritten(left()))
        return false;
    // The answer may arrive in pieces, so this waits until a whole line is there. Time running
    // out, a closed connection or too many bytes without a line end all mean no.
    while (!socket.canReadLine()) {
        if (socket.bytesAvailable() > longestLine || !socket.waitForReadyRead(left()))
            return false;
    }
    return socket.readLine(longestLine) == answerLine;
}

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel() = default;

// Whatever is at the path gets replaced, even a socket that still answers, so a caller that would
// give way to a running instance has to call ask() first.
bool InstanceChannel::listen()
{
    const QString path = socketPath();
    if (path.isEmpty()) {
        qCInfo(Log::usage(), "no private runtime folder: later starts cannot reach this instance");
        return false;
    }
    m_server = std::make_unique<QLocalServer>();
    // Has to be set before listen(), which applies it when creating the socket.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left by an instance that ended without closing it answers nobody.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        qCWarning(Log::usage()) << "cannot listen for later starts:" << m_server->errorString();
        m_server.reset();
        return false;
    }
    connect(m_server.get(), &QLocalServer::newConnection, this, &InstanceChannel::accept);
    return true;
}

void InstanceChannel::accept()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        // The server owns its sockets and would otherwise keep closed ones until it is destroyed
        // itself.
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that says nothing is dropped after a while.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        // An unfinished line is left in the buffer for the next readyRead, which tries again until
        // the line is whole, grows too long or the timer above ends the connection.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestLine)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(longestLine);
            // An unknown line gets no answer, so the asking side sees the connection close and
            // ask() returns false.
            if (line != reopenLine && line != autostartLine) {
                socket->abort();
                return;
            }
            socket->write(answerLine);
            socket->flush();
            // Closes only after pending bytes are written, so the answer is not cut off as it
            // could be with abort().
            socket->disconnectFromServer();
            // Emitted from the event loop after this handler has returned, so slow work in a slot
            // does not hold up the answer.
            if (line == reopenLine)
                QTimer::singleShot(0, this, &InstanceChannel::reopenRequested);
        });
    }
}

#include "moc_InstanceChannel.cpp"
