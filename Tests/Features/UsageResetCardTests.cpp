/*
 * Checks the card shown when a usage limit is reached or refreshed: its texts, size, tail limits,
 * status colour and close button. The kind of the event selects the wording and the colour, while
 * its label and provider name are inserted into the texts. The body has a fixed size, so long
 * texts are cut and never stretch it. Direction decides whether the tail adds to the width or to
 * the height.
 */
#include "Features/Views/UsageResetCard.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Render.h"

#include "FeaturesTesting.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace UsageResetCardTests {

using FeaturesTesting::environment;

namespace {
// Each card gets the same 0.9 and 0 in its event, yet the expected status reads 0% or 100%: those
// figures come from the kind, not from the event.
UsageResetCard card(UsageAlertKind kind, const char *label, std::optional<QDateTime> resetsAt = std::nullopt)
{
    UsageResetCard c;
    c.event = UsageAlertEvent{kind, "claude", "Claude", QString::fromUtf8(label), ProviderGlyph::claude, 0.9, 0, resetsAt};
    return c;
}
}

TEST(UsageResetCard, TextsOfEachKindWithoutADoubledLimit)
{
    Testing::AppLanguageScope english("en");
    struct Case
    {
        UsageAlertKind kind;
        const char *label, *title, *subtitle, *status, *prefix;
    };
    // The sentences add the word limit themselves, so a label that already ends in it must lose it
    // first: "5h limit" gives "5h limit is spent", not "5h limit limit is spent".
    const Case cases[] = {
        {UsageAlertKind::reset, "Current session", "Claude Reset", "Current session limit refreshed",
         "Quota is available (0% used)", "Next reset"},
        {UsageAlertKind::weeklyLimitReached, "Weekly limit", "Claude Weekly Limit", "Weekly limit is spent",
         "Weekly limit reached (100% used)", "Resets at"},
        {UsageAlertKind::sessionLimitReached, "5h limit", "Claude Limit Reached", "5h limit is spent",
         "Session limit reached (100% used)", "Resets at"},
        // Only the lower-case word is dropped.
        {UsageAlertKind::reset, "Daily Limit", "Claude Reset", "Daily Limit limit refreshed",
         "Quota is available (0% used)", "Next reset"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        const UsageResetCard x = card(c.kind, c.label);
        EXPECT_EQ(x.titleText(), c.title);
        EXPECT_EQ(x.subtitleText(), c.subtitle);
        EXPECT_EQ(x.statusText(), c.status);
        EXPECT_EQ(x.resetTimePrefix(), c.prefix);
        // Without a reset time there is no line at all, rather than a prefix with nothing after
        // it.
        EXPECT_EQ(x.resetLine(), std::nullopt);
    }
    // The odd 42 seconds make it visible if seconds ever reach the text. The rest of the time is
    // not compared, only the prefix.
    const QDateTime at(QDate(2026, 3, 2), QTime(17, 5, 42), QTimeZone::utc());
    const std::optional<QString> line = card(UsageAlertKind::reset, "Current session", at).resetLine();
    ASSERT_TRUE(line);
    EXPECT_TRUE(line->startsWith("Next reset "));
    EXPECT_FALSE(line->contains(":42")) << line->toStdString();
}

TEST(UsageResetCard, FixedSizeTailLimitsAndStatusColours)
{
    const ViewEnvironment env = environment();
    UsageResetCard x = card(UsageAlertKind::reset, "Current session");
    x.direction = TooltipDirection::leading;
    x.tailOffset = 200;
    // The body is 78.974 high, so half of it less a corner and half a tail leaves 39.487 - 34.974
    // = 4.513 for the tail to move.
    EXPECT_NEAR(x.clampedTailOffset(), 4.512820512820513, 1e-9);
    EXPECT_NEAR(x.size().width(), 253.846, 1e-3);
    EXPECT_NEAR(x.size().height(), 78.974, 1e-3);
    x.direction = TooltipDirection::down;
    // Turned to down, the tail slides along the card's width, which gives the wider limit of
    // 77.846, and its depth now counts in the height: 78.974 + 28.205 = 107.179.
    x.tailOffset = -200;
    EXPECT_NEAR(x.clampedTailOffset(), -77.84615384615384, 1e-9);
    EXPECT_NEAR(x.size().height(), 107.179, 1e-3);

    EXPECT_EQ(x.statusColor(env), Palette::ample.resolved(env.colorScheme));
    EXPECT_EQ(card(UsageAlertKind::weeklyLimitReached, "Weekly").statusColor(env), Palette::critical(env));
    // The button exists only on a dismissible card; callers must check the optional before using
    // its rectangle.
    EXPECT_FALSE(x.closeButton(env));
    x.dismissible = true;
    const std::optional<QRectF> close = x.closeButton(env);
    ASSERT_TRUE(close);
    EXPECT_EQ(close->size(), QSizeF(16, 16));
    // The button ends at the card width less the 12.034 content inset, in line with the right edge
    // of the content.
    EXPECT_NEAR(close->right(), 225.64102564102564 - 12.034188034188034, 1e-9);
}

TEST(UsageResetCard, LongTextsAreCutAtTheOutlineTheCardDoesNotGrow)
{
    const ViewEnvironment env = environment();
    // The reset time is there only so that the card also has its reset line to draw; its value
    // does not matter.
    UsageResetCard x = card(UsageAlertKind::reset, "An exceedingly long window label that cannot fit on a card",
                            QDateTime::currentDateTimeUtc());
    x.event.providerName = QString(80, QChar('W'));
    x.direction = TooltipDirection::leading;
    const QSizeF size = x.size();
    const QImage image = Render::paint(size, [&](QPainter &p) { x.paint(p, env); });
    // 253.846 by 78.974 rounded up to whole pixels: the same size as with short texts.
    EXPECT_EQ(image.size(), QSize(254, 79));
    // Nothing is drawn outside the body and tail: the corner beyond the rounded outline is clear.
    EXPECT_EQ(Render::at(image, {1, 78}).alpha(), 0);
    // The body ends at x = 225.641, so this point is in its top right corner, beside the tail but
    // outside the rounding.
    EXPECT_EQ(Render::at(image, {224, 1}).alpha(), 0);
}

} // namespace UsageResetCardTests
