#pragma once

#include <QString>

// One desktop notification, shown at once.
struct UserNotification
{
    QString identifier;       // unique per posting
    QString threadIdentifier; // groups one provider's notifications
    QString title;
    QString body;

    bool operator==(const UserNotification &) const = default;
};

// Where the alert notifications go: the desktop's notification service in the application,
// a recorder in tests. Main thread.
class UserNotifying
{
public:
    virtual ~UserNotifying() = default;
    // A notification that cannot be shown is dropped without retry.
    virtual void post(const UserNotification &notification) = 0;
};
