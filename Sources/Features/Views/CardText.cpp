/*
 * Breaks a text into lines with QTextLayout, then draws each shown line in a rectangle of its own
 * through drawCardText, so the caller's line height sets the spacing and not the font's.
 */
#include "Features/Views/CardText.h"

#include "Features/Views/CardColumn.h"

#include <QTextLayout>

namespace CardText {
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
        // The last permitted line gets all the text that is left, not just its own part, so that
        // it overruns the width and is shortened; simplified() turns line breaks into spaces.
        if (i == shown - 1 && shown < lines.size())
            piece = text.mid(lines[i].first).simplified();
        drawCardText(painter, QRectF(topLeft.x(), topLeft.y() + i * lineHeight, width, lineHeight), piece, colour, font);
    }
    return shown;
}
}
