// The console window with the places built so far, for looking at it by hand:
//   build/tools/console [--light] [--glass]
// A real terminal store runs one login shell in the terminal area; the toolbar's rings show
// the built-in demo readings. The user defaults and console data live in a temporary folder,
// so the tool never touches the user's own; the options store a light or glass appearance
// there first. Closing the window hides it; the tool quits then.

#include "Console/AppearanceSettings.h"
#include "Console/ConsoleTheme.h"
#include "Console/Views/ConsoleThemeColors.h"
#include "Console/Views/ConsoleView.h"
#include "Console/Views/ConsoleWindowController.h"
#include "Console/Views/UsageRings.h"
#include "DesignSystem/AppearanceCenter.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/NotchFonts.h"
#include "Model/Fixtures.h"
#include "Notch/NotchViewModel.h"
#include "Platform/UserDefaults.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir data;
    qputenv("QUIB_USER_DATA_DIR", data.filePath(QStringLiteral("Quibdeck")).toUtf8());
    UserDefaults defaults(data.filePath(QStringLiteral("defaults.json")));
    const QStringList options = app.arguments().mid(1);
    if (!options.isEmpty()) {
        AppearanceSettings appearance = AppearanceSettings::defaults();
        appearance.mode = options.contains(QStringLiteral("--light")) ? QStringLiteral("light") : QStringLiteral("dark");
        appearance.glass = options.contains(QStringLiteral("--glass"));
        AppearanceSettings::save(appearance);
    }

    std::unique_ptr<ConsoleTheme> theme = ConsoleThemeColors::makeDesktopTheme(AppearanceCenter::shared());

    NotchViewModel rings(NotchFonts::metrics());
    rings.updateSnapshots(Fixtures::snapshots(rings.now(), Calendar::current()));

    TerminalStore terminals(defaults);
    terminals.setTheme(theme->terminal());
    TerminalSession *session = nullptr;
    try {
        session = terminals.create();
    } catch (const TerminalError &error) {
        std::fprintf(stderr, "console: %s\n", qPrintable(error.message()));
        return 1;
    }

    ConsoleViewState state;
    ConsoleView *view = nullptr;
    ConsoleView::Actions actions;
    const auto update = [&](auto change) {
        change(state);
        view->setState(state);
    };
    actions.toolbar.toggleSidebar = [&] { update([](ConsoleViewState &s) { s.sidebarVisible = !s.sidebarVisible; }); };
    actions.toolbar.setViewMode = [&](TerminalSessionRules::ViewMode mode) {
        terminals.setViewMode(mode);
        update([mode](ConsoleViewState &s) { s.viewMode = mode; });
    };
    actions.toolbar.setGridLayout = [&](const QString &shape) {
        terminals.setGridLayout(shape);
        update([shape](ConsoleViewState &s) { s.gridLayout = shape; });
    };
    actions.toolbar.toggle = [&](ConsolePanel panel) {
        update([panel](ConsoleViewState &s) { s.panel = s.panel == panel ? std::nullopt : std::optional(panel); });
    };
    actions.setSidebarWidth = [&](double width) { update([width](ConsoleViewState &s) { s.sidebarWidth = width; }); };

    auto *usage = new UsageRings(rings, {}, NotchCards::factory());
    view = new ConsoleView(state, actions, usage);
    usage->setCardHost(view);
    view->setTerminalArea(session->view());

    ConsoleWindowController controller(*theme, view, [&terminals] { terminals.focusActive(); }, defaults);
    theme->onChange = [&] { terminals.setTheme(theme->terminal()); };
    controller.show();
    QObject::connect(&terminals, &TerminalStore::sessionsChanged, &app, [&] {
        if (terminals.sessions().isEmpty())
            app.quit();
    });
    // The window only hides on close; the tool has nothing else to show, so it ends then.
    QTimer hidden;
    hidden.setInterval(500);
    QObject::connect(&hidden, &QTimer::timeout, &app, [&] {
        if (!controller.window()->isVisible())
            app.quit();
    });
    hidden.start();
    return app.exec();
}
