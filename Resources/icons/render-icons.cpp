// Renders the application icon's SVG into the PNG sizes of the hicolor theme:
//   quibcrest-render-icons <icon.svg> <output folder> <size>...
// writes <output folder>/<size>/quibcrest.png for each size.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

// Loads the SVG once and draws it afresh for each requested side, so no PNG is scaled from
// another. Sizes are checked as the loop reaches them: a bad one ends the run with the earlier
// files already written. Exit code 2 means wrong arguments, 1 a file that could not be read or
// written.
int main(int argc, char **argv)
{
    // Set before the application object exists, because its constructor loads the platform plugin;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    if (arguments.size() < 4) {
        std::fprintf(stderr, "usage: %s <icon.svg> <output folder> <size>...\n", argv[0]);
        return 2;
    }
    QSvgRenderer renderer(arguments.at(1));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments.at(1)));
        return 1;
    }
    for (const QString &argument : arguments.mid(3)) {
        bool isNumber = false;
        const int side = argument.toInt(&isNumber);
        if (!isNumber || side <= 0 || side > 4096) {
            std::fprintf(stderr, "not a size: %s\n", qPrintable(argument));
            return 2;
        }
        QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, side, side));
        // The painter has to finish with the image before it is saved.
        painter.end();
        const QString folder = arguments.at(2) + u'/' + QString::number(side);
        if (!QDir().mkpath(folder) || !image.save(folder + QStringLiteral("/quibcrest.png"))) {
            std::fprintf(stderr, "cannot write %s/quibcrest.png\n", qPrintable(folder));
            return 1;
        }
    }
    return 0;
}
