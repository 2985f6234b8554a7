/*
 * Checks a split button, a primary face joined to a trigger that opens a menu, from its look and
 * geometry functions up to mouse and key events on live widgets. Look tests name the colour key
 * expected for a state and resolve it in the same table the look was given. The Split fixture
 * builds the control from a SplitButton value whose actions raise counters, and tests alter a live
 * control by handing it a new value. The menu lies inside the button's own window, so its card and
 * the button row are compared in window coordinates. Tests that measure the open card first run
 * the animation to its end.
 */
#include "ConsoleKit/Views/SplitButtonView.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "TestSupport/Testing.h"
#include "TestSupport/ToolTipText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

namespace SplitButtonTests {

// Shared by the tests and left unchanged; a test that wants other colours copies the table first.
const ConsoleColors dark = ConsoleColors::preview(true);
const ConsoleColors light = ConsoleColors::preview(false);

// Resolving by name lets the case tables below hold key names instead of colours, so the same key
// can be checked in a dark, light or altered table.
QColor key(const char *name, const ConsoleColors &colors = dark)
{
    return colors.color(QString::fromLatin1(name));
}

TEST(SplitButtonLook, ThePrimaryFaceByHoverPressAndAvailability)
{
    struct Row
    {
        bool hovered, pressed, enabled;
        const char *top, *bottom, *shadow;
        double blur, drop, opacity;
    };
    // Hover alone picks the brighter colours and the larger shadow, and a press alone lowers the
    // opacity to 0.8, so a press without hover keeps the resting colours. Being disabled overrides
    // hover and sets the opacity to 0.5.
    const Row rows[] = {
        {false, false, true, "accent-primary", "accent-secondary", "accent-shadow", 4, 2, 1},
        {true, false, true, "accent-light", "accent-primary", "accent-shadow-hover", 8, 4, 1},
        {true, true, true, "accent-light", "accent-primary", "accent-shadow-hover", 8, 4, 0.8},
        {false, true, true, "accent-primary", "accent-secondary", "accent-shadow", 4, 2, 0.8},
        // A disabled face never shows the hover look.
        {true, false, false, "accent-primary", "accent-secondary", "accent-shadow", 4, 2, 0.5},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.hovered << row.pressed << row.enabled);
        // A table whose derived keys differ from the accent shows which key each part reads.
        ConsoleColors colors = dark;
        colors.values["accent-light"] = QColor(1, 2, 3);
        colors.values["accent-secondary"] = QColor(4, 5, 6);
        const SplitPrimaryLook look = SplitPrimaryLook::look(row.hovered, row.pressed, row.enabled, colors);
        EXPECT_EQ(look.fillTop, key(row.top, colors));
        EXPECT_EQ(look.fillBottom, key(row.bottom, colors));
        EXPECT_EQ(look.shadow, key(row.shadow, colors));
        EXPECT_DOUBLE_EQ(look.shadowBlur, row.blur);
        EXPECT_EQ(look.shadowOffset, QPointF(0, row.drop));
        EXPECT_DOUBLE_EQ(look.opacity, row.opacity);
        // Text and seam stay the same in all the states above. They can be looked up in the
        // unaltered dark table, because the two replaced keys are not theirs.
        EXPECT_EQ(look.text, key("bg-deep"));
        EXPECT_EQ(look.seam, key("border-default"));
        EXPECT_EQ(look.font.pixelSize(), 12);
        EXPECT_EQ(look.font.weight(), QFont::DemiBold);
    }
}

TEST(SplitButtonLook, TheTriggerMenuAndRowsReadTheirKeys)
{
    struct Trigger
    {
        bool hovered, open, dimmed;
        const char *foreground, *fill;
    };
    // Open counts like hover for both colours. Dimming changes the foreground and nothing else:
    // the last row is hovered, open and dimmed, and it keeps the hover fill under muted text.
    for (const Trigger t : {Trigger{false, false, false, "text-secondary", "bg-tertiary"},
                            Trigger{true, false, false, "text-primary", "bg-hover"},
                            Trigger{false, true, false, "text-primary", "bg-hover"},
                            Trigger{false, false, true, "text-muted", "bg-tertiary"},
                            Trigger{true, true, true, "text-muted", "bg-hover"}}) {
        SCOPED_TRACE(testing::Message() << t.hovered << t.open << t.dimmed);
        const SplitTriggerLook look = SplitTriggerLook::look(t.hovered, t.open, t.dimmed, dark);
        EXPECT_EQ(look.foreground, key(t.foreground));
        EXPECT_EQ(look.fill, key(t.fill));
        EXPECT_EQ(look.seam, key("border-subtle"));
        // The turn depends on the open state alone; hover and dimming leave it as it is.
        EXPECT_DOUBLE_EQ(look.chevronTurn, t.open ? 180 : 0);
    }

    EXPECT_NEAR(SplitMenuLook::look(dark).shadow.alphaF(), 0.3, 0.002);
    EXPECT_NEAR(SplitMenuLook::look(light).shadow.alphaF(), 0.15, 0.002);
    EXPECT_EQ(SplitMenuLook::look(light).fill, key("bg-elevated", light));
    EXPECT_EQ(SplitMenuLook::look(light).border, key("border-default", light));

    struct Item
    {
        bool checked, hovered, enabled;
        const char *text;
        bool filled;
        double opacity;
    };
    // Being checked decides the text colour before hover does, while hover still adds the fill:
    // checked and hovered gives accent text on a filled row. A disabled row ignores hover and is
    // drawn at half opacity.
    for (const Item i : {Item{false, false, true, "text-secondary", false, 1}, Item{false, true, true, "text-primary", true, 1},
                         Item{true, false, true, "accent-primary", false, 1}, Item{true, true, true, "accent-primary", true, 1},
                         Item{false, true, false, "text-secondary", false, 0.5}}) {
        SCOPED_TRACE(testing::Message() << i.checked << i.hovered << i.enabled);
        const SplitMenuItemLook look = SplitMenuItemLook::look(i.checked, i.hovered, i.enabled, dark);
        EXPECT_EQ(look.text, key(i.text));
        // An unfilled row carries an explicit transparent colour, not a missing one, so painting
        // needs no special case.
        EXPECT_EQ(look.fill, i.filled ? key("bg-hover") : QColor(Qt::transparent));
        EXPECT_DOUBLE_EQ(look.opacity, i.opacity);
    }
    EXPECT_EQ(SplitSectionLook::look(dark).text, key("text-muted"));

    // A key the theme lacks draws gray.
    EXPECT_EQ(SplitTriggerLook::look(false, false, false, ConsoleColors{}).fill, ConsoleColors::fallback());
}

TEST(SplitButtonGeometry, MenuPlacementHeightAndTriggerWidth)
{
    // The row's right edge is 250 and its bottom 228. Opening downwards, a 190 by 100 card spans x
    // 60 to 250 and starts at y 232; opening upwards, it ends at y 196.
    const QRectF row(100, 200, 150, 28);
    const QRectF below = SplitMetrics::menuFrame(row, QSizeF(190, 100), false);
    EXPECT_DOUBLE_EQ(below.top(), row.bottom() + 4);
    EXPECT_DOUBLE_EQ(below.right(), row.right());
    EXPECT_DOUBLE_EQ(below.left(), row.right() - 190) << "a menu wider than the row reaches out to the left";
    const QRectF above = SplitMetrics::menuFrame(row, QSizeF(190, 100), true);
    EXPECT_DOUBLE_EQ(above.bottom(), row.top() - 4);
    EXPECT_DOUBLE_EQ(above.right(), row.right());

    // Content height passes through up to the limit of 320, and from there the menu has to scroll.
    EXPECT_DOUBLE_EQ(SplitMetrics::menuHeight(100), 100);
    EXPECT_DOUBLE_EQ(SplitMetrics::menuHeight(600), 320);

    const double chevron = SplitMetrics::chevronSide();
    // The first argument adds its own width and a gap of 4, but neither when it is 0. The second
    // is a lower bound on the total: 60 is the result below because it exceeds chevron + 16.
    EXPECT_DOUBLE_EQ(SplitMetrics::triggerWidth(0, 0), chevron + 16);
    EXPECT_DOUBLE_EQ(SplitMetrics::triggerWidth(20, 0), 20 + 4 + chevron + 16);
    EXPECT_DOUBLE_EQ(SplitMetrics::triggerWidth(0, 60), 60);
}

// The id doubles as the title. A null counter makes an entry whose action does nothing; a given
// counter must outlive the item, since the action keeps the pointer. Without a section the entry
// gets no header.
SplitButtonItem entry(const QString &id, int *runs = nullptr, bool enabled = true, std::optional<QString> section = {})
{
    return SplitButtonItem{id, id, std::nullopt, false, enabled, section, [runs] {
                               if (runs)
                                   ++*runs;
                           }};
}

// The window is the parent of the button and the field, so it deletes them; the raw pointers here
// are not owners.
class Split : public ::testing::Test
{
protected:
    QWidget window;
    SplitButtonView *button = nullptr;
    QLineEdit *field = nullptr;
    int primary = 0;
    int first = 0;
    int second = 0;

    // Tests refer to the entries by position: 0 is enabled under a header, 1 is enabled without a
    // section, and 2 is disabled under a second header. The actions capture the fixture, so a
    // value must not be used after it.
    SplitButton value(bool enabled = true, bool upward = false)
    {
        return SplitButton{.title = "Start Claude Code",
                           .help = "Start the active tool",
                           .enabled = enabled,
                           .expands = false,
                           .opensUpward = upward,
                           .menuLabel = "Choose the tool",
                           .triggerMinWidth = 0,
                           .items = {entry("first", &first, true, QStringLiteral("Tools")), entry("second", &second),
                                     entry("off", nullptr, false, QStringLiteral("Local"))},
                           .action = [this] { ++primary; }};
    }

    void make(SplitButton v, QPoint at = {150, 200})
    {
        QCursor::setPos(5000, 5000);
        window.resize(500, 500);
        field = new QLineEdit(&window);
        field->setGeometry(10, 460, 200, 24);
        button = new SplitButtonView(std::move(v), nullptr, dark, {}, &window);
        // Using the size hint gives the control its natural width, which the width test compares
        // with a stretched one.
        button->setGeometry(QRect(at, button->sizeHint()));
        window.show();
        window.activateWindow();
        QApplication::setActiveWindow(&window);
        QCoreApplication::processEvents();
    }

    // Both rectangles start in the coordinates of different widgets, the button and the menu, so
    // each is mapped to the window before a test compares them.
    QRectF rowInWindow() const { return QRectF(button->mapTo(&window, button->rowRect().topLeft()), button->rowRect().size()); }
    // Call it once the menu has been opened. It measures the card drawn inside the menu widget,
    // not the widget's own bounds.
    QRectF cardInWindow() const
    {
        SplitMenu *menu = button->menu();
        return QRectF(menu->mapTo(&window, menu->frameRect().topLeft()), menu->frameRect().size());
    }
    void clickWindow(QPointF point) { QTest::mouseClick(&window, Qt::LeftButton, {}, point.toPoint()); }
};

TEST_F(Split, ThePrimaryFaceRunsItsActionAndTheTriggerTogglesTheMenu)
{
    make(value());
    EXPECT_EQ(button->rowRect().height(), 28);
    EXPECT_EQ(button->face()->toolTip(), QStringLiteral("Start the active tool"));
    EXPECT_EQ(button->trigger()->accessibleName(), QStringLiteral("Choose the tool"));
    QTest::mouseClick(button->face(), Qt::LeftButton);
    EXPECT_EQ(primary, 1);
    // The face and the trigger are separate click targets: running the primary action must not
    // open the menu.
    EXPECT_FALSE(button->isOpen());

    QTest::mouseClick(button->trigger(), Qt::LeftButton);
    ASSERT_TRUE(button->isOpen());
    EXPECT_EQ(button->menu()->accessibleName(), QStringLiteral("Choose the tool"));
    // The trigger's own area does not also count as a click outside.
    QTest::mouseClick(button->trigger(), Qt::LeftButton);
    // If this press also counted as outside, it would close the menu and the trigger's toggle
    // would open it again. Draining first makes sure that any queued closing has happened before
    // the state is read.
    Testing::drain();
    EXPECT_FALSE(button->isOpen());
    QTest::mouseClick(button->trigger(), Qt::LeftButton);
    Testing::drain();
    EXPECT_TRUE(button->isOpen());
}

TEST_F(Split, AnUnavailablePrimaryActionDimsTheTriggerButItStillOpens)
{
    make(value(false));
    // The value makes only the primary action unavailable here; the widget itself stays enabled,
    // which is why the trigger still works.
    EXPECT_DOUBLE_EQ(button->face()->presentedLook().opacity, 0.5);
    EXPECT_EQ(button->face()->toolTip(), QStringLiteral("Start the active tool")) << "the tooltip still shows";
    // Sets the hover input directly, without a real pointer, to show that an unavailable face
    // refuses it.
    button->face()->setPointerInside(true);
    EXPECT_FALSE(button->face()->isHovered());
    QTest::mouseClick(button->face(), Qt::LeftButton);
    EXPECT_EQ(primary, 0);
    EXPECT_EQ(button->trigger()->presentedLook().foreground, key("text-muted"));
    QTest::mouseClick(button->trigger(), Qt::LeftButton);
    ASSERT_TRUE(button->isOpen());
    QTest::mouseClick(button->menu()->rows().at(1), Qt::LeftButton);
    EXPECT_EQ(second, 1) << "enabled entries still run";
}

TEST_F(Split, ADisabledControlReactsNeitherWay)
{
    make(value());
    // In contrast to the unavailable action above, this disables the whole widget, so the trigger
    // must stay shut as well.
    button->setEnabled(false);
    QTest::mouseClick(button->face(), Qt::LeftButton);
    QTest::mouseClick(button->trigger(), Qt::LeftButton);
    EXPECT_EQ(primary, 0);
    EXPECT_FALSE(button->isOpen());
    EXPECT_DOUBLE_EQ(button->face()->presentedLook().opacity, 0.5);
}

TEST_F(Split, TheControlHugsItsHalvesOrGivesTheFaceTheExtraWidth)
{
    make(value());
    const int natural = button->rowRect().width();
    // The halves share the natural width exactly, with no gap between them.
    EXPECT_EQ(button->face()->width() + button->trigger()->width(), natural);
    // Widget widths are whole pixels, so the computed width is rounded up; rounding down could
    // clip the chevron.
    EXPECT_EQ(button->trigger()->width(), int(std::ceil(SplitMetrics::triggerWidth(0, 0))));

    SplitButton wide = value();
    wide.expands = true;
    // A minimum of 40 exceeds the trigger's natural width here, so the trigger takes exactly 40
    // and the face receives the rest of the row.
    wide.triggerMinWidth = 40;
    auto *holder = new QWidget(&window);
    auto *row = new QHBoxLayout(holder);
    // Without margins the layout hands its full 400 to the control.
    row->setContentsMargins(0, 0, 0, 0);
    auto *expanding = new SplitButtonView(wide, nullptr, dark, {});
    row->addWidget(expanding);
    holder->setGeometry(0, 0, 400, 60);
    holder->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(expanding->width(), 400);
    EXPECT_EQ(expanding->trigger()->width(), 40);
    EXPECT_EQ(expanding->face()->width(), expanding->rowRect().width() - 40);
    EXPECT_GT(expanding->face()->width(), button->face()->width());
}

TEST_F(Split, TheMenuOpensFourPointsBelowOrAboveWithRightEdgesInLine)
{
    ManualAnimationDriver clock;
    make(value());
    button->setOpen(true);
    // Lets the opening finish, so that the card and the chevron are read at rest and not on the
    // way.
    clock.run(500);
    EXPECT_NEAR(cardInWindow().top(), rowInWindow().bottom() + 4, 1);
    EXPECT_NEAR(cardInWindow().right(), rowInWindow().right(), 1);
    EXPECT_DOUBLE_EQ(cardInWindow().width(), 190);
    EXPECT_DOUBLE_EQ(button->trigger()->presentedLook().chevronTurn, 180);
    // Finding a widget of this window at the card's centre shows that the menu is a child widget
    // and not a popup window of its own.
    EXPECT_EQ(window.childAt(cardInWindow().center().toPoint())->window(), &window);
    button->setOpen(false);
    clock.run(500);
    EXPECT_DOUBLE_EQ(button->trigger()->presentedLook().chevronTurn, 0);

    SplitButton upward = value(true, true);
    // The direction is changed while the menu is closed and must take effect at the next opening.
    button->setValue(upward);
    button->setOpen(true);
    clock.run(500);
    EXPECT_NEAR(cardInWindow().bottom(), rowInWindow().top() - 4, 1);
    EXPECT_NEAR(cardInWindow().right(), rowInWindow().right(), 1);
}

TEST_F(Split, SectionHeadersStandAboveTheirEntriesAndTheMenuStopsAt320)
{
    ManualAnimationDriver clock;
    make(value());
    button->setOpen(true);
    clock.run(500);
    SplitMenu *menu = button->menu();
    const QList<SplitMenuItem *> rows = menu->rows();
    ASSERT_EQ(rows.size(), 3);
    const QList<QWidget *> headers = menu->headers();
    // Three entries give two headers, because the middle one has no section.
    ASSERT_EQ(headers.size(), 2);
    EXPECT_EQ(headers[0]->accessibleName(), QStringLiteral("Tools"));
    EXPECT_EQ(headers[0]->geometry().bottom() + 1, rows[0]->geometry().top()) << "directly above, also the first entry";
    EXPECT_EQ(headers[1]->geometry().bottom() + 1, rows[2]->geometry().top());
    EXPECT_EQ(rows[0]->geometry().bottom() + 1, rows[1]->geometry().top()) << "no spacing between entries";
    // Measured from the top of the first header to the bottom of the last row. The frame adds 8 in
    // height, the same amount by which the rows are narrower than the 190 wide card.
    const int content = rows[2]->geometry().bottom() + 1 - headers[0]->geometry().top();
    EXPECT_EQ(menu->frameRect().height(), content + 8);
    EXPECT_EQ(rows[0]->width(), 190 - 8);

    std::vector<SplitButtonItem> many;
    for (int i = 0; i < 20; ++i)
        many.push_back(entry(QString::number(i)));
    SplitButton long_ = value();
    long_.items = many;
    // Closing before the new value and opening after it makes the menu start afresh with the
    // twenty entries.
    button->setOpen(false);
    button->setValue(long_);
    button->setOpen(true);
    clock.run(500);
    EXPECT_EQ(button->menu()->frameRect().height(), 320);
    EXPECT_TRUE(button->menu()->scrollArea()->verticalScrollBar()->isVisible());
    EXPECT_GT(button->menu()->scrollArea()->verticalScrollBar()->maximum(), 0);

    SplitButton none = value();
    none.items = {};
    button->setOpen(false);
    button->setValue(none);
    button->setOpen(true);
    // Read without running the animation: the frame has its final size as soon as the menu opens.
    EXPECT_EQ(button->menu()->frameRect().size(), QSize(190, 8)) << "an empty menu is its inset alone";
}

TEST_F(Split, ChoosingAnEntryRunsItOnceThenClosesADisabledOneDoesNothing)
{
    make(value());
    button->setOpen(true);
    QList<SplitMenuItem *> rows = button->menu()->rows();
    // Row 2 is the disabled entry.
    QTest::mouseClick(rows[2], Qt::LeftButton);
    Testing::drain();
    EXPECT_TRUE(button->isOpen()) << "a click on a disabled row lies inside the panel";
    EXPECT_DOUBLE_EQ(rows[2]->presentedLook().opacity, 0.5);

    int order = 0;
    int ranAt = 0;
    SplitButton v = value();
    v.items[0].action = [&] {
        // A second run would set ranAt to 2, so the single check for 1 shows both that the action
        // ran and that it ran once.
        ranAt = ++order;
        EXPECT_TRUE(button->isOpen()) << "the action runs first";
    };
    button->setValue(v);
    // The rows are fetched again because a new value may replace the row widgets; the earlier
    // pointers should not be used after setValue.
    rows = button->menu()->rows();
    QTest::mouseClick(rows[0], Qt::LeftButton);
    EXPECT_EQ(ranAt, 1);
    EXPECT_FALSE(button->isOpen()) << "closed in the same click, after the action";
    EXPECT_EQ(second, 0);
}

TEST_F(Split, ClicksOutsideAndEscapeClose)
{
    ManualAnimationDriver clock;
    make(value());
    button->setOpen(true);
    clock.run(500);
    const QRectF card = cardInWindow();
    // The test fixes 1 point as inside and 3 points as outside; where between them the limit lies
    // is left open.
    clickWindow(QPointF(card.left() - 1, card.center().y()));
    Testing::drain();
    EXPECT_TRUE(button->isOpen()) << "1 pt outside is still inside";
    clickWindow(QPointF(card.left() - 3, card.center().y()));
    Testing::drain();
    EXPECT_FALSE(button->isOpen());

    button->setOpen(true);
    clock.run(500);
    // Sent to the window and not to the menu, so Escape must work without the menu holding the
    // focus.
    QTest::keyClick(&window, Qt::Key_Escape);
    Testing::drain();
    EXPECT_FALSE(button->isOpen());

    // With the menu closed Escape is not the control's, and other keys reach the field.
    field->setFocus();
    button->setOpen(true);
    // Opening must neither take the focus from the field nor swallow letters.
    QTest::keyClick(field, Qt::Key_B);
    EXPECT_EQ(field->text(), QStringLiteral("b"));
    EXPECT_TRUE(button->isOpen());
}

TEST_F(Split, APrimaryClickWhileOpenRunsTheActionAndCloses)
{
    make(value());
    button->setOpen(true);
    // The face lies outside the card, so this press closes the menu. It must still reach the face,
    // or the user would have to click twice.
    QTest::mouseClick(button->face(), Qt::LeftButton);
    Testing::drain();
    EXPECT_EQ(primary, 1);
    EXPECT_FALSE(button->isOpen());
}

TEST_F(Split, ColoursFollowTheThemeWhileTheMenuIsOpen)
{
    make(value());
    button->setOpen(true);
    EXPECT_EQ(button->menu()->rows().at(0)->presentedLook().text, key("text-secondary"));
    button->setColors(light);
    EXPECT_EQ(button->menu()->rows().at(0)->presentedLook().text, key("text-secondary", light));
    // The trigger reads the hover fill because the menu is open, so the new theme has to be
    // combined with the current state and not with the resting one.
    EXPECT_EQ(button->trigger()->presentedLook().fill, key("bg-hover", light));
    EXPECT_EQ(button->face()->presentedLook().fillTop, key("accent-primary", light));
}

TEST_F(Split, RowsShowTheirWholeTitleAsTooltipAndMarkTheChoice)
{
    SplitButton v = value();
    v.items[0].title = QStringLiteral("qwen2.5-coder:32b-instruct-q4_K_M on the local Ollama server at home");
    v.items[0].checked = true;
    // Qt treats tooltip text that looks like markup as rich text, which would turn this name into
    // an image tag. Comparing the text as shown catches that, where the raw toolTip() string might
    // not.
    v.items[1].title = QStringLiteral("<img src=x>:latest");
    // Two checked entries at once: the mark follows each entry's own flag and is not exclusive.
    v.items[1].checked = true;
    make(v);
    button->setOpen(true);
    const QList<SplitMenuItem *> rows = button->menu()->rows();
    EXPECT_EQ(rows[0]->toolTip(), v.items[0].title);
    EXPECT_EQ(Testing::shownToolTip(rows[1]), v.items[1].title) << "a model's name shows as the server gave it";
    for (int i : {0, 1}) {
        EXPECT_EQ(rows[i]->presentedLook().text, key("accent-primary"));
        EXPECT_EQ(rows[i]->accessibleDescription(), QStringLiteral("Selected"));
    }
    // An entry that is not checked has an empty description, so a screen reader announces nothing
    // extra.
    EXPECT_EQ(rows[2]->accessibleDescription(), QString());
}

}
