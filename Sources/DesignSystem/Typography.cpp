#include "DesignSystem/Typography.h"

#include <QGuiApplication>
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
    for (const QString &family : font.families() + QStringList{font.family()})
        if (!family.isEmpty() && !families.contains(family))
            families.append(family);
    font.setFamilies(families);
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
