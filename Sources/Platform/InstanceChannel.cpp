#include "Platform/InstanceChannel.h"

#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>

#include <sys/socket.h>
#include <unistd.h>

namespace {
const QByteArray reopenLine = "reopen\n";
const QByteArray autostartLine = "autostart\n";
const QByteArray answerLine = "ok\n";
constexpr qint64 longestLine = 64;

bool isSameUser(const QLocalSocket &socket)
{
    struct ucred credentials {};
    socklen_t size = sizeof credentials;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 &&
           credentials.uid == ::getuid();
}
}

QString InstanceChannel::socketPath()
{
    const QString folder = Paths::runtimeDirectory();
    return folder.isEmpty() ? QString() : Paths::joined(folder, QStringLiteral("quibcrest.socket"));
}

bool InstanceChannel::ask(Request request, std::chrono::milliseconds wait)
{
    const QString path = socketPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    QElapsedTimer elapsed;
    elapsed.start();
    const auto left = [&] { return int(std::max<qint64>(0, wait.count() - elapsed.elapsed())); };
    socket.connectToServer(path);
    if (!socket.waitForConnected(left()))
        return false;
    if (!isSameUser(socket))
        return false;
    socket.write(request == Request::reopen ? reopenLine : autostartLine);
    if (!socket.waitForBytesWritten(left()))
        return false;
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

bool InstanceChannel::listen()
{
    const QString path = socketPath();
    if (path.isEmpty()) {
        qCInfo(Log::usage(), "no private runtime folder: later starts cannot reach this instance");
        return false;
    }
    m_server = std::make_unique<QLocalServer>();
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
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        if (!isSameUser(*socket)) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        // A peer that says nothing is dropped after a while.
        QTimer::singleShot(5000, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > longestLine)
                    socket->abort();
                return;
            }
            const QByteArray line = socket->readLine(longestLine);
            if (line != reopenLine && line != autostartLine) {
                socket->abort();
                return;
            }
            socket->write(answerLine);
            socket->flush();
            socket->disconnectFromServer();
            if (line == reopenLine)
                QTimer::singleShot(0, this, &InstanceChannel::reopenRequested);
        });
    }
}

#include "moc_InstanceChannel.cpp"
