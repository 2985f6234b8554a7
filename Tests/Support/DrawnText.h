#pragma once

#include <QPaintDevice>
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
    explicit DrawnText(QSize size = QSize(2000, 2000));
    ~DrawnText() override;

    QPaintEngine *paintEngine() const override;
    const QStringList &texts() const;

    // Every text a widget and its children paint.
    static QStringList of(QWidget &widget);

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    class Engine;
    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};
}
