#pragma once

#include "Platform/Keychain.h"
#include "Platform/Registration.h"

#include <chrono>
#include <functional>
#include <memory>

struct _GError; // GLib's GError

// The user's keychain on Linux: the freedesktop Secret Service (GNOME Keyring, KeePassXC,
// KWallet's bridge…) on the D-Bus session bus, through libsecret.
//
// Items are found by the attributes "service" and "account" (the same pair keytar-based
// tools use), whatever their schema; items this backend adds carry the schema
// "org.freedesktop.Secret.Generic" and go to the default collection. The persistent
// reference is the item's D-Bus object path. Searches never unlock anything.
//
// The session bus is the one DBUS_SESSION_BUS_ADDRESS names, else the socket
// $XDG_RUNTIME_DIR/bus, looked for once. Without either there is no keychain: every operation
// answers notAvailable, and no bus is ever launched for it (`dbus-launch`).
//
// Each operation opens its own proxy on a shared session-bus connection (which never ends
// the process when the bus goes away) and runs under a time limit that cancels whatever is
// still waiting: `timeLimit` for operations that must not wait for the user,
// `interactiveTimeLimit` for those that may show the unlock prompt (a prompt still open at
// that limit is dismissed and the operation answers userCancelled). libsecret's blocking
// calls run their own main context, so any thread may call, the main thread included,
// without running the Qt event loop re-entrantly.
class SecretServiceKeychain final : public Keychain::Backend
{
public:
    // Where the time limits run out. The operations block their caller in libsecret's own
    // main context, so a limit expires on another thread. Any thread.
    class TimeLimits
    {
    public:
        virtual ~TimeLimits();
        // Calls `expire` once, from another thread, when `limit` has passed, unless the
        // registration was dropped first.
        virtual Async::Registration arm(std::chrono::milliseconds limit, std::function<void()> expire) = 0;
    };

    struct Options
    {
        std::chrono::milliseconds timeLimit = std::chrono::seconds(5);
        std::chrono::milliseconds interactiveTimeLimit = std::chrono::seconds(120);
        std::shared_ptr<TimeLimits> timeLimits = {}; // empty: real time, on a thread of its own
    };

    SecretServiceKeychain();
    explicit SecretServiceKeychain(Options options);
    ~SecretServiceKeychain() override;

    Keychain::FindResult find(const Keychain::Query &query) override;
    Keychain::DataResult read(const Keychain::Query &query, bool interactive) override;
    Keychain::Status add(const Keychain::NewItem &item, bool interactive) override;
    Keychain::Status update(const Keychain::Query &query, const QByteArray &data, bool interactive) override;
    Keychain::Status remove(const Keychain::Query &query, bool interactive) override;

    // Where in an operation libsecret answered; some answers mean different things there.
    enum class Step {
        any,
        byPath, // addressing an item by its object path: a path that names nothing is no item
        unlock, // unlocking, where a prompt may be shown
    };
    // The status of libsecret's answer at `step`: its error (null when it gave none; while
    // unlocking that means the prompt was dismissed), and whether the operation's time limit
    // had passed by then.
    static Keychain::Status statusOf(const _GError *error, Step step, bool timeLimitPassed);

    // Test hook: locks every collection, as a screen lock or a timeout would. Returns success
    // when the service locked them.
    Keychain::Status lockAll();

    struct Private;

private:
    std::unique_ptr<Private> d;
};
