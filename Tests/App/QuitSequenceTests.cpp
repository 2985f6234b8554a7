/*
 * Exercises the way the program ends: a quit request puts its questions one after another, then
 * runs the stop steps in order and finally the exit. Most tests drive a sequence directly with
 * recorded steps and hand-given answers, draining the event loop wherever a question waits for its
 * turn. Others run the real event loop, so that application quits, window closing and the end of a
 * session go through the same path. The signal tests start this test program again as a child and
 * signal it, and the last test covers what reopening shows.
 */
#include "App/QuitSequence.h"
#include "App/Reopen.h"
#include "App/Views/DesktopQuit.h"

#include "Platform/TerminationSignals.h"
#include "TestSupport/Printers.h"
#include "TestSupport/Testing.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <stdexcept>

namespace QuitSequenceTests {

using namespace std::chrono_literals;
using State = QuitSequence::State;

namespace {

// A quit sequence whose steps and exit only record what happened. The application's own
// steps, their order and what each stops are tested on the real assemblies (StartupWiring).
struct Recorder
{
    // Declared before the sequence, so it is destroyed after it and outlives the steps that write
    // to it.
    QStringList events;
    QuitSequence quit;

    // The steps and the exit keep the address of this object, so a Recorder must stay where it was
    // made; a copy's sequence would write into the original's events.
    Recorder()
    {
        for (const char *name : {"first", "second", "third"})
            quit.addStep(QString::fromLatin1(name), [this, name] { events.append(QString::fromLatin1(name)); });
        quit.setExit([this] { events.append(QStringLiteral("exit")); });
    }

    // Tests compare the whole list, so a step that is missing, repeated or out of order fails
    // them, and so does a second exit.
    static QStringList ended() { return {"first", "second", "third", "exit"}; }
};

// The console's question, answered by the test.
struct Console
{
    // Read each time the sequence wants to know, so a test can change it between two requests.
    bool modified = true;
    int asked = 0;
    // Empty until the question has been asked; a test checks the count in asked before it calls
    // either answer.
    std::function<void()> then;
    std::function<void()> orElse;
    // When set, the console answers as soon as it is asked.
    std::optional<bool> answerAtOnce;

    QuitSequence::SaveQuestion question()
    {
        QuitSequence::SaveQuestion q;
        q.hasModifiedEditors = [this] { return modified; };
        // The answers are stored before one is used, since answerAtOnce calls back into the
        // sequence while it is still inside this call.
        q.closeUnsavedEditors = [this](std::function<void()> yes, std::function<void()> no) {
            ++asked;
            then = std::move(yes);
            orElse = std::move(no);
            if (answerAtOnce)
                *answerAtOnce ? then() : orElse();
        };
        return q;
    }
};

// Ends an event loop that the sequence failed to end, so a failing test does not hang.
class Watchdog
{
public:
    Watchdog()
    {
        m_timer.setSingleShot(true);
        // 99 is a code no test expects, so a loop ended from here fails the check on what exec
        // returned.
        QObject::connect(&m_timer, &QTimer::timeout, [] { QCoreApplication::exit(99); });
        m_timer.start(20s);
    }

private:
    // Destroyed with the Watchdog at the end of a test, which stops the countdown before it can
    // end a later test's loop.
    QTimer m_timer;
};

} // namespace

TEST(QuitSequence, ListsItsStepsInTheOrderTheyWereAdded)
{
    Recorder r;
    EXPECT_EQ(r.quit.stepNames(), QStringList({"first", "second", "third"}));
    // Adding steps runs none of them.
    EXPECT_TRUE(r.events.isEmpty());
    EXPECT_EQ(r.quit.state(), State::running);
}

TEST(QuitSequence, EndsAtOnceWhenNothingNeedsAnAnswer)
{
    struct Case
    {
        const char *what;
        bool hasConsole;
        bool modified;
    };
    // Two ways to have nothing to ask: no save question is set, or one is set and reports no
    // modified editors.
    for (const Case &c : {Case{"no console", false, false}, Case{"every editor saved", true, false}}) {
        Recorder r;
        Console console;
        console.modified = c.modified;
        if (c.hasConsole)
            r.quit.setSaveQuestion(console.question());
        r.quit.requestQuit();
        // Within the request itself, with no question.
        EXPECT_EQ(r.events, Recorder::ended()) << c.what;
        EXPECT_EQ(r.quit.state(), State::ended) << c.what;
        // Lets anything the request may have queued run, to show that neither a late question nor
        // a second ending follows.
        Testing::drain();
        EXPECT_EQ(console.asked, 0) << c.what;
        EXPECT_EQ(r.events, Recorder::ended()) << c.what;
    }
}

TEST(QuitSequence, AsksAboutModifiedEditorsOnTheNextTurn)
{
    struct Case
    {
        const char *what;
        bool quits;
    };
    for (const Case &c : {Case{"saved or discarded", true}, Case{"cancelled", false}}) {
        Recorder r;
        Console console;
        r.quit.setSaveQuestion(console.question());
        r.quit.requestQuit();
        // The request only marks the sequence as asking; the question itself waits for the next
        // turn of the loop, which the drain below provides.
        EXPECT_EQ(r.quit.state(), State::asking) << c.what;
        EXPECT_EQ(console.asked, 0) << c.what << ": asked before the request returned";
        Testing::drain();
        ASSERT_EQ(console.asked, 1) << c.what;
        EXPECT_TRUE(r.events.isEmpty()) << c.what;

        // The answer takes effect inside this call: a yes has run the steps and the exit by the
        // time it returns, and a no has put the state back to running with nothing stopped.
        c.quits ? console.then() : console.orElse();
        EXPECT_EQ(r.events, c.quits ? Recorder::ended() : QStringList()) << c.what;
        EXPECT_EQ(r.quit.state(), c.quits ? State::ended : State::running) << c.what;
    }
}

TEST(QuitSequence, ACancelledQuitCanBeRequestedAgain)
{
    Recorder r;
    Console console;
    r.quit.setSaveQuestion(console.question());
    r.quit.requestQuit();
    Testing::drain();
    console.orElse();
    ASSERT_EQ(r.quit.state(), State::running);

    // The editor was saved meanwhile: this time nothing is asked.
    console.modified = false;
    r.quit.requestQuit();
    // Still the one question from the cancelled attempt. The modified state is looked up anew for
    // each request, so this one ends without a turn of the loop.
    EXPECT_EQ(console.asked, 1);
    EXPECT_EQ(r.events, Recorder::ended());
}

TEST(QuitSequence, OneQuestionAndOneEndingHoweverOftenItIsAsked)
{
    Recorder r;
    Console console;
    r.quit.setSaveQuestion(console.question());
    r.quit.requestQuit();
    // Repeats the request while the question is still queued; the one after the drain comes while
    // it is open. Neither may lead to a second question.
    r.quit.requestQuit();
    Testing::drain();
    r.quit.requestQuit();
    Testing::drain();
    ASSERT_EQ(console.asked, 1);

    // Late and repeated answers change nothing.
    console.then();
    // The first yes has already ended the sequence. A second yes must not run the steps again, and
    // the no after it must not bring the state back to running.
    console.then();
    console.orElse();
    r.quit.requestQuit();
    Testing::drain();
    EXPECT_EQ(console.asked, 1);
    EXPECT_EQ(r.events, Recorder::ended());
    EXPECT_EQ(r.quit.state(), State::ended);
}

TEST(QuitSequence, AnsweringAtOnceAndDroppingTheConsoleBothEnd)
{
    {
        Recorder r;
        Console console;
        // The yes arrives while the sequence is still inside its call to the question, not in a
        // later turn.
        console.answerAtOnce = true;
        r.quit.setSaveQuestion(console.question());
        r.quit.requestQuit();
        Testing::drain();
        EXPECT_EQ(console.asked, 1);
        EXPECT_EQ(r.events, Recorder::ended());
    }
    {
        // The console went away while the question waited for its turn.
        Recorder r;
        Console console;
        r.quit.setSaveQuestion(console.question());
        r.quit.requestQuit();
        // Withdraws the question between the request and its turn. The sequence must notice this
        // when the turn comes and go on to the end; waiting for an answer that nobody can give
        // would leave it asking forever.
        r.quit.setSaveQuestion(std::nullopt);
        Testing::drain();
        EXPECT_EQ(console.asked, 0);
        EXPECT_EQ(r.events, Recorder::ended());
    }
}

TEST(QuitSequence, AFailingStepDoesNotKeepTheOthersRunning)
{
    QStringList events;
    QuitSequence quit;
    quit.addStep("relay", [&events] { events.append("relay"); });
    // The exception is contained within its own step: "store" and "notch" still stop and the exit
    // still runs, so the only trace in the expected list is the absent "metrics".
    quit.addStep("metrics", [] { throw std::runtime_error("socket already closed"); });
    quit.addStep("store", [&events] { events.append("store"); });
    quit.addStep("notch", [&events] { events.append("notch"); });
    quit.setExit([&events] { events.append("exit"); });
    quit.requestQuit();
    EXPECT_EQ(events, QStringList({"relay", "store", "notch", "exit"}));
}

TEST(QuitSequence, AFailingQuestionCancelsTheQuit)
{
    Recorder r;
    QuitSequence::SaveQuestion question;
    question.hasModifiedEditors = [] { return true; };
    // Throws before either answer is called. A failing question sends the quit back to running,
    // whereas a failing step lets it go forward: here nothing has been stopped yet and the editors
    // are still modified.
    question.closeUnsavedEditors = [](std::function<void()>, std::function<void()>) {
        throw std::runtime_error("no window to ask in");
    };
    r.quit.setSaveQuestion(question);
    r.quit.requestQuit();
    Testing::drain();
    EXPECT_TRUE(r.events.isEmpty());
    EXPECT_EQ(r.quit.state(), State::running);
}

TEST(QuitSequence, ApplicationQuitGoesThroughTheSequence)
{
    QStringList events;
    // No exit is set here, so the events hold steps only and the loop has to end without the
    // test's help.
    QuitSequence quit;
    quit.addStep("store", [&events] { events.append("store"); });
    quit.addStep("notch", [&events] { events.append("notch"); });
    // The first quit is cancelled in the question, the second goes through.
    int asked = 0;
    QuitSequence::SaveQuestion question;
    question.hasModifiedEditors = [] { return true; };
    question.closeUnsavedEditors = [&asked](std::function<void()> then, std::function<void()> orElse) {
        // After the no, the next quit is posted for a later turn, so it starts once this attempt
        // has returned. It finds the sequence running again and asks a second time, which makes
        // asked 2.
        if (++asked == 1) {
            orElse();
            QTimer::singleShot(0, [] { QCoreApplication::quit(); });
        } else {
            then();
        }
    };
    quit.setSaveQuestion(question);
    DesktopQuit::attach(quit, *qGuiApp);
    EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());

    // Posted so that it arrives inside the loop started below; a quit called before exec would
    // have no loop to end.
    QTimer::singleShot(0, [] { QCoreApplication::quit(); });
    Watchdog watchdog;
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(asked, 2);
    // aboutToQuit at the end of the loop stops nothing twice.
    EXPECT_EQ(events, QStringList({"store", "notch"}));
    EXPECT_EQ(quit.state(), State::ended);
}

TEST(QuitSequence, ClosingTheLastWindowDoesNotQuit)
{
    Recorder r;
    DesktopQuit::attach(r.quit, *qGuiApp);
    QWindow window;
    // Show, close and exit each get a turn of the loop of their own, so the close acts on a window
    // that was really shown.
    QTimer::singleShot(0, [&window] {
        window.show();
        QTimer::singleShot(0, [&window] {
            window.close();
            // Past any quit the close may have posted.
            QTimer::singleShot(0, [] { QTimer::singleShot(0, [] { QCoreApplication::exit(7); }); });
        });
    });
    Watchdog watchdog;
    // 7 is the code of the exit posted above, which bypasses the sequence; the Watchdog would have
    // given 99.
    EXPECT_EQ(QCoreApplication::exec(), 7);
    // Ended by something else: the services still stop, once, but the sequence's own exit
    // never ran.
    QStringList stoppedOnly = Recorder::ended();
    // Had the close started a quit, the recorded exit would have run too and "exit" would stand
    // last in the events.
    stoppedOnly.removeLast();
    EXPECT_EQ(r.events, stoppedOnly);
}

// A question of its own (running agents, say), answered by the test.
struct Asked
{
    Asked(QStringList &order, const QString &name, bool applies = true, bool askedBySystem = false)
        : order(order), name(name), applies(applies), askedBySystem(askedBySystem)
    {
    }

    // Shared by the questions of one test, so that it shows the order across them; the list must
    // outlive them.
    QStringList &order;
    QString name;
    bool applies;
    bool askedBySystem;
    std::function<void()> then;
    std::function<void()> orElse;

    // The callbacks keep the address of this object, so it must stay in place while the sequence
    // can still ask it.
    QuitSequence::Question question()
    {
        return {name, [this] { return applies; },
                [this](std::function<void()> yes, std::function<void()> no) {
                    order.append(name);
                    then = std::move(yes);
                    orElse = std::move(no);
                },
                askedBySystem};
    }
    QuitSequence::SaveQuestion saveQuestion()
    {
        const QuitSequence::Question q = question();
        // Takes over just the two callbacks. The name and the mark for system quits have no place
        // in a save question.
        return {q.applies, q.ask};
    }
};

TEST(QuitSequence, AsksEachQuestionThatAppliesInTurnAndAnyOfThemCancels)
{
    struct Case
    {
        const char *what;
        bool agentsApply;
        // One entry for each question that gets asked, so a cancelled case stops at its "no" and a
        // question that does not apply has none.
        QStringList answers; // "yes"/"no", in the order asked
        QStringList asked;
        bool quits;
    };
    const QList<Case> cases = {
        {"all go on", true, {"yes", "yes", "yes"}, {"agents", "skills", "editors"}, true},
        {"no agents running", false, {"yes", "yes"}, {"skills", "editors"}, true},
        {"agents cancel", true, {"no"}, {"agents"}, false},
        {"the editors cancel", true, {"yes", "yes", "no"}, {"agents", "skills", "editors"}, false},
    };
    for (const Case &c : cases) {
        Recorder r;
        QStringList order;
        Asked agents{order, "agents", c.agentsApply};
        Asked skills{order, "skills"};
        Asked editors{order, "editors"};
        r.quit.addQuestion(agents.question());
        r.quit.addQuestion(skills.question());
        // The save question is kept apart from the added ones: it is missing from questionNames
        // and is asked after them, although it has the last word on cancelling like any other.
        r.quit.setSaveQuestion(editors.saveQuestion());
        EXPECT_EQ(r.quit.questionNames(), QStringList({"agents", "skills"})) << c.what;
        r.quit.requestQuit();
        EXPECT_TRUE(order.isEmpty()) << c.what << ": asked before the request returned";
        Testing::drain();
        for (const QString &answer : c.answers) {
            ASSERT_FALSE(order.isEmpty()) << c.what;
            EXPECT_TRUE(r.events.isEmpty()) << c.what;
            // One question is open at a time: the last one asked.
            Asked *open = order.last() == "agents" ? &agents : order.last() == "skills" ? &skills : &editors;
            answer == "yes" ? open->then() : open->orElse();
            // Gives the next question its turn, so that the following answer goes to it and not to
            // the one just answered.
            Testing::drain();
        }
        // For "the editors cancel" the answers yes, yes, no open all three questions in turn, and
        // the last no still leaves every step unrun and the state running.
        EXPECT_EQ(order, c.asked) << c.what;
        EXPECT_EQ(r.events, c.quits ? Recorder::ended() : QStringList()) << c.what;
        EXPECT_EQ(r.quit.state(), c.quits ? State::ended : State::running) << c.what;
    }
}

TEST(QuitSequence, AQuitByTheSystemAsksOnlyTheQuestionsMarkedForIt)
{
    {
        Recorder r;
        QStringList order;
        Asked agents{order, "agents"};
        r.quit.addQuestion(agents.question());
        // The agents question applies but is not marked for the system, so it is passed over and
        // the sequence ends within the request, with no drain needed.
        r.quit.requestQuit(QuitSequence::Origin::system);
        EXPECT_EQ(r.events, Recorder::ended());
        EXPECT_TRUE(order.isEmpty());
    }
    {
        Recorder r;
        QStringList order;
        Asked agents{order, "agents"};
        // The last argument marks this question for system quits. It is therefore asked, on a
        // later turn as usual, while the unmarked agents question before it stays silent.
        Asked operation{order, "skill operation", true, true};
        r.quit.addQuestion(agents.question());
        r.quit.addQuestion(operation.question());
        r.quit.requestQuit(QuitSequence::Origin::system);
        Testing::drain();
        EXPECT_EQ(order, QStringList{"skill operation"});
        operation.then();
        EXPECT_EQ(r.events, Recorder::ended());
    }
}

TEST(QuitSequence, AsksAtTheEndOfTheSessionWhenAllowedTo)
{
    struct Case
    {
        const char *what;
        bool modified;
        bool interactionAllowed;
        // The answer is set just where both modified and interactionAllowed are true, as the
        // question is put in no other case.
        std::optional<bool> answer; // saved or discarded / cancelled; absent: never asked
        bool goesOn;
        bool interactionRequested;
    };
    const QList<Case> cases = {
        {"all saved", false, true, std::nullopt, true, false},
        {"not allowed to ask", true, false, std::nullopt, true, true},
        {"saved or discarded", true, true, true, true, true},
        {"cancelled", true, true, false, false, true},
    };
    for (const Case &c : cases) {
        Recorder r;
        Console console;
        console.modified = c.modified;
        r.quit.setSaveQuestion(console.question());
        int requested = 0;
        // The answer comes from a later turn of the loop the sequence waits in.
        if (c.answer) {
            QTimer::singleShot(0, [&console, &c] {
                // A failed assertion leaves only this lambda, and does so before an answer that
                // was never stored could be called.
                ASSERT_EQ(console.asked, 1);
                *c.answer ? console.then() : console.orElse();
            });
        }
        // Returns once the matter is settled, so the answer had to be scheduled beforehand.
        // Permission is requested only if editors are modified: in "not allowed to ask" the
        // callback runs once and returns false, no question follows, and the result is still true.
        // Only a cancelled question gives false.
        const bool goesOn = r.quit.commitData([&requested, &c] {
            ++requested;
            return c.interactionAllowed;
        });
        EXPECT_EQ(goesOn, c.goesOn) << c.what;
        EXPECT_EQ(requested, c.interactionRequested ? 1 : 0) << c.what;
        EXPECT_EQ(console.asked, c.answer ? 1 : 0) << c.what;
        // Committing is not quitting: the session's end comes later, if at all.
        EXPECT_TRUE(r.events.isEmpty()) << c.what;
        EXPECT_EQ(r.quit.state(), State::running) << c.what;
        // Runs whatever is still queued while the console and the case, which the timer's lambda
        // refers to, are alive.
        Testing::drain();
    }
}

TEST(TerminationSignals, ReportsEachSignalAndRestoresThePreviousHandlers)
{
    std::array<struct sigaction, TerminationSignals::caught.size()> before = {};
    // With no new action given, sigaction only reads the present one, which is kept for the
    // comparison at the end.
    for (size_t i = 0; i < before.size(); ++i)
        ::sigaction(TerminationSignals::caught[i], nullptr, &before[i]);

    QList<int> received;
    {
        TerminationSignals catcher;
        ASSERT_TRUE(catcher.isInstalled());
        QObject::connect(&catcher, &TerminationSignals::received, [&received](int number) { received.append(number); });
        {
            // Only one catcher can be installed at a time. The second one's end must not disturb
            // the first, which still has to report the signals raised below.
            TerminationSignals second;
            EXPECT_FALSE(second.isInstalled());
        }
        // The handler has run by the time raise returns, yet the report waits for the event loop.
        // Without the catcher's handlers the default action of these signals would end the test
        // program.
        for (const int number : TerminationSignals::caught)
            ::raise(number);
        EXPECT_TRUE(received.isEmpty()) << "reported inside the handler";
        Testing::pumpUntil([&received] { return received.size() >= 3; });
        EXPECT_EQ(received, QList<int>({SIGTERM, SIGINT, SIGHUP}));
    }
    // The catcher is gone after the block above, so each signal must have its earlier handler
    // again.
    for (size_t i = 0; i < before.size(); ++i) {
        struct sigaction after = {};
        ::sigaction(TerminationSignals::caught[i], nullptr, &after);
        EXPECT_EQ(after.sa_handler, before[i].sa_handler) << "signal " << TerminationSignals::caught[i];
    }
}

namespace {

// Set in the child's environment alone; it tells the same test which of its two roles to play.
constexpr const char *signalChildFlag = "QUIBCREST_QUIT_SIGNAL_CHILD";

class QuitSequenceSignal : public ::testing::TestWithParam<int>
{
};

// Inside the child: the real sequence on the real event loop, steps printed as they run.
void runAsSignalledChild()
{
    QuitSequence quit;
    for (const char *name : {"first", "second", "third"})
        quit.addStep(QString::fromLatin1(name), [name] {
            std::printf("stopped %s\n", name);
            // Output to a pipe is buffered, so each line is flushed; the parent waits for "ready"
            // and would otherwise not see it in time.
            std::fflush(stdout);
        });
    // What the user is asked within the program (agents still running) is not asked here.
    quit.addQuestion({QStringLiteral("running agents"), [] { return true; },
                      [](std::function<void()>, std::function<void()> orElse) {
                          std::printf("asked about agents\n");
                          std::fflush(stdout);
                          // Answering no makes a wrongly asked question show twice: by its printed
                          // line, and by a cancelled quit that leaves the loop to the Watchdog and
                          // its code 99.
                          orElse();
                      },
                      false});
    DesktopQuit::attach(quit, *qGuiApp);
    // Printed from within the running loop and after attach, so the parent sends its signal only
    // when the child can handle it.
    QTimer::singleShot(0, [] {
        std::printf("ready\n");
        std::fflush(stdout);
    });
    Watchdog watchdog;
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(quit.state(), State::ended);
}

} // namespace

TEST_P(QuitSequenceSignal, EndsTheProcessThroughTheSequence)
{
    // The child runs this very test again; without this branch it would start a child of its own,
    // and so on.
    if (qEnvironmentVariableIsSet(signalChildFlag)) {
        runAsSignalledChild();
        return;
    }
    const ::testing::TestInfo *info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The full name includes the parameter's, as in
    // "Signals/QuitSequenceSignal.EndsTheProcessThroughTheSequence/SIGTERM", so the child runs
    // this one case.
    const QString filter = QStringLiteral("--gtest_filter=%1.%2").arg(info->test_suite_name(), info->name());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(signalChildFlag, "1");
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {filter});
    ASSERT_TRUE(child.waitForStarted(10'000)) << child.errorString().toStdString();

    QByteArray output;
    const bool ready = Testing::pumpUntil([&] {
        output += child.readAll();
        // A child that ends early also stops the wait, so its output is reported at once; the
        // assertion below then tells the two outcomes apart.
        return output.contains("ready\n") || child.state() == QProcess::NotRunning;
    }, 60s);
    ASSERT_TRUE(ready && output.contains("ready\n")) << output.toStdString();
    ASSERT_EQ(::kill(pid_t(child.processId()), GetParam()), 0);

    // Longer than the child's 20-second Watchdog, so a child whose loop hangs normally ends itself
    // and explains the failure in its output.
    const bool finished = child.waitForFinished(60'000);
    if (!finished) {
        child.kill();
        child.waitForFinished(5'000);
    }
    output += child.readAll();
    ASSERT_TRUE(finished) << output.toStdString();
    // A process killed by the signal's default action would count as crashed, not as a normal
    // exit.
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit) << output.toStdString();
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    const QByteArray steps = "stopped first\nstopped second\nstopped third\n";
    // The joined text proves the order, and the total of three below proves that no step ran a
    // second time elsewhere.
    EXPECT_EQ(output.count(steps), 1) << output.toStdString();
    EXPECT_EQ(output.count("stopped "), 3) << output.toStdString();
    EXPECT_FALSE(output.contains("asked about agents")) << output.toStdString();
    // The test framework's closing line shows that the child returned from its loop and finished
    // its own checks.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Signals, QuitSequenceSignal, ::testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const ::testing::TestParamInfo<int> &info) {
                             // The names end up in the child's filter, so each must be distinct;
                             // the default branch stands for SIGHUP, the one value left.
                             switch (info.param) {
                             case SIGTERM: return std::string("SIGTERM");
                             case SIGINT: return std::string("SIGINT");
                             default: return std::string("SIGHUP");
                             }
                         });

TEST(Reopen, ShowsTheConsoleElseTheSettingsWindow)
{
    struct Case
    {
        const char *what;
        bool console;
        bool settings;
        QStringList shown;
    };
    const QList<Case> cases = {
        {"console and settings", true, true, {"console"}},
        {"console only", true, false, {"console"}},
        {"settings only", false, true, {"settings"}},
        {"neither (demo mode)", false, false, {}},
    };
    for (const Case &c : cases) {
        QStringList shown;
        const std::function<void()> console = [&shown] { shown.append("console"); };
        const std::function<void()> settings = [&shown] { shown.append("settings"); };
        // A missing window is passed as an empty function. The result is true in all four cases,
        // even when there is nothing to show, and the settings are opened only if there is no
        // console.
        EXPECT_TRUE(Reopen::handle(c.console ? console : nullptr, c.settings ? settings : nullptr)) << c.what;
        EXPECT_EQ(shown, c.shown) << c.what;
    }
}

} // namespace QuitSequenceTests
