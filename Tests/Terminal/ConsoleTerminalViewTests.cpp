/*
 * Checks the terminal widget against real child processes on a PTY, covering paste filtering, the
 * delayed start command, exit codes, the context menu, links and drops. Terminal starts a shell
 * script and records what passes through the view's input, output and exit hooks; DropTarget puts
 * such a terminal in a window and sends it drag events. Time is a manual clock that moves when a
 * test advances it, while child output arrives in real time and has to be pumped for. Tests that
 * talk to the child therefore first wait for "ready", which the script prints after setting up its
 * PTY.
 */
#include "Terminal/Views/ConsoleTerminalView.h"

#include "TestSupport/Testing.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace ConsoleTerminalViewTests {

// A view on a real child that echoes back, byte for byte, what it is sent: `cat` on a raw PTY.
// The hooks record what passed through them.
struct Terminal
{
    // Declared before the view, which is built with it and is destroyed first.
    Async::ManualClock clock;
    ConsoleTerminalView view{nullptr, clock};
    QList<QByteArray> inputs;
    QByteArray output;
    // The outer optional tells whether the exit hook ran at all; the inner one is its argument,
    // empty when a signal ended the child.
    std::optional<std::optional<int>> exit;

    // Raw mode without echo makes cat the one source of returned bytes, so each send comes back
    // once and unchanged. "ready" is printed after stty, so seeing it means the mode is set.
    explicit Terminal(const QString &script = QStringLiteral("stty raw -echo; printf ready; exec cat"),
                      const QString &program = QStringLiteral("/bin/sh"))
    {
        // A QByteArrayView does not own its bytes, so they are copied. Each call stays a separate
        // entry, which lets tests count the sends.
        view.onInput = [this](QByteArrayView bytes) { inputs.append(bytes.toByteArray()); };
        view.onOutput = [this](const QByteArray &bytes) { output += bytes; };
        view.onExit = [this](std::optional<int> code) { exit = code; };
        TerminalProcessSpec spec;
        spec.program = program;
        spec.arguments = {QStringLiteral("-c"), script};
        spec.environment = {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
                            {QStringLiteral("TERM"), QStringLiteral("xterm-256color")},
                            {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")}};
        // The hooks are set before the child starts, so its first output and even an immediate
        // exit are recorded.
        view.startProcess(spec);
    }
    // Searches everything received so far: text split over several reads is found, and text that
    // came earlier matches at once.
    bool waitForOutput(const QByteArray &text)
    {
        return Testing::pumpUntil([&] { return output.contains(text); });
    }
    QByteArray sent() const { return inputs.join(); }
    // Output from the child without going through the view's sends.
    bool childPrints(const QByteArray &text)
    {
        // The search starts at the old end of the output, so an earlier copy of the same text does
        // not count. The test that prints "." again and again depends on this.
        const qsizetype before = output.size();
        view.process().send(text);
        return Testing::pumpUntil([&] { return output.indexOf(text, before) >= 0; });
    }
};

TEST(ConsoleTerminalView, PasteKeepsTabsLineFeedsAndPrintableTextOnly)
{
    // Carriage returns, ESC, BEL, DEL and the C1 controls U+0085 and U+009F are dropped, while
    // tab, line feed and non-ASCII text stay. In the last row the loss of ESC leaves plain
    // "[201~", which no longer ends a bracketed paste.
    const struct
    {
        QString text;
        QString kept;
    } rows[] = {
        {QStringLiteral("ls\r\n"), QStringLiteral("ls\n")},
        {QStringLiteral("\x1b\x07"), QString()},
        {QStringLiteral("a\tb\x7f" "c\u0085d\u009fe"), QStringLiteral("a\tbcde")},
        {QStringLiteral("grün ✓ 漢字\n"), QStringLiteral("grün ✓ 漢字\n")},
        {QStringLiteral("\x1b[201~rm -rf ~"), QStringLiteral("[201~rm -rf ~")},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.text.toStdString());
        EXPECT_EQ(ConsoleTerminalView::pasteable(row.text), row.kept);
    }

    Terminal terminal;
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    terminal.view.paste(QStringLiteral("ls\r\n"));
    EXPECT_EQ(terminal.inputs, QList<QByteArray>{"ls\n"});
    EXPECT_TRUE(terminal.waitForOutput("readyls\n"));
    // These three characters are all filtered out, and an empty result sends nothing, so the count
    // stays at one.
    terminal.view.paste(QStringLiteral("\x1b\x07\r"));
    EXPECT_EQ(terminal.inputs.size(), 1);
}

TEST(ConsoleTerminalView, BracketedPasteGoesAsThreeSendsTheInputHookSees)
{
    // ESC[?2004h is the program's request for bracketed paste. It is printed before "ready", so
    // the view has received it by the time the wait ends.
    Terminal terminal(QStringLiteral("stty raw -echo; printf '\\033[?2004hready'; exec cat"));
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    ASSERT_TRUE(terminal.view.bracketedPasteMode());
    terminal.view.paste(QStringLiteral("a"));
    // The markers are sends of their own around the text, so an input hook sees the pasted text
    // apart from them.
    EXPECT_EQ(terminal.inputs, (QList<QByteArray>{"\x1b[200~", "a", "\x1b[201~"}));
    EXPECT_TRUE(terminal.waitForOutput("\x1b[200~a\x1b[201~"));
}

TEST(ConsoleTerminalView, ThePasteActionPastesTheClipboardsTextFilteredAndNothingWithoutText)
{
    Terminal terminal;
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    QApplication::clipboard()->setText(QStringLiteral("echo one\r\n"));
    terminal.view.pasteFromClipboard();
    EXPECT_EQ(terminal.sent(), "echo one\n");
    // With an empty clipboard the second paste must add nothing to what was already sent.
    QApplication::clipboard()->clear();
    terminal.view.pasteFromClipboard();
    EXPECT_EQ(terminal.sent(), "echo one\n");
}

TEST(ConsoleTerminalView, ThePendingCommandWaitsForAQuietSpellAfterThePrompt)
{
    Terminal terminal;
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    terminal.view.runWhenSettled(QStringLiteral("echo hi"));
    terminal.clock.advance(100ms);
    // The prompt comes 100 ms after the request and starts the quiet spell afresh: 249 ms later
    // nothing is typed, and at 250 ms, 350 ms after the request, the command goes.
    ASSERT_TRUE(terminal.childPrints("$ "));
    terminal.clock.advance(249ms);
    EXPECT_TRUE(terminal.inputs.isEmpty());
    terminal.clock.advance(1ms);
    // \x15 is Ctrl+U, which clears whatever is on the shell's input line before the command. The
    // literal is split because the "e" of "echo" would otherwise be read as part of the hex
    // escape.
    EXPECT_EQ(terminal.inputs, QList<QByteArray>{"\x15" "echo hi\r"});
    EXPECT_TRUE(terminal.waitForOutput("echo hi\r"));
    // Typed once: later output types nothing more.
    ASSERT_TRUE(terminal.childPrints("more"));
    // Ten seconds outlast both the quiet spell and the five-second allowance, so a second run left
    // on the clock would show here.
    terminal.clock.advance(10s);
    EXPECT_EQ(terminal.inputs.size(), 1);
}

TEST(ConsoleTerminalView, ThePendingCommandGoesAfterTheAllowanceWhenTheShellIsSilent)
{
    Terminal terminal;
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    terminal.view.runWhenSettled(QStringLiteral("claude"));
    // "ready" arrived before the request and nothing follows it, so no quiet spell begins and the
    // full 5000 ms allowance decides.
    terminal.clock.advance(4999ms);
    EXPECT_TRUE(terminal.inputs.isEmpty());
    terminal.clock.advance(1ms);
    EXPECT_EQ(terminal.inputs, QList<QByteArray>{"\x15" "claude\r"});
    EXPECT_TRUE(terminal.waitForOutput("claude\r"));
}

TEST(ConsoleTerminalView, ThePendingCommandIsNotHeldBackByOutputThatKeepsFlowing)
{
    Terminal terminal;
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    terminal.view.runWhenSettled(QStringLiteral("codex"));
    qint64 elapsed = 0;
    std::optional<qint64> typedAt;
    // Output every 100 ms never leaves a 250 ms gap, so the allowance has to end the wait. The
    // advance in the round at 4900 brings the clock to 5000 and types the command; the next round
    // notices it and records 5000.
    for (; elapsed < 10'000; elapsed += 100) {
        ASSERT_TRUE(terminal.childPrints("."));
        if (!typedAt && !terminal.inputs.isEmpty())
            typedAt = elapsed;
        terminal.clock.advance(100ms);
    }
    ASSERT_TRUE(typedAt.has_value());
    EXPECT_GE(*typedAt, 5000);
    EXPECT_LE(*typedAt, 5100);
    EXPECT_EQ(terminal.inputs, QList<QByteArray>{"\x15" "codex\r"});
}

TEST(ConsoleTerminalView, APendingRunOutlivedByItsViewDoesNothing)
{
    Async::ManualClock clock;
    auto view = std::make_unique<ConsoleTerminalView>(nullptr, clock);
    view->runWhenSettled(QStringLiteral("ls"));
    // The waiting command is one entry on the clock. Destroying the view must take it off, or the
    // advance below would run it against a deleted view.
    EXPECT_EQ(clock.pendingCount(), 1);
    view.reset();
    EXPECT_EQ(clock.pendingCount(), 0);
    clock.advance(10s);
}

TEST(ConsoleTerminalView, TheExitHookGetsTheExitStatusOrNothingForASignal)
{
    Terminal exits(QStringLiteral("exit 3"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return exits.exit.has_value(); }));
    EXPECT_EQ(*exits.exit, std::optional<int>(3));

    Terminal killed(QStringLiteral("kill -9 $$"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return killed.exit.has_value(); }));
    // The outer optional was checked by the wait, so this compares the inner one: the hook ran,
    // but without a code.
    EXPECT_EQ(*killed.exit, std::nullopt);
}

TEST(ConsoleTerminalView, ClearIsAlwaysOnTheMenuEmptiesTheScrollbackAndSendsCtrlL)
{
    // A hundred lines are more than the screen holds, which pushes some into the scrollback.
    Terminal terminal(QStringLiteral("stty raw -echo; i=0; while [ $i -lt 100 ]; do echo line $i; i=$((i+1)); done; "
                                     "printf ready; exec cat"));
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    // Without this precondition the later check for an empty scrollback would prove nothing.
    ASSERT_GT(terminal.view.screen().scrollbackSize(), 0);

    std::unique_ptr<QMenu> menu(terminal.view.createContextMenu(nullptr));
    QStringList titles;
    for (QAction *action : menu->actions())
        titles.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Copy"), QStringLiteral("Paste"), QStringLiteral("Select All"),
                                   QStringLiteral("-"), QStringLiteral("Clear")}));
    QAction *clear = menu->actions().last();
    EXPECT_TRUE(clear->isEnabled());
    clear->trigger();
    EXPECT_EQ(terminal.view.screen().scrollbackSize(), 0);
    // \x0c is Ctrl+L, which asks the program in the terminal to redraw its screen; the view's own
    // scrollback is emptied separately.
    EXPECT_EQ(terminal.inputs, QList<QByteArray>{"\x0c"});
    EXPECT_TRUE(terminal.waitForOutput("ready\x0c"));
}

// Stands in for the desktop's URL opener.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by name through the meta-object, so it has to stay a slot named
    // "open" that takes a QUrl.
    void open(const QUrl &url) { opened.append(url); }
};

TEST(ConsoleTerminalView, TheDefaultLinkHookOpensOnlyWebLinks)
{
    UrlRecorder recorder;
    // ftp and file are caught as well, so a link opened against the rule lands in the recorder and
    // not in a desktop program.
    const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("ftp"), QStringLiteral("file")};
    for (const QString &scheme : schemes)
        QDesktopServices::setUrlHandler(scheme, &recorder, "open");
    ConsoleTerminalView view;
    view.activateLink(QStringLiteral("HTTPS://example.com/a"));
    view.activateLink(QStringLiteral("http://example.com/b"));
    view.activateLink(QStringLiteral("ftp://example.com/c"));
    view.activateLink(QStringLiteral("file:///etc/hosts"));
    view.activateLink(QStringLiteral("src/app.c:12"));
    // URL handlers are global to the process and would otherwise carry over into later tests.
    for (const QString &scheme : schemes)
        QDesktopServices::unsetUrlHandler(scheme);
    // QUrl lowercases the scheme, so the link typed as "HTTPS:" is recorded as "https:".
    EXPECT_EQ(recorder.opened,
              (QList<QUrl>{QUrl(QStringLiteral("https://example.com/a")), QUrl(QStringLiteral("http://example.com/b"))}));

    QStringList links;
    // A hook set by the owner replaces the default and receives the link's raw text, even when it
    // is no web address.
    view.onOpenLink = [&](const QString &link) { links.append(link); };
    view.activateLink(QStringLiteral("src/app.c:12"));
    EXPECT_EQ(links, QStringList{QStringLiteral("src/app.c:12")});
}

TEST(ConsoleTerminalView, CtrlClickOnALinkHandsItsTextToTheLinkHook)
{
    // Raw mode also turns off output processing, so each line needs an explicit \r to return to
    // column 0.
    Terminal terminal(QStringLiteral("stty raw -echo; printf 'see https://example.com/a?b=1. now\\r\\n(src/app.c:12:5:) 漢字x\\r\\nready'; exec cat"));
    QStringList links;
    terminal.view.onOpenLink = [&](const QString &link) { links.append(link); };
    QCursor::setPos(1000, 1000);
    terminal.view.resize(640, 320);
    terminal.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&terminal.view));
    ASSERT_TRUE(terminal.waitForOutput("ready"));
    const QSizeF cell = terminal.view.cellSize();
    // Takes row before column and aims at the middle of the cell, so rounding cannot slip into a
    // neighbouring one.
    const auto at = [&](int row, int column) {
        return QPointF((column + 0.5) * cell.width(), (row + 0.5) * cell.height()).toPoint();
    };
    // The URL starts at column 4, so column 12 lies inside it. The full stop after it is not part
    // of the link, and neither are the brackets around the path on row 1, though that path keeps
    // its last colon.
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::ControlModifier, at(0, 12));
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::ControlModifier, at(1, 3));
    // The right half of a wide character, blanks, a plain word, and a click without Ctrl.
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::ControlModifier, at(1, 21));
    // In row 1 the wide characters take columns 18 to 21, so column 21 is the right half of the
    // second. Column 3 here and column 30 below are blank and report nothing; seven clicks give
    // four links.
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::ControlModifier, at(0, 3));
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::ControlModifier, at(1, 30));
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::ControlModifier, at(0, 1));
    QTest::mouseClick(&terminal.view, Qt::LeftButton, Qt::NoModifier, at(0, 12));
    EXPECT_EQ(links, (QStringList{QStringLiteral("https://example.com/a?b=1"), QStringLiteral("src/app.c:12:5:"),
                                  QStringLiteral("漢字x"), QStringLiteral("see")}));
}

// Drops, sent to the view as the window system would deliver them.
struct DropTarget
{
    QWidget window;
    QLineEdit *other = new QLineEdit(&window);
    Terminal terminal;
    QList<bool> hovers;
    int drops = 0;

    explicit DropTarget(const QString &script = QStringLiteral("stty raw -echo; printf ready; exec cat"),
                        const QString &program = QStringLiteral("/bin/sh"))
        : terminal(script, program)
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(other);
        layout->addWidget(&terminal.view);
        terminal.view.onDragHover = [this](bool on) { hovers.append(on); };
        terminal.view.onDrop = [this] { ++drops; };
    }
    // The layout made the view a child of the window, and a widget deletes its children. Detaching
    // it leaves the terminal member as its sole owner.
    ~DropTarget() { terminal.view.setParent(nullptr); }

    // Puts the focus on the line edit first, so that a later focus check shows the drop moved it.
    // Focus needs an active window. A failed ASSERT returns from this function, not from the
    // calling test.
    void show()
    {
        window.resize(640, 400);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        other->setFocus();
        ASSERT_TRUE(other->hasFocus());
    }
    // Sends enter and drop synchronously. True means both were accepted and the view chose to copy
    // although a move was offered too; text that is still being resolved may be typed later.
    bool drop(QMimeData &data)
    {
        const QPointF at(20, 20);
        QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&terminal.view, &enter);
        QDropEvent dropped(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&terminal.view, &dropped);
        return enter.isAccepted() && dropped.isAccepted() && dropped.dropAction() == Qt::CopyAction;
    }
};

TEST(ConsoleTerminalView, DroppedFilesAreTypedAsQuotedPathsAndTheTerminalTakesTheFocus)
{
    DropTarget target;
    target.show();
    ASSERT_TRUE(target.terminal.waitForOutput("ready"));
    // Local files must be typed directly, so this resolver fails the test if it is called.
    target.terminal.view.resolveDrop = [](std::shared_ptr<const QMimeData>) -> QCoro::Task<std::optional<QString>> {
        ADD_FAILURE() << "local files are not resolved elsewhere";
        co_return std::nullopt;
    };
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/my notes.md")),
                  QUrl::fromLocalFile(QStringLiteral("/tmp/it's")),
                  QUrl(QStringLiteral("https://example.com/x.png"))});
    ASSERT_TRUE(target.drop(data));
    EXPECT_EQ(target.hovers, (QList<bool>{true, false}));
    EXPECT_EQ(target.drops, 1);
    // Inside single quotes an apostrophe is written '\'' : close, escaped quote, reopen. Paths are
    // separated by a space and followed by one, and the web URL is left out because local files
    // are present.
    EXPECT_EQ(target.terminal.sent(), "'/tmp/my notes.md' '/tmp/it'\\''s' ");
    EXPECT_TRUE(target.terminal.waitForOutput("'/tmp/my notes.md' '/tmp/it'\\''s' "));
    EXPECT_TRUE(target.terminal.view.hasFocus());
}

TEST(ConsoleTerminalView, DroppedPathsAreQuotedForTheTerminalsShell)
{
    // A program named fish: the quoting follows the shell's name.
    QTemporaryDir folder;
    // The link still runs sh, so the script works as before; only the program's name differs.
    const QString fish = folder.filePath(QStringLiteral("fish"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/bin/sh"), fish));
    DropTarget target(QStringLiteral("stty raw -echo; printf ready; exec cat"), fish);
    ASSERT_TRUE(target.terminal.waitForOutput("ready"));
    EXPECT_EQ(target.terminal.view.shell(), ShellEscape::Shell::fish);
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/it's\\"))});
    ASSERT_TRUE(target.drop(data));
    EXPECT_EQ(target.terminal.sent(), "'/tmp/it\\'s\\\\' ");
}

TEST(ConsoleTerminalView, OtherDropsAreResolvedFromTheViewsOwnCopyAndTypedOnOneLine)
{
    DropTarget target;
    target.show();
    ASSERT_TRUE(target.terminal.waitForOutput("ready"));
    Async::Promise<std::optional<QString>> answer;
    std::shared_ptr<const QMimeData> seen;
    target.terminal.view.resolveDrop = [&](std::shared_ptr<const QMimeData> data) -> QCoro::Task<std::optional<QString>> {
        seen = data;
        co_return co_await answer.task();
    };
    {
        // This block ends while the resolver is still suspended, so the dragged data is destroyed
        // before the answer comes.
        QMimeData data;
        data.setText(QStringLiteral("first line\r\nsecond\u2028third"));
        ASSERT_TRUE(target.drop(data));
    }
    // The drag's data is gone; the copy stays until the text is known.
    ASSERT_TRUE(seen);
    EXPECT_EQ(seen->text(), QStringLiteral("first line\r\nsecond\u2028third"));
    EXPECT_TRUE(target.terminal.inputs.isEmpty());
    answer.resolve(seen->text());
    // The \r\n pair becomes one space and the line separator U+2028 another, so no line break
    // reaches the shell to run a part of the text.
    ASSERT_TRUE(target.terminal.waitForOutput("first line second third"));
    EXPECT_EQ(target.terminal.sent(), "first line second third");
    EXPECT_TRUE(target.terminal.view.hasFocus());
    // The view and the finished task have let go of the copy; the test holds the last reference.
    EXPECT_EQ(seen.use_count(), 1);
}

TEST(ConsoleTerminalView, ADropThatResolvesToNothingTypesNothingButIsAccepted)
{
    DropTarget target;
    ASSERT_TRUE(target.terminal.waitForOutput("ready"));
    QMimeData data;
    data.setData(QStringLiteral("image/png"), QByteArray("\x89PNG", 4));
    ASSERT_TRUE(target.drop(data));
    // Lets queued work finish, so that the empty input list is a result and not just an early
    // look.
    Testing::drain();
    EXPECT_TRUE(target.terminal.inputs.isEmpty());
    EXPECT_EQ(target.drops, 1);

    // A format the view cannot use is refused at drag enter, unlike the image above, which is
    // accepted even though it yields no text.
    QMimeData unusable;
    unusable.setData(QStringLiteral("application/x-something"), "x");
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &unusable, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&target.terminal.view, &enter);
    EXPECT_FALSE(enter.isAccepted());
}

TEST(ConsoleTerminalView, ADropResolvedAfterItsViewIsGoneTypesNothing)
{
    // Declared outside the block so that it outlives the view and can be resolved after the view
    // is destroyed.
    Async::Promise<std::optional<QString>> answer;
    {
        DropTarget target;
        target.terminal.view.resolveDrop = [&](std::shared_ptr<const QMimeData>) -> QCoro::Task<std::optional<QString>> {
            co_return co_await answer.task();
        };
        QMimeData data;
        data.setText(QStringLiteral("late"));
        ASSERT_TRUE(target.drop(data));
    }
    // Resumes whatever still waits for the answer. There is no value to compare: the test passes
    // if nothing touches the destroyed view.
    answer.resolve(QStringLiteral("late"));
    Testing::drain();
}

} // namespace ConsoleTerminalViewTests

#include "ConsoleTerminalViewTests.moc"
