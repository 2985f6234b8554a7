#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace SkillScratchHome {

// Sets an environment variable (or removes it) for the test's time and puts the old value back.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const std::optional<QByteArray> &value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

private:
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};

// A home of the test's own: HOME, the agents' folders, the data folder and a tool folder at
// the front of PATH, all inside a temporary folder. Fake tools are small sh scripts that
// append their arguments, one per line after a "--" line, to "<tool>.calls" in the tool folder.
class Home
{
public:
    Home()
    {
        root = m_dir.path();
        home = root + "/home";
        bin = root + "/bin";
        claude = home + "/.claude";
        codex = home + "/.codex";
        data = root + "/data";
        QDir().mkpath(home);
        QDir().mkpath(bin);
        const QByteArray path = QFile::encodeName(bin) + ':' + qgetenv("PATH");
        for (const auto &[name, value] : std::vector<std::pair<const char *, std::optional<QByteArray>>>{
                 {"HOME", QFile::encodeName(home)},
                 {"CLAUDE_CONFIG_DIR", std::nullopt},
                 {"CODEX_HOME", std::nullopt},
                 {"XDG_STATE_HOME", std::nullopt},
                 {"XDG_DATA_HOME", std::nullopt},
                 {"QUIB_USER_DATA_DIR", QFile::encodeName(data)},
                 {"PATH", path}})
            m_variables.emplace_back(std::make_unique<ScopedVariable>(name, value));
    }

    // A tool named `name` in the tool folder: records its call, then runs `body` under /bin/sh.
    void tool(const QString &name, const QByteArray &body = {}) const
    {
        const QByteArray calls = QFile::encodeName(callsFile(name));
        write(bin + '/' + name,
              "#!/bin/sh\n{ echo --; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } >> '" + calls + "'\n" + body,
              true);
    }

    QString callsFile(const QString &name) const { return bin + '/' + name + ".calls"; }

    // Each call of the tool: its arguments in order.
    std::vector<QStringList> calls(const QString &name) const
    {
        QFile file(callsFile(name));
        std::vector<QStringList> result;
        if (!file.open(QIODevice::ReadOnly))
            return result;
        for (const QByteArray &line : file.readAll().split('\n')) {
            if (line == "--")
                result.emplace_back();
            else if (!result.empty() && !line.isEmpty())
                result.back().append(QString::fromUtf8(line));
        }
        return result;
    }

    // A file with its folders; executable when asked.
    static void write(const QString &path, const QByteArray &content, bool executable = false)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // A skill folder "<root>/<name>/SKILL.md" with the given text.
    static void skill(const QString &root, const QString &name, const QByteArray &text = "# skill\n")
    {
        write(root + '/' + name + "/SKILL.md", text);
    }

    QString root, home, bin, claude, codex, data;

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<ScopedVariable>> m_variables;
};

}
