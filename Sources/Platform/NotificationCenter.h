#pragma once

#include <QObject>
#include <QString>

// The process-wide announcement channel ("languageChanged" and the like). Posting is
// synchronous on the calling thread; receivers on other threads get queued delivery
// through Qt's usual connection rules.
class NotificationCenter : public QObject
{
    Q_OBJECT
public:
    static NotificationCenter &defaultCenter();

    void post(const QString &name) { emit posted(name); }

    // Calls fn on context's thread whenever name is posted; the connection ends with context.
    template <typename F>
    QMetaObject::Connection observe(const QString &name, QObject *context, F fn)
    {
        return connect(this, &NotificationCenter::posted, context, [name, fn](const QString &posted) {
            if (posted == name)
                fn();
        });
    }

signals:
    void posted(const QString &name);
};
