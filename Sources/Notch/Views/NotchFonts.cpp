/*
 * Measures text for the notch's layout: the line heights of three fonts and a function giving the
 * height of body text wrapped to a width, bundled into one NotchTextMetrics value.
 */
#include "Notch/Views/NotchFonts.h"

#include "DesignSystem/Typography.h"

#include <QFontMetricsF>
#include <QHash>
#include <cmath>
#include <limits>

namespace {
double lineHeight(const QFont &font)
{
    const QFontMetricsF metrics(font);
    // Rounded up to whole units: 12.3 + 3.1 + 0 gives 16.
    return std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

double bodyTextHeight(const QString &text, double width)
{
    // The same text measures the same: keep the last few hundred answers.
    static QHash<QPair<QString, double>, double> measured;
    const QPair<QString, double> key{text, width};
    if (const auto found = measured.constFind(key); found != measured.cend())
        return *found;
    const QFontMetricsF metrics(Typography::cardBody());
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, width, std::numeric_limits<int>::max()),
                                               Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
    // The check runs before the insert, so the map peaks at 513 entries and the newest answer
    // survives the clearing.
    if (measured.size() > 512)
        measured.clear();
    measured.insert(key, bounds.height());
    return bounds.height();
}
}

namespace NotchFonts {
NotchTextMetrics metrics()
{
    return {lineHeight(Typography::percent()), lineHeight(Typography::cardTitle()), lineHeight(Typography::cardBody()),
            bodyTextHeight};
}
}
