// The shadow of a diff dialog's card (1100 by 760 points) at scale 1 and 2: the first paint,
// which blurs it, and the repaints after it, which a dialog does whenever anything in it
// changes. Runs offscreen unless a display platform is given:
//   build/bench/GitDialogShadowBench [repaints]
#include "DesignSystem/Views/ChromePainting.h"

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const int repaints = argc > 1 ? std::max(1, atoi(argv[1])) : 20;
    const QRectF card(40, 40, 1100, 760);
    for (const double scale : {1.0, 2.0}) {
        QImage frame(int(1180 * scale), int(840 * scale), QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(scale);
        std::vector<double> times;
        for (int i = 0; i <= repaints; ++i) {
            frame.fill(Qt::transparent);
            QElapsedTimer timer;
            timer.start();
            QPainter painter(&frame);
            ChromePainting::shadow(painter, card, 14, QColor::fromRgbF(0, 0, 0, 0.35f), 14, {0, 6});
            painter.end();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        const double first = times.front();
        times.erase(times.begin());
        std::sort(times.begin(), times.end());
        std::printf("scale %.0f: first paint %.1f ms, repaint median %.2f ms, worst %.2f ms (%d repaints)\n", scale,
                    first, times[times.size() / 2], times.back(), repaints);
    }
    return 0;
}
