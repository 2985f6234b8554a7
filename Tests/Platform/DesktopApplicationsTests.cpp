/*
 * Checks how DesktopApplications finds desktop entries, turns their Exec values into arguments and
 * starts programs, and how it opens a file through xdg-open. The launch tests write real entries
 * and shell scripts into a temporary folder, and the scripts report what they were given through
 * files. Those files are written under a ".part" name and then renamed, so a test that sees the
 * final name can read the whole content at once. EnvironmentScope points the lookups at the
 * temporary folder and puts the variables back afterwards.
 */
#include "Platform/DesktopApplications.h"

#include "TestSupport/ForeignFiles.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <unistd.h>

#include <gtest/gtest.h>

namespace DesktopApplicationsTests {

// A desktop entry is read for its Exec line: through a link (packages link their entries), but
// never from a pipe, which would hold up the click that asked for it.
TEST(DesktopApplications, AnEntryIsReadThroughALinkButNeverFromAPipe)
{
    QTemporaryDir dir;
    const QString entry = dir.filePath("real.desktop");
    {
        QFile file(entry);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Desktop Entry]\nName=True\nExec=/bin/true %u\n");
    }
    ASSERT_TRUE(QFile::link(entry, dir.filePath("linked.desktop")));
    const QString pipe = dir.filePath("pipe.desktop");
    Testing::makeFifo(pipe);

    // An empty result means that the launches did not finish without help. In the pair, first is
    // the linked entry and second the pipe; make_pair may evaluate its arguments in either order,
    // so neither launch may depend on the other.
    const auto launched = Testing::withoutBlocking({pipe}, [&] {
        return std::make_pair(DesktopApplications::launch(dir.filePath("linked.desktop")), DesktopApplications::launch(pipe));
    });
    ASSERT_TRUE(launched) << "the launch waited on the pipe";
    EXPECT_TRUE(launched->first);
    EXPECT_FALSE(launched->second);
}

namespace {

// Sets an environment variable for the life of a scope, for this process and the children it
// starts. The old value is read in the initialisers, before the body overwrites it. The name is
// kept as a bare pointer, so it must outlive the scope, as a literal does.
struct EnvironmentScope
{
    EnvironmentScope(const char *name, const QByteArray &value) : name(name), previous(qgetenv(name)), had(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value);
    }
    ~EnvironmentScope() { had ? qputenv(name, previous) : qunsetenv(name); }
    const char *name;
    QByteArray previous;
    // Tells a variable that was unset from one that was empty, since qgetenv() returns an empty
    // value for both.
    bool had;
};

void writeExecutable(const QString &path, const QByteArray &script)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(script);
    // Closed before anyone runs it, as Linux refuses to execute a file that is still open for
    // writing.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The fields of /proc/PID/stat that follow the program's name. The name stands in parentheses and
// may itself hold blanks or parentheses, so the cut is made at the last one: "42 (rec order) S 1
// 42" gives "S", "1", "42". An empty list means the process is gone; a zombie still has its entry,
// with state Z.
QStringList fieldsOf(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return {};
    const QByteArray line = stat.readAll();
    return QString::fromLatin1(line.mid(line.lastIndexOf(')') + 2)).split(u' '); // state, ppid, pgrp, session…
}

}

TEST(DesktopApplications, ExecValuesFollowTheDesktopEntryRules)
{
    const DesktopApplications::Entry entry{.exec = {}, .name = "Some App", .icon = "some-icon", .path = {}};
    const struct
    {
        const char *exec;
        // No value means the Exec line is malformed, as with an open quote; an empty list means it
        // was read well but names no program.
        std::optional<QStringList> arguments;
    } rows[] = {
        {"app %U", QStringList{"app"}},
        {"app %f --file=%f %F %u %d %D %n %N %v %m", QStringList{"app", "--file="}},
        {"app \"\" %%done 100%", QStringList{"app", "", "%done", "100%"}},
        {"app %i %c %k", QStringList{"app", "--icon", "some-icon", "Some App", "/apps/some.desktop"}},
        {"\"/opt/My App/run\" \"a  b\" 'single' $HOME a;b", QStringList{"/opt/My App/run", "a  b", "'single'", "$HOME", "a;b"}},
        {"app \"q\\\"uote \\` \\$ \\\\ \\n\"", QStringList{"app", "q\"uote ` $ \\ \\n"}},
        {"app  \t spaced", QStringList{"app", "spaced"}},
        {"app \"open", std::nullopt},
        {"", QStringList{}},
    };
    // The rows show that a field code with nothing to stand for vanishes as an argument of its own
    // but leaves the rest of a longer one, so "--file=%f" becomes "--file=". A quoted empty string
    // stays an argument, a lone % at the end is kept, and single quotes and $ mean nothing outside
    // double quotes.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.exec);
        DesktopApplications::Entry withExec = entry;
        withExec.exec = QString::fromUtf8(row.exec);
        EXPECT_EQ(DesktopApplications::execArguments(withExec, "/apps/some.desktop"), row.arguments);
    }
    // Without an icon %i yields nothing at all, not even the "--icon" before it.
    DesktopApplications::Entry iconless = entry;
    iconless.exec = "app %i";
    iconless.icon.clear();
    EXPECT_EQ(DesktopApplications::execArguments(iconless, "/a.desktop"), QStringList{"app"});
}

// A real program, found through a desktop entry in the XDG data folder, started without a
// shell in a session of its own and reaped when it ends.
TEST(DesktopApplications, LaunchStartsTheEntrysProgramDetachedAndReapsIt)
{
    QTemporaryDir dir;
    const EnvironmentScope dataHome("XDG_DATA_HOME", QFile::encodeName(dir.filePath("data")));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("data/applications")) && QDir().mkpath(dir.filePath("work place")));
    // The blank in the name makes the launch depend on the quotes in the Exec line.
    const QString program = dir.filePath("rec order");
    writeExecutable(program, "#!/bin/sh\n"
                             "out=\"$1\"; shift\n"
                             "{ printf '%s\\n' \"$@\"; echo \"pid $$\"; pwd; } > \"$out.part\"\n"
                             "mv \"$out.part\" \"$out\"\n");
    const QString report = dir.filePath("report");
    const QString entryPath = dir.filePath("data/applications/quib-recorder.desktop");
    {
        QFile file(entryPath);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Two layers of escapes apply. The file holds "\\$(id)" in quotes; reading the value turns
        // the two backslashes into one, and the quoting rule then turns \$ into a plain $, so the
        // program receives $(id) as text. The Exec of the action group at the end must not replace
        // the main one.
        file.write("[Desktop Entry]\nType=Application\nName=Recorder\nIcon=quib-icon\n"
                   "Exec=\"" + QFile::encodeName(program) + "\" \"" + QFile::encodeName(report)
                   + "\" \"a b\" $HOME;rm\\s-rf %U %c %i \"\\\\$(id)\" 50%%\n"
                   "Path=" + QFile::encodeName(dir.filePath("work place")) + "\n"
                   "[Desktop Action other]\nExec=/bin/false\n");
    }

    const std::optional<QString> found = DesktopApplications::locate("quib-recorder");
    ASSERT_EQ(found, entryPath);
    ASSERT_TRUE(DesktopApplications::launch(*found));
    ASSERT_TRUE(Testing::pumpUntil([&] { return QFile::exists(report); }));

    QFile file(report);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Eight arguments, then the line with the process id, then the working folder.
    ASSERT_EQ(lines.size(), 10) << lines.join(" | ").toStdString();
    // "\s" is a blank of the value, so it parts two arguments as any blank does.
    EXPECT_EQ(lines.mid(0, 8),
              (QStringList{"a b", "$HOME;rm", "-rf", "Recorder", "--icon", "quib-icon", "$(id)", "50%"}));
    EXPECT_EQ(lines[9], dir.filePath("work place"));
    const qint64 pid = lines[8].section(u' ', 1).toLongLong();
    ASSERT_GT(pid, 0);
    // Gone once it has ended: no zombie of ours is left behind.
    EXPECT_TRUE(Testing::pumpUntil([pid] { return fieldsOf(pid).isEmpty(); }))
        << "state " << fieldsOf(pid).value(0).toStdString();

    // It led a session of its own while it ran.
    const QString sessionProgram = dir.filePath("session");
    // The script splits its stat line at blanks, so it needs a program name without any; "rec
    // order" would shift the fields.
    writeExecutable(sessionProgram, "#!/bin/sh\nread -r pid comm state ppid pgrp session rest < /proc/$$/stat\n"
                                    "echo \"$pid $pgrp $session\" > \"$1.part\"\nmv \"$1.part\" \"$1\"\n");
    {
        QFile entry(entryPath);
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The argument is the first report's path with a 2 added, as that report still exists and
        // would otherwise be taken for the new one.
        entry.write("[Desktop Entry]\nExec=\"" + QFile::encodeName(sessionProgram) + "\" " + QFile::encodeName(report)
                    + "2\n");
    }
    ASSERT_TRUE(DesktopApplications::launch(entryPath));
    ASSERT_TRUE(Testing::pumpUntil([&] { return QFile::exists(report + "2"); }));
    QFile ids(report + "2");
    ASSERT_TRUE(ids.open(QIODevice::ReadOnly));
    const QStringList numbers = QString::fromLatin1(ids.readAll()).trimmed().split(u' ');
    ASSERT_EQ(numbers.size(), 3);
    // A session leader has its own process id as both its group and its session.
    EXPECT_EQ(numbers[1], numbers[0]);
    EXPECT_EQ(numbers[2], numbers[0]);
    EXPECT_NE(numbers[2].toLongLong(), qint64(::getsid(0)));
}

TEST(DesktopApplications, AnEntryWithoutAUsableProgramIsNotLaunched)
{
    QTemporaryDir dir;
    // None of these may count as launched. "%U" alone expands to nothing and so leaves no program,
    // while the last row has a working program and fails on its folder alone.
    const struct
    {
        const char *name;
        QByteArray text;
    } rows[] = {
        {"no Exec", "[Desktop Entry]\nName=x\n"},
        {"Exec outside the main group", "[Desktop Action a]\nExec=/bin/true\n"},
        {"an open quote", "[Desktop Entry]\nExec=\"/bin/true\n"},
        {"only a field code", "[Desktop Entry]\nExec=%U\n"},
        {"a program not on the path", "[Desktop Entry]\nExec=quib-no-such-program-here\n"},
        {"a working folder that is not there", "[Desktop Entry]\nExec=/bin/true\nPath=/nonexistent/quib\n"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const QString path = dir.filePath("entry.desktop");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(row.text);
        file.close();
        EXPECT_FALSE(DesktopApplications::launch(path));
    }
}


// Opening a file with its default application goes through the xdg-open on PATH: an opener
// that ends with a failure (no application for the type) says so; one that ends well, or
// still runs at the bound (it waits for the application it started), opened the file and is
// left running; without an opener nothing opens.
TEST(DesktopApplications, TheDefaultAppOpenerReportsAFailureItEndsWith)
{
    QTemporaryDir dir;
    const QString bin = dir.filePath("bin");
    ASSERT_TRUE(QDir().mkpath(bin));
    // The temporary folder comes first so that its xdg-open is the one found; the system folders
    // stay for the mv and sleep its script calls.
    const EnvironmentScope path("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");
    const QString opener = bin + "/xdg-open";
    const QString seen = dir.filePath("seen");
    const QString file = dir.filePath("photo one.png");
    const QString release = dir.filePath("release");
    // Writes an opener that saves its first argument and then runs the given shell lines, which
    // decide how it ends.
    const auto record = [&](const QByteArray &rest) {
        const QByteArray out = QFile::encodeName(seen);
        writeExecutable(opener, "#!/bin/sh\nprintf '%s' \"$1\" > \"" + out + ".part\"\nmv \"" + out + ".part\" \"" + out
                                    + "\"\n" + rest);
    };
    // Gives an empty string while there is no record yet, so it can also be polled.
    const auto seenArgument = [&] {
        QFile in(seen);
        return in.open(QIODevice::ReadOnly) ? QString::fromUtf8(in.readAll()) : QString();
    };

    record("exit 3\n"); // xdg-open's "no application for this type"
    EXPECT_FALSE(DesktopApplications::openWithDefault(file));
    EXPECT_EQ(seenArgument(), file);

    record("exit 0\n");
    EXPECT_TRUE(DesktopApplications::openWithDefault(file));

    // The script ends by a signal and so has no exit status of its own to report.
    record("kill -TERM $$\n");
    EXPECT_FALSE(DesktopApplications::openWithDefault(file)) << "an opener that was killed";

    // Waits until the test lets it go, well past the bound it is given here.
    QFile::remove(seen);
    // The failing exit 4 comes only after the bound has passed and the answer was given, so it
    // cannot turn that answer into a failure.
    record("while [ ! -e \"" + QFile::encodeName(release) + "\" ]; do sleep 0.02; done\nexit 4\n");
    EXPECT_TRUE(DesktopApplications::openWithDefault(file, std::chrono::milliseconds(100)));
    // The call may return after 100 ms before the script has written its record, hence the wait.
    EXPECT_TRUE(Testing::pumpUntil([&] { return seenArgument() == file; }));
    QFile released(release);
    // Opening for writing creates the file the script waits for; without it the script would go on
    // looping after the test.
    ASSERT_TRUE(released.open(QIODevice::WriteOnly));

    QFile::remove(opener);
    EXPECT_FALSE(DesktopApplications::openWithDefault(file));
}

} // namespace DesktopApplicationsTests
