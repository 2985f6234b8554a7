#pragma once

#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;

// The running instance's door for later starts of the same user: a local socket in the user's
// runtime folder, answered only for peers of this user. A start by the user asks the running
// instance to reopen, as opening the application again does; a start at login asks nothing
// of it. Main thread only.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    enum class Request {
        reopen,    // the user started the program: bring a window forward
        autostart, // the session started it at login: nothing to do, just stay
    };

    // Where the socket lives; empty when the user has no private runtime folder.
    static QString socketPath();

    // Asks a running instance, waiting at most `wait` for its answer. True when it answered,
    // so this start has nothing more to do.
    static bool ask(Request request, std::chrono::milliseconds wait = std::chrono::seconds(2));

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // Opens the door, replacing a socket that no instance answers any more.
    bool listen();

signals:
    // Emitted on the turn after the answer was sent.
    void reopenRequested();

private:
    void accept();

    std::unique_ptr<QLocalServer> m_server;
};
