#pragma once

#include "Platform/Clock.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class GitModel;

// The ages the git views show ("12 min. ago"), kept in step with the model's clock: one timer
// for all of them, due when the soonest would read differently, and each text set again only
// then, or when the language changes. Main thread.
class GitAges : public QObject
{
    Q_OBJECT
public:
    // The timer never waits longer than this: it does not count the time the computer slept.
    static constexpr std::chrono::minutes longestWait{10};

    // The model's own, made with its first use and gone with the model.
    static GitAges &of(GitModel &model);

    explicit GitAges(Async::Clock &clock, QObject *parent = nullptr);
    ~GitAges() override;

    // Hands `show` the age of `time` now, and again each time its text changes, while `owner` lives.
    void follow(QObject *owner, const QDateTime &time, std::function<void(const QString &age)> show);
    qsizetype followed() const { return qsizetype(m_entries.size()); }

private:
    struct Entry
    {
        const QObject *owner;
        QPointer<QObject> alive;
        QDateTime time;
        QString shown;
        std::function<void(const QString &)> show;
    };
    void update();
    void schedule();

    Async::Clock &m_clock; // Not owned.
    std::vector<Entry> m_entries;
    Async::Registration m_next;
    QDateTime m_nextAt;
};
