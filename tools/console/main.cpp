// The console window over a real console model, for looking at it by hand:
//   build/tools/console [--light] [--glass] [project folder…]
// A real terminal store runs login shells, the sidebar lists the project's files; the
// toolbar's rings show the built-in demo readings. Folders given are added as projects, the
// last one opened. The user defaults, the project list and the console data live in a temporary
// folder, so the tool never touches the user's own; the options store a light or glass
// appearance there first. Closing the window hides it; the tool quits then.

#include "ConsoleKit/AppearanceSettings.h"
#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/Root/ProjectFileTree.h"
#include "Console/State/SavedPrompts.h"
#include "Console/Views/ConsoleRootView.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/Views/ConsoleWindowController.h"
#include "Console/State/Workspace.h"
#include "DesignSystem/AppearanceCenter.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/NotchFonts.h"
#include "Model/Fixtures.h"
#include "Notch/NotchViewModel.h"
#include "Platform/UserDefaults.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("QUIB_USER_DATA_DIR", data.filePath(QStringLiteral("Quibdeck")).toUtf8());
    UserDefaults defaults(data.filePath(QStringLiteral("defaults.json")));
    QStringList options;
    QStringList projects;
    for (const QString &argument : app.arguments().mid(1))
        (argument.startsWith(QStringLiteral("--")) ? options : projects).append(argument);
    if (!options.isEmpty()) {
        AppearanceSettings appearance = AppearanceSettings::defaults();
        appearance.mode = options.contains(QStringLiteral("--light")) ? QStringLiteral("light") : QStringLiteral("dark");
        appearance.glass = options.contains(QStringLiteral("--glass"));
        AppearanceSettings::save(appearance);
    }

    std::unique_ptr<ConsoleTheme> theme = ConsoleThemeColors::makeDesktopTheme(AppearanceCenter::shared());

    NotchViewModel rings(NotchFonts::metrics());
    rings.updateSnapshots(Fixtures::snapshots(rings.now(), Calendar::current()));

    ConsoleModel::Setup setup;
    setup.terminals = std::make_unique<TerminalStore>(defaults);
    setup.workspace = std::make_unique<Workspace>(
        Workspace::read(data.filePath(QStringLiteral("workspaces.json")), QDateTime::currentDateTimeUtc()),
        Async::Clock::system());
    setup.defaults = &defaults;
    auto files = std::make_unique<ProjectFileTree>();
    FileTreeModel *tree = &files->model();
    setup.files = std::move(files);
    auto model = std::make_unique<ConsoleModel>(*theme, std::move(setup));
    for (const QString &project : projects)
        model->workspace().add(QFileInfo(project).absoluteFilePath());
    if (!projects.isEmpty()) {
        model->workspace().open(QFileInfo(projects.last()).absoluteFilePath());
        model->applyProject();
    }

    ConsoleRootView::Setup window;
    window.rings = &rings;
    window.cards = NotchCards::factory();
    window.defaults = &defaults;
    window.files = tree;
    auto console = std::make_unique<ConsoleRootView>(*model, std::move(window));
    console->show();

    // The window only hides on close; the tool has nothing else to show, so it ends then.
    QTimer hidden;
    hidden.setInterval(500);
    QObject::connect(&hidden, &QTimer::timeout, &app, [&] {
        if (!console->window()->isVisible())
            app.quit();
    });
    hidden.start();
    const int status = app.exec();
    console.reset();
    model->workspace().waitForSaves();
    model.reset();
    return status;
}
