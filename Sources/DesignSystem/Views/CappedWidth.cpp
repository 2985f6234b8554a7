/*
 * Takes the child's ideal width, cut to a maximum, as its own fixed size and gives the child the
 * whole of its rectangle.
 */
#include "DesignSystem/Views/CappedWidth.h"

#include <QEvent>
#include <algorithm>
#include <cmath>

CappedWidth::CappedWidth(double max, QWidget *child, QWidget *parent) : QWidget(parent), m_max(max), m_child(child)
{
    if (child) {
        child->setParent(this);
        child->move(0, 0);
    }
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

int CappedWidth::cappedWidth(double max, int idealWidth)
{
    // The maximum rounds down and a negative ideal counts as 0: 120.7 with an ideal of 300 gives
    // 120.
    return std::min(int(std::floor(max)), std::max(0, idealWidth));
}

QSize CappedWidth::sizeHint() const
{
    if (!m_child)
        return QSize(0, 0);
    const int width = cappedWidth(m_max, m_child->sizeHint().width());
    // A child that wraps needs its height at the capped width, where it may take more lines.
    const int height = m_child->hasHeightForWidth() ? m_child->heightForWidth(width) : m_child->sizeHint().height();
    return QSize(width, height);
}

void CappedWidth::resizeEvent(QResizeEvent *)
{
    if (m_child)
        m_child->setGeometry(rect());
}

bool CappedWidth::event(QEvent *event)
{
    // The child's ideal size changed: so did ours.
    if (event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QWidget::event(event);
}

#include "moc_CappedWidth.cpp"
