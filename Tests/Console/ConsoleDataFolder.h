#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// A console data folder of the test's own: $QUIB_USER_DATA_DIR points into a fresh temporary
// folder (not created, as on a first start) and is put back afterwards.
class ConsoleDataFolder
{
public:
    ConsoleDataFolder()
        : m_old(qgetenv("QUIB_USER_DATA_DIR")), m_wasSet(qEnvironmentVariableIsSet("QUIB_USER_DATA_DIR"))
    {
        qputenv("QUIB_USER_DATA_DIR", path().toUtf8());
    }
    ~ConsoleDataFolder()
    {
        if (m_wasSet)
            qputenv("QUIB_USER_DATA_DIR", m_old);
        else
            qunsetenv("QUIB_USER_DATA_DIR");
    }
    ConsoleDataFolder(const ConsoleDataFolder &) = delete;
    ConsoleDataFolder &operator=(const ConsoleDataFolder &) = delete;

    QString root() const { return m_temporary.path(); }
    QString path() const { return m_temporary.filePath(QStringLiteral("Quibdeck")); }
    QString file(const QString &name) const { return QDir(path()).filePath(name); }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QDir().mkpath(path());
        QFile out(file(name));
        if (out.open(QIODevice::WriteOnly))
            out.write(bytes);
    }
    QByteArray read(const QString &name) const
    {
        QFile in(file(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_temporary;
    QByteArray m_old;
    bool m_wasSet;
};
