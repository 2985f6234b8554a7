/*
 * Checks how a usage limit becomes a row: which form it takes, its bar, its texts and the remark
 * on pace. The helpers window() and row() build a plain case, and a test changes just the fields
 * it is about. Most checks read the result of look(), which decides form, colours and texts
 * without a painter. The last two paint the row and compare the returned height with height(), or
 * sample pixels on the bar.
 */
#include "Features/Views/LimitWindowRow.h"

#include "Features/FeaturesTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace LimitWindowRowTests {

namespace {
// Reset times are set as offsets from this moment, so the results do not depend on the clock.
const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());

// Passing std::nullopt makes a window whose used share is unknown, which is what leads to the
// forms without a bar.
LimitWindow window(std::optional<double> used)
{
    LimitWindow w;
    w.id = QStringLiteral("session");
    w.label = QStringLiteral("Session");
    w.usedFraction = used;
    return w;
}

LimitWindowRow row(const LimitWindow &w, Fidelity fidelity = Fidelity::official, bool pace = false)
{
    return LimitWindowRow{.window = w, .inset = 0, .fidelity = fidelity, .now = now,
                          .resetTimeFormat = ResetTimeFormat::automatic, .showsUsagePace = pace};
}
}

TEST(LimitWindowRow, BandAndBar)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    // Half used would give the watch band. The override changes band and colour, but the fill
    // still ends at half the bar.
    LimitWindow overridden = window(0.5);
    overridden.bandOverride = UsageBand::critical;
    // The limits belong to the higher band: exactly 0.5 is already watch and exactly 0.7 already
    // critical. At 0 the fill is as long as the bar is thick, so a dot remains visible. At 1.3 the
    // length stops at the full bar, and an exhausted window shares the critical colour.
    const struct
    {
        const char *name;
        LimitWindow window;
        UsageBand band;
        QColor fill;
        double fillLength;
    } rows[] = {
        {"empty shows a dot", window(0), UsageBand::ample, FeaturesTesting::accent, LimitWindowRow::barThickness},
        {"watch limit", window(0.5), UsageBand::watch, Palette::watch(env), LimitWindowRow::fullBarLength * 0.5},
        {"critical limit", window(0.7), UsageBand::critical, Palette::critical(env), LimitWindowRow::fullBarLength * 0.7},
        {"all used", window(1.0), UsageBand::exhausted, Palette::critical(env), LimitWindowRow::fullBarLength},
        {"over used is capped", window(1.3), UsageBand::exhausted, Palette::critical(env), LimitWindowRow::fullBarLength},
        {"provider's band wins", overridden, UsageBand::critical, Palette::critical(env), LimitWindowRow::fullBarLength * 0.5},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const auto look = row(r.window).look(env);
        EXPECT_EQ(look.form, LimitWindowRow::Form::bar);
        EXPECT_EQ(look.band, r.band);
        EXPECT_EQ(look.fillColor, r.fill);
        EXPECT_NEAR(look.fillLength, r.fillLength, 1e-9);
    }
    // An inset shortens the bar itself, so a fully used window fills 10 units less as well.
    LimitWindowRow inset = row(window(1.0));
    inset.inset = 10;
    EXPECT_NEAR(inset.look(env).barLength, LimitWindowRow::fullBarLength - 10, 1e-9);
    EXPECT_NEAR(inset.look(env).fillLength, LimitWindowRow::fullBarLength - 10, 1e-9);
}

TEST(LimitWindowRow, FormsAndTexts)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    LimitWindow detailed = window(0.25);
    detailed.detail = QStringLiteral("3 of 12 requests");
    LimitWindow detailOnly = window(std::nullopt);
    detailOnly.detail = QStringLiteral("Ready");
    LimitWindow count = window(std::nullopt);
    count.used = 1234;
    // Has both the number 1234 and a text for it; the text is expected to win over the plain
    // digits.
    LimitWindow countText = count;
    countText.usedText = QStringLiteral("1.2k credits");
    LimitWindow remainingOnly = window(std::nullopt);
    remainingOnly.remaining = 40;
    // A known share gives a bar with a summary below. Without a share, a detail text or a used
    // count makes the row compact and moves the text into the value. With neither, the row has no
    // bar and its summary gives what remains, or "No reading". The tilde marks derived and manual
    // readings in a summary that has a share; "Ready" and "40 left" go without it.
    const struct
    {
        const char *name;
        LimitWindow window;
        Fidelity fidelity;
        LimitWindowRow::Form form;
        const char *value;
        const char *summary;
    } rows[] = {
        {"official", window(0.42), Fidelity::official, LimitWindowRow::Form::bar, "", "42% Used · 58% left"},
        {"derived", window(0.42), Fidelity::derived, LimitWindowRow::Form::bar, "", "~42% Used · 58% left"},
        {"manual", window(0.42), Fidelity::manual, LimitWindowRow::Form::bar, "", "~42% Used · 58% left"},
        {"detail replaces the summary", detailed, Fidelity::derived, LimitWindowRow::Form::bar, "", "~3 of 12 requests"},
        {"detail without share", detailOnly, Fidelity::derived, LimitWindowRow::Form::compact, "Ready", ""},
        {"plain digits", count, Fidelity::official, LimitWindowRow::Form::compact, "1234", ""},
        {"used text", countText, Fidelity::official, LimitWindowRow::Form::compact, "1.2k credits", ""},
        {"remaining only", remainingOnly, Fidelity::derived, LimitWindowRow::Form::barless, "", "40 left"},
        {"nothing known", window(std::nullopt), Fidelity::official, LimitWindowRow::Form::barless, "", "No reading"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(r.name);
        const auto look = row(r.window, r.fidelity).look(env);
        EXPECT_EQ(look.form, r.form);
        EXPECT_EQ(look.value, QString::fromUtf8(r.value));
        EXPECT_EQ(look.summary, QString::fromUtf8(r.summary));
    }
}

TEST(LimitWindowRow, PaceRemark)
{
    Testing::AppLanguageScope scope(QStringLiteral("en"));
    const ViewEnvironment env = FeaturesTesting::environment();
    // A window of 18000 s, five hours, that resets resetIn seconds from now. With 9000 s to go,
    // 50% of the period has passed, and the used share is measured against that.
    const auto paced = [](double used, qint64 resetIn) {
        LimitWindow w = window(used);
        w.duration = 18000;
        w.resetsAt = now.addSecs(resetIn);
        return w;
    };
    // Half the period gone.
    const auto deficit = row(paced(0.532, 9000), Fidelity::official, true).look(env);
    // 53.2% used after 50% of the time is 3.2 points too fast. Below, 46.8% is the same distance
    // on the other side and reads as reserved, in the secondary text colour.
    EXPECT_EQ(deficit.pace, QStringLiteral(" · 3.2% deficit"));
    EXPECT_EQ(deficit.paceColor, QColor(255, 149, 0));
    EXPECT_FALSE(deficit.value.isEmpty()) << "a reset time shows at the right";
    const auto reserve = row(paced(0.468, 9000), Fidelity::official, true).look(env);
    EXPECT_EQ(reserve.pace, QStringLiteral(" · 3.2% reserved"));
    EXPECT_EQ(reserve.paceColor, Palette::textSecondary(env));
    // Exactly on pace counts as reserved, not as a deficit.
    EXPECT_EQ(row(paced(0.5, 9000), Fidelity::official, true).look(env).pace, QStringLiteral(" · 0% reserved"));
    // The remark needs the setting, a reset still ahead and a known duration. These three lines
    // take away one condition at a time.
    EXPECT_TRUE(row(paced(0.532, 9000), Fidelity::official, false).look(env).pace.isEmpty()) << "setting off";
    EXPECT_TRUE(row(paced(0.532, -10), Fidelity::official, true).look(env).pace.isEmpty()) << "reset past";
    EXPECT_TRUE(row(window(0.532), Fidelity::official, true).look(env).pace.isEmpty()) << "no duration";
}

TEST(LimitWindowRow, PaintsTheHeightItReports)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    LimitWindow money = window(std::nullopt);
    // The used share stays unknown here; the money figures alone give the row its taller layout.
    money.money = UsageMoneyBreakdown{QStringLiteral("USD"), 3, 7};
    LimitWindow count = window(std::nullopt);
    count.used = 7;
    // At a line height of 12 the bar row comes to about 40.96. Without a bar its two gaps go too,
    // leaving 30.69, and the compact row is a single line of 12. The money row is 36 + 17.6 =
    // 53.6, the same sum MoneyBreakdownView gives for its height.
    const std::pair<LimitWindow, double> rows[] = {
        {window(0.3), 2 * L + 6.317948717948719 + 3.948717948717949 + 6.694017094017094},
        {window(std::nullopt), 2 * L + 6.694017094017094},
        {count, L},
        {money, 3 * L + 6.317948717948719 + 4.512820512820513 + 5.264957264957265 + 1.5042735042735043},
    };
    for (const auto &[w, expected] : rows) {
        const LimitWindowRow r = row(w);
        double painted = 0;
        Render::paint(QSizeF(210, 80), [&](QPainter &p) { painted = r.paint(p, QPointF(0, 0), 201.57, env, L); });
        EXPECT_DOUBLE_EQ(r.height(L), expected);
        EXPECT_DOUBLE_EQ(painted, expected);
    }
}

TEST(LimitWindowRow, BarDrawsTheBandColour)
{
    const ViewEnvironment env = FeaturesTesting::environment();
    const double L = 12;
    const QImage image = Render::paint(QSizeF(210, 60), [&](QPainter &p) {
        row(window(0.8)).paint(p, QPointF(0, 0), LimitWindowRow::fullBarLength, env, L);
    });
    // The vertical middle of the bar, which starts barTop below the first text line. The fill of
    // 80% ends somewhere between the two sampled points, x = 100 and x = 190.
    const double y = L + LimitWindowRow::barTop + LimitWindowRow::barThickness / 2;
    EXPECT_TRUE(Render::sameColor(Render::at(image, {100, y}), Palette::critical(env), 8));
    EXPECT_TRUE(Render::sameColor(Render::at(image, {190, y}), Palette::barTrack(env), 8));
}

} // namespace LimitWindowRowTests
