#pragma once

// A git model on a manual clock and its own defaults file, with everything it reports
// recorded: counts, toasts, questions, and how often each published value was assigned.

#include "GitTestRepository.h"

#include "Git/GitModel.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>
#include <QThreadPool>

#include <memory>

namespace GitModelPanel {

using namespace GitTestRepository;

inline QStringList list(std::initializer_list<const char *> items)
{
    QStringList strings;
    for (const char *item : items)
        strings << QString::fromUtf8(item);
    return strings;
}

inline QStringList paths(const QList<GitFile> &files)
{
    QStringList result;
    for (const GitFile &file : files)
        result << file.path;
    return result;
}

// A sandbox whose home folder, and so whose trash, is its own.
class Home : public Sandbox
{
public:
    Home()
    {
        qputenv("HOME", base.toUtf8());
        qputenv("XDG_DATA_HOME", path(QStringLiteral("data")).toUtf8());
        QDir().mkpath(path(QStringLiteral("data")));
    }
};

struct Question
{
    QString message;
    QString detail;
    QString action;
    bool operator==(const Question &) const = default;
};

inline void PrintTo(const Question &question, std::ostream *out)
{
    *out << '{' << question.message.toStdString() << " | " << question.detail.toStdString() << " | "
         << question.action.toStdString() << '}';
}

struct Toast
{
    QString text;
    bool success = true;
    bool operator==(const Toast &) const = default;
};

inline void PrintTo(const Toast &toast, std::ostream *out)
{
    *out << (toast.success ? "ok: " : "failed: ") << toast.text.toStdString();
}

class Panel
{
public:
    explicit Panel(std::optional<bool> storedAutoStage = std::nullopt)
        : defaults(folder.filePath(QStringLiteral("defaults.json")))
    {
        if (storedAutoStage)
            defaults.set(GitModel::autoStageKey(), *storedAutoStage);
        model = std::make_unique<GitModel>(clock, &defaults);
        model->onCount = [this](int count) { counts << count; };
        model->openInEditor = [this](const QString &path) { opened << path; };
        model->onReveal = [this](const QString &path) { revealed << path; };
        model->confirm = [this](const QString &message, const QString &detail, const QString &action) {
            asked << Question{message, detail, action};
            return answers.isEmpty() ? false : answers.takeFirst();
        };
        model->askText = [this](const Alerts::TextQuestion &question) {
            prompted << question;
            return typed.isEmpty() ? std::nullopt : typed.takeFirst();
        };
        QObject::connect(&model->toaster(), &Toaster::currentChanged, [this] {
            if (const auto &current = model->toaster().current())
                toasts << Toast{current->text, current->success};
        });
        // Every applied load assigns true; a project switch and a failed load assign false.
        QObject::connect(model.get(), &GitModel::loadedChanged, [this] {
            if (model->loaded())
                ++loads;
        });
        QObject::connect(model.get(), &GitModel::changesChanged, [this] {
            ++changesAssigned;
            seenChanges << model->changes();
        });
        QObject::connect(model.get(), &GitModel::syncChanged, [this] { ++syncAssigned; });
        QObject::connect(model.get(), &GitModel::stashesChanged, [this] { ++stashesAssigned; });
        QObject::connect(model.get(), &GitModel::activityChanged, [this] { ++activityAssigned; });
        QObject::connect(model.get(), &GitModel::currentBranchChanged, [this] { ++branchLoads; });
        QObject::connect(model.get(), &GitModel::worktreesChanged, [this] { ++worktreeLoads; });
        QObject::connect(model.get(), &GitModel::fetchingChanged, [this] {
            if (model->fetching())
                ++fetches;
        });
        QObject::connect(model.get(), &GitModel::busyChanged, [this] { busyLog << model->busy(); });
    }

    ~Panel()
    {
        model.reset();
        // A load nobody waited for may still be on its way, one git run after another.
        Testing::finishBackgroundWork({Subprocess::pool()});
    }

    // Opens the project and waits for its first load.
    void open(const QString &root)
    {
        const int before = loads;
        model->setProject(root);
        settle(before);
    }

    // Waits until a load has been applied since `before` and nothing runs any more.
    void settle(int before)
    {
        ASSERT_TRUE(Testing::pumpUntil([&] { return loads > before && !model->busy() && !model->fetching(); }, 60s));
        Testing::drain();
    }

    // Moves the clock one poll on and lets that tick's work finish: a tick that works ends
    // with a changes load applied; one that does not is over inside advance().
    void tick(bool works)
    {
        const int before = loads;
        clock.advance(GitModel::pollInterval);
        if (works) {
            settle(before);
            return;
        }
        // Only the poller and the toaster use the clock: an idle poller sleeps again at once.
        Testing::drain();
        EXPECT_EQ(clock.pendingCount(), 1 + (model->toaster().current() ? 1 : 0)) << "the tick started work";
    }

    QTemporaryDir folder;
    UserDefaults defaults;
    Async::ManualClock clock;
    std::unique_ptr<GitModel> model;

    QList<int> counts;
    QStringList opened;
    QStringList revealed;
    QList<Question> asked;
    QList<bool> answers;
    QList<Alerts::TextQuestion> prompted;
    QList<std::optional<QString>> typed;
    QList<Toast> toasts;
    QList<GitChanges> seenChanges;
    QList<bool> busyLog;
    int loads = 0;
    int changesAssigned = 0;
    int syncAssigned = 0;
    int stashesAssigned = 0;
    int activityAssigned = 0;
    int branchLoads = 0;
    int worktreeLoads = 0;
    int fetches = 0;
};

// A project with a bare repository on this machine as its remote "origin", tracked by main and
// reached through the sandbox's ssh, as the automatic fetch takes no local path.
class WithRemote
{
public:
    explicit WithRemote(const Sandbox &sandbox)
        : remote(sandbox.path(QStringLiteral("remote.git")))
        , project(sandbox, QStringLiteral("project"))
    {
        GitTestRepository::git(sandbox.base, list({"init", "-q", "--bare"}) << remote);
        project.write(QStringLiteral("a.txt"), "a\n");
        project.commitAll(QStringLiteral("first"));
        project.git(list({"remote", "add", "origin"}) << sandbox.sshUrl(QStringLiteral("remote.git")));
        project.git(list({"push", "-q", "-u", "origin", "main"}));
    }

    // Pushes a commit to the remote from another clone, so the project is one behind.
    void pushFromElsewhere(const Sandbox &sandbox, const QString &name)
    {
        const QString other = sandbox.path(name);
        GitTestRepository::git(sandbox.base, list({"clone", "-q"}) << remote << other);
        GitTestRepository::write(other + QStringLiteral("/") + name + QStringLiteral(".txt"), "x\n");
        GitTestRepository::git(other, list({"add", "-A"}));
        GitTestRepository::git(other, list({"commit", "-q", "-m"}) << name);
        GitTestRepository::git(other, list({"push", "-q", "origin", "main"}));
    }

    QString remote;
    Repository project;
};

}
