#include "Providers/Claude/ClaudeCLI.h"

#include "Platform/Paths.h"

#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ClaudeCommandLocatorTests {

namespace {

void writeTool(const QString &path, QFileDevice::Permissions permissions = QFileDevice::ReadOwner
                                        | QFileDevice::WriteOwner | QFileDevice::ExeOwner)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write("#!/bin/sh\nexit 0\n");
    file.close();
    ASSERT_TRUE(file.setPermissions(permissions));
}

void writeLink(const QString &target, const QString &link)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path())) << link.toStdString();
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

QString canonical(const QString &path) { return QFileInfo(path).canonicalFilePath(); }

// A folder of its own inside the desktop application's folder, which must exist first.
QString desktopTemplate()
{
    QDir().mkpath(ClaudeCLI::desktopOwned());
    return ClaudeCLI::desktopOwned() + QStringLiteral("locator-XXXXXX");
}

// A home folder of its own for the Node paths and a scratch area for the fixed candidates.
// The real (test) home and config folder serve "~" and the desktop application's folder.
class ClaudeCommandLocatorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        ASSERT_TRUE(m_fixed.isValid());
        ASSERT_TRUE(m_desktop.isValid());
    }

    QString home() const { return m_home.path(); }
    QString fixed(const QString &relative) const { return m_fixed.filePath(relative); }
    QString desktopTool(const QString &version) const
    {
        return m_desktop.filePath(QStringLiteral("claude-code/%1/claude").arg(version));
    }
    QString nvmTool(const QString &version) const
    {
        return home() + QStringLiteral("/.nvm/versions/node/%1/bin/claude").arg(version);
    }

private:
    QTemporaryDir m_home;
    QTemporaryDir m_fixed;
    QTemporaryDir m_desktop{desktopTemplate()};
};

TEST_F(ClaudeCommandLocatorTest, FixedCandidatesAreLinuxBinFoldersAndTheUsersLocalBin)
{
    EXPECT_EQ(ClaudeCLI::candidates(),
              (QStringList{"/usr/local/bin/claude", "~/.local/bin/claude", "/usr/bin/claude"}));
    EXPECT_EQ(ClaudeCLI::nodeToolCandidates(home()),
              (QStringList{home() + "/.volta/bin/claude", home() + "/.local/share/pnpm/claude",
                           home() + "/.npm-global/bin/claude"}));
    EXPECT_EQ(ClaudeCLI::nodeToolCandidates(QStringLiteral("/")),
              (QStringList{"/.volta/bin/claude", "/.local/share/pnpm/claude", "/.npm-global/bin/claude"}));
    EXPECT_EQ(ClaudeCLI::desktopOwned(), Paths::configHome() + QStringLiteral("/Claude/"));
}

TEST_F(ClaudeCommandLocatorTest, ALinkIntoTheDesktopApplicationIsPassedOverAndAnotherIsResolved)
{
    writeTool(desktopTool("1.0.0"));
    writeLink(desktopTool("1.0.0"), fixed("first/claude"));
    writeTool(fixed("elsewhere/lib/cli.js"));
    writeLink(fixed("elsewhere/lib/cli.js"), fixed("second/claude"));

    const std::optional<QString> found =
        ClaudeCLI::standalone({fixed("first/claude"), fixed("second/claude")}, home());

    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(*found, canonical(fixed("elsewhere/lib/cli.js")));
}

TEST_F(ClaudeCommandLocatorTest, DesktopOwnedCopiesThroughNodeManagersAreSkippedAndAloneGiveNothing)
{
    writeTool(desktopTool("2.0.0"));
    writeLink(desktopTool("2.0.0"), home() + "/.volta/bin/claude");
    writeLink(desktopTool("2.0.0"), nvmTool("v22.1.0"));
    writeLink(desktopTool("2.0.0"), fixed("bin/claude"));

    EXPECT_EQ(ClaudeCLI::standalone({fixed("bin/claude")}, home()), std::nullopt);

    writeTool(nvmTool("v20.10.0"));
    EXPECT_EQ(ClaudeCLI::standalone({fixed("bin/claude")}, home()), canonical(nvmTool("v20.10.0")));
}

TEST_F(ClaudeCommandLocatorTest, NvmVersionsAreSearchedNewestFirstByTheirNumbers)
{
    const QStringList versions{"18.20.4", "20.9.1", "22.1.0", "20.10.0"};
    for (const QString &version : versions)
        writeTool(nvmTool(version));

    EXPECT_EQ(ClaudeCLI::nodeVersionCandidates(home()),
              (QStringList{nvmTool("22.1.0"), nvmTool("20.10.0"), nvmTool("20.9.1"), nvmTool("18.20.4")}));
    EXPECT_EQ(ClaudeCLI::standalone({}, home()), canonical(nvmTool("22.1.0")));
}

TEST_F(ClaudeCommandLocatorTest, NvmOrderComparesDigitRunsAsNumbersAndKeepsEveryEntry)
{
    // A shared prefix changes nothing; a plain file is listed like any entry and then fails
    // the executable test.
    for (const char *version : {"v9.8.0", "v10.0.0", "v10.0.10", "v10.0.9"})
        writeTool(nvmTool(version));
    QFile metadata(home() + "/.nvm/versions/node/.metadata");
    ASSERT_TRUE(metadata.open(QIODevice::WriteOnly));
    metadata.close();

    const QStringList candidates = ClaudeCLI::nodeVersionCandidates(home());
    EXPECT_EQ(candidates.mid(0, 4),
              (QStringList{nvmTool("v10.0.10"), nvmTool("v10.0.9"), nvmTool("v10.0.0"), nvmTool("v9.8.0")}));
    EXPECT_TRUE(candidates.contains(home() + "/.nvm/versions/node/.metadata/bin/claude"));
    EXPECT_EQ(ClaudeCLI::standalone({}, home()), canonical(nvmTool("v10.0.10")));
}

TEST_F(ClaudeCommandLocatorTest, MissingFoldersOnlyRemoveCandidates)
{
    EXPECT_TRUE(ClaudeCLI::nodeVersionCandidates(home()).isEmpty());
    EXPECT_EQ(ClaudeCLI::standalone({fixed("missing/claude")}, home()), std::nullopt);

    writeTool(home() + "/.npm-global/bin/claude");
    EXPECT_EQ(ClaudeCLI::standalone({fixed("missing/claude")}, home()), canonical(home() + "/.npm-global/bin/claude"));
}

TEST_F(ClaudeCommandLocatorTest, FilesThatCannotRunAreSkippedInOrder)
{
    writeTool(fixed("plain/claude"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(QDir().mkpath(fixed("folder/claude")));
    writeLink(fixed("nowhere/claude"), fixed("dangling/claude"));
    writeTool(fixed("good/claude"));
    writeTool(home() + "/.volta/bin/claude");

    EXPECT_EQ(ClaudeCLI::standalone({fixed("plain/claude"), fixed("folder/claude"), fixed("dangling/claude"),
                                     fixed("good/claude")},
                                    home()),
              canonical(fixed("good/claude")));
}

TEST_F(ClaudeCommandLocatorTest, FixedCandidatesComeBeforeNodeManagersWhichComeBeforeNvm)
{
    writeTool(nvmTool("22.1.0"));
    writeTool(home() + "/.npm-global/bin/claude");
    writeTool(home() + "/.local/share/pnpm/claude");
    EXPECT_EQ(ClaudeCLI::standalone({fixed("bin/claude")}, home()), canonical(home() + "/.local/share/pnpm/claude"));

    writeTool(fixed("bin/claude"));
    EXPECT_EQ(ClaudeCLI::standalone({fixed("bin/claude")}, home()), canonical(fixed("bin/claude")));
}

TEST_F(ClaudeCommandLocatorTest, TildeExpandsToTheCurrentUsersHomeNotTheHomeArgument)
{
    const QString mine = Paths::home() + "/.local/bin/claude";
    writeTool(mine);
    writeTool(home() + "/.local/bin/claude"); // the same place under the argument: never looked at

    EXPECT_EQ(ClaudeCLI::standalone({"~/.local/bin/claude"}, home()), canonical(mine));
    QFile::remove(mine);
    EXPECT_EQ(ClaudeCLI::standalone({"~/.local/bin/claude"}, home()), std::nullopt);
}

}

} // namespace ClaudeCommandLocatorTests
