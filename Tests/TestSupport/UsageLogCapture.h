#pragma once

#include <QList>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstring>
#include <mutex>

namespace Testing {

// Collects the usage log's lines with their levels, debug included, for the life of a scope.
// Lines may come from any thread.
class UsageLogCapture
{
public:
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

    // Every line, in order.
    QStringList lines() const
    {
        std::lock_guard lock(m_lock);
        QStringList texts;
        for (const Line &line : m_lines)
            texts.append(line.text);
        return texts;
    }
    // The lines at one level.
    QStringList lines(QtMsgType level) const
    {
        std::lock_guard lock(m_lock);
        QStringList texts;
        for (const Line &line : m_lines)
            if (line.level == level)
                texts.append(line.text);
        return texts;
    }
    // Every line in one text, for a failure message.
    QString all() const { return lines().join(u'\n'); }
    void clear()
    {
        std::lock_guard lock(m_lock);
        m_lines.clear();
    }

private:
    struct Line
    {
        QtMsgType level;
        QString text;
    };

    static UsageLogCapture *&current()
    {
        static UsageLogCapture *capture = nullptr;
        return capture;
    }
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

} // namespace Testing
