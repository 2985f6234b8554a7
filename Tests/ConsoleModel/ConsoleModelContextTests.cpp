/*
 * Drives the console model's context preparation against a fake terminal store and a manual clock.
 * A request inspects the current project on the thread pool, then either pastes the prompt into a
 * terminal whose agent is running or opens a terminal for the agent and waits for the detector to
 * see it. The wait ends with the prompt pasted or with a toast that tells why not. Time moves only
 * when a test advances the clock, while pool work needs the event loop pumped, so the tests do
 * both in turn.
 */
#include "ConsoleModelTesting.h"

#include <QFile>
#include <QThreadPool>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace ConsoleModelContextTests {

using namespace ConsoleModelTesting;

struct Context : Console
{
    QString a;
    QString b;

    Context()
    {
        // Both projects and the last-project default have to be in place before build(), which
        // hands the workspace and defaults to the model. The agent is selected afterwards because
        // the tools are reached through the built model.
        a = project(QStringLiteral("a"));
        b = project(QStringLiteral("b"));
        defaults->set(QStringLiteral("quib.lastProject"), a);
        build();
        model->tools().select(QStringLiteral("claude"));
    }

    // The terminal the preparation opened for the agent.
    TerminalSession *started() const { return store->sessions().last(); }
    // Inspects the folder again at each call, so the expected text follows what is on disk at that
    // moment.
    QString prompt() const { return ProjectContext::prompt(ProjectContext::status(a)); }

    // Asks for the context and waits for the project's inspection, which runs on the pool.
    void prepare()
    {
        model->prepareContext();
        EXPECT_TRUE(Testing::pumpUntil([this] { return !model->readingContext(); }));
    }
};

TEST(ConsoleModelContext, WithTheAgentRunningThePromptIsPlacedAtOnceAndNotSent)
{
    Context console;
    TerminalSession *session = console.store->visible().first();
    // Marks the launch terminal as one whose agent is already running, which spares the model from
    // opening another.
    session->setAiTool(QStringLiteral("claude"));
    session->setAiToolRunning(true);
    QStringList shown;
    QObject::connect(console.model.get(), &ConsoleModel::preparingContextChanged, console.model.get(),
                     [&] { shown << console.model->preparingContext().value_or(QStringLiteral("-")); });

    console.prepare();
    // Ctrl+U clears whatever stood on the input line before the paste. It is the only text typed,
    // so no Return was sent and the prompt stays unsent.
    EXPECT_EQ(FakeStore::port(session).typed, QStringList{QStringLiteral("\x15")});
    EXPECT_EQ(FakeStore::port(session).pasted, QStringList{console.prompt()});
    EXPECT_EQ(console.toast(),
              (Toaster::Message{QStringLiteral("Context prompt ready. Review it, then press Return."), true}));
    // The waiting state was never entered, not even briefly, since each change of it would have
    // added an entry.
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(console.store->sessions().size(), 1);
    ASSERT_TRUE(console.model->context().has_value());
    EXPECT_EQ(console.model->context()->mode, ProjectContext::Mode::initialize);
}

TEST(ConsoleModelContext, ANewAgentIsAwaitedUntilTheDetectorSeesIt)
{
    Context console;
    console.prepare();
    EXPECT_EQ(console.model->preparingContext(), QStringLiteral("Starting Claude Code…"));
    TerminalSession *session = console.started();
    EXPECT_EQ(console.store->requests.last().aiTool, QStringLiteral("claude"));
    EXPECT_EQ(console.store->requests.last().command, QStringLiteral("claude"));

    // A second request while waiting does nothing.
    console.prepare();
    // One is the launch terminal and the other was opened for the agent by the first request.
    EXPECT_EQ(console.store->sessions().size(), 2);

    // Until the agent is seen running nothing is placed.
    console.clock.advance(2800ms);
    // The fake process table is still empty, so time alone must not count as readiness.
    EXPECT_TRUE(FakeStore::port(session).pasted.isEmpty());
    EXPECT_TRUE(console.model->preparingContext().has_value());

    // The active agent changing meanwhile does not change which one is awaited.
    console.model->tools().select(QStringLiteral("codex"));
    // Puts process 4242 under the terminal's shell in the fake table. The detection pass has to
    // report it before the readiness pause is advanced, or the wait would have nothing new to see.
    console.runUnder(session, 4242, QStringLiteral("claude"));
    console.detectionPass();
    ASSERT_TRUE(session->aiToolRunning());
    console.clock.advance(ConsoleModel::readinessPause);
    EXPECT_EQ(FakeStore::port(session).typed, QStringList{QStringLiteral("\x15")});
    EXPECT_EQ(FakeStore::port(session).pasted, QStringList{console.prompt()});
    EXPECT_EQ(console.model->preparingContext(), std::nullopt);
    EXPECT_EQ(console.store->active(), session);
}

TEST(ConsoleModelContext, AnAgentTheShellCannotFindEndsTheWaitWithTheInstallHint)
{
    Context console;
    console.prepare();
    TerminalSession *session = console.started();
    // Calls the store's output hook directly, in place of a real shell printing its error.
    console.store->onOutput(session, "bash: claude: command not found\n");
    console.clock.advance(ConsoleModel::readinessPause);
    EXPECT_EQ(console.toast(),
              (Toaster::Message{QStringLiteral("Claude Code was not found. Install it, then retry."), false}));
    EXPECT_EQ(console.model->preparingContext(), std::nullopt);
    EXPECT_TRUE(FakeStore::port(session).pasted.isEmpty());
    // Only the wait ends; the terminal with the shell's message stays open.
    EXPECT_TRUE(console.store->sessions().contains(session));
}

TEST(ConsoleModelContext, TheWaitGivesUpAfterThirtySecondsOrWhenTheProjectOrShellGoes)
{
    const QString readiness = QStringLiteral("Claude Code started, but readiness could not be confirmed.");
    {
        Context console;
        console.prepare();
        // Stops 200 ms short of the thirty seconds, where the wait must still be on. One more
        // readiness pause then carries it over the limit.
        console.clock.advance(29'800ms);
        EXPECT_TRUE(console.model->preparingContext().has_value());
        console.clock.advance(ConsoleModel::readinessPause);
        EXPECT_EQ(console.toast(), (Toaster::Message{readiness, false}));
        EXPECT_EQ(console.model->preparingContext(), std::nullopt);
    }
    {
        Context console;
        console.prepare();
        // Moves from the first project to the second while the agent is awaited, so the next check
        // finds another project current.
        console.model->openAdjacentProject(1);
        console.clock.advance(ConsoleModel::readinessPause);
        EXPECT_EQ(console.toast(), (Toaster::Message{readiness, false}));
        EXPECT_EQ(console.model->preparingContext(), std::nullopt);
        // A new request in the project the console switched to starts over.
        console.prepare();
        EXPECT_EQ(console.store->sessions().last()->project(), console.b);
    }
    {
        Context console;
        console.prepare();
        // The shell is gone although its session is still listed, and the wait ends with the same
        // message as a timeout.
        console.started()->setExited(true);
        console.clock.advance(ConsoleModel::readinessPause);
        EXPECT_EQ(console.toast(), (Toaster::Message{readiness, false}));
    }
}

TEST(ConsoleModelContext, AProjectThatCannotBeInspectedOrATerminalThatCannotOpenIsReported)
{
    Context console;
    // Makes the fake store throw from create() after it has recorded the request, which is why the
    // refused attempt is counted below.
    console.store->refusal = QStringLiteral("Maximum terminal limit (10) reached for this project");
    console.prepare();
    EXPECT_EQ(console.toastText(), QStringLiteral("Maximum terminal limit (10) reached for this project"));
    EXPECT_EQ(console.model->preparingContext(), std::nullopt);

    console.store->refusal.reset();
    // With the folder gone the inspection itself fails, so the model reports that error and asks
    // for no terminal.
    QDir(console.a).removeRecursively();
    console.prepare();
    ASSERT_TRUE(console.model->context().has_value());
    EXPECT_FALSE(console.model->context()->success);
    EXPECT_EQ(console.toastText(), console.model->context()->error);
    EXPECT_EQ(console.store->requests.size(), 2); // the launch terminal and the refused one
}

TEST(ConsoleModelContext, TheProjectIsInspectedOnThePoolAndALeftProjectsResultIsDropped)
{
    Console console;
    const QString a = console.project(QStringLiteral("a"));
    const QString b = console.project(QStringLiteral("b"));
    // Empty core files are enough to make the first project's mode audit while the second stays at
    // initialize, so the two results can be told apart.
    for (const QString &name : ProjectContext::coreFiles()) {
        QFile file(QDir(a).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    console.defaults->set(QStringLiteral("quib.lastProject"), a);
    ConsoleModel &model = console.build();
    // Opening the project did not stat it on this thread.
    EXPECT_EQ(model.context(), std::nullopt);

    QList<std::optional<ProjectContext::Status>> seen;
    QObject::connect(&model, &ConsoleModel::contextChanged, &model, [&] { seen << model.context(); });
    // Leaves the first project without waiting for its inspection, whose result then belongs to a
    // project no longer shown.
    model.openAdjacentProject(1);
    ASSERT_EQ(model.workspace().currentProject(), b);
    EXPECT_TRUE(Testing::pumpUntil([&] { return model.context().has_value(); }));
    // Let the first project's inspection finish and come back too.
    QThreadPool::globalInstance()->waitForDone();
    Testing::drain();

    // Exactly one change is expected, so a late result from the first project would show up here
    // as a second entry.
    EXPECT_EQ(seen, (QList<std::optional<ProjectContext::Status>>{ProjectContext::status(b)}));
    EXPECT_EQ(model.context()->mode, ProjectContext::Mode::initialize);
    EXPECT_EQ(ProjectContext::status(a).mode, ProjectContext::Mode::audit);
}

} // namespace ConsoleModelContextTests
