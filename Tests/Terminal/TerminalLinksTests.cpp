/*
 * Checks how the text of a terminal link is classified, turned into a path and opened. Table tests
 * feed plain strings to classify and decimal, while fixture tests build a small project and a home
 * in a temporary folder and look links up there. An Origin carries the shell's folder and the
 * project's, which decide where a relative path lands. Opening goes through recording callbacks,
 * so no browser or editor is started. The last test reads the folder of a live shell process and
 * uses it as the first half of an Origin.
 */
#include "Terminal/TerminalLinks.h"
#include "TerminalTesting.h"

#include "Platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace TerminalLinksTests {

using TerminalLinks::Link;
using TerminalLinks::Origin;

struct Classified
{
    const char *text;
    // Absent when the text must give no link at all, which differs from a path link without a
    // line.
    std::optional<Link> expected;
};

// Line and column are independent: app.c:x1:2 has a column but no line, since x1 is not a number.
Link pathLink(const char *path, std::optional<int> line = {}, std::optional<int> column = {})
{
    return Link{Link::Kind::path, {}, QString::fromUtf8(path), line, column};
}

Link webLink(const char *url)
{
    return Link{Link::Kind::web, QUrl(QString::fromUtf8(url)), {}, {}, {}};
}

TEST(TerminalLinks, TheLinksTextSaysWhatItIs)
{
    const Classified cases[] = {
        {"https://example.com/a?b=1#c", webLink("https://example.com/a?b=1#c")},
        {"HTTPS://Example.com/x", webLink("HTTPS://Example.com/x")},
        {"http://127.0.0.1:8080/", webLink("http://127.0.0.1:8080/")},
        {"ftp://example.com/file.txt", std::nullopt},
        {"ssh://host", std::nullopt},
        {"https://exa mple.com/", std::nullopt}, // does not parse, and says ://
        {"file:///tmp/a%20b.txt", pathLink("/tmp/a b.txt")},
        {"file:///tmp/x.c:12", pathLink("/tmp/x.c:12")}, // a file link has no line
        {"src/app.c:12:5", pathLink("src/app.c", 12, 5)},
        {"src/app.c:12", pathLink("src/app.c", 12)},
        {"src/app.c", pathLink("src/app.c")},
        {"src/app.c:12:5:", pathLink("src/app.c", 12)}, // the third piece is "5:"
        {"src/app.c::7", pathLink("src/app.c", 7)},      // the empty piece is skipped
        {"src/app.c:12::5", pathLink("src/app.c", 12)},  // the third piece is ":5"
        {"::src/app.c:+3:-2", pathLink("src/app.c", 3, -2)},
        {"app.c:x1:2", pathLink("app.c", std::nullopt, 2)}, // looks like a scheme, is a path
        {"app.c:99999999999", pathLink("app.c")},
        {"app.c: 12", pathLink("app.c")},
        {"mailto:me@example.com", pathLink("mailto")},
        {":::", std::nullopt},
        {"", std::nullopt},
    };
    for (const Classified &c : cases)
        EXPECT_EQ(TerminalLinks::classify(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(TerminalLinks, NumbersAreDecimalWithAnOptionalSign)
{
    EXPECT_EQ(TerminalLinks::decimal(u"0"), 0);
    EXPECT_EQ(TerminalLinks::decimal(u"+12"), 12);
    EXPECT_EQ(TerminalLinks::decimal(u"-7"), -7);
    EXPECT_EQ(TerminalLinks::decimal(u"2147483647"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(TerminalLinks::decimal(u"-2147483648"), -2147483647 - 1);
    // Covers a sign without digits, a space on either side, one more than the largest int, and a
    // digit that Unicode knows but ASCII does not.
    for (const char16_t *bad : {u"", u"+", u"-", u"1.5", u" 1", u"1 ", u"0x1f", u"2147483648", u"٣", u"12a"})
        EXPECT_EQ(TerminalLinks::decimal(bad), std::nullopt) << QString::fromUtf16(bad).toStdString();
}

// A project with src/app.c and a folder, a home with notes.md.
class TerminalLinksFiles : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_root.isValid());
        // A folder with a file's name: a check for mere existence would wrongly open it.
        ASSERT_TRUE(QDir().mkpath(path("project/src/folder.c")));
        // The same relative path, src/app.c, exists under both project and project/other, so a
        // result tells which folder was used.
        ASSERT_TRUE(QDir().mkpath(path("project/other/src")));
        ASSERT_TRUE(QDir().mkpath(path("home")));
        for (const char *file : {"project/src/app.c", "project/other/src/app.c", "home/notes.md"}) {
            QFile f(path(file));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        Paths::overrideHome(path("home"));
    }
    // Runs before m_root is destroyed, so the override is replaced while the temporary folder
    // still exists.
    void TearDown() override { Paths::overrideHome(QString()); }

    QString path(const char *relative) const { return m_root.filePath(QLatin1String(relative)); }

    struct Opened
    {
        QString path;
        std::optional<int> line, column;
        bool operator==(const Opened &) const = default;
    };

    // Opens the link and says what was asked of the browser and the editor.
    std::pair<QList<QUrl>, QList<Opened>> open(const QString &text, const Origin &origin)
    {
        // The callbacks hold references to these two lists, so they must be called before open
        // returns; a later call would write to dead objects.
        QList<QUrl> browsed;
        QList<Opened> edited;
        TerminalLinks::Actions actions;
        actions.openInBrowser = [&](const QUrl &url) { browsed.append(url); };
        actions.openFile = [&](const QString &file, std::optional<int> line, std::optional<int> column) {
            edited.append({file, line, column});
        };
        TerminalLinks::open(text, origin, actions);
        return {browsed, edited};
    }

    QTemporaryDir m_root;
};

TEST_F(TerminalLinksFiles, WebLinksGoToTheBrowserAndFilesToTheEditor)
{
    // The first member is the shell's folder, the second the project's.
    const Origin inProject{path("project"), path("project")};

    auto [browsed, edited] = open(QStringLiteral("HTTPS://example.com/x"), inProject);
    EXPECT_EQ(browsed, QList<QUrl>{QUrl(QStringLiteral("HTTPS://example.com/x"))});
    EXPECT_TRUE(edited.isEmpty());

    std::tie(browsed, edited) = open(QStringLiteral("src/app.c:12:5"), inProject);
    EXPECT_TRUE(browsed.isEmpty());
    EXPECT_EQ(edited, (QList<Opened>{{path("project/src/app.c"), 12, 5}}));

    std::tie(browsed, edited) = open(QStringLiteral("src/app.c"), inProject);
    EXPECT_EQ(edited, (QList<Opened>{{path("project/src/app.c"), {}, {}}}));

    // A file link is absolute, so it opens even with an Origin that has neither folder. The path
    // starts with a slash, which makes the third one after file:.
    std::tie(browsed, edited) = open(QStringLiteral("file://") + path("project/src/app.c"), Origin{});
    EXPECT_EQ(edited, (QList<Opened>{{path("project/src/app.c"), {}, {}}}));

    // Silently nothing: another scheme, a folder, a missing file, an empty path.
    for (const QString &nothing : {QStringLiteral("ftp://example.com/src/app.c"), QStringLiteral("src/folder.c:3"),
                                   QStringLiteral("src/missing.c:3"), QStringLiteral("file://"), QStringLiteral(":")}) {
        std::tie(browsed, edited) = open(nothing, inProject);
        EXPECT_TRUE(browsed.isEmpty() && edited.isEmpty()) << nothing.toStdString();
    }
}

TEST_F(TerminalLinksFiles, RelativePathsFollowTheShellThenTheProject)
{
    // Both folders hold src/app.c, so this shows that the shell's folder wins.
    EXPECT_EQ(TerminalLinks::existingFile(QStringLiteral("src/app.c"), Origin{path("project/other"), path("project")}),
              path("project/other/src/app.c"));
    // With the shell's folder unknown, the project's is used instead.
    EXPECT_EQ(TerminalLinks::existingFile(QStringLiteral("src/app.c"), Origin{std::nullopt, path("project")}),
              path("project/src/app.c"));
    // With neither, the path stays relative, to our own folder.
    EXPECT_EQ(TerminalLinks::resolve(QStringLiteral("src/app.c"), Origin{}), QStringLiteral("src/app.c"));
    EXPECT_EQ(TerminalLinks::resolve(QStringLiteral("/etc/hosts"), Origin{path("project"), {}}), QStringLiteral("/etc/hosts"));
}

TEST_F(TerminalLinksFiles, ATildePathIsInTheHomeFolderWhereverTheShellIs)
{
    const Origin elsewhere{path("project/other"), path("project")};
    EXPECT_EQ(TerminalLinks::existingFile(QStringLiteral("~/notes.md"), elsewhere), path("home/notes.md"));
    // resolve only builds the path, while existingFile also demands a file: the home folder passes
    // the first and fails the second.
    EXPECT_EQ(TerminalLinks::resolve(QStringLiteral("~"), elsewhere), path("home"));
    EXPECT_EQ(TerminalLinks::existingFile(QStringLiteral("~"), elsewhere), std::nullopt) << "a folder";
}

// The shell's folder is read from the running process, so a cd in the terminal counts.
TEST_F(TerminalLinksFiles, AfterACdRelativePathsResolveInTheNewFolder)
{
    // The exec makes cat take over the shell's process, so the pid stays the same, and cat then
    // waits on its input. That keeps the process alive in the new folder until closeInput.
    TerminalTesting::Child shell(QStringLiteral("/bin/sh"), QStringLiteral("sh"),
                                 {QStringLiteral("-c"), QStringLiteral("cd other && echo moved && exec cat")},
                                 {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")}}, path("project"));
    ASSERT_GT(shell.pid(), 0);
    // This line is printed after the cd, so waiting for it keeps the next step from reading the
    // old folder.
    ASSERT_EQ(shell.readLine(), "moved\n");

    const std::optional<QString> folder = TerminalLinks::workingFolder(shell.pid());
    // The system reports a process's folder with symbolic links resolved, and the temporary folder
    // may be reached through one, so the canonical path is compared.
    ASSERT_EQ(folder, QDir(path("project/other")).canonicalPath());
    EXPECT_EQ(TerminalLinks::existingFile(QStringLiteral("src/app.c"), Origin{folder, path("project")}),
              QDir(path("project/other")).canonicalPath() + QStringLiteral("/src/app.c"));
    // End of input lets cat finish with status 0; without it the wait would not end.
    shell.closeInput();
    EXPECT_EQ(shell.wait(), 0);

    EXPECT_EQ(TerminalLinks::workingFolder(0), std::nullopt);
    EXPECT_EQ(TerminalLinks::workingFolder(-1), std::nullopt);
    // The second argument sends the lookup to a folder that does not exist, so even the valid pid
    // 1 gives nothing.
    EXPECT_EQ(TerminalLinks::workingFolder(1, path("no-proc")), std::nullopt);
}

} // namespace TerminalLinksTests
