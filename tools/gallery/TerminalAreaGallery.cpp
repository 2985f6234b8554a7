/*
 * Draws the terminal tab bar stacked over the terminal area with no terminal, in two grid shapes
 * and in tab mode, once per colour scheme. Each scheme gets its own store and three real shells,
 * whose first output is awaited and then overwritten with fixed text, so that the pictures do not
 * depend on a prompt. A new host window is built for each picture around the same store, so names,
 * the active session and the view mode carry over from one picture to the next. Animations are
 * brought to rest by running the caller's clock by hand before each grab.
 */
#include "TerminalAreaGallery.h"
#include "Sheet.h"

#include "ConsoleKit/ConsoleColor.h"
#include "ConsoleKit/Toaster.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/Views/TerminalArea.h"
#include "Console/Views/TerminalTabBar.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "Platform/UserDefaults.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <functional>

namespace TerminalAreaGallery {
namespace {

ViewEnvironment environment(bool dark)
{
    ViewEnvironment env;
    env.chromePalette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    return env;
}

QByteArray screen(int number)
{
    // Erases the screen and moves the cursor to the top left, so nothing the shell printed before
    // stays in the picture.
    QByteArray text = "\x1b[2J\x1b[H";
    text += "\x1b[32m~/work/quibcrest\x1b[0m $ make test\r\n";
    // The count differs per terminal so that the cells can be told apart: terminal 1 shows 17/687,
    // terminal 2 shows 34/687 and terminal 3 shows 51/687.
    text += "[" + QByteArray::number(number * 17) + "/687] Building CXX object Tests/Console\r\n";
    text += "\x1b[1mok\x1b[0m  terminal " + QByteArray::number(number) + "\r\n";
    text += "\x1b[32m~/work/quibcrest\x1b[0m $ ";
    return text;
}

QImage render(QWidget &host, const ViewEnvironment &env, ManualAnimationDriver &clock,
             const std::function<void()> &prepare = {})
{
    // The pointer is parked well outside the host, which starts at 20000 and is at most 900 wide
    // here, so that no control is drawn hovered by accident.
    QCursor::setPos(30000, 30000);
    host.move(20000, 20000);
    host.show();
    QCoreApplication::processEvents();
    // Screens are set once the terminals have their final sizes.
    if (prepare)
        prepare();
    // The clock runs after prepare(), so that animations started there, such as the drop
    // highlight, have also moved on before the grab.
    clock.run(1000);
    QCoreApplication::processEvents();
    QImage image(host.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(env.chromePalette.window);
    {
        // The block ends the painter before the image is returned.
        QPainter painter(&image);
        host.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    host.hide();
    return image;
}

// The tab bar over the area, as the console window stacks them.
TerminalTabBar *stack(QWidget &host, QSize size, TerminalStore &store, Toaster &toaster, const ViewEnvironment &env,
                      Async::Clock &time)
{
    host.setFixedSize(size);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar and the area are made without a parent; adding them to the layout gives them to the
    // host, which deletes them. Store, toaster and clock stay with the caller and have to outlive
    // the host.
    auto *bar = new TerminalTabBar(store, toaster, {}, env, time);
    layout->addWidget(bar);
    // The stretch factor gives the area all the height that the bar leaves.
    layout->addWidget(new TerminalArea(store, toaster, env), 1);
    return bar;
}

std::vector<ShotRow> rows(bool dark, ManualAnimationDriver &clock)
{
    const ViewEnvironment env = environment(dark);
    // Declared before the store so that the folder, which is also the shells' working folder, is
    // removed after the store has gone.
    QTemporaryDir folder;
    UserDefaults defaults(folder.filePath(QStringLiteral("defaults.json")));
    Async::ManualClock time;
    Toaster toaster(time);
    TerminalStore store(defaults);
    TerminalTheme theme = TerminalTheme::fallback();
    // The light variant replaces just the background and the foreground; the other colours of the
    // fallback theme stay as they are.
    if (!dark) {
        theme.background = ConsoleColor::rgb(250, 250, 250);
        theme.foreground = ConsoleColor::rgb(40, 40, 40);
    }
    store.setTheme(theme);

    std::vector<ShotRow> result;
    {
        // Drawn before the first session is created, as the empty state needs a store without
        // terminals. The block destroys this host before the shells start.
        QWidget host;
        stack(host, QSize(760, 260), store, toaster, env, time);
        result.push_back({QStringLiteral("no terminal"), {{QStringLiteral("empty state"), render(host, env, clock)}}});
    }

    // Real shells; their own prompt is waited for, then the screens are set for the picture.
    QList<TerminalSession *> sessions;
    for (int i = 0; i < 3; ++i)
        sessions << store.create(TerminalStore::Request{.folder = folder.path(),
                                                        .name = std::nullopt,
                                                        .aiTool = std::nullopt,
                                                        .command = std::nullopt,
                                                        .shell = QStringLiteral("/bin/sh")});
    int spoken = 0;
    store.onOutput = [&spoken](TerminalSession *, const QByteArray &) { ++spoken; };
    // The wait ends at three pieces of output or after three seconds, so a silent shell cannot
    // hold up the gallery.
    const QDeadlineTimer deadline(3000);
    while (spoken < 3 && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    sessions[1]->setCustomName(QStringLiteral("server"));
    sessions[2]->setAiTool(QStringLiteral("claude"));
    sessions[2]->setAiToolRunning(true);
    store.activate(sessions[1]);

    // Three sessions leave one of the four places free in "2x2" and fill "1x3" completely.
    for (const char *shape : {"2x2", "1x3"}) {
        store.setViewMode(TerminalStore::ViewMode::grid);
        store.setGridLayout(QString::fromLatin1(shape));
        QWidget host;
        stack(host, QSize(900, 520), store, toaster, env, time)->setEditorState(true, 2);
        // Runs inside render(), once the cells have their sizes. The text goes straight to each
        // view and not through the shell, and the numbers start at 1, so sessions[0] shows
        // "terminal 1".
        const auto prepare = [&sessions] {
            for (int i = 0; i < sessions.size(); ++i)
                sessions[i]->view()->feed(screen(i + 1));
            // One cell as it looks while a file is dragged over it.
            sessions[0]->view()->onDragHover(true);
        };
        result.push_back({QStringLiteral("grid ") + QString::fromLatin1(shape),
                          {{QStringLiteral("three terminals, the second active, the first under a drag"),
                            render(host, env, clock, prepare)}}});
    }
    store.setViewMode(TerminalStore::ViewMode::tabs);
    {
        QWidget host;
        stack(host, QSize(900, 300), store, toaster, env, time);
        // The active terminal gets its text again because this host has another size than the
        // grids. The text clears the screen first, so feeding it twice does not double it.
        result.push_back({QStringLiteral("tabs"),
                          {{QStringLiteral("the active terminal alone"),
                            render(host, env, clock, [&sessions] { sessions[1]->view()->feed(screen(2)); })}}});
    }
    return result;
}

} // namespace
} // namespace TerminalAreaGallery

void writeTerminalAreaSheets(const QString &folder, ManualAnimationDriver &clock)
{
    using namespace TerminalAreaGallery;
    for (bool dark : {true, false}) {
        const ViewEnvironment env = environment(dark);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-terminals") +
                                              (dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png"))),
                        rows(dark, clock), env.chromePalette.window, env.chromePalette.ink, sheetScale);
    }
}
