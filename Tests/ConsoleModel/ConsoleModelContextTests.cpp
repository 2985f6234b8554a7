#include "ConsoleModelTesting.h"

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
        a = project(QStringLiteral("a"));
        b = project(QStringLiteral("b"));
        defaults->set(QStringLiteral("quib.lastProject"), a);
        build();
        model->tools().select(QStringLiteral("claude"));
    }

    // The terminal the preparation opened for the agent.
    TerminalSession *started() const { return store->sessions().last(); }
    QString prompt() const { return ProjectContext::prompt(ProjectContext::status(a)); }
};

TEST(ConsoleModelContext, WithTheAgentRunningThePromptIsPlacedAtOnceAndNotSent)
{
    Context console;
    TerminalSession *session = console.store->visible().first();
    session->setAiTool(QStringLiteral("claude"));
    session->setAiToolRunning(true);
    QStringList shown;
    QObject::connect(console.model.get(), &ConsoleModel::preparingContextChanged, console.model.get(),
                     [&] { shown << console.model->preparingContext().value_or(QStringLiteral("-")); });

    console.model->prepareContext();
    EXPECT_EQ(FakeStore::port(session).typed, QStringList{QStringLiteral("\x15")});
    EXPECT_EQ(FakeStore::port(session).pasted, QStringList{console.prompt()});
    EXPECT_EQ(console.toast(),
              (Toaster::Message{QStringLiteral("Context prompt ready. Review it, then press Return."), true}));
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(console.store->sessions().size(), 1);
    ASSERT_TRUE(console.model->context().has_value());
    EXPECT_EQ(console.model->context()->mode, ProjectContext::Mode::initialize);
}

TEST(ConsoleModelContext, ANewAgentIsAwaitedUntilTheDetectorSeesIt)
{
    Context console;
    console.model->prepareContext();
    EXPECT_EQ(console.model->preparingContext(), QStringLiteral("Starting Claude Code…"));
    TerminalSession *session = console.started();
    EXPECT_EQ(console.store->requests.last().aiTool, QStringLiteral("claude"));
    EXPECT_EQ(console.store->requests.last().command, QStringLiteral("claude"));

    // A second request while waiting does nothing.
    console.model->prepareContext();
    EXPECT_EQ(console.store->sessions().size(), 2);

    // Until the agent is seen running nothing is placed.
    console.clock.advance(2800ms);
    EXPECT_TRUE(FakeStore::port(session).pasted.isEmpty());
    EXPECT_TRUE(console.model->preparingContext().has_value());

    // The active agent changing meanwhile does not change which one is awaited.
    console.model->tools().select(QStringLiteral("codex"));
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
    console.model->prepareContext();
    TerminalSession *session = console.started();
    console.store->onOutput(session, "bash: claude: command not found\n");
    console.clock.advance(ConsoleModel::readinessPause);
    EXPECT_EQ(console.toast(),
              (Toaster::Message{QStringLiteral("Claude Code was not found. Install it, then retry."), false}));
    EXPECT_EQ(console.model->preparingContext(), std::nullopt);
    EXPECT_TRUE(FakeStore::port(session).pasted.isEmpty());
    EXPECT_TRUE(console.store->sessions().contains(session));
}

TEST(ConsoleModelContext, TheWaitGivesUpAfterThirtySecondsOrWhenTheProjectOrShellGoes)
{
    const QString readiness = QStringLiteral("Claude Code started, but readiness could not be confirmed.");
    {
        Context console;
        console.model->prepareContext();
        console.clock.advance(29'800ms);
        EXPECT_TRUE(console.model->preparingContext().has_value());
        console.clock.advance(ConsoleModel::readinessPause);
        EXPECT_EQ(console.toast(), (Toaster::Message{readiness, false}));
        EXPECT_EQ(console.model->preparingContext(), std::nullopt);
    }
    {
        Context console;
        console.model->prepareContext();
        console.model->openAdjacentProject(1);
        console.clock.advance(ConsoleModel::readinessPause);
        EXPECT_EQ(console.toast(), (Toaster::Message{readiness, false}));
        EXPECT_EQ(console.model->preparingContext(), std::nullopt);
        // A new request in the project the console switched to starts over.
        console.model->prepareContext();
        EXPECT_EQ(console.store->sessions().last()->project(), console.b);
    }
    {
        Context console;
        console.model->prepareContext();
        console.started()->setExited(true);
        console.clock.advance(ConsoleModel::readinessPause);
        EXPECT_EQ(console.toast(), (Toaster::Message{readiness, false}));
    }
}

TEST(ConsoleModelContext, AProjectThatCannotBeInspectedOrATerminalThatCannotOpenIsReported)
{
    Context console;
    console.store->refusal = QStringLiteral("Maximum terminal limit (10) reached for this project");
    console.model->prepareContext();
    EXPECT_EQ(console.toastText(), QStringLiteral("Maximum terminal limit (10) reached for this project"));
    EXPECT_EQ(console.model->preparingContext(), std::nullopt);

    console.store->refusal.reset();
    QDir(console.a).removeRecursively();
    console.model->prepareContext();
    ASSERT_TRUE(console.model->context().has_value());
    EXPECT_FALSE(console.model->context()->success);
    EXPECT_EQ(console.toastText(), console.model->context()->error);
    EXPECT_EQ(console.store->requests.size(), 2); // the launch terminal and the refused one
}

} // namespace ConsoleModelContextTests
