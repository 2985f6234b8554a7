/*
 * Checks the floating and framed pieces: toast, hover card, badge, empty state and translucent
 * surface. Colours and opacities are compared through static look functions, sizes through size
 * hints and laid-out widgets, and what is really drawn through images grabbed over a known
 * backdrop. The toast tests that follow a movement hold the clock with a ManualAnimationDriver,
 * created before the toast so that its changes run on the stepped time. Widgets that are not shown
 * have their layout activated by hand before positions are read.
 */
#include "DesignSystem/Views/ChromeEmptyState.h"
#include "DesignSystem/Views/ChromeHoverCard.h"
#include "DesignSystem/Views/ChromeSurfaceView.h"
#include "DesignSystem/Views/ChromeToast.h"
#include "DesignSystem/Views/SymbolView.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystemTesting.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "TestSupport/Render.h"

#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace ToastAndCardTests {

using namespace DesignSystemTesting;

TEST(ChromeToast, AnAbsentToastTakesNoRoom)
{
    // With no toast both the size hint and the height for a width must be zero, so that a layout
    // using either one leaves no gap.
    ChromeToast toast(std::nullopt, environment());
    EXPECT_EQ(toast.sizeHint(), QSize(0, 0));
    EXPECT_EQ(toast.heightForWidth(300), 0);
}

TEST(ChromeToast, IconAndColourBySuccess)
{
    const ViewEnvironment env = environment();
    const ChromeToast::Look success = ChromeToast::look({"Changes committed", true}, env);
    const ChromeToast::Look failure = ChromeToast::look({"Push refused", false}, env);
    EXPECT_EQ(success.symbol, QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(success.symbolColour, env.chromePalette.accent);
    EXPECT_EQ(failure.symbol, QStringLiteral("exclamationmark.circle.fill"));
    EXPECT_EQ(failure.symbolColour, env.chromePalette.destructive);
    EXPECT_EQ(success.textColour, withOpacity(Qt::white, 0.92));
    EXPECT_EQ(success.font.pixelSize(), 12);
}

TEST(ChromeToast, ALongTextWrapsInsteadOfBeingCut)
{
    const QString text = QStringLiteral("The remote refused the push because the branch is protected and needs a review.");
    ChromeToast toast(Toast{text, false}, environment());
    // 2000 is wide enough for the text on one line, which gives the height to compare the wrapped
    // one with.
    const int oneLine = toast.heightForWidth(2000);
    EXPECT_GT(toast.heightForWidth(260), oneLine + 10);
    // Margin, padding and the 14-pt icon at least.
    EXPECT_GE(oneLine, int(2 * 16 + 2 * 8 + 14));
    // Margins of 16 and paddings of 12 on both sides make 56, so anything above that is left for
    // the icon and text.
    EXPECT_GT(toast.sizeHint().width(), 2 * 16 + 2 * 12);
}

TEST(ChromeToast, RisesAndFadesInThenSinksAndFadesOut)
{
    ManualAnimationDriver clock;
    ChromeToast toast(std::nullopt, environment());
    toast.setToast(Toast{"Saved", true});
    // The toast claims its room at once, before the clock has moved, and fades in within it.
    EXPECT_GT(toast.sizeHint().width(), 0);
    clock.step(0);
    clock.step(100);
    const double p = ChromeMotion::slide.progress(0.1);
    // The driver steps in milliseconds and progress takes seconds, so 100 ms is compared with 0.1.
    EXPECT_NEAR(toast.presence(), p, 0.01);
    clock.step(2000);
    EXPECT_DOUBLE_EQ(toast.presence(), 1);
    // No layout sizes the toast here, so it gets its wanted size before the card's place is read.
    // A settled card then lies 16 below the top, the margin.
    toast.resize(toast.sizeHint());
    const double settledTop = toast.cardRect().top();
    EXPECT_DOUBLE_EQ(settledTop, 16);

    toast.setToast(Toast{"Saved", true});
    // Setting an equal toast must not start the entrance again, so presence stays at 1 without a
    // step of the clock.
    EXPECT_FALSE(toast.presence() < 1) << "the same message again does not move it";
    toast.setToast(std::nullopt);
    clock.step(0);
    clock.step(100);
    EXPECT_GT(toast.cardRect().top(), settledTop) << "it sinks as it goes";
    // The room is given up when the toast has gone, not when it is told to go; otherwise it would
    // be cut off while fading.
    EXPECT_GT(toast.sizeHint().width(), 0) << "still there while it leaves";
    clock.step(3000);
    EXPECT_DOUBLE_EQ(toast.presence(), 0);
    EXPECT_EQ(toast.sizeHint(), QSize(0, 0));
}

TEST(ChromeToast, OneMessageTurnsIntoTheNext)
{
    ManualAnimationDriver clock;
    // A toast given at construction is there from the start, with no entrance to wait for.
    ChromeToast toast(Toast{"Saved", true}, environment());
    const QString longer = QStringLiteral("Pushed three commits to origin");
    const int shortWidth = toast.sizeHint().width();
    toast.setToast(Toast{longer, true});
    EXPECT_TRUE(toast.isChanging());
    // The size hint is already that of the new message, so the widget takes its final width first
    // and the card grows inside it.
    toast.resize(toast.sizeHint());
    const double wide = toast.width() - 2 * ChromeToast::margin;
    clock.step(0);
    clock.step(60);
    const double between = toast.cardRect().width();
    // The size hint includes the margins on both sides, while the card does not, so they are taken
    // off before the widths are compared.
    EXPECT_GT(between, shortWidth - 2 * ChromeToast::margin);
    EXPECT_LT(between, wide);
    EXPECT_DOUBLE_EQ(toast.presence(), 1) << "the banner stays";
    clock.step(2000);
    EXPECT_FALSE(toast.isChanging());
    EXPECT_DOUBLE_EQ(toast.cardRect().width(), wide);
}

TEST(ChromeHoverCard, LookTable)
{
    const QColor accent(90, 200, 250);
    struct Case
    {
        bool light, hovered;
        double fill, border;
    };
    // Each light opacity is 1.8 times its dark partner: 0.1 becomes 0.18 and 0.09 becomes 0.162.
    const Case cases[] = {{true, false, 0.081, 0.126}, {true, true, 0.18, 0.162}, {false, false, 0.045, 0.07}, {false, true, 0.1, 0.09}};
    for (const Case &c : cases) {
        const ChromeHoverCard::Look look = ChromeHoverCard::look(c.hovered, accent, c.light ? lightPalette() : ChromePalette::settings());
        EXPECT_NEAR(look.fill.alphaF(), c.fill, 0.002) << c.light << c.hovered;
        EXPECT_NEAR(look.border.alphaF(), c.border, 0.002) << c.light << c.hovered;
        EXPECT_NEAR(look.stripe.alphaF(), c.hovered ? 1.0 : 0.5, 0.002);
    }
    // Without an accent the stripe is fully transparent, even when hovered.
    EXPECT_EQ(ChromeHoverCard::look(true, std::nullopt, ChromePalette::settings()).stripe.alpha(), 0);
}

TEST(ChromeHoverCard, FillsTheWidthWithItsContentAtTheLeftAndAStripeOnlyWithAnAccent)
{
    QWidget narrow;
    auto *layout = new QVBoxLayout(&narrow);
    // With no margins in the layout the cards can take the full 240.
    layout->setContentsMargins(0, 0, 0, 0);
    auto *plainLabel = new QLabel("abc");
    auto *plain = new ChromeHoverCard(std::nullopt, plainLabel, environment());
    auto *stripedLabel = new QLabel("abc");
    auto *striped = new ChromeHoverCard(QColor(255, 0, 0), stripedLabel, environment());
    layout->addWidget(plain);
    layout->addWidget(striped);
    narrow.resize(240, 200);
    narrow.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(plain->width(), 240);
    EXPECT_EQ(plainLabel->x(), 12);
    // 3 further right than in the plain card: an accent makes room for the stripe before the 12 of
    // padding.
    EXPECT_EQ(stripedLabel->x(), 15);

    // Inside the 1-pt border: the stripe over the card's fill, or the fill alone.
    const QColor fill = Render::over(withOpacity(Qt::white, 0.045), Qt::black);
    // 1.5 is the middle of the second pixel column, just past the border. An alpha of 128 is the
    // stripe's half opacity in 8 bits.
    const QImage image = Render::grab(*striped, Qt::black);
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(1.5, striped->height() / 2.0)),
                                  Render::over(QColor(255, 0, 0, 128), fill)))
        << "the stripe at half until hovered";
    const QImage bare = Render::grab(*plain, Qt::black);
    EXPECT_TRUE(Render::sameColor(Render::at(bare, QPointF(1.5, plain->height() / 2.0)), fill));
}

// A theme that changes its accent recolours the stripe of a card already shown, at once.
TEST(ChromeHoverCard, ANewAccentRecoloursTheStripe)
{
    ChromeHoverCard card(QColor(255, 0, 0), new QLabel("abc"), environment());
    card.setAccent(QColor(0, 0, 255));
    // Compared straight after setAccent, with no events run and no time passed, so the new colour
    // must already be in place.
    EXPECT_EQ(card.presentedLook().stripe, ChromeHoverCard::look(false, QColor(0, 0, 255), environment().chromePalette).stripe);
}

TEST(ChromeBadge, TintOrNeutralInk)
{
    const ChromeBadge::Look neutral = ChromeBadge::look(std::nullopt, ChromePalette::settings());
    EXPECT_EQ(neutral.text, withOpacity(Qt::white, 0.7));
    EXPECT_EQ(neutral.fill, withOpacity(Qt::white, 0.12));
    const ChromeBadge::Look tinted = ChromeBadge::look(QColor(255, 0, 0), lightPalette());
    EXPECT_EQ(tinted.text, QColor(255, 0, 0));
    EXPECT_EQ(tinted.fill, withOpacity(QColor(255, 0, 0), 0.12));
    EXPECT_EQ(ChromeBadge::look(std::nullopt, lightPalette()).fill, withOpacity(Qt::black, 0.12)) << "same opacities on light";
    ChromeBadge badge("Modified", std::nullopt, environment());
    const QFontMetricsF metrics(badge.font());
    // The badge adds 12 to the text's width and 4 to its height, then rounds both up so that a
    // fraction of a pixel is not cut off.
    EXPECT_EQ(badge.sizeHint(), QSize(int(std::ceil(metrics.horizontalAdvance("Modified") + 12)), int(std::ceil(metrics.height() + 4))));
}

TEST(ChromeBadge, ACountKeepsItsWidthAndItsDigitsPlaceAsItChanges)
{
    // Finds the first column, from the left, with a strongly red pixel, or -1 if there is none.
    // The limit of 128 passes over the badge's own fill, which at 0.12 of red over black reaches
    // only about 31.
    const auto leftmostInk = [](ChromeBadge &badge) {
        badge.resize(badge.sizeHint());
        const QImage image = Render::grab(badge, Qt::black);
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixelColor(x, y).red() > 128)
                    return x;
        return -1;
    };
    ChromeBadge eights("88", QColor(255, 0, 0), environment());
    const QFontMetricsF metrics(eights.font());
    // The font's own digits differ in width.
    ASSERT_NE(metrics.horizontalAdvance(QStringLiteral("11")), metrics.horizontalAdvance(QStringLiteral("88")));
    // With a font whose digits are all as wide the sizes would agree anyway, which is why the test
    // first insists that "11" and "88" differ.
    for (const char *count : {"11", "17", "40"}) {
        ChromeBadge badge(QString::fromLatin1(count), QColor(255, 0, 0), environment());
        EXPECT_EQ(badge.sizeHint(), eights.sizeHint()) << count;
    }
    ChromeBadge eleven("11", QColor(255, 0, 0), environment());
    ChromeBadge eighteen("18", QColor(255, 0, 0), environment());
    const int first = leftmostInk(eleven);
    // Rules out the -1 for no ink, with which the comparison below could succeed on two empty
    // images.
    EXPECT_GT(first, 0);
    EXPECT_EQ(first, leftmostInk(eighteen)) << "the first digit stays where it was";
}

TEST(ChromeEmptyState, SpacingAndWrapping)
{
    ChromeEmptyState titleOnly("tray", "No stashes", std::nullopt, environment());
    // Without a message there is no label at all, not an empty one, so callers must expect null.
    EXPECT_EQ(titleOnly.messageLabel(), nullptr);
    titleOnly.resize(300, titleOnly.sizeHint().height());
    // The widget is not shown, so its layout has to be run by hand before the positions are read.
    titleOnly.layout()->activate();
    const int gap = titleOnly.titleLabel()->y() - (titleOnly.symbolView()->y() + titleOnly.symbolView()->height());
    EXPECT_EQ(gap, 6 + 4) << "the spacing and the symbol's extra room";
    EXPECT_EQ(titleOnly.symbolView()->y(), 40);
    // The same 40 is kept below the title as above the symbol.
    EXPECT_EQ(titleOnly.sizeHint().height(), titleOnly.titleLabel()->y() + titleOnly.titleLabel()->height() + 40);

    ChromeEmptyState withMessage("tray", "No stashes",
                                 QStringLiteral("Stash your changes to set them aside and come back to them later."),
                                 environment());
    withMessage.resize(200, 400);
    withMessage.layout()->activate();
    EXPECT_EQ(withMessage.messageLabel()->width(), 200) << "as wide as its container";
    EXPECT_TRUE(withMessage.messageLabel()->wordWrap());
    // The mask leaves out the vertical alignment, which the test does not fix.
    EXPECT_EQ(withMessage.messageLabel()->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_EQ(withMessage.messageLabel()->palette().color(QPalette::WindowText), withOpacity(Qt::white, 0.55));
    EXPECT_EQ(withMessage.titleLabel()->palette().color(QPalette::WindowText), withOpacity(Qt::white, 0.8));
}

TEST(ChromeEmptyState, ALongerTitleInAWideContainerIsNeverCutOff)
{
    // Centred in a taller container, as panes place it: the title gets the room its lines need.
    QWidget pane;
    auto *stack = new QVBoxLayout(&pane);
    stack->addStretch(1);
    auto *state = new ChromeEmptyState("terminal", "No terminals for this project", QStringLiteral("Press a key."),
                                       environment());
    stack->addWidget(state);
    stack->addStretch(1);
    pane.resize(760, 400);
    pane.show();
    stack->activate();
    QLabel *title = state->titleLabel();
    // The label must be at least as high as its text needs at the width it was given; anything
    // less would cut the title off.
    EXPECT_GE(title->height(), title->heightForWidth(title->width()));
    EXPECT_EQ(title->heightForWidth(title->width()), title->heightForWidth(760)) << "one line, as wide as it needs";
}

TEST(ChromeSurface, FillOpacityByPaletteTransparencyAndNesting)
{
    struct Case
    {
        bool translucent, reduced, nested;
        // No value means that the surface draws no fill of its own.
        std::optional<double> opacity;
    };
    // Nesting matters only while the palette is translucent and transparency is not reduced. There
    // the outer surface draws 0.6 and the inner one nothing, since two layers of 0.6 would add up
    // to 1 - 0.4 × 0.4 = 0.84. Every other case is opaque.
    const Case cases[] = {
        {false, false, false, 1.0}, {false, false, true, 1.0}, {true, false, false, 0.6},
        {true, false, true, std::nullopt}, {true, true, false, 1.0}, {true, true, true, 1.0},
    };
    for (const Case &c : cases) {
        ViewEnvironment env;
        env.chromePalette.isTranslucent = c.translucent;
        env.accessibilityReduceTransparency = c.reduced; // the desktop's switch, the app's flag off
        env.insideChromeSurface = c.nested;
        EXPECT_EQ(ChromeSurface::fillOpacity(env), c.opacity) << c.translucent << c.reduced << c.nested;
    }
    // Content placed in a surface is told so, which is what makes a surface inside it count as
    // nested.
    EXPECT_TRUE(ChromeSurface::contentEnvironment({}).insideChromeSurface);

    ViewEnvironment reduced;
    reduced.setQuibcrestReduceTransparency(true);
    // With transparency reduced by the app's own flag, the popover material becomes the plain
    // window colour.
    EXPECT_EQ(VisualEffect::fill(VisualEffect::Material::popover, reduced), reduced.chromePalette.window);

    // Drawn: over a translucent window the inner surface adds nothing to the outer one.
    ViewEnvironment glass = environment();
    glass.chromePalette.isTranslucent = true;
    // The inner surface is given no environment here, so it has to learn from the outer one that
    // it is nested and translucent.
    auto *inner = new ChromeSurfaceView(QColor(255, 0, 0), nullptr);
    inner->setFixedSize(20, 20);
    auto *holder = new QWidget;
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(inner);
    ChromeSurfaceView outer(QColor(0, 0, 255), holder, glass);
    outer.resize(40, 40);
    outer.show();
    QCoreApplication::processEvents();
    const QImage image = Render::grab(outer, Qt::black);
    // 153 is 0.6 of 255, the opacity of a single translucent surface.
    const QColor blue = Render::over(QColor(0, 0, 255, 153), Qt::black);
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(2, 2)), blue));
    // Margins of 10 put the inner surface from 10 to 30, so (20, 20) is its centre and (2, 2) lies
    // outside it. Any red in the centre would mean that the inner fill was drawn.
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(20, 20)), blue));
}

} // namespace ToastAndCardTests
