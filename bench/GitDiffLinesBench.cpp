// The diff viewer's line list on a diff of 50,000 lines (changed pairs with word marks, context,
// long and tabbed lines): filtering and measuring it, then the frame time of a scroll step (the
// wheel's three rows and a page), each step painted at once, and a search typed over it. Runs
// offscreen unless a display platform is given:
//   build/bench/GitDiffLinesBench [lines]
#include "ConsoleKit/Views/ConsoleColors.h"
#include "Git/Views/GitDiffLinesView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

GitDiff makeDiff(int lines)
{
    QString text = QStringLiteral("diff --git a/big.cpp b/big.cpp\n--- a/big.cpp\n+++ b/big.cpp\n");
    int written = 0;
    int line = 1;
    while (written < lines) {
        text += QStringLiteral("@@ -%1,12 +%1,12 @@ void section%2()\n").arg(line).arg(line);
        for (int i = 0; i < 4; ++i)
            text += QStringLiteral(" \tint value%1 = compute(%1, \"context\");\n").arg(line + i);
        for (int i = 0; i < 4; ++i) {
            text += QStringLiteral("-\tresult += table[%1] * factor; // old %2\n").arg(line + i).arg(QString(i * 20, u'x'));
            text += QStringLiteral("+\tresult += table[%1] * scale; // new %2\n").arg(line + i).arg(QString(i * 20, u'y'));
        }
        for (int i = 0; i < 4; ++i)
            text += QStringLiteral(" \treturn value%1;\n").arg(line + i);
        written += 17;
        line += 12;
    }
    return GitDiff(text);
}

struct Figures
{
    double median = 0;
    double p95 = 0;
    double worst = 0;
};

Figures figures(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times[std::min(times.size() - 1, times.size() * 95 / 100)], times.back()};
}

// One frame of the list, painted into an image as the window would get it.
void paint(GitDiffLinesView &view, QImage &frame)
{
    QPainter painter(&frame);
    view.viewport()->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
}

// Scrolls by `step` from the top to the end and back, painting after each step.
Figures scroll(GitDiffLinesView &view, int step)
{
    QImage frame(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    QScrollBar *bar = view.verticalScrollBar();
    std::vector<double> times;
    QElapsedTimer timer;
    for (int direction : {1, -1}) {
        const int steps = std::min(2000, bar->maximum() / step);
        for (int i = 0; i < steps; ++i) {
            timer.start();
            bar->setValue(bar->value() + direction * step);
            paint(view, frame);
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
    }
    return figures(std::move(times));
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50'000;

    QElapsedTimer timer;
    timer.start();
    const GitDiff diff = makeDiff(lines);
    std::printf("diff of %lld lines parsed in %.1f ms\n", qlonglong(diff.lines.size()), double(timer.nsecsElapsed()) / 1e6);

    timer.start();
    GitDiffLinesView view(GitDiffLines{diff, {}, false, 0}, ConsoleColors::preview(true));
    view.resize(1000, 700);
    view.show();
    QImage frame(view.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    paint(view, frame);
    std::printf("filtered, measured and first painted in %.1f ms (%lld rows, widest %.0f pt)\n",
                double(timer.nsecsElapsed()) / 1e6, qlonglong(view.cache().lines.size()), view.cache().width);

    const Figures wheel = scroll(view, int(view.rowHeight()) * 3);
    const auto [first, last] = view.paintedRows();
    std::printf("rows painted per frame: %lld\n", qlonglong(last - first));
    std::printf("scroll step of 3 rows: median %.2f ms, 95th %.2f ms, worst %.2f ms per frame\n", wheel.median,
                wheel.p95, wheel.worst);
    const Figures page = scroll(view, view.viewport()->height());
    std::printf("scroll step of a page: median %.2f ms, 95th %.2f ms, worst %.2f ms per frame\n", page.median,
                page.p95, page.worst);

    std::vector<double> typing;
    QString search;
    for (QChar c : QStringLiteral("scale")) {
        search += c;
        timer.start();
        view.setValue(GitDiffLines{diff, search, false, 0});
        paint(view, frame);
        typing.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    const Figures typed = figures(typing);
    std::printf("search typed, refiltered and painted: median %.1f ms, worst %.1f ms (%lld rows kept)\n", typed.median,
                typed.worst, qlonglong(view.cache().lines.size()));
    return 0;
}
