/*
 * Builds the interface fonts and lays out text whose digits all take the width of the widest one,
 * so a changing number does not shift what stands beside it. offsets(), width() and draw() each
 * measure that cell from the font, and draw() combines the other two. The advance of a character
 * must follow the same rule in all three, or the text is no longer centred.
 */
#include "DesignSystem/Typography.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <cmath>

QFont literalFont(QFont font)
{
    // Scripts that need shaping (Arabic, the Indic scripts…) are still shaped.
    font.setStyleStrategy(QFont::StyleStrategy(font.styleStrategy() | QFont::PreferNoShaping));
    return font;
}

QFont systemFont(double points, QFont::Weight weight)
{
    QFont font = qGuiApp ? QGuiApplication::font() : QFont();
    QStringList families{QString::fromLatin1(interfaceFamily)};
    // The interface family comes first and the application's own families follow as fallbacks,
    // without repeats.
    for (const QString &family : font.families() + QStringList{font.family()})
        if (!family.isEmpty() && !families.contains(family))
            families.append(family);
    font.setFamilies(families);
    // Pixel sizes are whole numbers, so a fraction goes through points instead: 10.5 at 96 dpi
    // becomes 7.875 pt, which is 10.5 pixels again.
    if (points == std::floor(points)) {
        font.setPixelSize(int(points));
    } else {
        const QScreen *screen = qGuiApp ? QGuiApplication::primaryScreen() : nullptr;
        const double dpi = screen ? screen->logicalDotsPerInchY() : 96.0;
        font.setPointSizeF(points * 72.0 / dpi);
    }
    font.setWeight(weight);
    return font;
}

namespace Typography {
const QFont &percent()
{
    // Built on the first call and then kept, so a later change of the application font does not
    // reach it.
    static const QFont font = systemFont(percentSize, QFont::DemiBold);
    return font;
}

const QFont &cardTitle()
{
    static const QFont font = systemFont(cardTitleSize, QFont::DemiBold);
    return font;
}

const QFont &cardBody()
{
    static const QFont font = systemFont(cardBodySize, QFont::Normal);
    return font;
}
}

namespace DigitCells {
namespace {
double cell(const QFontMetricsF &metrics)
{
    double widest = 0;
    for (char16_t digit = u'0'; digit <= u'9'; ++digit)
        widest = std::max(widest, metrics.horizontalAdvance(QChar(digit)));
    return widest;
}
}

QList<double> offsets(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    const double digit = cell(metrics);
    QList<double> result;
    double x = 0;
    for (const QChar c : text) {
        // Stored before advancing, so each entry is a left edge. With digits 8 wide and a colon 4
        // wide, "1:30" gives 0, 8, 12, 20.
        result << x;
        x += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    }
    return result;
}

double width(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    const double digit = cell(metrics);
    double result = 0;
    for (const QChar c : text)
        result += c.isDigit() ? digit : metrics.horizontalAdvance(c);
    return result;
}

void draw(QPainter &painter, const QRectF &frame, const QString &text)
{
    // Measuring with the painter's own font keeps the layout in step with what drawText() draws.
    const QFont font = painter.font();
    const QFontMetricsF metrics(font);
    const double digit = cell(metrics);
    const QList<double> starts = offsets(font, text);
    const double left = frame.center().x() - width(font, text) / 2;
    // Centres the span from ascent to descent: with 12 and 4 around a centre of 10, the baseline
    // is 14 and the text spans 2 to 18.
    const double baseline = frame.center().y() + (metrics.ascent() - metrics.descent()) / 2;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Centres a narrow digit in its cell: one 5 wide in a cell of 8 moves right by 1.5.
        const double inset = c.isDigit() ? (digit - metrics.horizontalAdvance(c)) / 2 : 0;
        painter.drawText(QPointF(left + starts.at(i) + inset, baseline), QString(c));
    }
}
}
