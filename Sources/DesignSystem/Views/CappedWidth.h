#pragma once

#include <QWidget>

// Holds one child at its ideal width, but never wider than `max`; the child is laid out at
// the width it gets (and may shorten its text there).
class CappedWidth : public QWidget
{
    Q_OBJECT
public:
    CappedWidth(double max, QWidget *child, QWidget *parent = nullptr);

    QWidget *child() const { return m_child; }
    double max() const { return m_max; }
    // The width: the smaller of `max` and the child's ideal width; 0 without a child.
    static int cappedWidth(double max, int idealWidth);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;

private:
    double m_max;
    QWidget *m_child;
};
