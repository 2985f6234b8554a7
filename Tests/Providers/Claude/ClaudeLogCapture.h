/*
 * Installs a process-wide Qt message handler for as long as an object lives and keeps the text of
 * messages logged under one category. Qt takes a plain function, so the static handler finds the
 * live object through a static pointer, which is set before the handler goes in and cleared after
 * it comes out. A mutex guards the lines, since Qt calls the handler on whichever thread logs.
 */
#pragma once

#include <QLoggingCategory>
#include <QString>
#include <QStringList>

#include <cstring>
#include <mutex>

// Collects the usage log's lines, debug level included, for the life of a scope.
class ClaudeLogCapture
{
public:
    ClaudeLogCapture()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("com.quibdeck.quibcrest.usage.debug=true"));
        current() = this;
        m_previous = qInstallMessageHandler(&ClaudeLogCapture::handle);
    }
    ClaudeLogCapture(const ClaudeLogCapture &) = delete;
    ClaudeLogCapture &operator=(const ClaudeLogCapture &) = delete;
    ~ClaudeLogCapture()
    {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    QStringList lines() const
    {
        std::lock_guard lock(m_lock);
        return m_lines;
    }
    QString all() const { return lines().join(u'\n'); }

private:
    static ClaudeLogCapture *&current()
    {
        static ClaudeLogCapture *capture = nullptr;
        return capture;
    }
    // Messages of other categories end here: they are neither kept nor passed on to the earlier
    // handler.
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        ClaudeLogCapture *capture = current();
        if (!capture || !context.category || std::strcmp(context.category, "com.quibdeck.quibcrest.usage") != 0)
            return;
        std::lock_guard lock(capture->m_lock);
        capture->m_lines.append(message);
    }

    mutable std::mutex m_lock;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
