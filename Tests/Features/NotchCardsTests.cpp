/*
 * Checks the notch's cards as widgets: the height they draw into, the clicks they answer, the fade
 * between providers, and their place inside the notch view. Requests come from the demo gallery or
 * from a view model filled with fixtures, and the factory turns them into tooltip or reset cards.
 * The recurring rule is that a card's height is worked out in several places, by the card, the
 * layout and the model, and these must agree with what is painted. Tests with animation advance a
 * manual driver themselves, so the view has settled, or is known to be midway, when it is
 * examined.
 */
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "Features/Views/CardText.h"
#include "Features/Views/ProviderTooltip.h"
#include "Features/Views/Cards/CardDemos.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/Cards/ResetCardWidget.h"
#include "Features/Views/Cards/TooltipCardWidget.h"
#include "Model/Fixtures.h"
#include "Model/LocalModelBrand.h"
#include "Model/OllamaModelKey.h"
#include "Notch/CardHeight.h"
#include "Notch/ScreenDescribing.h"
#include "Features/Views/NotchFonts.h"
#include "Notch/Views/NotchRootView.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/DrawnText.h"
#include "TestSupport/Render.h"
#include "L10n.h"
#include "Platform/NotificationCenter.h"

#include "FeaturesTesting.h"

#include <QPainter>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

namespace NotchCardsTests {

using FeaturesTesting::environment;

namespace {
// Goes into the demos, the fixtures and the height calculation alike, so that texts depending on
// the time are the same in both.
const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
}

TEST(NotchCards, EveryCardOfTheGalleryDrawsIntoTheHeightWorkedOutBeforeLayout)
{
    const NotchCardFactory factory = NotchCards::factory();
    // The helper environment is dark, so the light scheme has to be set here to be covered.
    for (bool dark : {true, false}) {
        ViewEnvironment env = environment();
        env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
        for (const NotchCards::Demo &demo : NotchCards::demos(now)) {
            SCOPED_TRACE(demo.caption.toStdString());
            // Created without a parent, so the smart pointer owns the widget and deletes it at the
            // end of the round.
            std::unique_ptr<NotchCardWidget> widget(factory(demo.request.kind, nullptr));
            ASSERT_NE(widget, nullptr);
            widget->setRequest(demo.request, env);
            // Tooltip cards vary in height, so the calculated, the painted and the notch's own
            // figure are compared. A widget of another type has to be a reset card, or the test
            // stops.
            if (auto *tooltip = dynamic_cast<TooltipCardWidget *>(widget.get())) {
                const TooltipCard &card = tooltip->card();
                const double height = card.height(tooltip->layout());
                double painted = 0;
                Render::paint(widget->size(), [&](QPainter &p) { painted = card.paint(p, env, tooltip->layout(), 0); });
                EXPECT_NEAR(painted, height, 1e-9);
                // The notch places the card by the same arithmetic.
                EXPECT_NEAR(height,
                            CardHeight::of(tooltip->layout(), demo.request.snapshot, demo.request.activity, now,
                                           demo.request.sessionCap, demo.request.deepSeekPricingEnabled),
                            1e-9);
                // The widget includes the shell around the card and is rounded up to whole pixels,
                // so a fraction at the bottom is not cut off.
                EXPECT_EQ(widget->height(), int(std::ceil(card.shell(tooltip->layout()).size().height())));
            } else {
                auto *reset = dynamic_cast<ResetCardWidget *>(widget.get());
                ASSERT_NE(reset, nullptr);
                // A reset card has a fixed body height, so it is enough that its contents end
                // within it.
                EXPECT_LE(reset->card().contentBottom(), UsageResetCard::bodyHeight);
            }
        }
    }
}

TEST(NotchCards, ClickingASessionRowFocusesItsProcess)
{
    NotchCards::Demo demo = NotchCards::demos(now).first();
    std::vector<qint32> focused;
    // Replaces the demo's own handler with one that records the process ids in the order of the
    // clicks.
    demo.request.onFocusSession = [&](qint32 pid) { focused.push_back(pid); };
    TooltipCardWidget widget;
    widget.setRequest(demo.request, environment(true));
    const TooltipCard &card = widget.card();
    // Dereferenced without a check: the first demo has to keep its session list, of three rows as
    // asserted below.
    const SessionList list = *card.sessionList();
    const double L = widget.layout().cardBodyLineHeight();
    // The list is the last thing in the card, so its top is found from below: the card's height
    // less the bottom padding and the list's own height.
    const double top = card.height(widget.layout()) - TooltipMetrics::contentPadding - list.height(L);
    const QList<QRectF> rows = list.rowRects(QPointF(TooltipMetrics::contentPadding, top), TooltipMetrics::contentWidth, L);
    ASSERT_EQ(rows.size(), 3);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, rows[0].center().toPoint());
    // This second click lands outside the rows. It must add nothing, which is why exactly one id
    // is expected.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(20, 20));
    // The waiting session leads.
    EXPECT_EQ(focused, std::vector<qint32>{4300});
}

TEST(NotchCards, TheResetCardsCloseButtonDismisses)
{
    // Kept in a variable so that the iterator found below stays valid until the demo has been
    // copied.
    const QList<NotchCards::Demo> demos = NotchCards::demos(now);
    // Asks for a reset alert that already has a dismiss handler, not just for the first reset
    // alert in the gallery.
    const auto found = std::find_if(demos.begin(), demos.end(), [](const NotchCards::Demo &d) {
        return d.request.kind == NotchCardRequest::Kind::resetAlert && d.request.onDismiss;
    });
    ASSERT_NE(found, demos.end());
    NotchCards::Demo demo = *found;
    int dismissed = 0;
    demo.request.onDismiss = [&] { ++dismissed; };
    ResetCardWidget widget;
    const ViewEnvironment env = environment();
    widget.setRequest(demo.request, env);
    // The button's rectangle is optional, hence the assertion before it is used for the click.
    const std::optional<QRectF> close = widget.card().closeButton(env);
    ASSERT_TRUE(close);
    // A click elsewhere on the card comes first and must leave the counter at 0, so the second
    // click proves that the button itself reacts.
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(30, 40));
    EXPECT_EQ(dismissed, 0);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, close->center().toPoint());
    EXPECT_EQ(dismissed, 1);
}

TEST(NotchCards, AnotherProvidersReadingCrossFadesInTheSameOneDoesNot)
{
    ManualAnimationDriver clock;
    const QList<NotchCards::Demo> demos = NotchCards::demos(now);
    const NotchCardRequest claude = demos.at(0).request;
    // Same provider with a new used share: the snapshot id stays equal, and that id is what
    // separates this case from the change to the local model.
    NotchCardRequest newer = claude;
    newer.snapshot.windows[0].usedFraction = 0.7;
    const NotchCardRequest local = demos.at(2).request;
    ASSERT_NE(claude.snapshot.id, local.snapshot.id);

    TooltipCardWidget widget;
    QCursor::setPos(1000, 1000);
    widget.setRequest(claude, environment());
    widget.show();
    // Delivers the events of showing before the next request comes in, so the requests below reach
    // a widget that is on display.
    QCoreApplication::processEvents();
    widget.setRequest(newer, environment());
    EXPECT_FALSE(widget.fadingOut());

    widget.setRequest(local, environment());
    ASSERT_TRUE(widget.fadingOut());
    // While the new card fades in, the widget still holds the old request to draw it fading out.
    EXPECT_EQ(widget.fadingOut()->snapshot.id, claude.snapshot.id);
    clock.step(0);
    // 80 ms leave the fade partway, with wide bounds that do not tie the test to one easing curve.
    // Another 200 ms finish it, and the old request is let go.
    clock.step(80);
    EXPECT_GT(widget.fadeIn(), 0.1);
    EXPECT_LT(widget.fadeIn(), 0.9);
    clock.step(200);
    EXPECT_EQ(widget.fadeIn(), 1);
    EXPECT_FALSE(widget.fadingOut());

    // Without motion the new reading shows at once.
    widget.setRequest(claude, environment(true));
    // The provider changed again, from the local model back to the first one, yet nothing fades,
    // because environment(true) reduces motion.
    EXPECT_FALSE(widget.fadingOut());
}

namespace {
// Stands in for a display with a fixed frame of 1512 × 982 and no identifier, so the geometry does
// not depend on the screen the test runs on.
class Screen final : public ScreenDescribing
{
public:
    std::optional<QString> displayIdentifier() const override { return std::nullopt; }
    QRectF frame() const override { return {0, 0, 1512, 982}; }
};
}

// Drawn the way a translucent panel or the gallery draws it (scaled, translated), the hover
// card lies where the notch placed it, beside its ring, and nowhere else.
TEST(NotchCards, TheHoverCardIsDrawnWhereTheNotchPlacesIt)
{
    ManualAnimationDriver clock;
    NotchViewModel model(NotchFonts::metrics());
    // With the notch on the right edge the card opens to its left. The alpha checks below rely on
    // this when they take the left side as the one away from the notch.
    model.edge.set(NotchEdge::right);
    model.adopt(Screen());
    model.updateSnapshots(Fixtures::snapshots(now, Calendar::current()));
    model.hoveredIndex.set(0);
    const QSizeF panel = model.panelSize(model.cellCount());
    NotchRootView root(model, environment());
    root.setCardFactory(NotchCards::factory());
    root.setFixedSize(int(std::ceil(panel.width())), int(std::ceil(panel.height())));
    root.move(20000, 20000);
    root.show();
    QCoreApplication::processEvents();
    model.isExpanded.set(true);
    // Fifty steps of 50 ms, 2.5 s in total, bring the opening to its end. The pixels are compared
    // with the target look, so the view must have arrived there.
    for (int ms = 0; ms < 2500; ms += 50)
        clock.step(50);

    const NotchRootLook &look = root.targetLook();
    ASSERT_TRUE(look.card);
    const QPointF offset(37, 23);
    // Two pixels per unit, plus 80 pixels on either axis. The offset of 37 and 23 units takes up
    // 74 and 46 of them, so the shifted view still fits.
    QImage image((QSizeF(root.size()) * 2).toSize() + QSize(80, 80), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(offset);
        // Draws the children without the window background. Untouched pixels stay transparent,
        // which is what lets alpha 0 mean that nothing was drawn there.
        root.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    // Takes a point in the view's coordinates, adds the painter's shift and doubles it, because
    // QImage::pixel() counts device pixels whatever the pixel ratio.
    const auto alpha = [&](QPointF point) { return qAlpha(image.pixel(((point + offset) * 2).toPoint())); };
    // The look stores the card by its centre, so half the size is taken off to get the top left
    // corner.
    const QRectF card(look.card->centre - QPointF(look.card->size.width(), look.card->size.height()) / 2, look.card->size);
    // Just inside the card's rounded body, at its leading edge, where no text is drawn.
    EXPECT_EQ(alpha(QPointF(card.left() + 3, card.center().y())), 255);
    // Outside the card on the side away from the notch, and one card height further on.
    EXPECT_EQ(alpha(QPointF(card.left() - 12, card.center().y())), 0);
    // Level with a point one card height below the card's centre, where a second or misplaced copy
    // would show up.
    EXPECT_EQ(alpha(QPointF(card.left() + 3, card.bottom() + card.height() / 2)), 0);
}

// The open hover card speaks the new language as soon as it is chosen.
TEST(NotchCards, TheOpenHoverCardFollowsALanguageChange)
{
    ManualAnimationDriver clock;
    Testing::AppLanguageScope language("de");
    NotchViewModel model(NotchFonts::metrics());
    model.edge.set(NotchEdge::right);
    model.adopt(Screen());
    model.updateSnapshots(Fixtures::snapshots(now, Calendar::current()));
    model.hoveredIndex.set(0);
    const QSizeF panel = model.panelSize(model.cellCount());
    NotchRootView root(model, environment());
    root.setCardFactory(NotchCards::factory());
    root.setFixedSize(int(std::ceil(panel.width())), int(std::ceil(panel.height())));
    root.move(20000, 20000);
    root.show();
    QCoreApplication::processEvents();
    model.isExpanded.set(true);
    for (int ms = 0; ms < 2500; ms += 50)
        clock.step(50);
    // The expected titles in both languages are built from this name, so the test does not depend
    // on which provider comes first.
    const QString name = model.hoveredSnapshot()->displayName;
    // Text in two scripts reaches the device in pieces, one per font, in order.
    ASSERT_TRUE(Testing::DrawnText::of(root).join(QString()).contains(L10n::t("%1 Usage", Locale("de"), {name})));

    // The setting is stored before the notification is posted, since the notification only says
    // that something changed. No new request is made and the hover stays as it is, so the open
    // card has to update by itself.
    language.store().set(QStringLiteral("appLanguage"), QStringLiteral("ja"));
    NotificationCenter::defaultCenter().post(QString::fromLatin1(L10n::languageChanged));
    QCoreApplication::processEvents();
    const QString drawn = Testing::DrawnText::of(root).join(QString());
    EXPECT_TRUE(drawn.contains(L10n::t("%1 Usage", Locale("ja"), {name}))) << drawn.toStdString();
    // The old title must be gone too; finding the new one alone would not rule out that both are
    // drawn.
    EXPECT_FALSE(drawn.contains(L10n::t("%1 Usage", Locale("de"), {name})));
}

// A local model at work: the notch places its card by the model's estimate, which must count
// the live activity's note under the title, so the card the root view asks for draws into
// exactly the placed height and its clickable area is the card's.
TEST(NotchCards, ALocalModelAtWorkIsPlacedAtTheHeightItsCardDraws)
{
    // A model of no known family: only the activity puts a note under the card's title.
    ProviderSnapshot engine = NotchCards::demos(now).at(2).request.snapshot;
    // The next line writes through both optionals and into the first model, so they have to be
    // filled.
    ASSERT_TRUE(engine.localModel && engine.localRuntime);
    // The name is changed in both places, so that the snapshot and its runtime keep describing the
    // same model.
    engine.localModel->name = engine.localRuntime->models[0].name = QStringLiteral("house-model-7b");
    ASSERT_FALSE(LocalModelBrand::detect(engine.localModel->name));
    struct Case
    {
        const char *name;
        std::function<void(NotchViewModel &, const ProviderSnapshot &)> work;
    };
    // Three ways for a model to be busy. The first two set an activity under the snapshot's id,
    // while thinking is recorded under a key made from the model's name, so it tests a different
    // lookup.
    const QList<Case> cases = {
        {"generating",
         [](NotchViewModel &m, const ProviderSnapshot &cell) {
             m.localActivities.set({{cell.id, LocalModelActivity{LocalModelActivity::Phase::generating, 1, now.addSecs(-4)}}});
         }},
        {"reading its prompt",
         [](NotchViewModel &m, const ProviderSnapshot &cell) {
             m.localActivities.set({{cell.id, LocalModelActivity{LocalModelActivity::Phase::processingPrompt, 0, now}}});
         }},
        {"thinking",
         [](NotchViewModel &m, const ProviderSnapshot &cell) {
             m.thinkingModels.set({{OllamaModelKey::of(cell.localModel->name), now.addSecs(-2)}});
         }},
    };
    // Clock, model and view are created anew for every case, so the activity of one cannot carry
    // over into the next.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ManualAnimationDriver clock;
        NotchViewModel model(NotchFonts::metrics());
        model.edge.set(NotchEdge::right);
        model.adopt(Screen());
        // The activities start at or a few seconds before this moment, so the model must use the
        // same fixed time.
        model.now.set(now);
        model.updateSnapshots({Fixtures::snapshots(now, Calendar::current()).first(), engine});
        // The engine is searched for rather than assumed to be second, and its index is later used
        // for the hover.
        const auto local = std::find_if(model.snapshots().begin(), model.snapshots().end(),
                                        [](const ProviderSnapshot &cell) { return cell.localModel.has_value(); });
        ASSERT_NE(local, model.snapshots().end());
        const int index = int(local - model.snapshots().begin());
        // Copied out of the list, so it can still be used while the model changes below.
        const ProviderSnapshot cell = *local;
        c.work(model, cell);
        // Both must hold, or the heights below would agree without the note having been counted at
        // all.
        ASSERT_TRUE(model.activity(cell));
        ASSERT_TRUE(CardHeight::localActivityNote(cell, model.activity(cell)));

        NotchRootView root(model, environment());
        root.setCardFactory(NotchCards::factory());
        // Asked for after the work has been set, so the panel is sized with the activity already
        // known to the model.
        const QSizeF panel = model.panelSize(model.cellCount());
        root.setFixedSize(int(std::ceil(panel.width())), int(std::ceil(panel.height())));
        root.move(20000, 20000);
        root.show();
        QCoreApplication::processEvents();
        model.isExpanded.set(true);
        model.hoveredIndex.set(index);
        clock.run(1500);

        const NotchRootLook &look = root.targetLook();
        ASSERT_TRUE(look.card);
        auto *widget = dynamic_cast<TooltipCardWidget *>(root.card());
        ASSERT_NE(widget, nullptr);
        const TooltipCard &card = widget->card();
        double painted = 0;
        Render::paint(widget->size(), [&](QPainter &p) { painted = card.paint(p, environment(), widget->layout(), 0); });
        // Placed, painted and estimated heights must be equal. If the estimate left out the note,
        // the card would be placed too short by the note's height.
        EXPECT_NEAR(look.card->size.height(), painted, 1e-9);
        EXPECT_NEAR(model.cardHeightEstimate(cell), painted, 1e-9);
        EXPECT_EQ(widget->height(), int(std::ceil(card.shell(widget->layout()).size().height())));
    }
}

// The notch sizes a card by the fonts' measures before it is drawn: a note wraps into as many
// lines in the measure as where it is drawn, also a block line, whose text starts after its icon.
TEST(NotchCards, ANoteTakesAsManyLinesInTheMeasureAsWhereItIsDrawn)
{
    // Uses the metrics of the real fonts. With made-up widths the calculated wrapping could not
    // match the drawn one.
    const NotchLayout layout(NotchFonts::metrics());
    const double L = layout.cardBodyLineHeight();
    // Draws the text into a scratch image and returns the number of lines it took, which serves as
    // the reference for the calculated heights.
    const auto drawnLines = [](const QString &text, double width) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        return CardText::wrapped(painter, text, Typography::cardBody(), Qt::white, QPointF(), width, 12);
    };
    // The icon and its gap must equal the indent the layout subtracts, since the narrower width
    // below is built from that indent.
    EXPECT_DOUBLE_EQ(Symbols::side(BlockedRow::iconSize) + BlockedRow::spacing, NotchLayout::blockTextIndent);
    // Words added one by one: every length of line, the ones just too long for the indented
    // width among them; and a word longer than a line.
    QString text = QStringLiteral("Usage paused by the organisation until Fr., 02:14");
    QStringList texts;
    // Each round makes the note three characters longer and keeps that version, giving 40 notes
    // that end at different points of a line.
    for (int word = 0; word < 40; ++word) {
        text += QStringLiteral(" ab");
        texts << text;
    }
    texts << QStringLiteral("Nutzungsbeschränkungsüberschreitungsbenachrichtigungsverwaltungsbehördenzuständigkeit");
    int differing = 0;
    for (const QString &note : std::as_const(texts)) {
        SCOPED_TRACE(note.toStdString());
        EXPECT_DOUBLE_EQ(layout.bodyTextHeight(note), drawnLines(note, NotchLayout::cardTextWidth) * L);
        // The width left for the text of a block line once the icon and its gap are taken off.
        const double indented = NotchLayout::cardTextWidth - NotchLayout::blockTextIndent;
        EXPECT_DOUBLE_EQ(BlockedRow{note}.height(layout), drawnLines(note, indented) * L);
        // Adds 1 when the narrower width needs another number of lines. If that never happened,
        // the indented check would pass even with the indent ignored, so the count must end above
        // 0.
        differing += drawnLines(note, indented) != drawnLines(note, NotchLayout::cardTextWidth);
    }
    EXPECT_GT(differing, 0) << "some note wraps sooner after the icon";
}

} // namespace NotchCardsTests
