// The media viewer in a window of its own, one tab per file given, to try it by hand.
#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Media/Views/MediaViewer.h"

#include <QApplication>
#include <QFileInfo>
#include <QTabWidget>
#include <cstdio>

// Opens one viewer tab for each file argument and runs the event loop until the window is closed.
// Arguments starting with two dashes are never opened as files.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList paths = app.arguments().mid(1);
    if (paths.isEmpty()) {
        std::fprintf(stderr, "usage: media [--light] FILE...\n");
        return 2;
    }
    // The flag counts at any position, and this one value picks both the colour scheme and the
    // palette, so the two agree.
    const bool dark = !paths.contains(QStringLiteral("--light"));
    ViewEnvironment env;
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    env.chromePalette = ConsoleThemeColors::chrome(ConsoleColors::preview(dark), false);
    QTabWidget tabs;
    tabs.setWindowTitle(QStringLiteral("Media"));
    for (const QString &path : paths) {
        if (path.startsWith(QStringLiteral("--")))
            continue;
        const QString absolute = QFileInfo(path).absoluteFilePath();
        // The tab widget takes ownership of the viewer. The callback copies the path because the
        // loop variable is gone by the time it runs.
        tabs.addTab(new MediaViewer(absolute, [absolute] { std::printf("edit as text: %s\n", qPrintable(absolute)); }, env),
                    QFileInfo(path).fileName());
    }
    tabs.resize(1000, 700);
    tabs.show();
    return app.exec();
}
