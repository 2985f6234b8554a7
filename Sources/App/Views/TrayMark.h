#pragma once

#include <QColor>
#include <QImage>
#include <QRectF>

class QPainter;

// The application's own mark for the tray item when no readings are shown: a gauge ring
// three quarters full around a dot. A template, black unless told otherwise.
struct TrayMark
{
    static constexpr double side = 18; // points

    static void paint(QPainter &painter, const QRectF &square, const QColor &ink = Qt::black);
    static QImage image(double side = TrayMark::side, double devicePixelRatio = 1);
};
