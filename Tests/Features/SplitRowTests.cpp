/*
 * Checks how SplitRow lays a leading and a trailing text on one line, with an optional accessory
 * between them. The tests call look() for the texts and rectangles it settles on, paint() for the
 * pixels, and fittedFont() for the size tried before any text is cut. The caller passes the font
 * into look(), so shrinking and cutting are separate steps: fittedFont() runs first and its result
 * goes into look(). Most expectations are relations between rectangles and measured text widths,
 * so they hold whatever font the machine supplies.
 */
#include "Features/Views/SplitRow.h"

#include "DesignSystem/Typography.h"
#include "Features/FeaturesTesting.h"
#include "Features/Views/CardColumn.h"
#include "TestSupport/Render.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <gtest/gtest.h>

namespace SplitRowTests {

namespace {
const QRectF row(0, 0, 200, 12);

// Leaves trailingColor unset so that look() has to fall back to the secondary ink; a test that
// wants a colour sets it afterwards. A width of 0 means no accessory at all, not an empty one, so
// accessoryRect stays unset in those rows.
SplitRow splitRow(const QString &leading, const QString &trailing, double accessoryWidth = 0)
{
    SplitRow r{.leading = leading, .trailing = trailing, .leadingColor = Qt::white, .trailingColor = {}, .accessory = {}};
    if (accessoryWidth > 0)
        r.accessory = SplitRow::Accessory{accessoryWidth, {}};
    return r;
}
}

TEST(SplitRow, ShortTextsKeepTheirWidthAtBothEnds)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const QFont &font = Typography::cardBody();
    const SplitRow::Look look = splitRow(QStringLiteral("Today"), QStringLiteral("12K")).look(row, env, font);
    EXPECT_EQ(look.leading, QStringLiteral("Today"));
    EXPECT_EQ(look.trailing, QStringLiteral("12K"));
    EXPECT_DOUBLE_EQ(look.leadingRect.left(), 0);
    EXPECT_DOUBLE_EQ(look.trailingRect.right(), 200);
    EXPECT_EQ(look.trailingColor, env.tooltipSecondaryInk().resolved(ColorScheme::dark)) << "no value colour: secondary ink";
}

TEST(SplitRow, TooWideTextsAreTruncatedOnOneLine)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const QFont &font = Typography::cardBody();
    const QFontMetricsF metrics(font);
    const QString longText = QStringLiteral("A label much too long to fit in the row beside its value, surely");
    // The expected flags tell which side gives way: a short text beside a long one stays whole,
    // and two long texts are both cut. The last row adds an accessory 9 wide, which takes its room
    // from the texts and is not squeezed itself.
    const struct
    {
        const char *name;
        SplitRow value;
        bool leadingCut;
        bool trailingCut;
    } rows[] = {
        {"long label", splitRow(longText, QStringLiteral("5 min")), true, false},
        {"long value", splitRow(QStringLiteral("Tokens"), longText), false, true},
        {"both long", splitRow(longText, longText), true, true},
        {"both long with accessory", splitRow(longText, longText, 9), true, true},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const SplitRow::Look look = r.value.look(row, env, font);
        // A cut text differs from the text put in, so plain inequality detects truncation without
        // knowing how the cut is marked.
        EXPECT_EQ(look.leading != r.value.leading, r.leadingCut);
        EXPECT_EQ(look.trailing != r.value.trailing, r.trailingCut);
        EXPECT_LE(metrics.horizontalAdvance(look.leading), look.leadingRect.width() + 0.01);
        EXPECT_LE(metrics.horizontalAdvance(look.trailing), look.trailingRect.width() + 0.01);
        // The leading text must end a full spacing before its neighbour, which is the accessory if
        // there is one and otherwise the trailing text. The tiny tolerance absorbs floating-point
        // error only.
        EXPECT_LE(look.leadingRect.right() + SplitRow::spacing, (look.accessoryRect ? *look.accessoryRect : look.trailingRect).left() + 1e-9);
        EXPECT_DOUBLE_EQ(look.trailingRect.right(), row.right());
        if (look.accessoryRect) {
            EXPECT_DOUBLE_EQ(look.accessoryRect->width(), 9);
            EXPECT_NEAR(look.accessoryRect->right() + SplitRow::accessorySpacing, look.trailingRect.left(), 1e-9);
        }
    }
}

TEST(SplitRow, PaintsTheValueInItsColour)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    // Full-block characters fill nearly their whole cell, which gives large areas of pure colour;
    // thin letters would be mostly blended edge pixels.
    SplitRow r = splitRow(QStringLiteral("Pricing"), QStringLiteral("████"));
    r.trailingColor = QColor(255, 0, 0);
    const QImage image = Render::paint(row.size(), [&](QPainter &p) { r.paint(p, row, env); }, 2);
    int red = 0;
    // Only the right half is scanned, because the value sits at the trailing end. The test asks
    // for more than 20 matching pixels, not an exact number, since the glyph area depends on the
    // font.
    for (int x = image.width() / 2; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            red += Render::sameColor(image.pixelColor(x, y), QColor(255, 0, 0), 40);
    EXPECT_GT(red, 20);
}

TEST(SplitRow, ARowThatDoesNotFitShrinksALittleBeforeItCuts)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const QFont body = Typography::cardBody();
    // Width of both texts at full size, without the gap; the cases add SplitRow::spacing
    // themselves. If the texts took 200, the middle case would leave them 184 and need a scale of
    // 0.92, while the last would leave 120 and need 0.6, which is below the smallest scale
    // allowed, so cutting must follow.
    const double full = QFontMetricsF(body).horizontalAdvance(QStringLiteral("Aktuelle Sitzung"))
        + QFontMetricsF(body).horizontalAdvance(QStringLiteral("Zurücksetzung am Fr., 01:46"));
    const SplitRow reset = splitRow(QStringLiteral("Aktuelle Sitzung"), QStringLiteral("Zurücksetzung am Fr., 01:46"));
    struct Case { const char *name; double width; bool shrunk; bool whole; };
    const Case cases[] = {
        {"room enough: as it is", full + SplitRow::spacing + 1, false, true},
        {"a little short: shrunk, whole", full * 0.92 + SplitRow::spacing, true, true},
        {"far too short: shrunk by 15 %, then cut", full * 0.6 + SplitRow::spacing, true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QRectF narrow(0, 0, c.width, 12);
        const QFont font = reset.fittedFont(narrow, body);
        // QFontInfo reports the size of the font really in use, which also works when a font was
        // set in pixels and QFont itself has no point size to give.
        const double size = QFontInfo(font).pointSizeF(), original = QFontInfo(body).pointSizeF();
        if (c.shrunk) {
            EXPECT_LT(size, original);
            EXPECT_GE(size, original * cardTextMinimumScale - 0.01);
        } else {
            // With room enough the very same font must come back, not merely one of equal size.
            EXPECT_EQ(font, body);
        }
        const SplitRow::Look look = reset.look(narrow, env, font);
        EXPECT_EQ(look.trailing == QStringLiteral("Zurücksetzung am Fr., 01:46") && look.leading == QStringLiteral("Aktuelle Sitzung"),
                  c.whole)
            << look.leading.toStdString() << " | " << look.trailing.toStdString();
    }
}

} // namespace SplitRowTests
