/*
 * Pictures the git panel's activity card, branch and worktree lists and new-branch form, one sheet
 * per colour scheme. The lists read a real repository that is built with git in a temporary
 * folder, while the activity card gets made-up values. Both the repository and the failing models
 * are made once and shared by the two schemes, so a shot must not change them. Git commands block,
 * but the models load through the event loop, so the code pumps events until a load is done.
 * Animations run on a manual clock, which is moved on before each picture so that they have
 * settled.
 */
#include "GitGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "Git/GitModel.h"
#include "Git/Views/GitActivityCard.h"
#include "Git/Views/GitCreateBranch.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitModal.h"
#include "Platform/UserDefaults.h"
#include "Support/Subprocess.h"

#include <QApplication>
#include <QDate>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <functional>

namespace GitGallery {
namespace {
// The console colours together with the environment derived from them, so that a view's colours
// and its chrome come from the same scheme.
struct Look
{
    ConsoleColors colors;
    ViewEnvironment env;
};

Look look(bool dark)
{
    Look l{ConsoleColors::preview(dark), {}};
    l.env.chromePalette = ConsoleThemeColors::chrome(l.colors, false);
    l.env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    return l;
}

// Blocks until git ends, for at most 30 seconds. The result is not looked at and nothing is
// caught, so an exception from the run goes on to the caller.
void git(const QString &folder, const QStringList &arguments)
{
    Subprocess::runBlocking(QStringLiteral("git"), arguments, folder, std::chrono::seconds(30), 1 << 20);
}

// Turns the event loop until the condition holds or 30 seconds have passed. It does not report
// which of the two happened; callers carry on either way.
void pump(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(30'000);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

// A repository with a few branches, a remote and a second worktree, and a model over it.
struct Scratch
{
    // The steps build on each other: the configuration comes before the first git command, the
    // first commit before the push, the branches and the worktrees, and the repository is complete
    // before a model looks at it.
    Scratch()
        : defaults(folder.filePath(QStringLiteral("defaults.json")))
    {
        const QString config = folder.filePath(QStringLiteral("gitconfig"));
        QFile file(config);
        // A commit needs a name and an address, the push below names "main" as its branch, and
        // signing could ask for a key; the file settles all three whatever the user's own
        // configuration says.
        if (file.open(QIODevice::WriteOnly))
            file.write("[user]\n\tname = Gallery\n\temail = gallery@example.invalid\n[init]\n\tdefaultBranch = main\n"
                       "[commit]\n\tgpgsign = false\n");
        file.close();
        // Child processes inherit this, so it covers the git commands run here and those the
        // models start. writeGitListsSheets puts the earlier value back.
        qputenv("GIT_CONFIG_GLOBAL", config.toUtf8());
        qputenv("GIT_CONFIG_NOSYSTEM", "1");
        const QString remote = folder.filePath(QStringLiteral("remote.git"));
        QDir().mkpath(project);
        git(folder.path(), {QStringLiteral("init"), QStringLiteral("-q"), QStringLiteral("--bare"), remote});
        git(project, {QStringLiteral("init"), QStringLiteral("-q")});
        // A branch exists once it has a commit, and the push, the branches and the worktrees all
        // need one; an empty commit is enough.
        git(project, {QStringLiteral("commit"), QStringLiteral("-q"), QStringLiteral("--allow-empty"), QStringLiteral("-m"),
                      QStringLiteral("Start the parser")});
        git(project, {QStringLiteral("remote"), QStringLiteral("add"), QStringLiteral("origin"), remote});
        // With -u the branch also gets its upstream, origin/main.
        git(project, {QStringLiteral("push"), QStringLiteral("-q"), QStringLiteral("-u"), QStringLiteral("origin"),
                      QStringLiteral("main")});
        // One ordinary name, and one long enough to test how a row deals with too little room.
        for (const char *name : {"feature/login-form", "fix/overflow-in-the-long-branch-name-that-goes-on"})
            git(project, {QStringLiteral("branch"), QString::fromUtf8(name)});
        // A branch checked out in a worktree of its own and, next, a worktree with no branch; with
        // the project itself they give the three kinds named in the worktree shot's label.
        git(project, {QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"),
                      folder.filePath(QStringLiteral("login-form")), QStringLiteral("feature/login-form")});
        git(project, {QStringLiteral("worktree"), QStringLiteral("add"), QStringLiteral("-q"), QStringLiteral("--detach"),
                      folder.filePath(QStringLiteral("review"))});
        model = std::make_unique<GitModel>(Async::Clock::system(), &defaults);
        model->setProject(project);
        pump([this] { return model->loaded(); });
        // Setting the project does not stand in for these two loads: each list is asked for and
        // waited for by itself.
        const auto branches = model->loadBranches();
        pump([&] { return branches.isDone(); });
        const auto worktrees = model->loadWorktrees();
        pump([&] { return worktrees.isDone(); });
    }

    // Comes first because the project path and the defaults are built from it. Members are
    // destroyed in reverse, so the model goes before the defaults, and the folder is removed last.
    QTemporaryDir folder;
    QString project = folder.filePath(QStringLiteral("project"));
    UserDefaults defaults;
    std::unique_ptr<GitModel> model;
};

// A model whose project is no repository (every list shows its error), and one that never loaded.
struct Broken
{
    Broken() : defaults(folder.filePath(QStringLiteral("defaults.json")))
    {
        model = std::make_unique<GitModel>(Async::Clock::system(), &defaults);
        // Never gets a project, so it stays in the state before loading, which the "loading" shot
        // shows.
        idle = std::make_unique<GitModel>(Async::Clock::system(), &defaults);
        model->setProject(folder.path());
        // Waits for the attempt to end, so the error is there when the list is pictured.
        const auto branches = model->loadBranches();
        pump([&] { return branches.isDone(); });
    }
    QTemporaryDir folder;
    UserDefaults defaults;
    std::unique_ptr<GitModel> model;
    std::unique_ptr<GitModel> idle;
};

// Shows the content in a window far off screen, applies the state and takes the picture. The
// layout makes the host the content's parent, so the content is deleted when this returns: callers
// pass a new widget each time and must not keep the pointer.
QImage render(QWidget *content, QSize size, const Look &l, ManualAnimationDriver &clock,
              const std::function<void(QWidget *)> &state = {})
{
    QWidget host;
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, l.env.chromePalette.window);
    host.setPalette(palette);
    // A window made visible fills itself from its palette, and the colour set here keeps the
    // margin around the content in the scheme.
    host.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(content);
    host.setFixedSize(size);
    // Moves the pointer away so that no row is hovered by chance.
    QCursor::setPos(30000, 30000);
    host.move(20000, 20000);
    host.show();
    QCoreApplication::processEvents();
    // Showing a window can give a field the focus. It is cleared before the state runs, so a state
    // may still set a focus of its own.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    if (state)
        state(content);
    // Gives animations begun by showing the content or by the state a second of manual time to
    // finish.
    clock.run(1000);
    QCoreApplication::processEvents();
    QImage image(host.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(l.env.chromePalette.window);
    {
        QPainter painter(&image);
        host.render(&painter);
    }
    host.hide();
    return image;
}

// The activity of 365 days from a fixed first day to 2026-12-17, so the card does not depend on
// the day the gallery runs. Counts go from 0 to 10: day 4 is a Monday and gives (28 + 1) % 11 = 7.
// The gap covers days 191 to 204, two weeks.
QList<GitActivityDay> year()
{
    QList<GitActivityDay> days;
    const QDate first(2025, 12, 18);
    for (int i = 0; i < 365; ++i) {
        // Busy weekdays, quiet weekends, a holiday gap.
        const QDate date = first.addDays(i);
        const int count = date.dayOfWeek() > 5 || (i > 190 && i < 205) ? 0 : (i * 7 + i / 3) % 11;
        days.append({date.toString(QStringLiteral("yyyy-MM-dd")), count});
    }
    return days;
}

std::vector<ShotRow> rows(bool dark, Scratch &scratch, Broken &broken, ManualAnimationDriver &clock)
{
    const Look l = look(dark);
    std::vector<ShotRow> result;

    ShotRow activity{QStringLiteral("Activity card"), {}};
    activity.shots.push_back({QStringLiteral("ahead 2, behind 1"),
                              render(new GitActivityCard({year(), GitSync{QStringLiteral("main"), QStringLiteral("origin/main"), 2, 1}, false},
                                                         l.colors, l.env),
                                     {400, 200}, l, clock)});
    // Level with its upstream, so the skipped fetch is what sets this card apart.
    GitSync skipped{QStringLiteral("main"), QStringLiteral("origin/main"), 0, 0};
    skipped.autoFetchSkippedFor = QStringLiteral("core.sshcommand");
    activity.shots.push_back({QStringLiteral("automatic fetch off"),
                              render(new GitActivityCard({year(), skipped, false}, l.colors, l.env), {400, 200}, l, clock)});
    activity.shots.push_back({QStringLiteral("committing, no upstream"),
                              render(new GitActivityCard({year(), GitSync{QStringLiteral("topic"), std::nullopt, 0, 0}, true},
                                                         l.colors, l.env),
                                     {400, 200}, l, clock)});
    // A rebase works on a detached HEAD, so the branch is left unset and its name goes in
    // operationBranch. A merge stays on its branch, which is why the next state has both.
    GitSync rebasing;
    rebasing.operation = GitSync::Operation::rebase;
    rebasing.operationBranch = QStringLiteral("feature/login");
    activity.shots.push_back({QStringLiteral("rebase under way"),
                              render(new GitActivityCard({year(), rebasing, false}, l.colors, l.env), {400, 200}, l, clock)});
    GitSync merging{QStringLiteral("main"), QStringLiteral("origin/main"), 1, 0};
    merging.operation = GitSync::Operation::merge;
    merging.operationBranch = QStringLiteral("feature/login");
    activity.shots.push_back({QStringLiteral("merge under way"),
                              render(new GitActivityCard({year(), merging, false}, l.colors, l.env), {400, 200}, l, clock)});
    GitSync bisecting;
    bisecting.operation = GitSync::Operation::bisect;
    activity.shots.push_back({QStringLiteral("bisect under way"),
                              render(new GitActivityCard({year(), bisecting, false}, l.colors, l.env), {400, 200}, l, clock)});
    activity.shots.push_back({QStringLiteral("detached, one commit"),
                              render(new GitActivityCard({{{QStringLiteral("2026-12-16"), 1}}, GitSync{}, false}, l.colors, l.env),
                                     {400, 200}, l, clock)});
    result.push_back(std::move(activity));

    ShotRow branches{QStringLiteral("Branch list"), {}};
    branches.shots.push_back({QStringLiteral("sections"), render(new GitBranchList(*scratch.model, l.colors, l.env), {380, 300}, l, clock)});
    branches.shots.push_back({QStringLiteral("row hovered"),
                              render(new GitBranchList(*scratch.model, l.colors, l.env), {380, 300}, l, clock, [](QWidget *view) {
                                  // The cast holds because render() hands back the very widget it
                                  // was given. The second row is marked directly, as the real
                                  // pointer was moved away.
                                  auto *list = static_cast<GitBranchList *>(view);
                                  if (list->rows().size() > 1)
                                      list->rows()[1]->setPointerInside(true);
                              })});
    // A model that has loaded nothing yet: the list waits.
    branches.shots.push_back({QStringLiteral("loading"), render(new GitBranchList(*broken.idle, l.colors, l.env), {380, 160}, l, clock)});
    branches.shots.push_back({QStringLiteral("error"), render(new GitBranchList(*broken.model, l.colors, l.env), {380, 200}, l, clock)});
    result.push_back(std::move(branches));

    ShotRow worktrees{QStringLiteral("Worktree list"), {}};
    worktrees.shots.push_back({QStringLiteral("main, branch, detached"),
                               render(new GitWorktreeList(*scratch.model, l.colors, l.env), {380, 300}, l, clock)});
    result.push_back(std::move(worktrees));

    ShotRow form{QStringLiteral("New branch form"), {}};
    // Builds the whole dialog anew for each shot, since render() deletes it. The state callback
    // gets the form once the window has been shown.
    const auto dialog = [&](const std::function<void(GitCreateBranch *)> &state) {
        auto *window = new QWidget;
        auto *behind = new QLabel(QStringLiteral("The console's content lies here, dimmed."), window);
        behind->move(20, 20);
        auto *createForm = new GitCreateBranch(*scratch.model, l.env);
        auto *modal = new GitModal([] {}, true, false, createForm, l.env, window);
        modal->setGeometry(0, 0, 520, 380);
        return render(window, {540, 400}, l, clock, [modal, createForm, state](QWidget *) {
            // The window has no layout, so the modal is fitted by hand once the host has sized it:
            // 540 by 400 less margins of 10 gives 520 by 380.
            modal->setGeometry(modal->parentWidget()->rect());
            state(createForm);
        });
    };
    form.shots.push_back({QStringLiteral("opened"), dialog([](GitCreateBranch *) {})});
    form.shots.push_back({QStringLiteral("refused name"), dialog([](GitCreateBranch *f) {
                              // Git does not allow two dots in a row in a branch name, so no
                              // branch is made and the repository stays the same for the second
                              // scheme.
                              f->nameField()->setText(QStringLiteral("two..dots"));
                              f->create();
                              // Creating runs through the event loop; the picture has to wait for
                              // the answer to be shown.
                              pump([f] { return !f->isSaving(); });
                          })});
    result.push_back(std::move(form));
    return result;
}

}
}

void writeGitListsSheets(const QString &folder, ManualAnimationDriver &clock)
{
    using namespace GitGallery;
    // A null value means the variable was not set, which is different from set but empty; the end
    // of the function needs to tell them apart.
    const QByteArray home = qgetenv("GIT_CONFIG_GLOBAL");
    {
        // The inner block destroys the models and their folders before the variable that names the
        // scratch configuration is put back.
        Scratch scratch;
        Broken broken;
        for (bool dark : {true, false}) {
            const Look l = look(dark);
            writeImageSheet(QDir(folder).filePath(QStringLiteral("git-lists") + (dark ? QStringLiteral("-dark.png")
                                                                                      : QStringLiteral("-light.png"))),
                            rows(dark, scratch, broken, clock), l.env.chromePalette.window, l.env.chromePalette.ink,
                            sheetScale);
        }
    }
    if (home.isNull())
        qunsetenv("GIT_CONFIG_GLOBAL");
    else
        qputenv("GIT_CONFIG_GLOBAL", home);
}
