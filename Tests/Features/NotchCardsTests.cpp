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
#include "Notch/CardHeight.h"
#include "Notch/ScreenDescribing.h"
#include "Notch/Views/NotchFonts.h"
#include "Notch/Views/NotchRootView.h"
#include "Support/Render.h"

#include "FeaturesTesting.h"

#include <QPainter>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <memory>

using FeaturesTesting::environment;

namespace {
const QDateTime now = QDateTime(QDate(2026, 3, 2), QTime(10, 0), QTimeZone::utc());
}

TEST(NotchCards, EveryCardOfTheGalleryDrawsIntoTheHeightWorkedOutBeforeLayout)
{
    const NotchCardFactory factory = NotchCards::factory();
    for (bool dark : {true, false}) {
        ViewEnvironment env = environment();
        env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
        for (const NotchCards::Demo &demo : NotchCards::demos(now)) {
            SCOPED_TRACE(demo.caption.toStdString());
            std::unique_ptr<NotchCardWidget> widget(factory(demo.request.kind, nullptr));
            ASSERT_NE(widget, nullptr);
            widget->setRequest(demo.request, env);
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
                EXPECT_EQ(widget->height(), int(std::ceil(card.shell(tooltip->layout()).size().height())));
            } else {
                auto *reset = dynamic_cast<ResetCardWidget *>(widget.get());
                ASSERT_NE(reset, nullptr);
                EXPECT_LE(reset->card().contentBottom(), UsageResetCard::bodyHeight);
            }
        }
    }
}

TEST(NotchCards, ClickingASessionRowFocusesItsProcess)
{
    NotchCards::Demo demo = NotchCards::demos(now).first();
    std::vector<qint32> focused;
    demo.request.onFocusSession = [&](qint32 pid) { focused.push_back(pid); };
    TooltipCardWidget widget;
    widget.setRequest(demo.request, environment(true));
    const TooltipCard &card = widget.card();
    const SessionList list = *card.sessionList();
    const double L = widget.layout().cardBodyLineHeight();
    const double top = card.height(widget.layout()) - TooltipMetrics::contentPadding - list.height(L);
    const QList<QRectF> rows = list.rowRects(QPointF(TooltipMetrics::contentPadding, top), TooltipMetrics::contentWidth, L);
    ASSERT_EQ(rows.size(), 3);
    QTest::mouseClick(&widget, Qt::LeftButton, {}, rows[0].center().toPoint());
    QTest::mouseClick(&widget, Qt::LeftButton, {}, QPoint(20, 20));
    // The waiting session leads.
    EXPECT_EQ(focused, std::vector<qint32>{4300});
}

TEST(NotchCards, TheResetCardsCloseButtonDismisses)
{
    const QList<NotchCards::Demo> demos = NotchCards::demos(now);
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
    const std::optional<QRectF> close = widget.card().closeButton(env);
    ASSERT_TRUE(close);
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
    NotchCardRequest newer = claude;
    newer.snapshot.windows[0].usedFraction = 0.7;
    const NotchCardRequest local = demos.at(2).request;
    ASSERT_NE(claude.snapshot.id, local.snapshot.id);

    TooltipCardWidget widget;
    QCursor::setPos(1000, 1000);
    widget.setRequest(claude, environment());
    widget.show();
    QCoreApplication::processEvents();
    widget.setRequest(newer, environment());
    EXPECT_FALSE(widget.fadingOut());

    widget.setRequest(local, environment());
    ASSERT_TRUE(widget.fadingOut());
    EXPECT_EQ(widget.fadingOut()->snapshot.id, claude.snapshot.id);
    clock.step(0);
    clock.step(80);
    EXPECT_GT(widget.fadeIn(), 0.1);
    EXPECT_LT(widget.fadeIn(), 0.9);
    clock.step(200);
    EXPECT_EQ(widget.fadeIn(), 1);
    EXPECT_FALSE(widget.fadingOut());

    // Without motion the new reading shows at once.
    widget.setRequest(claude, environment(true));
    EXPECT_FALSE(widget.fadingOut());
}

namespace {
class Screen final : public ScreenDescribing
{
public:
    std::optional<QString> displayIdentifier() const override { return std::nullopt; }
    std::optional<HardwareNotch> hardwareNotch() const override { return std::nullopt; }
    QRectF frame() const override { return {0, 0, 1512, 982}; }
};
}

// Drawn the way a translucent panel or the gallery draws it (scaled, translated), the hover
// card lies where the notch placed it, beside its ring, and nowhere else.
TEST(NotchCards, TheHoverCardIsDrawnWhereTheNotchPlacesIt)
{
    ManualAnimationDriver clock;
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

    const NotchRootLook &look = root.targetLook();
    ASSERT_TRUE(look.card);
    const QPointF offset(37, 23);
    QImage image((QSizeF(root.size()) * 2).toSize() + QSize(80, 80), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.translate(offset);
        root.render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    }
    const auto alpha = [&](QPointF point) { return qAlpha(image.pixel(((point + offset) * 2).toPoint())); };
    const QRectF card(look.card->centre - QPointF(look.card->size.width(), look.card->size.height()) / 2, look.card->size);
    // Just inside the card's rounded body, at its leading edge, where no text is drawn.
    EXPECT_EQ(alpha(QPointF(card.left() + 3, card.center().y())), 255);
    // Outside the card on the side away from the notch, and one card height further on.
    EXPECT_EQ(alpha(QPointF(card.left() - 12, card.center().y())), 0);
    EXPECT_EQ(alpha(QPointF(card.left() + 3, card.bottom() + card.height() / 2)), 0);
}

// The notch sizes a card by the fonts' measures before it is drawn: a note wraps into as many
// lines in the measure as where it is drawn, also a block line, whose text starts after its icon.
TEST(NotchCards, ANoteTakesAsManyLinesInTheMeasureAsWhereItIsDrawn)
{
    const NotchLayout layout(NotchFonts::metrics());
    const double L = layout.cardBodyLineHeight();
    const auto drawnLines = [](const QString &text, double width) {
        QImage image(400, 200, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        return CardText::wrapped(painter, text, Typography::cardBody(), Qt::white, QPointF(), width, 12);
    };
    EXPECT_DOUBLE_EQ(Symbols::side(BlockedRow::iconSize) + BlockedRow::spacing, NotchLayout::blockTextIndent);
    // Words added one by one: every length of line, the ones just too long for the indented
    // width among them; and a word longer than a line.
    QString text = QStringLiteral("Usage paused by the organisation until Fr., 02:14");
    QStringList texts;
    for (int word = 0; word < 40; ++word) {
        text += QStringLiteral(" ab");
        texts << text;
    }
    texts << QStringLiteral("Nutzungsbeschränkungsüberschreitungsbenachrichtigungsverwaltungsbehördenzuständigkeit");
    int differing = 0;
    for (const QString &note : std::as_const(texts)) {
        SCOPED_TRACE(note.toStdString());
        EXPECT_DOUBLE_EQ(layout.bodyTextHeight(note), drawnLines(note, NotchLayout::cardTextWidth) * L);
        const double indented = NotchLayout::cardTextWidth - NotchLayout::blockTextIndent;
        EXPECT_DOUBLE_EQ(BlockedRow{note}.height(layout), drawnLines(note, indented) * L);
        differing += drawnLines(note, indented) != drawnLines(note, NotchLayout::cardTextWidth);
    }
    EXPECT_GT(differing, 0) << "some note wraps sooner after the icon";
}
