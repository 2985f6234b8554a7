/*
 * Provides the fixture the console model's tests share: a real model wired to fakes for terminals,
 * git, files, skills, processes and questions. A test adds projects and settings first, then calls
 * build(), which moves the workspace and fakes into the model and keeps raw pointers for the test
 * to look through. Terminal input goes from a port through the store's hook, and agents are found
 * by the real detector reading a table the test fills. Time is manual, but detector passes run on
 * a pool, so results need the event loop and teardown waits for the pools.
 */
#pragma once

#include "../Console/ConsoleDataFolder.h"

#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Toaster.h"
#include "Console/State/Workspace.h"
#include "Platform/Clock.h"
#include "Platform/ProcessInfo.h"
#include "Platform/UserDefaults.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"
#include "Terminal/TerminalSessionRules.h"
#include "Terminal/TerminalSessionStore.h"

#include <QDir>
#include <QHash>
#include <QMap>
#include <QMutex>
#include <QThreadPool>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>
#include <optional>

namespace ConsoleModelTesting {

class FakeStore;

// A terminal whose shell is a process id in the fake process table. What is typed goes through
// the store's input hook, as the console terminal view sends it.
class FakePort final : public TerminalPort
{
public:
    // The session is taken as a reference to a pointer because the port must exist before the
    // session that will own it. The store fills the pointer in once the session is made.
    FakePort(FakeStore &store, TerminalSession *&session) : m_store(store), m_session(session) {}

    void sendText(const QString &text) override;
    // Only recorded; unlike sendText() it does not call the store's input hook.
    void paste(const QString &text) override { pasted << text; }
    qint64 processId() const override { return pid; }
    bool isProcessRunning() const override { return running; }
    bool runsForegroundJob() const override { return foregroundJob; }
    bool awaitsCommand() const override { return commandPending; }
    bool holdsJobs() const override { return jobs; }

    QStringList typed;
    QStringList pasted;
    // The process state below is whatever the test sets. A port made by the store starts with a
    // pid and as running, with no jobs.
    qint64 pid = 0;
    bool running = false;
    bool foregroundJob = false;
    bool commandPending = false;
    bool jobs = false;

private:
    FakeStore &m_store;
    TerminalSession *&m_session;
};

// The store as the console model sees it, without views: sessions of every project, the
// active one per project and the creation limits; every request and focus is recorded.
class FakeStore final : public TerminalSessionStore
{
public:
    const QList<TerminalSession *> &sessions() const override { return m_sessions; }
    // Matches the current project exactly, so with no project set only terminals without a project
    // are shown.
    QList<TerminalSession *> visible() const override
    {
        QList<TerminalSession *> shown;
        for (TerminalSession *session : m_sessions)
            if (session->project() == m_project)
                shown << session;
        return shown;
    }
    // Falls back to the first visible terminal when none was activated in this project or the
    // remembered one has been closed, and to null when nothing is visible.
    TerminalSession *active() const override
    {
        const QList<TerminalSession *> shown = visible();
        const QString id = m_active.value(TerminalSessionRules::projectKey(m_project));
        for (TerminalSession *session : shown)
            if (session->id() == id)
                return session;
        return shown.isEmpty() ? nullptr : shown.first();
    }
    TerminalSession *create(const Request &request) override
    {
        // Recorded before anything can fail, so a refused request counts too.
        requests << request;
        // Lets a test act in the middle of a creation. It runs before the refusal is read, so it
        // may set or clear one.
        if (whileCreating)
            whileCreating();
        if (refusal)
            throw TerminalError(*refusal);
        // Both counts are taken before the new terminal is added: those of the current project and
        // those of all projects.
        if (const auto limit = TerminalSessionRules::creationRefusal(visible().size(), m_sessions.size()))
            throw TerminalError(*limit);
        ++m_counter;
        // The pointer lives on the heap so that its address, which the port refers to, stays the
        // same while the list of holders grows.
        auto holder = std::make_unique<TerminalSession *>(nullptr);
        auto port = std::make_unique<FakePort>(*this, *holder);
        FakePort *raw = port.get();
        // Gives each terminal its own shell id: 10001 for the first, 10002 for the second.
        raw->pid = 10'000 + m_counter;
        raw->running = true;
        auto *session = new TerminalSession(TerminalSessionRules::sessionId(m_counter), m_project, std::move(port),
                                            QDateTime::currentDateTimeUtc());
        *holder = session;
        m_holders.push_back(std::move(holder));
        session->setParent(this);
        session->setAiTool(request.aiTool);
        // Stamped from the fixture's manual clock, so the age of the agent setting moves with the
        // time the test advances.
        if (request.aiTool)
            session->aiToolSetAt = clock ? clock->now() : QDateTime();
        m_sessions << session;
        // Sent before activation, so the terminal is already known as part of the list when
        // activeChanged arrives.
        emit sessionsChanged();
        activate(session);
        return session;
    }
    void activate(TerminalSession *session) override
    {
        if (!session)
            return;
        // Stored under the terminal's own project, so activating one of another project leaves the
        // current project's choice as it was.
        m_active.insert(TerminalSessionRules::projectKey(session->project()), session->id());
        emit activeChanged();
    }
    void focusActive() override { ++focusCount; }
    void close(TerminalSession *session) override
    {
        // A terminal that is not listed, such as one closed already, is ignored and neither
        // recorded nor signalled.
        if (!m_sessions.removeAll(session))
            return;
        closed << session->id();
        onClose(session);
        emit sessionsChanged();
        // Deleted only when control returns to the event loop, so the callback and signal handlers
        // above may still use the pointer.
        session->deleteLater();
    }
    // Moves a listed terminal into the current project and to the end of the list, without
    // activating it.
    void adopt(TerminalSession *session) override
    {
        if (!m_sessions.removeAll(session))
            return;
        adopted << session->id();
        session->setProject(m_project);
        m_sessions << session;
        emit sessionsChanged();
    }
    void setProject(const std::optional<QString> &project) override
    {
        if (project == m_project)
            return;
        m_project = project;
        emit projectChanged();
    }
    void setTheme(const TerminalTheme &theme) override { themes << theme; }
    TerminalSessionRules::ViewMode viewMode() const override { return m_viewMode; }
    void setViewMode(TerminalSessionRules::ViewMode mode) override
    {
        // Each call counts as a layout save, even when the mode is unchanged.
        m_viewMode = mode;
        ++layoutSaves;
        emit layoutChanged();
    }

    // The cast holds because create() gives every session a FakePort; pass only sessions made by
    // this store.
    static FakePort &port(TerminalSession *session) { return static_cast<FakePort &>(session->port()); }
    const std::optional<QString> &project() const { return m_project; }

    Async::Clock *clock = nullptr;
    std::optional<QString> refusal;
    std::function<void()> whileCreating;
    QList<Request> requests;
    QStringList closed;
    QStringList adopted;
    QList<TerminalTheme> themes;
    int focusCount = 0;
    int layoutSaves = 0;

private:
    QList<TerminalSession *> m_sessions;
    std::optional<QString> m_project;
    QMap<QString, QString> m_active;
    TerminalSessionRules::ViewMode m_viewMode = TerminalSessionRules::ViewMode::tabs;
    int m_counter = 0;
    // One pointer per terminal created. Closing a terminal does not remove its entry, so the
    // port's reference stays valid until the deferred deletion.
    std::vector<std::unique_ptr<TerminalSession *>> m_holders;
};

// Defined here because it needs the complete store type. The null check covers a port whose
// session has not been filled in yet.
inline void FakePort::sendText(const QString &text)
{
    typed << text;
    if (m_session && m_store.onInput)
        m_store.onInput(m_session, text.toUtf8());
}

// Parents by process id, as /proc would tell them.
class FakeProcesses final : public ProcessInfo
{
public:
    // A process with no entry has no known parent, which gives nullopt and not zero.
    std::optional<qint64> parent(qint64 pid) const override
    {
        const auto found = parents.constFind(pid);
        return found == parents.constEnd() ? std::nullopt : std::optional(*found);
    }
    QHash<qint64, qint64> parents;
};

// Answers the model's questions from a queue and records every one.
class FakeQuestions final : public ConsoleQuestions
{
public:
    // The question is recorded first, then whileAsking runs, and only then is an answer taken, so
    // the callback can still queue one. With an empty queue the answer is the cancel button, so an
    // unplanned question changes nothing by being accepted.
    qsizetype ask(const Alerts::Question &question) override
    {
        asked << question;
        if (whileAsking)
            whileAsking();
        return answers.isEmpty() ? question.cancelIndex() : answers.takeFirst();
    }
    // A queued nullopt and an empty queue look the same to the model: no folder was chosen.
    std::optional<QString> chooseFolder(const Folder &folder) override
    {
        folderTitles << folder.title;
        return folders.isEmpty() ? std::nullopt : folders.takeFirst();
    }
    std::optional<QString> askText(const Text &text) override
    {
        textMessages << text.message;
        return texts.isEmpty() ? std::nullopt : texts.takeFirst();
    }

    QList<Alerts::Question> asked;
    QList<qsizetype> answers;
    std::function<void()> whileAsking; // what the event loop does while a question is open
    QStringList folderTitles;
    QList<std::optional<QString>> folders;
    QStringList textMessages;
    QList<std::optional<QString>> texts;
};

class FakeGit final : public ConsoleGit
{
public:
    void setProject(const std::optional<QString> &folder) override { projects << folder; }
    void setVisible(bool visible) override { visibility << visible; }
    void markChangesStale() override { ++staleMarks; }
    QList<std::optional<QString>> projects;
    QList<bool> visibility;
    int staleMarks = 0;
};

class FakeFileTree final : public ConsoleFileTree
{
public:
    void open(const std::optional<QString> &folder) override { opened << folder; }
    QList<std::optional<QString>> opened;
};

// Empty because the interface leaves nothing that must be overridden.
class FakeSkills final : public ConsoleSkills
{
};

// An editor tab whose code view folds when the test says it has one.
class FoldingEditor final : public ConsoleEditor, public CodeFolding
{
public:
    explicit FoldingEditor(QString path) : m_path(std::move(path)) {}

    QString path() const override { return m_path; }
    std::optional<int> line() const override { return std::nullopt; }
    void setLine(std::optional<int>) override {}
    bool isModified() const override { return false; }
    void refreshModified() override {}
    void goTo(int) override {}
    QCoro::Task<bool> save() override { co_return true; }
    // The method is const but hands out an interface that changes the editor, hence the cast. The
    // flag is read on each call, so a test can make the code view come and go.
    CodeFolding *folding() const override { return hasCodeView ? const_cast<FoldingEditor *>(this) : nullptr; }
    void apply(CodeFold fold) override { folds << fold; }

    bool hasCodeView = false;
    QList<CodeFold> folds;

private:
    QString m_path;
};

// A console model over a fake store, a workspace file, prompt files and defaults in temporary
// folders, the real agent detector over a process table the test sets, and a manual clock.
struct Console
{
    ConsoleDataFolder data;
    QTemporaryDir folder;
    Async::ManualClock clock;
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("defaults.json"));
    FakeProcesses processes;
    FakeQuestions questions;
    std::unique_ptr<ConsoleTheme> theme = std::make_unique<ConsoleTheme>();
    // Owned here only until build() moves it into the model; null from then on.
    std::unique_ptr<Workspace> pendingWorkspace;
    // This and the other raw fake pointers are null before build() and refer to objects the model
    // owns, so they are valid only while the model lives.
    FakeStore *store = nullptr;
    FakeGit *git = nullptr; // none while `realGit` stands in
    std::unique_ptr<ConsoleGit> realGit; // set before build() to drive a real git model
    FakeFileTree *files = nullptr;
    FakeSkills *skills = nullptr;
    std::unique_ptr<ConsoleModel> model;
    QStringList windowRaised;
    // Takes effect only if set before build().
    ConsoleModel::EditorFactory makeEditor;

    // What the detector's pass reads, set by the test (read on a pool thread).
    QMutex tableLock;
    AIToolDetector::Table table;

    Console()
    {
        pendingWorkspace = std::make_unique<Workspace>(
            Workspace::read(folder.filePath("workspaces.json"), clock.now()), clock);
    }
    ~Console()
    {
        // Pending workspace saves are finished while the model that owns the workspace still
        // exists.
        if (model)
            model->workspace().waitForSaves();
        // The model goes before the waiting starts, while the clock, defaults, processes and
        // questions it was given as pointers are still alive.
        model.reset();
        // A detector pass may still read this fixture's process table on the pool, and a git
        // lookup of a closed editor may still be on its way back.
        Subprocess::pool()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        // Delivers what the finished pool work posted to this thread, so nothing is left over for
        // the next test.
        Testing::drain();
    }

    // A project folder that exists, listed in the workspace before the model is built.
    QString project(const QString &name)
    {
        QDir(folder.path()).mkpath(name);
        const QString path = folder.filePath(name);
        if (pendingWorkspace)
            pendingWorkspace->add(path);
        return path;
    }

    // Call it once per fixture: it moves the pending workspace and any real git model away, and a
    // second call would have none to pass on.
    ConsoleModel &build()
    {
        auto fakeStore = std::make_unique<FakeStore>();
        fakeStore->clock = &clock;
        store = fakeStore.get();
        auto fakeGit = std::make_unique<FakeGit>();
        git = fakeGit.get();
        auto fakeFiles = std::make_unique<FakeFileTree>();
        files = fakeFiles.get();
        auto fakeSkills = std::make_unique<FakeSkills>();
        skills = fakeSkills.get();

        ConsoleModel::Setup setup;
        setup.terminals = std::move(fakeStore);
        setup.workspace = std::move(pendingWorkspace);
        setup.tools = std::make_unique<AITools>(data.path());
        setup.prompts = std::make_unique<SavedPrompts>(std::nullopt, clock);
        // Runs on a pool thread, so the table is copied under the lock that runUnder() takes as
        // well. The detector then works on its own copy.
        setup.detector = std::make_unique<AIToolDetector>(clock, [this](const QList<qint64> &) {
            QMutexLocker locker(&tableLock);
            return std::optional(table);
        });
        setup.files = std::move(fakeFiles);
        // Checked before the move below, which empties the pointer. The fake git is then not
        // passed on and dies at the end of build(), so a pointer to it would dangle.
        if (realGit)
            git = nullptr;
        setup.git = realGit ? std::move(realGit) : std::unique_ptr<ConsoleGit>(std::move(fakeGit));
        setup.skills = std::move(fakeSkills);
        setup.makeEditor = makeEditor;
        setup.defaults = defaults.get();
        setup.clock = &clock;
        setup.processes = &processes;
        // Does nothing, which keeps tests away from dropped files on the real disk.
        setup.pruneDrops = [] {};
        model = std::make_unique<ConsoleModel>(*theme, std::move(setup));
        model->setQuestions(&questions);
        model->bringForward = [this] { windowRaised << QStringLiteral("raised"); };
        return *model;
    }

    // The agent `tool` runs as process `agent` under the session's shell from the next pass on;
    // an empty tool takes it away.
    void runUnder(TerminalSession *session, qint64 agent, const QString &tool)
    {
        QMutexLocker locker(&tableLock);
        const qint64 shell = session->port().processId();
        // Cutting the link from the shell is enough to take an agent away, as its command can no
        // longer be reached from the terminal. With agent 4242 under the second terminal, children
        // holds 10002 → 4242 and command holds 4242 → claude.
        table.children.remove(shell);
        if (tool.isEmpty())
            return;
        table.children[shell] = {agent};
        table.command[agent] = tool;
    }

    // Lets the detector's pass due now finish and reach the model.
    void detectionPass()
    {
        int passes = 0;
        // The model's own handler is wrapped, not replaced: the pass is counted and the result is
        // then handed on. It must be in place before the clock moves, or the pass could be missed.
        const auto before = model->detector().onDetect;
        model->detector().onDetect = [&](const QHash<QString, std::optional<QString>> &found) {
            ++passes;
            before(found);
        };
        // Advancing the clock makes the pass due, and pumping brings its result back from the
        // pool. Other waits on this clock move on by the same interval.
        clock.advance(AIToolDetector::interval);
        Testing::pumpUntil([&] { return passes > 0; });
        // The wrapper refers to local variables, so it has to be removed before this method
        // returns.
        model->detector().onDetect = before;
    }

    std::optional<Toaster::Message> toast() const { return model->toaster().current(); }
    // An empty string stands for no toast as well as for a toast without text; use toast() where
    // the difference matters.
    QString toastText() const { return toast() ? toast()->text : QString(); }
};

} // namespace ConsoleModelTesting
