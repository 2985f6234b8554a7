#include "Features/Views/CardText.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace CardText {
double baseline(const QFont &font, double top, double lineHeight)
{
    const QFontMetricsF metrics(font);
    return top + (lineHeight - metrics.ascent() - metrics.descent()) / 2 + metrics.ascent();
}

double width(const QFont &font, const QString &text)
{
    return QFontMetricsF(font).horizontalAdvance(text);
}

void line(QPainter &painter, const QString &text, const QFont &font, const QColor &colour, const QRectF &box,
          Qt::Alignment alignment)
{
    if (text.isEmpty() || box.width() <= 0)
        return;
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    const double advance = metrics.horizontalAdvance(shown);
    double x = box.left();
    if (alignment & Qt::AlignRight)
        x = box.right() - advance;
    else if (alignment & Qt::AlignHCenter)
        x = box.center().x() - advance / 2;
    painter.save();
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(QPointF(x, baseline(font, box.top(), box.height())), shown);
    painter.restore();
}

int wrapped(QPainter &painter, const QString &text, const QFont &font, const QColor &colour, QPointF topLeft,
            double width, double lineHeight, int maxLines)
{
    if (text.isEmpty())
        return 0;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QList<std::pair<int, int>> lines;
    for (QTextLine l = layout.createLine(); l.isValid(); l = layout.createLine()) {
        l.setLineWidth(width);
        lines.append({l.textStart(), l.textLength()});
    }
    layout.endLayout();
    const int shown = maxLines > 0 ? std::min<int>(maxLines, int(lines.size())) : int(lines.size());
    for (int i = 0; i < shown; ++i) {
        QString piece = text.mid(lines[i].first, lines[i].second).trimmed();
        if (i == shown - 1 && shown < lines.size())
            piece = text.mid(lines[i].first).simplified();
        line(painter, piece, font, colour, QRectF(topLeft.x(), topLeft.y() + i * lineHeight, width, lineHeight));
    }
    return shown;
}
}
