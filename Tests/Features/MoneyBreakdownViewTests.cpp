/*
 * Checks how a spent and a remaining amount turn into a share, a bar colour and three labelled
 * figures, and that the painted view matches its stated height. The first test reads look() for a
 * table of amounts and needs no painter. The second paints one balance and samples the bar on both
 * sides of the fill's end.
 */
#include "Features/Views/MoneyBreakdownView.h"

#include "Features/FeaturesTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include <gtest/gtest.h>

namespace MoneyBreakdownViewTests {

TEST(MoneyBreakdownView, SharesFiguresAndBandColour)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    const QColor watch = Palette::watch(env), critical = Palette::critical(env), accent = FeaturesTesting::accent;
    // The funded amount is spent plus remaining, and the share is spent divided by funded: 3.5 /
    // (3.5 + 6.5) = 0.35. Overspending gives 12 / (12 - 2) = 1.2, which is capped at 1, while the
    // figures keep their real values, "$-2.00" included. With nothing funded the share is 0 rather
    // than a division by zero. A share of 0.004 still reads "0.4%", although the amount itself
    // rounds to "$0.00".
    const struct
    {
        const char *name;
        UsageMoneyBreakdown money;
        Fidelity fidelity;
        const char *usedText;
        double share;
        QColor bar;
        const char *spent, *remaining, *funded;
    } rows[] = {
        {"lower-case code", {"usd", 3.5, 6.5}, Fidelity::official, "35% used", 0.35, accent, "$3.50", "$6.50", "$10.00"},
        {"derived, at the critical limit", {"EUR", 7, 3}, Fidelity::derived, "~70% used", 0.7, critical, "€7.00", "€3.00", "€10.00"},
        {"at the watch limit", {"USD", 5, 5}, Fidelity::official, "50% used", 0.5, watch, "$5.00", "$5.00", "$10.00"},
        {"code outside the list", {"GBP", 3.5, 0}, Fidelity::official, "100% used", 1, critical, "GBP 3.50", "GBP 0.00", "GBP 3.50"},
        {"code kept as stored", {"gbp", 3.5, 0}, Fidelity::manual, "~100% used", 1, critical, "gbp 3.50", "gbp 0.00", "gbp 3.50"},
        {"nothing at all", {"USD", 0, 0}, Fidelity::official, "0% used", 0, accent, "$0.00", "$0.00", "$0.00"},
        {"overspent", {"USD", 12, -2}, Fidelity::official, "100% used", 1, critical, "$12.00", "$-2.00", "$10.00"},
        {"tiny share", {"USD", 0.004, 0.996}, Fidelity::official, "0.4% used", 0.004, accent, "$0.00", "$1.00", "$1.00"},
        {"yen keeps two decimals", {"JPY", 1200, 0}, Fidelity::official, "100% used", 1, critical, "¥1200.00", "¥0.00", "¥1200.00"},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        const auto look = MoneyBreakdownView{QStringLiteral("Balance"), row.money, row.fidelity}.look(env);
        EXPECT_EQ(look.usedText, QString::fromUtf8(row.usedText));
        EXPECT_NEAR(look.usedFraction, row.share, 1e-12);
        EXPECT_EQ(look.barColor, row.bar);
        // Spent keeps the accent colour even where the bar has turned to watch or critical.
        EXPECT_EQ(look.spent, (MoneyStat{QStringLiteral("Spent"), QString::fromUtf8(row.spent), accent}));
        // Remaining carries an empty colour, unlike the other two figures.
        EXPECT_EQ(look.remaining, (MoneyStat{QStringLiteral("Remaining"), QString::fromUtf8(row.remaining), {}}));
        EXPECT_EQ(look.funded, (MoneyStat{QStringLiteral("Funded"), QString::fromUtf8(row.funded), Palette::text(env)}));
    }
}

TEST(MoneyBreakdownView, PaintsItsHeightAndFillsTheSpentShare)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    const MoneyBreakdownView view{QStringLiteral("Balance"), {"USD", 3.5, 6.5}, Fidelity::official};
    double painted = 0;
    const QImage image = Render::paint(QSizeF(MoneyBreakdownView::barWidth, 80), [&](QPainter &p) {
        painted = view.paint(p, QPointF(0, 0), MoneyBreakdownView::barWidth, env, L);
    });
    EXPECT_DOUBLE_EQ(painted, MoneyBreakdownView::height(L));
    // Three lines of 12 and four gaps that add up to 17.6, so 53.6 in total.
    EXPECT_DOUBLE_EQ(MoneyBreakdownView::height(L), 3 * L + 6.317948717948719 + 4.512820512820513 + 5.264957264957265 + 1.5042735042735043);
    // The middle of the bar below the title line. A 35% fill covers x = 40 and leaves the track
    // visible at x = 150.
    const double barMiddle = L + MoneyBreakdownView::barTop + MoneyBreakdownView::barHeight / 2;
    EXPECT_TRUE(Render::sameColor(Render::at(image, {40, barMiddle}), FeaturesTesting::accent, 8));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {150, barMiddle}), Palette::barTrack(env), 8));
}

} // namespace MoneyBreakdownViewTests
