#pragma once

#include "FakeTools.h"
#include "Skills/Updates/SkillInventory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <optional>

#include <unistd.h>

namespace SkillScratchHome {

// A symbolic link at `at` holding `target`, replacing a file or link there; its folders are made.
inline void link(const QString &target, const QString &at)
{
    QDir().mkpath(QFileInfo(at).path());
    QFile::remove(at);
    ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0) << at.toStdString();
}

// The update engine's hash of what is at `path`, links recorded as links.
inline QString inventoryHash(const QString &path)
{
    return SkillInventory::of(path, false).hash;
}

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

// The skills tool: records its call and, on "skills add", puts the skill's folder where the
// agent looks (Claude Code: its skills folder; Codex: the shared one) and records in its lock
// file the repository it came from.
inline const QByteArray skillsTool = R"(
skill=; agent=; source=
while [ $# -gt 0 ]; do
  case "$1" in add) source=$2; shift;; --skill) skill=$2; shift;; --agent) agent=$2; shift;; esac
  shift
done
[ -n "$skill" ] || exit 0
if [ "$agent" = claude-code ]; then dir="${CLAUDE_CONFIG_DIR:-$HOME/.claude}/skills"; else dir="$HOME/.agents/skills"; fi
mkdir -p "$dir/$skill" && printf -- '---\nname: %s\n---\n' "$skill" > "$dir/$skill/SKILL.md"
repo=$(printf '%s' "$source" | sed -e 's#^https://github.com/##' | cut -d/ -f1-2)
mkdir -p "$HOME/.agents"
printf '{"skills": {"%s": {"source": "%s", "sourceUrl": "%s"}}}' "$skill" "$repo" "$source" > "$HOME/.agents/.skill-lock.json"
)";

// The skill tests' scratch home (FakeTools::ScratchHome), with the skills tool's lock file in
// its default place and the folders the tests write into named.
class Home
{
public:
    Home()
        : home(m_scratch.home())
        , bin(m_scratch.bin())
        , claude(home + "/.claude")
        , codex(home + "/.codex")
        , data(m_scratch.dataDirectory())
        , root(home + "/scratch")
    {
        QDir().mkpath(root);
    }

    // A fake tool in the tool folder that records its call, then runs `body` under /bin/sh.
    void tool(const QString &name, const QByteArray &body = {}) { m_scratch.fake(name, body); }

    // Each call of the tool: its arguments in order.
    QList<QStringList> calls(const QString &name) const { return m_scratch.arguments(name); }
    // The same with the folder each ran in and whether it had standard input.
    QList<FakeTools::ScratchHome::Call> runs(const QString &name) const { return m_scratch.calls(name); }

    // Whether any of the tools the skill machinery runs was called.
    bool anyToolRan() const
    {
        for (const char *tool : {"npx", "npm", "uv", "brew", "git", "claude", "codex"})
            if (!calls(QString::fromUtf8(tool)).isEmpty())
                return true;
        return false;
    }

    // A file with its folders.
    static void write(const QString &path, const QByteArray &content)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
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

private:
    FakeTools::ScratchHome m_scratch;
    ScopedVariable m_state{"XDG_STATE_HOME", std::nullopt};

public:
    const QString home, bin, claude, codex, data, root;
};

}
