#pragma once

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// A scratch home for a test of the skill machinery: HOME, the agents' folders and the console's
// data folder point into a temporary folder, and PATH holds only its "bin", where the test
// writes fake tools (small sh scripts). Every fake records each call: its arguments, the
// folder it ran in, whether GIT_TERMINAL_PROMPT was "0" and whether it had standard input.
namespace FakeTools {

class ScratchHome
{
public:
    ScratchHome()
    {
        EXPECT_TRUE(m_dir.isValid());
        QDir(m_dir.path()).mkpath(QStringLiteral("home/bin"));
        QDir(m_dir.path()).mkpath(QStringLiteral("calls"));
        keep("HOME", home());
        keep("PATH", bin());
        keep("CLAUDE_CONFIG_DIR", home() + QStringLiteral("/.claude"));
        keep("CODEX_HOME", home() + QStringLiteral("/.codex"));
        keep("QUIB_USER_DATA_DIR", home() + QStringLiteral("/data"));
    }
    ~ScratchHome()
    {
        for (auto it = m_saved.cbegin(); it != m_saved.cend(); ++it) {
            if (it.value())
                qputenv(it.key().constData(), *it.value());
            else
                qunsetenv(it.key().constData());
        }
    }
    ScratchHome(const ScratchHome &) = delete;
    ScratchHome &operator=(const ScratchHome &) = delete;

    QString home() const { return m_dir.path() + QStringLiteral("/home"); }
    QString bin() const { return home() + QStringLiteral("/bin"); }
    QString dataDirectory() const { return home() + QStringLiteral("/data"); }

    // Writes the fake `name` into bin: it records the call, then runs `body` (sh).
    void fake(const QString &name, const QByteArray &body) { fakeIn(bin(), name, body); }

    void fakeIn(const QString &folder, const QString &name, const QByteArray &body)
    {
        QDir().mkpath(folder);
        const QByteArray log = QFile::encodeName(callLog(name));
        const QByteArray script = "#!/bin/sh\n"
                                  "{ printf '%s' \"$(pwd)|${GIT_TERMINAL_PROMPT-unset}|\"\n"
                                  "  if read -r line; then printf 'input'; else printf 'no input'; fi\n"
                                  "  for a in \"$@\"; do printf '\\t%s' \"$a\"; done; printf '\\n'; } >> '"
            + log + "'\n" + body + "\n";
        QFile file(folder + u'/' + name);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(script);
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    struct Call
    {
        QString folder;
        QString gitPrompt; // "0", or "unset"
        bool hadInput = false;
        QStringList arguments;
    };

    // The calls the fake `name` recorded, in order.
    QList<Call> calls(const QString &name) const
    {
        QFile file(callLog(name));
        QList<Call> calls;
        if (!file.open(QIODevice::ReadOnly))
            return calls;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line.isEmpty())
                continue;
            QStringList fields = QString::fromUtf8(line).split(u'\t');
            const QStringList head = fields.takeFirst().split(u'|');
            calls.append({head.value(0), head.value(1), head.value(2) == u"input", fields});
        }
        return calls;
    }

    // The arguments of every recorded call of `name`.
    QList<QStringList> arguments(const QString &name) const
    {
        QList<QStringList> all;
        for (const Call &call : calls(name))
            all.append(call.arguments);
        return all;
    }

private:
    QString callLog(const QString &name) const { return m_dir.path() + QStringLiteral("/calls/") + name; }

    void keep(const char *name, const QString &value)
    {
        m_saved.insert(name, qEnvironmentVariableIsSet(name) ? std::optional<QByteArray>(qgetenv(name)) : std::nullopt);
        qputenv(name, QFile::encodeName(value));
    }

    QTemporaryDir m_dir;
    QMap<QByteArray, std::optional<QByteArray>> m_saved;
};

}
