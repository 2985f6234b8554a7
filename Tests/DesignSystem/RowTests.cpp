/*
 * Checks rows, the selection pill, the disclosure chevron and the card in two ways: static look
 * functions are compared with fixed opacities, and built widgets are asked for the look they
 * present at that moment or are rendered to an image and sampled. Where a value halfway through an
 * animation matters, a ManualAnimationDriver is created before the change and then stepped in
 * milliseconds, so the test decides how much time has passed. Tests of the travelling pill hand
 * two rows the same SelectionSpace, which carries one pill from the old row to the new.
 */
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromeCard.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeSectionHeader.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "DesignSystemTesting.h"
#include "TestSupport/AppLanguageScope.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "TestSupport/Render.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace RowTests {

using namespace DesignSystemTesting;

namespace {
// Builds a row with the usual defaults: no indent, an 18-wide icon slot and the dark palette.
// Without a parent the caller owns the result, hence the unique_ptr around it in the tests; with
// one, as on the canvas of the pill test, Qt's parent deletes it.
ChromeRow *row(const QString &title, bool selected, SelectionSpace *space = nullptr, double indent = 0,
               double iconWidth = 18, bool dense = false, Qt::TextElideMode truncation = Qt::ElideRight,
               const ViewEnvironment &env = environment(), QWidget *parent = nullptr)
{
    return new ChromeRow(title, selected, space, indent, iconWidth, dense, truncation, {},
                         RowIcon{"folder", 13, QFont::Normal, 1}, env, parent);
}
}

TEST(ChromeRow, LookByStateAndPalette)
{
    struct Case
    {
        // The flags are the input; the doubles are the expected ink opacities and the icon's
        // nudge.
        bool light, selected, hovered;
        double hoverFill, icon, title, nudge;
    };
    const Case cases[] = {
        {false, false, false, 0.0, 0.60, 0.78, 0},   {false, false, true, 0.05, 0.85, 0.92, 1.5},
        {true, false, true, 0.09, 0.85, 0.92, 1.5},  {false, true, false, 0.0, 0.95, 0.95, 0},
        // Hovered and selected: only the pill, full ink, no nudge.
        {false, true, true, 0.0, 0.95, 0.95, 0},
    };
    for (const Case &c : cases) {
        // The flags become digits, so a failure traced as 101 is the light, unselected, hovered
        // case, and 11 is the dark one that is both selected and hovered.
        SCOPED_TRACE(c.light * 100 + c.selected * 10 + c.hovered);
        const ViewEnvironment env = environment(c.light);
        const ChromeRow::Look look = ChromeRow::look(c.selected, c.hovered, false, env);
        const QColor ink = env.chromePalette.ink;
        // An 8-bit alpha moves in steps of 1/255, about 0.0039, so 0.002 allows for half a step of
        // rounding.
        EXPECT_NEAR(look.hoverFill.alphaF(), c.hoverFill, 0.002);
        EXPECT_EQ(look.iconColor, withOpacity(ink, c.icon));
        EXPECT_EQ(look.titleColor, withOpacity(ink, c.title));
        EXPECT_DOUBLE_EQ(look.iconNudge, c.nudge);
        EXPECT_EQ(look.showsPill, c.selected);
        EXPECT_EQ(look.titleFont.weight(), c.selected ? QFont::Medium : QFont::Normal);
        // The pill's fill follows the palette and not the selection, so it is checked for
        // unselected rows too; showsPill tells the two apart.
        EXPECT_EQ(look.pillFill, withOpacity(ink, c.light ? 0.18 : 0.10));
    }
    // The same hovered row is nudged by 1.5 in the table, so the zero here comes from the second
    // argument of environment.
    EXPECT_DOUBLE_EQ(ChromeRow::look(false, true, false, environment(false, true)).iconNudge, 0) << "reduced motion";
    EXPECT_DOUBLE_EQ(ChromeRow::look(false, false, true, environment()).scale, 0.97);
}

TEST(ChromeRow, SpacingIndentAndDensity)
{
    std::unique_ptr<ChromeRow> plain(row("Title", false));
    std::unique_ptr<ChromeRow> dense(row("Title", false, nullptr, 0, 18, true));
    EXPECT_EQ(plain->sizeHint().height() - dense->sizeHint().height(), 6);
    // Leading 10, the 18-wide icon slot and 10 of spacing put the title at 38.
    EXPECT_DOUBLE_EQ(plain->titleLeft(), 10 + 18 + 10);
    // An indent of -10 cancels the leading 10 and the icon slot is 0 wide, so -10 + 10 + 0 + 10
    // leaves just the spacing.
    std::unique_ptr<ChromeRow> noIcon(row("Title", false, nullptr, -10, 0));
    EXPECT_DOUBLE_EQ(noIcon->titleLeft(), 10) << "no leading space: the icon slot and the spacing after it";
    // Leading indent + 10, icon, spacing, title, spacing, the 4-pt gap, trailing 8.
    const double title = std::ceil(QFontMetricsF(systemFont(13)).horizontalAdvance("Title"));
    // 38 up to the title plus 22 after it: a title 27 wide asks for 87.
    EXPECT_EQ(plain->sizeHint().width(), int(std::ceil(38 + title + 10 + 4 + 8)));
}

TEST(ChromeRow, ALongTitleStaysOnOneLineShortenedAsAsked)
{
    const QString title = QStringLiteral("alpha-beta-gamma-delta-epsilon-zeta-eta-theta");
    // Eliding on the left loses the start, on the right the end, and in the middle keeps both,
    // which is what the two comparisons with the mode express.
    for (Qt::TextElideMode mode : {Qt::ElideLeft, Qt::ElideMiddle, Qt::ElideRight}) {
        std::unique_ptr<ChromeRow> r(row(title, false, nullptr, 0, 0, true, mode));
        // 140 has to be too narrow for the title, or there would be no ellipsis to look for.
        r->resize(140, r->sizeHint().height());
        const QString shown = r->shownTitle();
        // U+2026 is the ellipsis character. The test stops here without it, since an uncut title
        // would make the checks of its two ends meaningless.
        ASSERT_TRUE(shown.contains(QChar(0x2026)));
        EXPECT_EQ(shown.startsWith("alpha"), mode != Qt::ElideLeft);
        EXPECT_EQ(shown.endsWith("theta"), mode != Qt::ElideRight);
        EXPECT_FALSE(shown.contains('\n'));
    }
}

TEST(ChromeRow, TheAccessoryIsToldOfEveryHoverChange)
{
    parkCursor();
    std::unique_ptr<ChromeRow> r(row("Title", false));
    std::vector<bool> calls;
    r->setAccessory(new QWidget, [&](bool hovered) { calls.push_back(hovered); });
    r->setPointerInside(true);
    r->setPointerInside(false);
    // The first false comes from setAccessory itself, which tells the accessory the current state;
    // the other two are the pointer entering and leaving. The exact list would also show a
    // repeated or missing call.
    EXPECT_EQ(calls, (std::vector<bool>{false, true, false}));
}

TEST(ChromeRow, ItsAccessoryFollowsAChangeOfPalette)
{
    // The settings' Accounts row: a count and a disclosure chevron, made before the light
    // palette arrived. The chevron must take the light palette's dark ink, not keep the dark
    // one's light ink, which nearly vanishes on the light sidebar.
    std::unique_ptr<ChromeRow> r(row("Accounts", true));
    // The chevron sits one level below the accessory, inside a plain QWidget that knows nothing of
    // environments, so the row's new environment has to reach past the accessory's top widget.
    auto *holder = new QWidget;
    auto *layout = new QHBoxLayout(holder);
    auto *chevron = new DisclosureChevron(false, environment(false));
    layout->addWidget(chevron);
    r->setAccessory(holder);
    r->setEnvironment(environment(true));
    EXPECT_EQ(chevron->environment(), environment(true));
    const QColor ink = chevron->presentedLook().symbol;
    // rgb() leaves the opacity out, so this compares the ink alone; the next check compares the
    // whole colour, opacity included.
    EXPECT_EQ(ink.rgb(), lightPalette().ink.rgb());
    EXPECT_EQ(ink, DisclosureChevron::look(false, false, false, environment(true)).symbol);
}

TEST(ChromeRow, HoverFadesTheFillAndNudgesTheIcon)
{
    ManualAnimationDriver clock;
    std::unique_ptr<ChromeRow> r(row("Title", false));
    r->setPointerInside(true);
    // A step of 0 adds no time, so the next one leaves the fade at exactly 70 ms. The driver
    // counts in milliseconds and progress in seconds, hence 0.07 below.
    clock.step(0);
    clock.step(70);
    const double p = ChromeRow::hoverMotion.progress(0.07);
    EXPECT_NEAR(r->presentedLook().hoverFill.alphaF(), 0.05 * p, 0.003);
    EXPECT_NEAR(r->presentedLook().iconNudge, 1.5 * p, 0.01);
    // 270 ms in total, by which time the fill has reached its full 0.05.
    clock.step(200);
    EXPECT_NEAR(r->presentedLook().hoverFill.alphaF(), 0.05, 0.002);
}

TEST(ChromeRow, PillsPaintTheirFillsAndTheSelectedPillNoHover)
{
    const ViewEnvironment env = environment();
    std::unique_ptr<ChromeRow> r(row("Title", true, nullptr, 0, 18, false, Qt::ElideRight, env));
    r->resize(200, r->sizeHint().height());
    r->setPointerInside(true);
    const QImage image = Render::grab(*r, Qt::black);
    // Left of the icon, clear of the hairline: the pill's 0.10 ink.
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(4, r->height() / 2.0)),
                                  Render::over(withOpacity(Qt::white, 0.10), Qt::black)));

    // The selected row above has no hover fill to wait for. This one fades its fill in, so the
    // clock is needed from here on, before the pointer enters.
    ManualAnimationDriver clock;
    std::unique_ptr<ChromeRow> hovered(row("Title", false, nullptr, 0, 18, false, Qt::ElideRight, environment(true)));
    hovered->resize(200, hovered->sizeHint().height());
    hovered->setPointerInside(true);
    clock.step(0);
    clock.step(500);
    // Black at 0.09 over white leaves 255 × 0.91, a grey of about 232.
    const QImage light = Render::grab(*hovered, Qt::white);
    EXPECT_TRUE(Render::sameColor(Render::at(light, QPointF(4, hovered->height() / 2.0)),
                                  Render::over(withOpacity(Qt::black, 0.09), Qt::white)));
}

TEST(SelectionSpace, ThePillTravelsBetweenRowsOfOneSpaceWithAMotion)
{
    ManualAnimationDriver clock;
    QWidget canvas;
    auto *layout = new QVBoxLayout(&canvas);
    SelectionSpace space(&canvas);
    ChromeRow *a = row("First", true, &space, 0, 18, false, Qt::ElideRight, environment(), &canvas);
    ChromeRow *b = row("Second", false, &space, 0, 18, false, Qt::ElideRight, environment(), &canvas);
    layout->addWidget(a);
    layout->addWidget(b);
    // The rows need real places before the pill can travel between them, so the canvas is sized,
    // shown and its events run before the two geometries are read.
    canvas.resize(200, 100);
    canvas.show();
    QCoreApplication::processEvents();
    const QRectF from(a->geometry()), to(b->geometry());

    a->setSelected(false, Motion::linear(0.2));
    b->setSelected(true, Motion::linear(0.2));
    // The row in flight is the one the pill is heading for, not the one it left.
    EXPECT_TRUE(space.isInFlight(b));
    clock.step(0);
    clock.step(100);
    EXPECT_TRUE(space.isTravelling());
    // 100 ms of a linear 200 ms is exactly half, so the pill's top lies midway between the two
    // rows' tops.
    EXPECT_NEAR(space.pillRect().top(), (from.top() + to.top()) / 2, 1);
    // 250 ms in total, past the end of the 200 ms motion.
    clock.step(150);
    EXPECT_FALSE(space.isTravelling());
    EXPECT_FALSE(space.isInFlight(b));

    // Without a motion the pill jumps.
    b->setSelected(false);
    a->setSelected(true);
    EXPECT_FALSE(space.isTravelling());
}

TEST(SelectionSpace, RowsWithoutASpaceHaveTheirOwnPills)
{
    ManualAnimationDriver clock;
    std::unique_ptr<ChromeRow> a(row("First", true)), b(row("Second", false));
    // The clock is not stepped after this: with no shared space there is nothing to travel, so
    // both rows show their new state at once although a motion is given.
    a->setSelected(false, Motion::linear(0.2));
    b->setSelected(true, Motion::linear(0.2));
    EXPECT_TRUE(b->presentedLook().showsPill);
    EXPECT_FALSE(a->presentedLook().showsPill);
}

TEST(DisclosureChevron, TurnsWithASpringWhenClickedAndAtOnceWhenSet)
{
    // The accessible names are compared in English, so the language is fixed for the length of the
    // test.
    Testing::AppLanguageScope english(QStringLiteral("en"));
    ManualAnimationDriver clock;
    DisclosureChevron chevron(false, environment());
    EXPECT_EQ(chevron.size(), QSize(18, 18));
    EXPECT_EQ(chevron.accessibleName(), QStringLiteral("Expand"));
    bool reported = false;
    QObject::connect(&chevron, &DisclosureChevron::expandedChanged, [&](bool on) { reported = on; });
    chevron.click();
    // State, signal and accessible name change with the click itself; the rotation alone takes
    // time.
    EXPECT_TRUE(chevron.isExpanded());
    EXPECT_TRUE(reported);
    EXPECT_EQ(chevron.accessibleName(), QStringLiteral("Collapse"));
    clock.step(0);
    clock.step(60);
    const double turning = chevron.presentedLook().rotation;
    EXPECT_GT(turning, 0);
    EXPECT_LT(turning, 90);
    clock.step(1000);
    EXPECT_DOUBLE_EQ(chevron.presentedLook().rotation, 90);

    chevron.setExpanded(false);
    EXPECT_DOUBLE_EQ(chevron.presentedLook().rotation, 0) << "set by the caller without a motion";

    const DisclosureChevron::Look hovered = DisclosureChevron::look(false, true, false, environment());
    EXPECT_EQ(hovered.symbol, withOpacity(Qt::white, 0.85));
    EXPECT_EQ(hovered.background, withOpacity(Qt::white, 0.08));
    EXPECT_EQ(DisclosureChevron::look(false, false, false, environment()).symbol, withOpacity(Qt::white, 0.45));
    EXPECT_DOUBLE_EQ(DisclosureChevron::look(false, false, true, environment()).scale, 0.94);
}

TEST(ChromeCard, LookIsStrongerOnALightPalette)
{
    // The light opacities are 1.8 times the dark ones: 0.045 becomes 0.081 and 0.07 becomes 0.126.
    const ChromeCard::Look dark = ChromeCard::look(ChromePalette::settings());
    const ChromeCard::Look light = ChromeCard::look(lightPalette());
    EXPECT_NEAR(dark.fill.alphaF(), 0.045, 0.002);
    EXPECT_NEAR(dark.border.alphaF(), 0.07, 0.002);
    EXPECT_NEAR(light.fill.alphaF(), 0.081, 0.002);
    EXPECT_NEAR(light.border.alphaF(), 0.126, 0.002);

    // Drawn: the fill behind the content, no space added around it.
    auto *content = new QWidget;
    // A fixed size makes any padding added by the card show up in the card's own size.
    content->setFixedSize(100, 40);
    ChromeCard card(content, environment());
    card.adjustSize();
    EXPECT_EQ(card.size(), QSize(100, 40));
    const QImage image = Render::grab(card, Qt::black);
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(50, 20)), Render::over(withOpacity(Qt::white, 0.045), Qt::black)));
    EXPECT_EQ(ChromeSectionHeader::textColor(environment()), withOpacity(Qt::white, 0.9));
}

} // namespace RowTests
