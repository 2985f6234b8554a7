#include "Console/Views/ColorPanelAnchor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QColorDialog>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <cmath>

ColorPanelAnchor &ColorPanelAnchor::shared()
{
    // Lives as long as the program; its panel is a window of its own.
    static ColorPanelAnchor *anchor = new ColorPanelAnchor;
    return *anchor;
}

ColorPanelAnchor::ColorPanelAnchor() : QObject(qApp)
{
    // The panel is a window of its own, which the application does not delete: it goes while
    // the application's widgets still stand.
    qAddPostRoutine([] { delete shared().m_panel.data(); });
}

QPoint ColorPanelAnchor::placement(const QRectF &well, QSize panel, const QRect &available)
{
    double x = well.right() + 12;
    double y = well.top();
    x = std::min(x, double(available.left() + available.width() - panel.width()));
    y = std::max(y, double(available.top()));
    y = std::min(y, double(available.top() + available.height() - panel.height()));
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

void ColorPanelAnchor::open(const QColor &color, const QRectF &beside, std::function<void(const QColor &)> onChange)
{
    if (!m_panel) {
        m_panel = new QColorDialog;
        m_panel->setOptions(QColorDialog::DontUseNativeDialog | QColorDialog::NoButtons);
        m_panel->setAttribute(Qt::WA_ShowWithoutActivating);
        connect(m_panel, &QColorDialog::currentColorChanged, this, &ColorPanelAnchor::changed);
    }
    // Setting the panel's colour reports to nobody: the old well is gone, the new one not yet in.
    m_onChange = nullptr;
    m_panel->setOption(QColorDialog::ShowAlphaChannel, false);
    m_panel->setCurrentColor(color);
    m_onChange = std::move(onChange);
    if (QWidget *window = QApplication::activeWindow()) {
        const QPoint topLeft = window->mapToGlobal(beside.topLeft().toPoint());
        const QRectF well(QPointF(topLeft) + (beside.topLeft() - beside.topLeft().toPoint()), beside.size());
        const QScreen *screen = window->screen();
        const QRect available = screen ? screen->availableGeometry() : QRect(-1000000, -1000000, 2000000, 2000000);
        m_panel->adjustSize();
        m_panel->move(placement(well, m_panel->frameGeometry().size(), available));
    }
    m_panel->show();
    m_panel->raise();
}

void ColorPanelAnchor::changed(const QColor &color)
{
    if (m_onChange)
        m_onChange(color);
}

#include "moc_ColorPanelAnchor.cpp"
