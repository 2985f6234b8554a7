#include "DesignSystem/Symbols.h"
#include "TestSupport/Render.h"

#include <gtest/gtest.h>

namespace SymbolsTests {

TEST(Symbols, DrawnInTheirTintAndSize)
{
    EXPECT_TRUE(Symbols::exists("xmark"));
    EXPECT_FALSE(Symbols::exists("no-such-symbol"));
    // The disc of a filled circle is the tint; its mark is cut out.
    const QImage image = Render::paint(QSizeF(40, 40), [](QPainter &p) {
        Symbols::paint(p, "xmark.circle.fill", QPointF(20, 20), 20, QFont::Normal, QColor(255, 0, 0));
    }, 2);
    const QColor disc = Render::at(image, QPointF(20, 12));
    EXPECT_TRUE(Render::sameColor(disc, QColor(255, 0, 0), 8)) << disc.name(QColor::HexArgb).toStdString();
    EXPECT_LT(Render::at(image, QPointF(20, 20)).alpha(), 60) << "the cross is cut out";
    EXPECT_EQ(Render::at(image, QPointF(2, 2)).alpha(), 0);
}

} // namespace SymbolsTests
