#pragma once

#include <QList>
#include <QPaintDevice>
#include <QRectF>
#include <QSize>
#include <QStringList>
#include <memory>

class QWidget;

namespace Testing {
// A paint device that draws nothing and keeps every text painted on it, in drawing order.
// Text reaches it as Qt lays it out: one piece per line, script or format run, so a wrapped
// sentence comes as several pieces.
class DrawnText : public QPaintDevice
{
public:
    // A text as painted: where its run lies and the clip it was drawn into, in the device's
    // coordinates.
    struct Piece
    {
        QString text;
        QRectF rect;
        QRectF clip;
        // The region of the widget that painted it: texts of two widgets have two.
        QRectF widget;
        // Wider than its clip: its ends are cut off without an ellipsis, and may meet the
        // next text's.
        bool cutAtClip() const;
        // Painted by another widget on the same line, closer than a gap one can read between
        // them (or over it): the two read as one word.
        bool runsInto(const Piece &other) const;
    };

    explicit DrawnText(QSize size = QSize(2000, 2000));
    ~DrawnText() override;

    QPaintEngine *paintEngine() const override;
    const QStringList &texts() const;
    const QList<Piece> &pieces() const;

    // Every text a widget and its children paint.
    static QStringList of(QWidget &widget);
    static QList<Piece> piecesOf(QWidget &widget);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
}
