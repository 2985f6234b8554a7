#include "Terminal/TerminalCommandEnds.h"
#include "Terminal/TerminalSession.h"

#include "Platform/Clock.h"

#include <gtest/gtest.h>

#include <memory>

using namespace std::chrono_literals;

namespace TerminalCommandEndsTests {

// A shell whose terminal a job has while the test says so.
class Shell final : public TerminalPort
{
public:
    void sendText(const QString &) override {}
    void paste(const QString &) override {}
    qint64 processId() const override { return 1; }
    bool isProcessRunning() const override { return true; }
    bool runsForegroundJob() const override { return job; }

    bool job = false;
};

struct Terminal
{
    Terminal()
    {
        auto port = std::make_unique<Shell>();
        shell = port.get();
        session = std::make_unique<TerminalSession>(QStringLiteral("t1"), std::nullopt, std::move(port), clock.now());
        ends.onEnded = [this](TerminalSession *ended) {
            EXPECT_EQ(ended, session.get());
            ++ended_;
        };
    }

    void type(QByteArrayView bytes) { ends.sent(session.get(), bytes); }
    void write() { ends.wrote(session.get()); }
    int ended() const { return ended_; }

    Async::ManualClock clock;
    TerminalCommandEnds ends{clock};
    Shell *shell = nullptr;
    std::unique_ptr<TerminalSession> session;
    int ended_ = 0;
};

constexpr std::chrono::milliseconds quiet = TerminalCommandEnds::quietSpell;

TEST(TerminalCommandEnds, ACommandEndsOnceTheShellHasTheTerminalAgainAndIsQuiet)
{
    Terminal terminal;
    // Typing and the shell's echo of it: no line sent, no command.
    terminal.type("ls -l");
    terminal.write();
    terminal.clock.advance(10 * quiet);
    EXPECT_EQ(terminal.ended(), 0);

    // A quick command: its output and the prompt, then quiet.
    terminal.type("\r");
    terminal.write();
    terminal.clock.advance(quiet - 1ms);
    terminal.write();
    terminal.clock.advance(quiet - 1ms);
    EXPECT_EQ(terminal.ended(), 0) << "still writing";
    terminal.clock.advance(quiet);
    EXPECT_EQ(terminal.ended(), 1);
    // What the shell writes later (the user typing at the prompt) ends nothing more.
    terminal.write();
    terminal.clock.advance(10 * quiet);
    EXPECT_EQ(terminal.ended(), 1);
}

TEST(TerminalCommandEnds, AJobEndsWhenItHandsTheTerminalBackAndTheShellWritesItsPrompt)
{
    Terminal terminal;
    terminal.type("make\n");
    terminal.shell->job = true;
    terminal.write();
    terminal.clock.advance(10 * quiet);
    // Quiet or not, and whatever is typed into it, the job's run is no end.
    for (int i = 0; i < 5; ++i) {
        terminal.write();
        terminal.type("y\r");
        terminal.clock.advance(quiet * 2);
    }
    EXPECT_EQ(terminal.ended(), 0);
    terminal.shell->job = false;
    terminal.clock.advance(10 * quiet);
    EXPECT_EQ(terminal.ended(), 0) << "the prompt is not written yet";
    terminal.write();
    terminal.clock.advance(quiet);
    EXPECT_EQ(terminal.ended(), 1);
}

TEST(TerminalCommandEnds, AClosedTerminalEndsNothing)
{
    Terminal terminal;
    terminal.type("sleep 5\r");
    terminal.ends.forget(QStringLiteral("t1"));
    terminal.write();
    terminal.clock.advance(10 * quiet);
    EXPECT_EQ(terminal.ended(), 0);
    EXPECT_EQ(terminal.clock.pendingCount(), 0);

    terminal.type("ls\r");
    terminal.session.reset();
    terminal.clock.advance(10 * quiet);
    EXPECT_EQ(terminal.ended(), 0);
}

} // namespace TerminalCommandEndsTests
