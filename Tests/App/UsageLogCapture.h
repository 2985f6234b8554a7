/*
 * Catches the messages logged under one Qt category by installing a process-wide message handler
 * for as long as the object lives, then puts the previous handler back. The handler is a plain
 * function, so it reaches the object through a single static pointer, and one capture at a time
 * can collect. Lines are appended and read under a mutex, and readers get copies.
 */
#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstring>
#include <mutex>

// Collects the usage log's lines with their levels, debug included, for the life of a scope.
class UsageLogCapture
{
public:
    struct Line
    {
        QtMsgType level;
        QString text;
    };

    UsageLogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("com.quibdeck.quibcrest.usage.debug=true"));
        current() = this;
        m_previous = qInstallMessageHandler(&UsageLogCapture::handle);
    }
    UsageLogCapture(const UsageLogCapture &) = delete;
    UsageLogCapture &operator=(const UsageLogCapture &) = delete;
    ~UsageLogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    QList<Line> lines() const
    {
        std::lock_guard lock(m_lock);
        return m_lines;
    }
    QStringList texts() const
    {
        QStringList texts;
        // lines() takes the lock and returns a copy, so this loop runs unlocked. Holding m_lock
        // here as well would deadlock, because std::mutex is not recursive.
        for (const Line &line : lines())
            texts.append(line.text);
        return texts;
    }
    // The lines at one level.
    QStringList texts(QtMsgType level) const
    {
        QStringList texts;
        for (const Line &line : lines())
            if (line.level == level)
                texts.append(line.text);
        return texts;
    }
    void clear()
    {
        std::lock_guard lock(m_lock);
        m_lines.clear();
    }

private:
    static UsageLogCapture *&current()
    {
        static UsageLogCapture *capture = nullptr;
        return capture;
    }
    // The category must match exactly. Other messages are dropped here, not passed on to the
    // previous handler.
    static void handle(QtMsgType level, const QMessageLogContext &context, const QString &message)
    {
        UsageLogCapture *capture = current();
        if (!capture || !context.category || std::strcmp(context.category, "com.quibdeck.quibcrest.usage") != 0)
            return;
        std::lock_guard lock(capture->m_lock);
        capture->m_lines.append({level, message});
    }

    mutable std::mutex m_lock;
    QList<Line> m_lines;
    QtMessageHandler m_previous = nullptr;
};
