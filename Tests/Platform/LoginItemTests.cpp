#include "Platform/LoginItem.h"
#include "TestSupport/Printers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace LoginItemTests {

namespace {

QString entryText()
{
    QFile entry(LoginItem::entryPath());
    return entry.open(QIODevice::ReadOnly) ? QString::fromUtf8(entry.readAll()) : QString();
}

}

TEST(LoginItem, TheEntryNamesTheInstalledProgramWhenThatIsTheOneRunning)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString bin = root.filePath("prefix/bin");
    for (const char *folder : {"prefix/bin", "build", "stow/quibcrest-0.1/bin", "other/bin"})
        ASSERT_TRUE(QDir(root.path()).mkpath(folder));
    for (const char *file : {"build/quibcrest", "prefix/bin/quibcrest", "stow/quibcrest-0.1/bin/quibcrest"})
        ASSERT_TRUE(QFile(root.filePath(file)).open(QIODevice::WriteOnly)) << file;
    ASSERT_TRUE(QFile::link(root.filePath("stow/quibcrest-0.1/bin/quibcrest"), root.filePath("other/bin/quibcrest")));

    struct Row
    {
        const char *what;
        QString binDirectory, running;
        QString exec; // the program the entry names
        bool icon;
    };
    const Row rows[] = {
        {"run from the build folder", bin, root.filePath("build/quibcrest"), root.filePath("build/quibcrest"), false},
        {"the installed program", bin, root.filePath("prefix/bin/quibcrest"), root.filePath("prefix/bin/quibcrest"), true},
        // bin holds a link into a versioned folder, and the running path is the link's target.
        {"installed through a link", root.filePath("other/bin"), root.filePath("stow/quibcrest-0.1/bin/quibcrest"),
         root.filePath("other/bin/quibcrest"), true},
        {"another copy than the installed one", root.filePath("other/bin"), root.filePath("prefix/bin/quibcrest"),
         root.filePath("prefix/bin/quibcrest"), false},
        {"nothing installed", root.filePath("none/bin"), root.filePath("build/quibcrest"), root.filePath("build/quibcrest"), false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.what);
        LoginItem::setInstalledBinDirectoryForTesting(row.binDirectory);
        LoginItem::setExecutableForTesting(row.running);
        ASSERT_EQ(LoginItem::setEnabled(true), std::nullopt);
        const QString text = entryText();
        EXPECT_TRUE(text.contains("\nExec=\"" + row.exec + "\" --autostart\n")) << text.toStdString();
        EXPECT_EQ(text.contains("\nIcon=quibcrest\n"), row.icon) << text.toStdString();
        EXPECT_TRUE(LoginItem::isEnabled());
    }
    LoginItem::setInstalledBinDirectoryForTesting({});
    LoginItem::setExecutableForTesting({});
    EXPECT_EQ(LoginItem::setEnabled(false), std::nullopt);
}

TEST(LoginItem, RefreshMarksAnEntryWrittenBeforeItPassedTheAutostartFlag)
{
    LoginItem::setExecutableForTesting(QStringLiteral("/opt/q/quibcrest"));
    LoginItem::refresh();
    EXPECT_FALSE(QFile::exists(LoginItem::entryPath())) << "no entry: nothing is written";

    ASSERT_TRUE(QDir().mkpath(QFileInfo(LoginItem::entryPath()).absolutePath()));
    const auto write = [](const QByteArray &text) {
        QFile entry(LoginItem::entryPath());
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        entry.write(text);
    };
    write("[Desktop Entry]\nType=Application\nName=Quibcrest\nExec=\"/opt/q/quibcrest\"\nTerminal=false\n");
    LoginItem::refresh();
    EXPECT_TRUE(entryText().contains("\nExec=\"/opt/q/quibcrest\" --autostart\n")) << entryText().toStdString();

    const QByteArray hidden = "[Desktop Entry]\nType=Application\nExec=\"/opt/q/quibcrest\"\nHidden=true\n";
    write(hidden);
    LoginItem::refresh();
    EXPECT_EQ(entryText().toUtf8(), hidden) << "a switched-off entry stays as the user left it";

    LoginItem::setExecutableForTesting({});
    EXPECT_EQ(LoginItem::setEnabled(false), std::nullopt);
}

} // namespace LoginItemTests
