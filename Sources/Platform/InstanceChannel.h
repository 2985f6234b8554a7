#pragma once

#include <QByteArrayList>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>

class QLocalServer;

// The running instance's door for later starts of the same user in the same session: a local
// socket in the user's runtime folder, named after the display, answered only for peers of this
// user. A start by the user asks the running instance to reopen, as opening the application
// again does; a start at login asks nothing of it. Main thread only.
class InstanceChannel : public QObject
{
    Q_OBJECT
public:
    enum class Request {
        reopen,    // the user started the program: bring a window forward
        autostart, // the session started it at login: nothing to do, just stay
    };

    // What makes copies of the program one instance: the runtime folder their door is in and
    // the display they show on, as each was started. A copy of another session (a second
    // desktop, a remote session, a test's display) has another place, and so another door.
    struct Place
    {
        QString runtimeDirectory; // empty: no private runtime folder, so no door
        QString display;          // $DISPLAY without its screen number; empty without one

        // The same display, and runtime folders that are one folder (however each is named).
        bool isSameAs(const Place &other) const;
    };
    // This process's place.
    static Place here();
    // The place of a process of user `uid` that was started with `environment` (its NAME=value
    // entries), as that process finds its runtime folder; whether the folder is private is
    // for isSameAs to tell, by comparing it with a private one.
    static Place of(const QByteArrayList &environment, uint uid);
    // $DISPLAY as a place names it: "host:0.1" and "host:0" are one display.
    static QString displayOf(const QString &variable);

    // Where the door of a place is; empty without a runtime folder.
    static QString socketPath(const Place &place);
    // This process's door.
    static QString socketPath();

    // Asks the running instance of a place (this process's unless given), waiting at most
    // `wait` for its answer. True when it answered, so this start has nothing more to do.
    static bool ask(Request request, std::chrono::milliseconds wait = std::chrono::seconds(2));
    static bool ask(Request request, std::chrono::milliseconds wait, const Place &place);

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
