#pragma once

#include "DesignSystem/Views/ChromeButtonBase.h"

#include <functional>

// A round colour well: a click opens the shared colour panel beside it, and the colours the
// user picks there go to `onChange`. It shows the colour it is given, not the picked one: the
// stored colour comes back once saved.
class ColorDot : public ChromeButtonBase
{
    Q_OBJECT
public:
    static constexpr double side = 20;

    ColorDot(const QColor &color, const QString &label, std::function<void(const QColor &)> onChange,
             const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The well's frame in its window's coordinates, as last laid out.
    QRectF frame() const;

    QSize sizeHint() const override { return QSize(int(side), int(side)); }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void evaluate(Cause cause) override;
    void paintEvent(QPaintEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

private:
    QColor m_color;
    std::function<void(const QColor &)> m_onChange;
};
