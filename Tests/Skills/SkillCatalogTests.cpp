#include "Platform/Paths.h"
#include "Skills/SkillCatalog.h"

#include <gtest/gtest.h>

namespace SkillCatalogTests {

namespace {
// Sets a variable for the test's time and puts the old value back.
class ScopedVariable
{
public:
    ScopedVariable(const char *name, const QByteArray &value)
        : m_name(name), m_old(qgetenv(name)), m_wasSet(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~ScopedVariable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char *m_name;
    QByteArray m_old;
    bool m_wasSet;
};
}

TEST(SkillCatalog, TheDataFolderIsTheVariableAsWrittenElseQuibdeckInTheDataHome)
{
    const QString fallback = Paths::dataHome() + QStringLiteral("/Quibdeck");
    EXPECT_EQ(SkillCatalog::dataDirectory(), fallback);
    {
        ScopedVariable empty("QUIB_USER_DATA_DIR", "");
        EXPECT_EQ(SkillCatalog::dataDirectory(), fallback);
    }
    {
        // No tilde expansion, no clean-up: the value is a path as written.
        ScopedVariable tilde("QUIB_USER_DATA_DIR", "~/data/");
        EXPECT_EQ(SkillCatalog::dataDirectory(), QStringLiteral("~/data/"));
    }
    ScopedVariable blank("QUIB_USER_DATA_DIR", " ");
    EXPECT_EQ(SkillCatalog::setting("QUIB_USER_DATA_DIR"), QStringLiteral(" ")) << "not trimmed";
}

TEST(SkillCatalog, ConfigFoldersAndSkillRoots)
{
    const QString home = Paths::home();
    qunsetenv("CLAUDE_CONFIG_DIR");
    qunsetenv("CODEX_HOME");
    EXPECT_EQ(SkillCatalog::configDirectory(SkillCatalog::Agent::claude), home + "/.claude");
    EXPECT_EQ(SkillCatalog::skillRoots(SkillCatalog::Agent::claude), QList<QString>{home + "/.claude/skills"});
    EXPECT_EQ(SkillCatalog::skillRoots(SkillCatalog::Agent::codex),
              (QList<QString>{home + "/.codex/skills", home + "/.agents/skills"}));

    ScopedVariable codex("CODEX_HOME", "/opt/codex");
    ScopedVariable claude("CLAUDE_CONFIG_DIR", "/opt/claude");
    EXPECT_EQ(SkillCatalog::skillRoots(SkillCatalog::Agent::codex),
              (QList<QString>{"/opt/codex/skills", home + "/.agents/skills"}));
    EXPECT_EQ(SkillCatalog::configDirectory(SkillCatalog::Agent::claude), "/opt/claude");
}

} // namespace SkillCatalogTests
