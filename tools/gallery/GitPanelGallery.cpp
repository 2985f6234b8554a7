/*
 * Pictures the source-control panel over real repositories stopped in the middle of a merge. The
 * first two sheets show the panel at rest and with a file row hovered, the other two show a
 * section header being pressed and its content closing, frame by frame. The still shots and the
 * motion shots each have a repository and a model of their own, used for both colour schemes.
 * Loading runs through the event loop and is waited for, while the motion is stepped on a manual
 * clock, so frames fall at exact times.
 */
#include "GitPanelGallery.h"
#include "Sheet.h"

#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Git/GitModel.h"
#include "Git/Views/GitLists.h"
#include "Git/Views/GitPanel.h"
#include "Git/Views/GitRows.h"
#include "Platform/UserDefaults.h"
#include "Support/Subprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTemporaryDir>

#include <cstdio>

namespace GitPanelGallery {
namespace {

using namespace std::chrono_literals;

// Turns a SubprocessError into false, so a caller can choose whether a failed command matters;
// makeProject relies on that for the merge.
bool git(const QString &folder, const QStringList &arguments)
{
    try {
        Subprocess::runBlocking(QStringLiteral("git"), arguments, folder, 30s, 1 << 20);
        return true;
    } catch (const SubprocessError &) {
        return false;
    }
}

// Replaces the whole content. The folder must already exist, and a file that cannot be opened is
// left as it is without a word.
void write(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

// A repository mid-merge: d.txt in conflict, c.txt staged, src/a.txt changed, notes.md new,
// and one stash.
bool makeProject(const QString &root)
{
    QDir().mkpath(root + QStringLiteral("/src"));
    // The -c options come before the command and hold for that one run, so commits get a name and
    // are not signed without touching the user's configuration.
    const auto run = [&](std::initializer_list<const char *> words) {
        QStringList arguments{QStringLiteral("-c"), QStringLiteral("user.name=Gallery"), QStringLiteral("-c"),
                              QStringLiteral("user.email=gallery@example.invalid"), QStringLiteral("-c"),
                              QStringLiteral("commit.gpgsign=false")};
        for (const char *word : words)
            arguments << QString::fromUtf8(word);
        return git(root, arguments);
    };
    // The one result that decides: if the repository cannot be started, nothing after it can work.
    // The results of later commands are ignored.
    if (!run({"init", "-q", "-b", "main"}))
        return false;
    write(root + QStringLiteral("/src/a.txt"), "one\ntwo\nthree\n");
    write(root + QStringLiteral("/c.txt"), "c\n");
    write(root + QStringLiteral("/d.txt"), "base\n");
    run({"add", "-A"});
    run({"commit", "-q", "-m", "Start the project"});
    // Both branches now change the same single line of d.txt from "base", one to "theirs" and one
    // to "ours", which git cannot merge by itself.
    run({"checkout", "-q", "-b", "feature"});
    write(root + QStringLiteral("/d.txt"), "theirs\n");
    run({"commit", "-q", "-am", "Change d on the feature branch"});
    run({"checkout", "-q", "main"});
    write(root + QStringLiteral("/d.txt"), "ours\n");
    run({"commit", "-q", "-am", "Change d on main"});
    // The stash has to come before the merge, because git refuses to stash while a file is in
    // conflict. Stashing also puts c.txt back to its committed text, so the merge starts from a
    // clean tree.
    write(root + QStringLiteral("/c.txt"), "stashed\n");
    run({"stash", "push", "-q", "-m", "Try another wording"});
    run({"merge", "-q", "feature"}); // leaves the conflict
    // Staged after the merge has begun, as git will not start a merge over staged changes.
    write(root + QStringLiteral("/c.txt"), "c, staged\nand more\n");
    run({"add", "c.txt"});
    // Against the committed text one line is removed and two are added. It is not staged, so it
    // counts as a change in the working tree.
    write(root + QStringLiteral("/src/a.txt"), "one\n2\nthree\nfour\n");
    write(root + QStringLiteral("/notes.md"), "# Notes\n");
    return true;
}

// Paints the widget as it stands, without showing, hiding or moving it, so it can be called
// between two steps of an animation. The window background is not drawn; the given colour takes
// its place.
QImage render(QWidget &widget, const QColor &background)
{
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(background);
    QPainter painter(&image);
    widget.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Waits at most 20 seconds and does not say whether the condition was met, so a slow load gives a
// picture of what has arrived by then.
void pump(const std::function<bool()> &done)
{
    const QDeadlineTimer deadline(20s);
    while (!done() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
}

std::vector<ShotRow> rows(GitModel &model, bool dark)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    // With motion reduced the views need no clock to reach their final look, and this function is
    // given none.
    env.accessibilityReduceMotion = true;

    GitPanel panel(model, colors, GitLists::pieces(), env);
    panel.resize(360, 900);
    panel.move(20000, 20000);
    panel.show();
    pushEnvironment(&panel, env);
    // Rows are built and laid out over several rounds of events, so a few are allowed before the
    // picture.
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    const QImage changes = render(panel, env.chromePalette.window);

    QImage hovered;
    // Looks for the row by its path, as the order of the children is no promise. If there is none,
    // the second shot stays an empty image.
    for (GitFileRow *row : panel.findChildren<GitFileRow *>())
        if (row->file().path == QLatin1String("src/a.txt")) {
            row->setPointerInside(true);
            QCoreApplication::processEvents();
            hovered = render(panel, env.chromePalette.window);
            row->setPointerInside(false);
        }
    panel.hide();
    return {{QStringLiteral("Source Control"),
             {{QStringLiteral("Changes: conflict, staged, changed, new; a stash"), changes},
              {QStringLiteral("a changed file under the pointer"), hovered}}}};
}

// The Working Tree section as its header is pressed (the label shrinks to 0.98) and released
// (the content closes along the spring), frame by frame on a manual clock.
std::vector<ShotRow> motionRows(GitModel &model, bool dark, ManualAnimationDriver &clock)
{
    const ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    env.accessibilityReduceMotion = true;

    GitPanel panel(model, colors, GitLists::pieces(), env);
    panel.resize(360, 900);
    panel.move(20000, 20000);
    panel.show();
    pushEnvironment(&panel, env);
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    // Only the list moves: the panel around it stands as it arrived.
    ViewEnvironment moving = ChromeSurface::contentEnvironment(env);
    moving.accessibilityReduceMotion = false;
    // Set after the panel has got its own environment, which would otherwise reach the list later
    // and switch the motion off again.
    if (panel.changesList())
        panel.changesList()->setEnvironment(moving);
    for (int turn = 0; turn < 10; ++turn)
        QCoreApplication::processEvents();
    // Handling events or stepping the clock may rebuild the list and delete the section; the
    // pointer then becomes null, which is why it is tested again before each use below.
    QPointer<GitSection> working;
    for (GitSection *section : panel.findChildren<GitSection *>())
        if (section->id() == QLatin1String("working"))
            working = section;
    // Without the section there is nothing to show, and the sheet gets no rows.
    if (!working)
        return {};
    QAbstractButton *header = working->headerButton();
    const auto frame = [&] {
        const QImage whole = render(panel, env.chromePalette.window);
        const QPoint top = working->mapTo(&panel, QPoint());
        // Cuts a strip of 150 that starts 4 above the section, over the full width. The copy works
        // in image pixels, hence the factor: with a scale of 2 and the section at 120 it starts at
        // 232 and is 300 high.
        const QRect area(0, int((top.y() - 4) * sheetScale), whole.width(), int(150 * sheetScale));
        QImage part = whole.copy(area);
        part.setDevicePixelRatio(sheetScale);
        return part;
    };
    // Sent straight to the header, 10 from its left edge and at half its height, so neither the
    // real pointer nor the window's place on screen matters.
    const auto mouse = [&](QEvent::Type type, Qt::MouseButtons held) {
        const QPointF at(10, header->height() / 2.0);
        QMouseEvent event(type, at, header->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(header, &event);
    };
    std::vector<Shot> press;
    mouse(QEvent::MouseButtonPress, Qt::LeftButton);
    // Ticks the clock without moving time, before the frame at 0 ms is taken.
    clock.step(0);
    int pressedFor = 0;
    for (const int ms : {0, 40, 80, 200}) {
        if (!working)
            break;
        // The list holds times since the press while step() takes a difference, so the steps are
        // 0, 40, 40 and 120 ms.
        clock.step(ms - pressedFor);
        pressedFor = ms;
        if (working)
            press.push_back({QStringLiteral("pressed, %1 ms: scale %2").arg(ms).arg(working->headerScale(), 0, 'f', 3),
                             frame()});
    }
    std::vector<Shot> spring;
    // A release over the header completes the click, which closes the section. The steps that
    // follow are 0, 50, 50, 50, 100 and 150 ms.
    if (working)
        mouse(QEvent::MouseButtonRelease, Qt::NoButton);
    clock.step(0);
    int shown = 0;
    for (const int ms : {0, 50, 100, 150, 250, 400}) {
        if (!working)
            break;
        clock.step(ms - shown);
        shown = ms;
        if (working)
            spring.push_back({QStringLiteral("released, %1 ms: open %2").arg(ms).arg(working->reveal(), 0, 'f', 2),
                              frame()});
    }
    // Lets the closing finish first, so the click below starts from a section at rest.
    clock.run(1000);
    // Open again for the other sheets.
    if (working)
        working->headerButton()->click();
    clock.run(1000);
    panel.hide();
    return {{QStringLiteral("Section header press"), press}, {QStringLiteral("Section content spring"), spring}};
}

} // namespace
} // namespace GitPanelGallery

void writeGitPanelSheets(const QString &folder, ManualAnimationDriver &clock)
{
    using namespace GitPanelGallery;
    QTemporaryDir scratch;
    const QString root = scratch.filePath(QStringLiteral("project"));
    if (!makeProject(root)) {
        std::fprintf(stderr, "gallery: git is needed for the source-control sheets\n");
        return;
    }
    UserDefaults defaults(scratch.filePath(QStringLiteral("defaults.json")));
    GitModel model(Async::Clock::system(), &defaults);
    model.setProject(root);
    model.setVisible(true);
    // The stashes may arrive after the model counts as loaded, so both are waited for; the panel's
    // first shot is meant to show one.
    pump([&] { return model.loaded() && !model.stashes().isEmpty(); });
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("git-panel-dark.png")
                                                   : QStringLiteral("git-panel-light.png")),
                        rows(model, dark), palette.window, palette.ink, sheetScale);
    }
    model.setVisible(false);

    // The motion frames need a list that stays as it is while the clock steps: old commits,
    // whose ages do not change from one reload to the next.
    const QString still = scratch.filePath(QStringLiteral("still"));
    // Git takes the dates of its commits from these variables, which the child processes inherit.
    qputenv("GIT_AUTHOR_DATE", "2020-01-01T12:00:00Z");
    qputenv("GIT_COMMITTER_DATE", "2020-01-01T12:00:00Z");
    // The result is kept and tested later, so that both dates are cleared before a possible early
    // return.
    const bool made = makeProject(still);
    qunsetenv("GIT_AUTHOR_DATE");
    qunsetenv("GIT_COMMITTER_DATE");
    if (!made)
        return;
    GitModel stillModel(Async::Clock::system(), &defaults);
    stillModel.setProject(still);
    pump([&] { return stillModel.loaded() && !stillModel.stashes().isEmpty(); });
    // Both schemes use one model, so motionRows must leave the section open after the dark sheet
    // for the light one to start from the same state.
    for (bool dark : {true, false}) {
        const ChromePalette palette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("git-panel-motion-dark.png")
                                                   : QStringLiteral("git-panel-motion-light.png")),
                        motionRows(stillModel, dark, clock), palette.window, palette.ink, sheetScale);
    }
}
