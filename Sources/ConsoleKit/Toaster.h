#pragma once

#include "Platform/Clock.h"
#include "Platform/Registration.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <optional>

// The console's transient message: one short text with a success or failure flag that goes
// away by itself, a success after 2 s and a failure after 6 s, counted from its own show().
// Main thread.
class Toaster : public QObject
{
    Q_OBJECT
public:
    struct Message
    {
        QString text;
        bool success = true;

        bool operator==(const Message &) const = default;
    };

    static constexpr std::chrono::milliseconds successTime{2000};
    static constexpr std::chrono::milliseconds failureTime{6000};

    explicit Toaster(Async::Clock &clock = Async::Clock::system(), QObject *parent = nullptr);

    const std::optional<Message> &current() const { return m_current; }
    // Shows the message at once, replacing any other, and arranges its removal. A pending
    // removal of an older message is cancelled, so it never clears this one.
    void show(const QString &text, bool success);

signals:
    // After every show(), also of the same message, and when the message goes.
    void currentChanged();

private:
    Async::Clock &m_clock; // Not owned.
    std::optional<Message> m_current;
    // Disarmed with the toaster, so a released toaster's timer clears nothing.
    Async::Registration m_clearing;
};
