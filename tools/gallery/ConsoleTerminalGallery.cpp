/*
 * Draws terminal views and missing-tool cards off screen and writes them as two image sheets, the
 * dark one first. The function at the end calls rows() once per mode. rows() builds the widgets
 * under short-lived parents, and grab() turns each finished parent into an image. The terminal's
 * text comes from a shell run to its end in real time, while the cards are moved on by the
 * caller's manual clock. It shows widgets and spins event loops, so it needs a running
 * QApplication on the calling thread.
 */
#include "ConsoleTerminalGallery.h"
#include "Sheet.h"

#include "Console/State/AITool.h"
#include "ConsoleKit/AppearanceSettings.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/Views/MissingToolCard.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFontDatabase>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace ConsoleTerminalGallery {
namespace {

ViewEnvironment environment(bool dark)
{
    ViewEnvironment env;
    env.chromePalette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    return env;
}

TerminalTheme terminalTheme(bool dark)
{
    // Starts from the defaults, not from stored settings, so the user's own choice of colours has
    // no part in the sheet. The mode is set here and also passed to variables(); the two have to
    // agree.
    AppearanceSettings settings = AppearanceSettings::defaults();
    settings.mode = dark ? QStringLiteral("dark") : QStringLiteral("light");
    return ConsoleTheme::terminal(settings.variables(dark).values);
}

// What a short session prints: a prompt, a listing in colours, a build's summary.
const char script[] = R"(printf '\033[1;32muser@quibcrest\033[0m:\033[1;34m~/projects/quibdeck\033[0m$ ls --color\r\n'
printf '\033[1;34mSources\033[0m  \033[1;34mTests\033[0m  \033[1;32mbuild.sh\033[0m  CMakeLists.txt  README.md  \033[1;35mlogo.png\033[0m\r\n'
printf '\033[1;32muser@quibcrest\033[0m:\033[1;34m~/projects/quibdeck\033[0m$ ./build.sh\r\n'
printf '[\033[32m 98%%\033[0m] Linking CXX executable \033[1mquibdeck\033[0m\r\n'
printf '\033[33mwarning:\033[0m unused variable \047frame\047 [\033[35m-Wunused-variable\033[0m]\r\n'
printf '\033[31merror:\033[0m none \342\234\223  \033[38;2;255;140;0m24-bit orange\033[0m  \033[7mreverse\033[0m  \033[4munderline\033[0m\r\n'
printf '\033[1;32muser@quibcrest\033[0m:\033[1;34m~/projects/quibdeck\033[0m$ claude\r\n'
printf 'bash: claude: command not found\r\n'
printf '\033[1;32muser@quibcrest\033[0m:\033[1;34m~/projects/quibdeck\033[0m$ '
)";

// A console terminal view that ran a real child to its end, painted in the console's colours.
ConsoleTerminalView *finishedTerminal(bool dark, QSize cells, QWidget *parent)
{
    // The parent owns the view, so it lives on after this function and goes when the caller's
    // parent widget does.
    auto *view = new ConsoleTerminalView(parent);
    TerminalStore::applyTheme(terminalTheme(dark), *view);
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSize(11);
    view->setTerminalFont(font);
    // Measured only after the font is set, since the pixel size below is worked out from it.
    const QSizeF cell = view->cellSize();
    // The cast drops less than a pixel and the added 4 more than makes up for it. With cells 8.4
    // wide, 86 columns come to 722.4, cut to 722, and the view gets 726.
    view->resize(int(cells.width() * cell.width()) + 4, int(cells.height() * cell.height()) + 4);
    // Shown first, so the screen has the view's size before the child writes to it.
    parent->resize(view->size());
    parent->move(20000, 20000);
    parent->show();
    QCoreApplication::processEvents();

    QEventLoop loop;
    bool ended = false;
    // The callback can come while events are handled before exec() is reached. Quitting a loop
    // that is not running does nothing, so the flag is what keeps exec() from then waiting for the
    // timer.
    view->onExit = [&](std::optional<int>) {
        ended = true;
        loop.quit();
    };
    TerminalProcessSpec spec;
    spec.program = QStringLiteral("/bin/sh");
    // The script is a raw string, so its backslashes reach the shell as typed and printf makes the
    // escape bytes. That is also why a percent sign is written twice, and why the quotes around
    // frame are \047: a plain quote would end the shell's quoted string.
    spec.arguments = {QStringLiteral("-c"), QString::fromUtf8(script) + QStringLiteral("\nexit 0")};
    spec.environment = {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
                        {QStringLiteral("TERM"), QStringLiteral("xterm-256color")}};
    // The same cell counts the view's size was made from, so the child's lines wrap where the
    // view's do.
    spec.columns = cells.width();
    spec.rows = cells.height();
    view->startProcess(spec);
    // With the loop as its context, the timer is dropped if the loop is destroyed first. When it
    // does fire, the view is returned with whatever the child has printed so far.
    QTimer::singleShot(10'000, &loop, &QEventLoop::quit); // a gallery never waits for ever
    if (!ended)
        loop.exec();
    // The first callback refers to two locals of this function, but the view outlives them. It is
    // replaced before returning, so a later call cannot reach them.
    view->onExit = [](std::optional<int>) {};
    // Output shown before the end is painted on the next frame.
    QEventLoop frames;
    QTimer::singleShot(100, &frames, &QEventLoop::quit);
    frames.exec();
    return view;
}

QImage grab(QWidget &widget, const QColor &background)
{
    widget.move(20000, 20000);
    widget.show();
    QCoreApplication::processEvents();
    // Whatever took the focus on being shown gives it up, so the picture does not depend on which
    // widget that was. Events are then handled again to let the change take effect before drawing.
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    QCoreApplication::processEvents();
    // The image is sized in device pixels and then told its ratio, so the painter goes on working
    // in the widget's own units. At a scale of 2, a card 560 wide becomes 1120 pixels.
    QImage image(widget.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    // A new QImage holds undefined pixels, so it is filled before the widget is drawn on it.
    image.fill(background);
    {
        // The inner block ends the painter before the image is returned.
        QPainter painter(&image);
        widget.render(&painter);
    }
    widget.hide();
    return image;
}

MissingToolCardView *cardFor(AITool tool, const ViewEnvironment &env, QWidget *parent)
{
    return new MissingToolCardView(MissingToolCard{std::move(tool)}, {}, env, parent);
}

// A terminal cell with the card over its bottom, as the terminal area lays it out.
QImage terminalWithCard(bool dark, QSize cells, const AITool &tool, ManualAnimationDriver &clock)
{
    const ViewEnvironment env = environment(dark);
    QWidget cell;
    ConsoleTerminalView *terminal = finishedTerminal(dark, cells, &cell);
    cell.resize(terminal->size());
    MissingToolCardView *card = cardFor(tool, env, &cell);
    // finishedTerminal() has already shown the cell. Qt does not show a child added to a visible
    // parent by itself, hence the explicit show() that follows.
    card->setGeometry(card->geometryIn(cell.rect()));
    card->show();
    // Time on this clock passes only when it is told to, so the card is moved on before it is
    // drawn.
    clock.run(1000);
    return grab(cell, env.chromePalette.window);
}

QImage cardAlone(bool dark, int width, const AITool &tool, ManualAnimationDriver &clock)
{
    const ViewEnvironment env = environment(dark);
    QWidget host;
    host.setAutoFillBackground(true);
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, env.chromePalette.window);
    host.setPalette(palette);
    MissingToolCardView *card = cardFor(tool, env, &host);
    // The width is given and the height follows from the card's own layout, so a long command that
    // wraps makes a taller picture.
    host.resize(width, card->heightForWidth(width));
    card->setGeometry(host.rect());
    clock.run(1000);
    return grab(host, env.chromePalette.window);
}

AITool withLongCommand()
{
    // An unknown name gives an empty tool instead of a failure. Only this copy gets the long
    // command.
    AITool tool = AITool::find(QStringLiteral("qwen")).value_or(AITool{});
    tool.installCommand = QStringLiteral("npm install -g --registry=https://registry.npmjs.org/ "
                                         "@qwen-code/qwen-code@latest@0000000000000000000000000000000000000000000000");
    return tool;
}

std::vector<ShotRow> rows(bool dark, ManualAnimationDriver &clock)
{
    const AITool claude = AITool::find(QStringLiteral("claude")).value_or(AITool{});
    const AITool codex = AITool::find(QStringLiteral("codex")).value_or(AITool{});
    QWidget holder;
    // The terminal is not used for the picture directly: it is a child of the holder, and grabbing
    // the holder draws it.
    ConsoleTerminalView *terminal = finishedTerminal(dark, QSize(86, 12), &holder);
    holder.resize(terminal->size());
    std::vector<ShotRow> sheet;
    sheet.push_back({QStringLiteral("console terminal view (a real child's coloured output)"),
                     {{QStringLiteral("86 × 12 cells, the console's terminal colours"),
                       grab(holder, environment(dark).chromePalette.window)}}});
    sheet.push_back({QStringLiteral("missing-tool card over a terminal"),
                     {{QStringLiteral("tabs: a wide terminal"), terminalWithCard(dark, QSize(86, 16), claude, clock)},
                      {QStringLiteral("a small grid cell"), terminalWithCard(dark, QSize(52, 18), codex, clock)}}});
    sheet.push_back({QStringLiteral("missing-tool card"),
                     {{QStringLiteral("560 wide"), cardAlone(dark, 560, claude, clock)},
                      {QStringLiteral("a long install command, 380 wide"), cardAlone(dark, 380, withLongCommand(), clock)}}});
    return sheet;
}

} // namespace
} // namespace ConsoleTerminalGallery

void writeConsoleTerminalSheets(const QString &folder, ManualAnimationDriver &clock)
{
    using namespace ConsoleTerminalGallery;
    for (bool dark : {true, false}) {
        // Only the sheet's background and ink are taken from here; rows() makes an environment of
        // its own for each picture.
        const ViewEnvironment env = environment(dark);
        writeImageSheet(QDir(folder).filePath(dark ? QStringLiteral("console-terminal-dark.png")
                                                   : QStringLiteral("console-terminal-light.png")),
                        rows(dark, clock), env.chromePalette.window, env.chromePalette.ink, sheetScale);
    }
}
