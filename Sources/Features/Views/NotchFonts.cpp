#include "Features/Views/NotchFonts.h"

#include "DesignSystem/Typography.h"

#include <QFontMetricsF>
#include <QHash>
#include <QTextLayout>
#include <cmath>

namespace {
double lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font);
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

double bodyTextHeight(const QString &text, double width)
{
    // The same text measures the same: keep the last few hundred answers.
    static QHash<QPair<QString, double>, double> measured;
    const QPair<QString, double> key{text, width};
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    // Broken into lines as the cards draw it (CardText): at word boundaries, or anywhere in a
    // word longer than the line.
    const QFont &font = Typography::cardBody();
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    int lines = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        ++lines;
    }
    layout.endLayout();
    const QFontMetricsF metrics(font);
    const double height = lines * (metrics.ascent() + metrics.descent() + metrics.leading());
    if (measured.size() > 512)
        measured.clear();
    measured.insert(key, height);
    return height;
}
}

namespace NotchFonts {
NotchTextMetrics metrics()
{
    return {lineHeight(Typography::percent()), lineHeight(Typography::cardTitle()), lineHeight(Typography::cardBody()),
            bodyTextHeight};
}
}
