/*
 * Checks the facts gathered about command-line tools: which package manager owns them, which
 * version is installed and which launchers belong to them. The first test covers pure text rules.
 * The second puts a fake uv script in a scratch home and reads back both the parsed version and
 * the recorded calls. The last builds real symbolic links in a temporary folder and expects only
 * those that lead into the tool's own folder.
 */
#include "FakeTools.h"
#include "Files/FilesError.h"
#include "Skills/Updates/CliToolFacts.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace CliToolFactsTests {

using namespace std::chrono_literals;

TEST(CliToolFacts, OwnersVersionsAndLauncherNamesFollowFixedRules)
{
    EXPECT_EQ(CliToolFacts::managerOf(QStringLiteral("rtk")), CliToolFacts::Manager::homebrew);
    EXPECT_EQ(CliToolFacts::managerOf(QStringLiteral("qmd")), CliToolFacts::Manager::npm);
    // uv is the answer for ids without a rule of their own. "RTK" ends up here too, so ids are
    // matched with regard to case.
    for (const char *id : {"headroom", "basic-memory", "obsidian-wiki", "RTK"})
        EXPECT_EQ(CliToolFacts::managerOf(QString::fromLatin1(id)), CliToolFacts::Manager::uv) << id;
    EXPECT_EQ(CliToolFacts::uvPackage(QStringLiteral("headroom")), QStringLiteral("headroom-ai"));
    EXPECT_EQ(CliToolFacts::uvPackage(QStringLiteral("basic-memory")), QStringLiteral("basic-memory"));

    for (const char *text : {"1.4.0", "0.28.2_1", "2.0.0rc1", "10.2", "1.2.3+build.7", "1.2-beta_3"})
        EXPECT_TRUE(CliToolFacts::isVersion(QString::fromLatin1(text))) << text;
    // A version needs at least two parts, so "1" fails. The trailing newline matters because a
    // pattern ending in "$" may match just before it, and ";rm" shows that shell characters do not
    // get through.
    for (const char *text : {"1", "v1.4.0", "1.4 beta", "1.4.0\n", "", ".1.2", "1..2", "1.2;rm"})
        EXPECT_FALSE(CliToolFacts::isVersion(QString::fromLatin1(text))) << text;

    for (const char *name : {"qmd", "qmd-server", "q.md", "9lives", "a_b"})
        EXPECT_TRUE(CliToolFacts::isLauncherName(QString::fromLatin1(name))) << name;
    // Read as UTF-8 so that the accented letter arrives as one character and is refused as a
    // letter outside ASCII.
    for (const char *name : {"", "-qmd", ".qmd", "../qmd", "a..b", "q md", "a/b", "é"})
        EXPECT_FALSE(CliToolFacts::isLauncherName(QString::fromUtf8(name))) << name;
}

TEST(CliToolFacts, TheUvVersionIsReadFromTheToolListByExactPackageName)
{
    FakeTools::ScratchHome scratch;
    // The first package shares its beginning with headroom-ai and comes before it, so a prefix
    // match would return 1.0. Lines starting with "- " name launchers, which is why asking for
    // "headroom" finds nothing.
    scratch.fake(QStringLiteral("uv"), "printf 'headroom-ai-extra v1.0\\n- headroom-extra\\nheadroom-ai v0.9.1\\n- headroom\\n"
                                       "basic-memory\\nobsidian-wiki v\\n'");
    auto version = [](const char *package) {
        return Testing::runSync(CliToolFacts::uvVersion(QString::fromLatin1(package)), 30s);
    };
    EXPECT_EQ(version("headroom-ai"), std::optional<QString>(QStringLiteral("0.9.1")));
    EXPECT_EQ(version("basic-memory"), std::nullopt) << "no \" v\" after the name";
    EXPECT_EQ(version("obsidian-wiki"), std::optional<QString>(QString())) << "the version piece is cut to nothing";
    EXPECT_EQ(version("headroom"), std::nullopt);
    const QList<FakeTools::ScratchHome::Call> calls = scratch.calls(QStringLiteral("uv"));
    // One call for each of the four questions, so the list is read afresh and not remembered.
    ASSERT_EQ(calls.size(), 4);
    EXPECT_EQ(calls.at(0).arguments, (QStringList{QStringLiteral("tool"), QStringLiteral("list")}));
    EXPECT_EQ(calls.at(0).folder, scratch.home());
    EXPECT_FALSE(calls.at(0).hadInput);

    // Replaces the earlier script. A failing uv must raise an error, since returning nothing would
    // look like a package that is not installed.
    scratch.fake(QStringLiteral("uv"), "echo 'uv: broken' >&2; exit 2");
    EXPECT_THROW(version("headroom-ai"), SubprocessError);
}

TEST(CliToolFacts, ToolLinksAreTheLaunchersThatPointIntoTheToolFolder)
{
    QTemporaryDir temporary;
    ASSERT_TRUE(temporary.isValid());
    const QString root = temporary.path();
    const QString tools = root + QStringLiteral("/tools"), bin = root + QStringLiteral("/bin");
    const QString tool = tools + QStringLiteral("/headroom-ai");
    for (const QString &folder : {tool + QStringLiteral("/bin"), tools + QStringLiteral("/headroom-ai-extra/bin"),
                                  tools + QStringLiteral("/other/bin"), bin})
        ASSERT_TRUE(QDir().mkpath(folder));
    // The only launcher that really exists; the other link targets below are reached through it or
    // dangle, apart from the tool folder itself.
    QFile(tool + QStringLiteral("/bin/headroom")).open(QIODevice::WriteOnly);
    ASSERT_TRUE(QFile::link(tool, root + QStringLiteral("/alias")));
    // Both the written and the resolved target count. "gone" cannot be resolved, so its cleaned
    // path decides, while "via" shows its true place only after following alias. "escape" starts
    // with the tool's path but cleans up to tools/other/bin/x, and "extra" would match if the
    // comparison ignored the folder boundary.
    const struct
    {
        const char *name;
        QString target;
    } links[] = {
        {"headroom", QStringLiteral("../tools/headroom-ai/bin/headroom")},     // relative, exists
        {"gone", tool + QStringLiteral("/bin/./gone")},                        // absolute, dangling
        {"folder", QStringLiteral("../tools/headroom-ai")},                    // the tool folder itself
        {"via", QStringLiteral("../alias/bin/headroom")},                      // resolves into it
        {"extra", QStringLiteral("../tools/headroom-ai-extra/bin/x")},         // a name that only starts alike
        {"other", QStringLiteral("../tools/other/bin/x")},
        {"escape", QStringLiteral("../tools/headroom-ai/../other/bin/x")},     // standardised away
    };
    for (const auto &link : links)
        ASSERT_EQ(::symlink(QFile::encodeName(link.target).constData(), QFile::encodeName(bin + u'/' + QString::fromLatin1(link.name)).constData()), 0);
    // A regular file in the same folder, which must be passed over because it is not a link.
    QFile plain(bin + QStringLiteral("/plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));

    QStringList found = CliToolFacts::toolLinks(bin, tool);
    // Sorted so that the check does not depend on the order in which links are returned.
    std::sort(found.begin(), found.end());
    EXPECT_EQ(found, (QStringList{bin + QStringLiteral("/folder"), bin + QStringLiteral("/gone"),
                                  bin + QStringLiteral("/headroom"), bin + QStringLiteral("/via")}));
    // A missing launcher folder is an error, kept apart from a folder that holds no matching
    // links.
    EXPECT_THROW(CliToolFacts::toolLinks(root + QStringLiteral("/missing"), tool), FilesError);
}

} // namespace CliToolFactsTests
