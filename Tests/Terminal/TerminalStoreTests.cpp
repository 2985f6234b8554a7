/*
 * Drives the terminal store against real /bin/sh processes and checks how sessions are opened,
 * numbered, ordered, closed and shown. Each test builds a Fixture, opens sessions through it or
 * the store, and compares ids, numbers, the active session and what the hooks recorded. Shell
 * output, exits and focus changes arrive through the event loop, so they are awaited with
 * Testing::pumpUntil. One temporary folder holds the defaults file and the project folders, which
 * lets a test rebuild the store over the same file to see what persists. The last test works
 * through the TerminalSessionStore interface and a session's port.
 */
#include "Terminal/Views/TerminalStore.h"
#include "TerminalTesting.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/Testing.h"
#include "Terminal/Views/ConsoleTerminalView.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <cerrno>
#include <signal.h>

using namespace std::chrono_literals;

namespace TerminalStoreTests {

using TerminalTesting::ScopedVariable;

// A store over a defaults file of its own, whose terminals run real login shells (sh).
struct Fixture
{
    // Members are destroyed in reverse order, so the store goes before the defaults and the clock
    // it was built with, and the folder holding the defaults file goes last.
    QTemporaryDir folder;
    Async::ManualClock clock;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("defaults.json"));
    std::unique_ptr<TerminalStore> store = std::make_unique<TerminalStore>(*defaults, clock);
    // One entry for each onClose call, in order: the session's id, with " exited" added when the
    // session reports an exit. A close asked for by the test gives "term-3", a shell that ends by
    // itself gives "term-2 exited".
    QStringList closed;

    Fixture()
    {
        // The hook is set on this store alone. reopenStore() builds a store without it, so closed
        // stops growing after that call.
        store->onClose = [this](TerminalSession *session) {
            closed << session->id() + (session->exited() ? QStringLiteral(" exited") : QString());
        };
    }

    // Replaces whatever shell the request names, so tests can set fields such as command or aiTool
    // here but must call create() themselves to choose a shell. A TerminalError is not caught and
    // fails the calling test.
    TerminalSession *open(TerminalStore::Request request = {})
    {
        request.shell = QStringLiteral("/bin/sh");
        return store->create(request);
    }

    QStringList ids(const QList<TerminalSession *> &sessions) const
    {
        // Joins id and position, as in "term-4#3" for the session term-4 with number 3, so one
        // list comparison checks identity, order and numbering.
        QStringList list;
        for (const TerminalSession *session : sessions)
            list << session->id() + QLatin1Char('#') + QString::number(session->number());
        return list;
    }

    // A project folder that exists, as the shell starts in it.
    QString project(const QString &name)
    {
        // mkpath also succeeds for a folder that already exists, so the same name can be asked for
        // repeatedly and gives the same path.
        QDir(folder.path()).mkpath(name);
        return folder.filePath(name);
    }

    void reopenStore()
    {
        // The order matters: the store is destroyed while its defaults still exist, and
        // synchronize() runs before a second UserDefaults opens the same file. References to the
        // old store dangle afterwards, so tests take *fixture.store again.
        store.reset();
        defaults->synchronize();
        defaults = std::make_unique<UserDefaults>(folder.filePath("defaults.json"));
        store = std::make_unique<TerminalStore>(*defaults, clock);
    }
};

// Gives the message of the TerminalError, or "created" when nothing was thrown, so a limit that
// does not apply shows as a string mismatch. In that case the new session stays in the store.
QString refusal(TerminalStore &store)
{
    try {
        store.create({.shell = QStringLiteral("/bin/sh")});
    } catch (const TerminalError &error) {
        return error.message();
    }
    return QStringLiteral("created");
}

// Signal 0 delivers nothing and merely asks whether the pid exists. ESRCH is required because kill
// can also fail with EPERM for a process that is still there. A zombie still exists, so this turns
// true once the shell has been reaped as well.
bool processGone(qint64 pid)
{
    return Testing::pumpUntil([pid] { return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH; });
}

// Linux shows the environment a process was started with here, as NAME=value entries separated by
// null bytes. An unreadable file gives an empty array, so a check that a variable is absent means
// something only for a process that is running.
QByteArray environmentOf(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Project 0 and projects 1 to 4 are filled with ten sessions each, 5 * 10 = 50, so the overall
// limit is reached while project 5 is still empty.
TEST(TerminalStore, TenTerminalsAProjectAndFiftyInAllWithoutUsingUpAnId)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    store.setProject(fixture.project(QStringLiteral("0")));
    for (int i = 0; i < 10; ++i)
        fixture.open();
    EXPECT_EQ(refusal(store), QStringLiteral("Maximum terminal limit (10) reached for this project"));
    store.setProject(fixture.project(QStringLiteral("1")));
    // Caught by hand because refusal() asks for /bin/sh. Project 1 is empty and ten sessions exist
    // in all, so neither limit applies and the shell's name decides.
    try {
        store.create({.shell = QStringLiteral("/bin/tcsh-not-offered")});
        ADD_FAILURE() << "a shell that is not offered was started";
    } catch (const TerminalError &error) {
        EXPECT_EQ(error.message(), QStringLiteral("Shell not allowed: /bin/tcsh-not-offered"));
    }

    // Ids 1 to 10 are taken and two creations have been refused since, so a counter that moved on
    // refusal would give term-13 here.
    EXPECT_EQ(fixture.open()->id(), QStringLiteral("term-11")) << "a refused creation uses no id";
    // Project 1 already holds term-11, so the loop fills up by visible().size() instead of opening
    // a fixed ten. The project has to be set first, as visible() follows it.
    for (int project = 1; project <= 4; ++project) {
        store.setProject(fixture.project(QString::number(project)));
        while (store.visible().size() < 10)
            fixture.open();
    }
    ASSERT_EQ(store.sessions().size(), 50);
    // An empty project rules out the limit of ten, so the refusal must carry the message for all
    // projects.
    store.setProject(fixture.project(QStringLiteral("5")));
    EXPECT_EQ(refusal(store), QStringLiteral("Maximum terminal limit (50) reached"));
    EXPECT_TRUE(store.visible().isEmpty());

    // Every shell runs until the store goes.
    const qint64 last = store.sessions().constLast()->view()->processId();
    EXPECT_TRUE(store.sessions().constLast()->view()->isProcessRunning());
    // The pid was saved beforehand because the view cannot be asked once the store is gone.
    fixture.store.reset();
    EXPECT_TRUE(processGone(last));
}

// Ids and numbers part ways on a close: an id stays with its session, while numbers are positions
// that close up. After term-3 is closed, the next session is term-4 with number 3.
TEST(TerminalStore, ClosingHangsUpTheShellAndHandsActivityToTheNeighbour)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    TerminalSession *first = fixture.open();
    TerminalSession *second = fixture.open();
    TerminalSession *third = fixture.open();
    EXPECT_EQ(store.active(), third) << "a new terminal is the active one";
    // With no project set, the active id is filed under the key __global__, while the session's
    // own project() stays empty.
    EXPECT_EQ(store.activeByProject().value(QStringLiteral("__global__")), QStringLiteral("term-3"));
    EXPECT_EQ(first->project(), std::nullopt);

    // Taken before close(), after which third is not used again.
    const qint64 pid = third->view()->processId();
    store.close(third);
    EXPECT_EQ(fixture.closed, QStringList{QStringLiteral("term-3")});
    EXPECT_EQ(store.active(), second) << "the active last one hands over to the new last";
    EXPECT_TRUE(processGone(pid));
    // Counted a second time because processGone() runs the event loop, which gives a late exit
    // notice the chance to arrive.
    EXPECT_EQ(fixture.closed.size(), 1) << "our own hang-up is not reported as an exit";

    TerminalSession *fourth = fixture.open();
    EXPECT_EQ(fourth->id(), QStringLiteral("term-4")) << "ids are never reused";
    EXPECT_EQ(fixture.ids(store.visible()), (QStringList{"term-1#1", "term-2#2", "term-4#3"}));

    // The newly opened fourth is active, so first has to be activated before its closing can hand
    // anything over. term-2 and term-4 remain, and the one now in front takes over.
    store.activate(first);
    store.close(first);
    EXPECT_EQ(store.active(), second) << "the active first one hands over to the new first";
    EXPECT_EQ(fixture.ids(store.visible()), (QStringList{"term-2#1", "term-4#2"}));
    store.close(fourth);
    EXPECT_EQ(store.active(), second) << "closing an inactive one changes nothing";
    // second has no custom name, so its name follows its number, which dropped from 2 to 1 when
    // term-1 was closed.
    EXPECT_EQ(second->name(), QStringLiteral("Terminal 1"));

    // A new store counts from one again.
    fixture.reopenStore();
    EXPECT_EQ(fixture.open()->id(), QStringLiteral("term-1"));
}

// The exit happens in project a while b is current. The session has to leave the list and be
// reported all the same, but the remaining numbers in a are left as they were.
TEST(TerminalStore, AShellThatExitsClosesItsSessionEvenInAnotherProject)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    store.setProject(fixture.project(QStringLiteral("a")));
    TerminalSession *first = fixture.open();
    // A QPointer turns null when its object is deleted, so the test can watch for that without
    // touching a dead session.
    const QPointer<TerminalSession> second = fixture.open();
    TerminalSession *third = fixture.open();
    store.setProject(fixture.project(QStringLiteral("b")));
    TerminalSession *other = fixture.open();

    second->view()->sendText(QStringLiteral("exit\n"));
    // Comparing addresses is enough: if the session is deleted during the pumping, second.data()
    // is null, which is not in the list either.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !store.sessions().contains(second.data()); }));
    EXPECT_EQ(fixture.closed, QStringList{QStringLiteral("term-2 exited")});
    // term-3 now stands second in its project but still carries 3.
    EXPECT_EQ(third->number(), 3) << "numbers of an unseen project wait for its next change";
    EXPECT_EQ(other->number(), 1);
    EXPECT_TRUE(Testing::pumpUntil([&] { return second.isNull(); })) << "the closed session is deleted";

    store.setProject(fixture.project(QStringLiteral("a")));
    // term-3 goes to index 0, and the two sessions left in a are numbered 1 and 2 without the gap
    // of term-2. The default name of first follows its new number.
    store.move(third, 0);
    EXPECT_EQ(fixture.ids(store.visible()), (QStringList{"term-3#1", "term-1#2"}));
    EXPECT_EQ(first->name(), QStringLiteral("Terminal 2"));
}

// sessions() is one list for all projects, whereas move() takes an index within the current one. A
// move puts the current project's sessions behind the others, which is why term-2 of project b
// leads both results although term-1 was opened earlier.
TEST(TerminalStore, MovingReordersTheProjectAfterTheOthers)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    store.setProject(fixture.project(QStringLiteral("a")));
    TerminalSession *a1 = fixture.open();
    store.setProject(fixture.project(QStringLiteral("b")));
    TerminalSession *b1 = fixture.open();
    store.setProject(fixture.project(QStringLiteral("a")));
    fixture.open();
    fixture.open();

    // Indexes outside the project are clamped. 99 puts term-1 behind term-3 and term-4 with number
    // 3, and -5 puts it in front of them with number 1.
    store.move(a1, 99);
    EXPECT_EQ(fixture.ids(store.sessions()), (QStringList{"term-2#1", "term-3#1", "term-4#2", "term-1#3"}));
    store.move(a1, -5);
    EXPECT_EQ(fixture.ids(store.sessions()), (QStringList{"term-2#1", "term-1#1", "term-3#2", "term-4#3"}));
    store.move(b1, 0);
    EXPECT_EQ(store.sessions().first(), b1) << "a session of another project is not moved";

    // Whitespace is trimmed at both ends, the newline included. A name with nothing left after
    // trimming clears the custom name, and name() falls back to the number, which is 1 since the
    // move to the front.
    store.rename(a1, QStringLiteral("  Server \n"));
    EXPECT_EQ(a1->customName(), QStringLiteral("Server"));
    EXPECT_EQ(a1->name(), QStringLiteral("Server"));
    store.rename(a1, QStringLiteral("   "));
    EXPECT_EQ(a1->customName(), std::nullopt);
    EXPECT_EQ(a1->name(), QStringLiteral("Terminal 1"));
}

// The session starts without a project, where it is number 1, and becomes number 3 behind the two
// that project a already has.
TEST(TerminalStore, AnAdoptedSessionJoinsTheProjectAfterItsOwnWithItsShellRunning)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    TerminalSession *loose = fixture.open();
    const qint64 shell = loose->view()->processId();
    store.setProject(fixture.project(QStringLiteral("a")));
    fixture.open();
    fixture.open();
    // Attached after the setup, so that only signals from adopt() are counted.
    QSignalSpy changes(&store, &TerminalStore::sessionsChanged);

    store.adopt(loose);
    EXPECT_EQ(loose->project(), store.project());
    EXPECT_EQ(fixture.ids(store.visible()), (QStringList{"term-2#1", "term-3#2", "term-1#3"}));
    // Project, order and number all change, yet listeners hear of it once.
    EXPECT_EQ(changes.size(), 1);
    EXPECT_TRUE(fixture.closed.isEmpty());
    EXPECT_TRUE(loose->view()->isProcessRunning());
    // The unchanged pid, with the empty closed list, shows that the session was moved and not
    // closed and opened again.
    EXPECT_EQ(loose->view()->processId(), shell);

    store.adopt(loose);
    EXPECT_EQ(changes.size(), 1) << "already in the project";
    store.setProject(std::nullopt);
    EXPECT_TRUE(store.visible().isEmpty()) << "it left the state without a project";
}

TEST(TerminalStore, TheLayoutIsKeptPerProject)
{
    Fixture fixture;
    // Written straight into the defaults, so that loading meets text the store did not write: a
    // complete layout for a, and for b a different letter case and no gridLayout.
    fixture.defaults->set(QStringLiteral("quib.terminal.layout.") + fixture.project(QStringLiteral("a")),
                          QVariantMap{{"viewMode", "grid"}, {"gridLayout", "1x3"}});
    fixture.defaults->set(QStringLiteral("quib.terminal.layout.") + fixture.project(QStringLiteral("b")), QVariantMap{{"viewMode", "Grid"}});
    fixture.reopenStore();
    TerminalStore &store = *fixture.store;
    // No project is set and nothing is stored for that state, so these are the default values.
    EXPECT_EQ(store.viewMode(), TerminalStore::ViewMode::tabs);
    EXPECT_EQ(store.gridLayout(), QStringLiteral("2x2"));

    store.setProject(fixture.project(QStringLiteral("a")));
    EXPECT_EQ(store.viewMode(), TerminalStore::ViewMode::grid);
    EXPECT_EQ(store.gridLayout(), QStringLiteral("1x3"));
    // Changed while a is current, so it belongs to a: project b must not see it, and a later store
    // must find it.
    store.setGridLayout(QStringLiteral("2x3"));

    store.setProject(fixture.project(QStringLiteral("b")));
    // "Grid" is not accepted as a mode and the missing gridLayout falls back too, so b gets both
    // defaults although a was just showing a 2x3 grid.
    EXPECT_EQ(store.viewMode(), TerminalStore::ViewMode::tabs) << "only the exact text loads the grid";
    EXPECT_EQ(store.gridLayout(), QStringLiteral("2x2"));
    EXPECT_EQ(fixture.defaults->dictionary(QStringLiteral("quib.terminal.layout.") + fixture.project(QStringLiteral("b"))),
              (QVariantMap{{"viewMode", "tabs"}, {"gridLayout", "2x2"}}))
        << "a loaded value that differs is saved under the new key";

    store.setProject(std::nullopt);
    store.setViewMode(TerminalStore::ViewMode::grid);
    fixture.reopenStore();
    EXPECT_EQ(fixture.store->viewMode(), TerminalStore::ViewMode::grid) << "kept for no project";
    fixture.store->setProject(fixture.project(QStringLiteral("a")));
    // The value set for a earlier has survived the switch to b and the rebuilding of the store.
    EXPECT_EQ(fixture.store->gridLayout(), QStringLiteral("2x3"));
}

// A theme reaches views that are already open as well as later ones. Background and foreground are
// taken even from a theme with eight ansi colours, but the view's palette stays as it was until a
// theme brings the full set.
TEST(TerminalStore, ThemesPaintEveryViewAndOnlyAFullPaletteReplacesTheColours)
{
    Fixture fixture;
    TerminalSession *session = fixture.open();
    ConsoleTerminalView &view = *session->view();
    EXPECT_EQ(view.colors().background, QColor(0x0d, 0x0d, 0x10)) << "the fallback theme";
    EXPECT_EQ(view.colors().ansi[1], QColor(0xff, 0x5c, 0x57));

    // Set before the theme, so that a theme resetting the opacity along with the background would
    // be noticed.
    view.setBackgroundOpacity(0.5);
    TerminalTheme theme = TerminalTheme::fallback();
    theme.background = ConsoleColor::rgb(0x20, 0x30, 0x40);
    theme.foreground = ConsoleColor::rgb(0xee, 0xee, 0xee);
    // Cuts the palette to eight entries and then changes entry 1, so that a palette applied in
    // part would show in ansi[1].
    theme.ansi = theme.ansi.mid(0, 8);
    theme.ansi[1] = ConsoleColor::rgb(0x12, 0x34, 0x56);
    fixture.store->setTheme(theme);
    // QColor's own comparison includes alpha, while rgb() leaves it out, so the channels and the
    // opacity are checked apart.
    EXPECT_EQ(view.colors().background.rgb(), QColor(0x20, 0x30, 0x40).rgb());
    // The tolerance allows for rounding, as QColor keeps alpha as an integer.
    EXPECT_NEAR(view.colors().background.alphaF(), 0.5, 0.01) << "the view's opacity is kept";
    EXPECT_EQ(view.colors().foreground, QColor(0xee, 0xee, 0xee));
    EXPECT_EQ(view.colors().ansi[1], QColor(0xff, 0x5c, 0x57)) << "eight colours leave the palette";

    // The same change to entry 1 as before, now in a palette of full length, so the length alone
    // accounts for the different result.
    theme.ansi = TerminalTheme::fallback().ansi;
    theme.ansi[1] = ConsoleColor::rgb(0x12, 0x34, 0x56);
    fixture.store->setTheme(theme);
    EXPECT_EQ(view.colors().ansi[1].rgb(), QColor(0x12, 0x34, 0x56).rgb());
    EXPECT_EQ(fixture.open()->view()->colors().ansi[1].rgb(), QColor(0x12, 0x34, 0x56).rgb())
        << "new terminals get the theme too";
}

// The key goes from a file in the user data folder into the environment of a new shell, depending
// on the aiTool in the request. A terminal without a tool and one whose tool does not use the key
// must both go without.
TEST(TerminalStore, OnlyATerminalStartingAnAgentThatUsesItGetsTheTypeSafeKey)
{
    QTemporaryDir data;
    {
        // The inner scope closes the file, which flushes the key to disk before a shell is
        // started.
        QFile key(data.filePath(QStringLiteral("typesafe-key")));
        ASSERT_TRUE(key.open(QIODevice::WriteOnly));
        key.write("ts-secret\n");
    }
    const ScopedVariable dataFolder("QUIB_USER_DATA_DIR", data.path().toUtf8());
    // A value inherited from the test run's own environment could reach the shells and upset the
    // absence checks. Both variables are declared before the fixture, so they are restored after
    // the store is gone.
    const ScopedVariable inherited("TYPESAFE_API_KEY", std::nullopt);
    Fixture fixture;
    TerminalSession *plain = fixture.open();
    TerminalSession *gemini = fixture.open({.aiTool = QStringLiteral("gemini")});
    TerminalSession *claude = fixture.open({.aiTool = QStringLiteral("claude")});
    TerminalSession *codex = fixture.open({.aiTool = QStringLiteral("codex")});

    EXPECT_FALSE(environmentOf(plain->view()->processId()).contains("TYPESAFE_API_KEY"));
    EXPECT_FALSE(environmentOf(gemini->view()->processId()).contains("TYPESAFE_API_KEY"));
    EXPECT_TRUE(environmentOf(claude->view()->processId()).contains("TYPESAFE_API_KEY=ts-secret\0"));
    EXPECT_TRUE(environmentOf(codex->view()->processId()).contains("TYPESAFE_API_KEY=ts-secret\0"));
    // Also shows that the plain shell's environment could be read, without which its absence check
    // would pass on an empty array.
    EXPECT_TRUE(environmentOf(plain->view()->processId()).contains("TERM_PROGRAM=Quibdeck"));

    EXPECT_EQ(claude->aiTool(), QStringLiteral("claude"));
    // Exact equality works because this test does not advance the manual clock.
    EXPECT_EQ(claude->aiToolSetAt, fixture.clock.now());
    EXPECT_EQ(plain->aiToolSetAt, std::nullopt);
    // Naming a tool labels the session. The request held no command, so nothing but the shell was
    // started.
    EXPECT_FALSE(claude->aiToolRunning());
}

TEST(TerminalStore, TheViewsReachTheHooksWithTheirSession)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    QTemporaryDir project;
    // Creates an empty file, because a link is passed on only if its target exists.
    QFile(project.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    store.setProject(project.path());

    QByteArray input;
    QByteArray output;
    QStringList opened;
    std::shared_ptr<const QMimeData> dropped;
    // The id in front of each chunk shows in one buffer which terminal the input came from.
    store.onInput = [&](TerminalSession *session, QByteArrayView bytes) {
        input += session->id().toUtf8() + ':' + bytes.toByteArray();
    };
    store.onOutput = [&](TerminalSession *, const QByteArray &bytes) { output += bytes; };
    store.onOpenFile = [&](const QString &path, std::optional<int> line, std::optional<int> column) {
        opened << QStringLiteral("%1 %2 %3").arg(path).arg(line.value_or(0)).arg(column.value_or(0));
    };
    std::optional<ShellEscape::Shell> droppedFor;
    // Keeps both arguments before finishing, so the test can check what the store handed over as
    // well as what comes back.
    store.resolveDrop = [&](std::shared_ptr<const QMimeData> data,
                            ShellEscape::Shell shell) -> QCoro::Task<std::optional<QString>> {
        dropped = data;
        droppedFor = shell;
        co_return QStringLiteral("dropped");
    };

    // The arithmetic tells a result from an echo: the terminal repeats sum-$((6*7)) as typed, and
    // only a shell that ran the line prints sum-42.
    TerminalSession *session = fixture.open({.command = QStringLiteral("echo sum-$((6*7))")});
    TerminalSession *other = fixture.open();
    ASSERT_TRUE(Testing::pumpUntil([&] { return !output.isEmpty(); })) << "the login shell's prompt";
    // The start-up allowance is measured on the manual clock, so it passes because the test moves
    // the clock and not by waiting.
    fixture.clock.advance(ConsoleTerminalView::startUpAllowance);
    EXPECT_TRUE(Testing::pumpUntil([&] { return output.contains("sum-42"); }));
    // The command arrives as keyboard input: Ctrl-U (0x15) clears the line, then come the text and
    // a carriage return as Enter. The literal is split because the e of echo is a hex digit and
    // would be read as part of the escape.
    EXPECT_TRUE(input.startsWith("term-1:\x15" "echo sum-$((6*7))\r"));

    // A link is path:line:column, with the path taken from the project folder. notes.txt:3:9
    // reaches the hook as the full path with 3 and 9, while the missing file causes no call, so
    // one entry is expected.
    session->view()->activateLink(QStringLiteral("notes.txt:3:9"));
    session->view()->activateLink(QStringLiteral("missing.txt:1"));
    EXPECT_EQ(opened, QStringList{project.filePath(QStringLiteral("notes.txt")) + QStringLiteral(" 3 9")});

    auto data = std::make_shared<QMimeData>();
    EXPECT_EQ(Testing::runSync(session->view()->resolveDrop(data)), QStringLiteral("dropped"));
    // Compares addresses: the hook gets the very object that was dropped, not a copy.
    EXPECT_EQ(dropped.get(), data.get());
    EXPECT_EQ(droppedFor, ShellEscape::Shell::posix);

    // other was opened last and is active, so the drop on session has something to change.
    EXPECT_EQ(store.active(), other);
    session->view()->onDrop();
    EXPECT_EQ(store.active(), session) << "a drop makes its terminal the active one";
}

// The link points at sh, so the kind passed to the drop hook has to come from the name the shell
// was started under and not from the program behind it.
TEST(TerminalStore, ADropIsResolvedForTheShellItsTerminalRuns)
{
    // A shell named fish on the search path (sh under that name) is offered and started as fish.
    QTemporaryDir tools;
    const QString fish = tools.filePath(QStringLiteral("fish"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sh"), fish));
    // The temporary folder comes first, so its fish is found ahead of an installed one. The path
    // is set before the fixture builds its store and restored after the store is gone.
    ScopedVariable path("PATH", (tools.path() + QStringLiteral(":/usr/bin:/bin")).toLocal8Bit());
    Fixture fixture;
    std::optional<ShellEscape::Shell> droppedFor;
    fixture.store->resolveDrop = [&](std::shared_ptr<const QMimeData>,
                                     ShellEscape::Shell shell) -> QCoro::Task<std::optional<QString>> {
        droppedFor = shell;
        co_return std::nullopt;
    };
    // Calls create() directly because open() would replace the shell with /bin/sh.
    TerminalSession *session = fixture.store->create({.shell = fish});
    ASSERT_TRUE(session);
    Testing::runSync(session->view()->resolveDrop(std::make_shared<QMimeData>()));
    EXPECT_EQ(droppedFor, ShellEscape::Shell::fish);
}

TEST(TerminalStore, FocusGoesToTheActiveViewOnTheNextTurnAndFollowsTheProject)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    const QString a = fixture.project(QStringLiteral("a"));
    const QString b = fixture.project(QStringLiteral("b"));
    store.setProject(a);
    TerminalSession *first = fixture.open();
    TerminalSession *second = fixture.open();
    store.setProject(b);
    TerminalSession *other = fixture.open();
    // Each project remembers its own active terminal, so opening term-3 in b leaves term-2 as the
    // active one of a.
    EXPECT_EQ(store.activeByProject(), (QMap<QString, QString>{{a, "term-2"}, {b, "term-3"}}));

    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // On the stack although the layout gives it a parent: declared after window, it is destroyed
    // first and leaves the parent's list of children, so it is not deleted twice.
    QLineEdit elsewhere;
    layout->addWidget(&elsewhere);
    for (TerminalSession *session : {first, second, other})
        layout->addWidget(session->view());
    // The sessions own their views, not the window.
    const auto release = qScopeGuard([&] {
        // A QWidget deletes its children, so the views are detached first. The guard is declared
        // after window and therefore runs before the window goes, also when an ASSERT returns
        // early.
        for (TerminalSession *session : {first, second, other})
            session->view()->setParent(nullptr);
    });
    window.show();
    window.activateWindow();
    // A widget has focus only within the active window, so the checks below depend on this.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    elsewhere.setFocus();

    store.setProject(a);
    EXPECT_TRUE(elsewhere.hasFocus()) << "not in the same turn";
    EXPECT_TRUE(Testing::pumpUntil([&] { return second->view()->hasFocus(); }));
    store.activate(first);
    EXPECT_TRUE(Testing::pumpUntil([&] { return first->view()->hasFocus(); }));
    store.setProject(b);
    EXPECT_TRUE(Testing::pumpUntil([&] { return other->view()->hasFocus(); }));
    // activate(first) replaced term-2 as the active one of a, and switching to b left that in
    // place.
    EXPECT_EQ(store.activeByProject().value(a), QStringLiteral("term-1"));
}

// A parent widget deletes its children, so a host that goes away can take a view along. The store
// then has to treat the session as one whose shell has exited and pass activity on.
TEST(TerminalStore, AViewDeletedByItsHostClosesItsSession)
{
    Fixture fixture;
    TerminalStore &store = *fixture.store;
    TerminalSession *kept = fixture.open();
    const QPointer<TerminalSession> lost = fixture.open();
    const qint64 pid = lost->view()->processId();
    {
        QWidget host;
        lost->view()->setParent(&host);
    }
    // Checked without pumping, so the session must already be closed while its view is being
    // deleted.
    EXPECT_EQ(fixture.closed, QStringList{QStringLiteral("term-2 exited")});
    EXPECT_EQ(store.sessions(), QList<TerminalSession *>{kept});
    EXPECT_EQ(store.active(), kept);
    EXPECT_TRUE(processGone(pid));
    EXPECT_TRUE(Testing::pumpUntil([&] { return lost.isNull(); }));
    // A theme goes to the views of the sessions in the store, so this call would reach the deleted
    // view if its session were still listed.
    store.setTheme(TerminalTheme::fallback());
}

} // namespace TerminalStoreTests

namespace TerminalStorePortTests {

// What the console model reaches of a real terminal through the store's interface: typing and
// pasting into the login shell through the view's own input path, and the shell's process.
TEST(TerminalStore, ThePortTypesAndPastesIntoTheShellThroughTheView)
{
    TerminalStoreTests::Fixture fixture;
    // Held as the interface type, so the hooks and calls below compile only if
    // TerminalSessionStore itself offers them.
    TerminalSessionStore &store = *fixture.store;
    QByteArray input;
    QByteArray output;
    store.onInput = [&](TerminalSession *, QByteArrayView bytes) { input += bytes.toByteArray(); };
    store.onOutput = [&](TerminalSession *, const QByteArray &bytes) { output += bytes; };

    TerminalSession *session = store.create({.shell = QStringLiteral("/bin/sh")});
    ASSERT_TRUE(Testing::pumpUntil([&] { return !output.isEmpty(); })) << "the login shell's prompt";
    TerminalPort &port = session->port();
    EXPECT_TRUE(port.isProcessRunning());
    EXPECT_GT(port.processId(), 0);
    EXPECT_EQ(port.processId(), session->view()->processId());

    port.sendText(QStringLiteral("\x15" "echo typed-$((6*7))\r"));
    // No pumping in between: sendText() must have reported its bytes to onInput by the time it
    // returns.
    EXPECT_EQ(input, QByteArray("\x15" "echo typed-$((6*7))\r"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return output.contains("typed-42"); }));

    // The pasted text has no line end, so the carriage return sent after it submits the command.
    // pasted-9 is the shell's result and cannot come from the echo of the paste.
    port.paste(QStringLiteral("echo pasted-$((3*3))\x07"));
    port.sendText(QStringLiteral("\r"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return output.contains("pasted-9"); }));

    // A program in front of the shell, until it is interrupted.
    EXPECT_EQ(port.shell(), ShellEscape::Shell::posix);
    // Checked while the shell is idle, so that the change to true can be put down to sleep. Ctrl-C
    // (0x03) then ends it long before its 100 seconds are up.
    EXPECT_FALSE(port.runsForegroundJob());
    port.sendText(QStringLiteral("sleep 100\r"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return port.runsForegroundJob(); }));
    port.sendText(QStringLiteral("\x03"));
    EXPECT_TRUE(Testing::pumpUntil([&] { return !port.runsForegroundJob(); }));

    // The port goes with its session.
    const QPointer<TerminalSession> kept(session);
    store.close(session);
    EXPECT_TRUE(Testing::pumpUntil([&] { return kept.isNull(); }));
}

} // namespace TerminalStorePortTests
