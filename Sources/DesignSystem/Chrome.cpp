/*
 * Supplies the windows' shared fonts and decides how opaque their surfaces and materials are. The
 * fonts are built on first use and kept, so later changes to the system font don't reach them.
 * Surface nesting travels in the environment: a surface asks for its fill with its own
 * environment, then hands contentEnvironment() to its content.
 */
#include "DesignSystem/Chrome.h"

#include "DesignSystem/Typography.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace ChromeFont {
const QFont &modalTitle()
{
    static const QFont font = systemFont(17, QFont::DemiBold);
    return font;
}
const QFont &title()
{
    static const QFont font = systemFont(13, QFont::DemiBold);
    return font;
}
const QFont &cardTitle()
{
    static const QFont font = systemFont(13, QFont::Medium);
    return font;
}
const QFont &body()
{
    static const QFont font = systemFont(12);
    return font;
}
const QFont &caption()
{
    static const QFont font = systemFont(11);
    return font;
}
const QFont &micro()
{
    static const QFont font = systemFont(10, QFont::DemiBold);
    return font;
}
const QFont &monoFont()
{
    static const QFont font = [] {
        QFont f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        // A pixel size replaces whatever size the system's fixed font carries.
        f.setPixelSize(11);
        f.setWeight(QFont::Normal);
        return f;
    }();
    return font;
}
const QFont &mono()
{
    return monoFont();
}
double monoCellWidth()
{
    static const double width = QFontMetricsF(monoFont()).horizontalAdvance(QStringLiteral("M"));
    return width;
}
}

namespace ChromeSurface {
std::optional<double> fillOpacity(const ViewEnvironment &env)
{
    // Tested before nesting, so in an opaque window nested surfaces paint a full fill too.
    if (!env.chromePalette.isTranslucent || env.quibcrestReduceTransparency())
        return 1.0;
    // A second 0.6 layer over the first would add up to 1 - 0.4 × 0.4 = 0.84 and hide the
    // translucency.
    if (env.insideChromeSurface)
        return std::nullopt;
    return 0.6;
}

ViewEnvironment contentEnvironment(ViewEnvironment env)
{
    env.insideChromeSurface = true;
    return env;
}
}

namespace VisualEffect {
QColor fill(Material material, const ViewEnvironment &env)
{
    const ChromePalette &p = env.chromePalette;
    // Comes before the switch so that no material keeps its alpha under reduced transparency.
    if (env.quibcrestReduceTransparency())
        return p.window;
    switch (material) {
    case Material::windowBackground:
        return p.window;
    case Material::sidebar:
        return withOpacity(p.sidebar, 0.85);
    case Material::menu:
    case Material::popover:
        return withOpacity(p.raised, 0.92);
    case Material::hudWindow:
        return withOpacity(p.window, 0.8);
    case Material::underWindowBackground:
        return withOpacity(p.window, 0.7);
    }
    return p.window;
}
}
