/*
 * Checks the area that shows a project's terminals, using a real store and running terminal
 * processes. The store holds the view mode, the grid shape and the active session; tests change it
 * and then read which cells, free places and views the area shows. A view belongs to its session
 * and is lent to a cell, so tests follow one view as it moves between cells, is detached, or
 * outlives the area. The cell's look is checked separately, as values and as painted pixels.
 */
#include "ConsoleTerminals.h"

#include "Console/Views/TerminalArea.h"
#include "TestSupport/Render.h"
#include "TestSupport/Testing.h"
#include "DesignSystem/Views/ChromeButton.h"

#include <QApplication>
#include <QLabel>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace TerminalAreaTests {

// The store and the view settings the area is shown with.
struct Fixture : ConsoleTerminals::Terminals
{
    // Change it before calling area(); an area that already exists gets a new one through
    // setEnvironment().
    ViewEnvironment env;

    Fixture()
    {
        env.chromePalette = ChromePalette::settings();
        env.colorScheme = ColorScheme::dark;
    }

    // The area refers to the fixture's store and toaster, so it has to be destroyed before the
    // fixture. Declaring the result after the fixture in a test ensures that.
    std::unique_ptr<TerminalArea> area(QSize size = {800, 600})
    {
        auto shown = std::make_unique<TerminalArea>(*store, toaster, env);
        shown->resize(size);
        // Keeps the pointer off the area, so that no hover state mixes into the checks.
        QCursor::setPos(3000, 3000);
        shown->show();
        Testing::drain();
        return shown;
    }

    // A shape has no effect in tabs mode, so both are set together.
    void grid(const char *shape)
    {
        store->setViewMode(TerminalStore::ViewMode::grid);
        store->setGridLayout(QString::fromLatin1(shape));
    }
};

// Lists the sessions in cell order, so one comparison checks both which terminals are shown and
// where.
std::vector<TerminalSession *> sessionsOf(const TerminalArea &area)
{
    std::vector<TerminalSession *> list;
    for (TerminalCellView *cell : area.cells())
        list.push_back(cell->session());
    return list;
}

TEST(TerminalArea, AProjectWithoutTerminalsInvitesToOpenOneInEitherModeAndShowsIt)
{
    Fixture f;
    for (TerminalStore::ViewMode mode : {TerminalStore::ViewMode::grid, TerminalStore::ViewMode::tabs}) {
        f.store->setViewMode(mode);
        auto area = f.area();
        EXPECT_TRUE(area->emptyState()->isVisible());
        EXPECT_TRUE(area->cells().empty());
    }
    // The loop ended with tabs, so the store is now in tabs mode; the unframed cell checked below
    // depends on that.
    auto area = f.area();
    QTest::mouseClick(area->emptyStateButton(), Qt::LeftButton);
    // Stops here when no terminal was opened, since front() on an empty list is undefined.
    ASSERT_EQ(f.store->visible().size(), 1);
    TerminalSession *session = f.store->visible().front();
    EXPECT_FALSE(area->emptyState()->isVisible());
    ASSERT_EQ(sessionsOf(*area), std::vector<TerminalSession *>{session});
    // Tabs mode: the terminal fills the area, unframed, in its own view.
    TerminalCellView *cell = area->cells().front();
    EXPECT_FALSE(cell->isFramed());
    EXPECT_EQ(cell->geometry(), area->rect());
    EXPECT_EQ(session->view()->parentWidget(), cell);
    EXPECT_TRUE(session->view()->isVisible());
    // The view is inset by 6 on the left and 4 at the top and reaches the other two edges: 800 - 6
    // = 794 and 600 - 4 = 596.
    EXPECT_EQ(session->view()->geometry(), QRect(6, 4, 794, 596));
}

TEST(TerminalArea, TheGridShowsTheActiveTerminalAndFillsRowsWithFreePlaces)
{
    Fixture f;
    f.grid("2x2");
    std::vector<TerminalSession *> sessions;
    for (int i = 0; i < 3; ++i)
        sessions.push_back(f.open());
    auto area = f.area();

    // Three terminals: two rows, the second holding the third and a free place.
    EXPECT_EQ(sessionsOf(*area), sessions);
    ASSERT_EQ(area->emptySlots().size(), 1u);
    const std::vector<TerminalCellView *> cells = area->cells();
    EXPECT_EQ(cells[0]->geometry().top(), cells[1]->geometry().top());
    EXPECT_EQ(cells[2]->geometry().top(), area->emptySlots()[0]->geometry().top());
    EXPECT_GT(cells[2]->geometry().top(), cells[0]->geometry().bottom());
    // The third terminal starts its row at the left edge; it is not centred, and the free place
    // comes after it.
    EXPECT_EQ(cells[2]->geometry().left(), 6);
    EXPECT_TRUE(area->emptySlots()[0]->button()->isVisible());
    for (TerminalCellView *cell : cells)
        EXPECT_TRUE(cell->isFramed());

    // Six: the sixth active is shown in the last place; with the second active, the first four.
    for (int i = 0; i < 3; ++i)
        sessions.push_back(f.open());
    // A 2x2 grid holds four. The active sixth session takes the last place, so the fourth and
    // fifth are the ones hidden.
    EXPECT_EQ(sessionsOf(*area), (std::vector{sessions[0], sessions[1], sessions[2], sessions[5]}));
    EXPECT_TRUE(area->emptySlots().empty());
    f.store->activate(sessions[1]);
    // The second session is already among the first four, so no place has to be given up for it.
    EXPECT_EQ(sessionsOf(*area), (std::vector{sessions[0], sessions[1], sessions[2], sessions[3]}));
    // Hidden by the grid's capacity, a terminal keeps running with its view detached.
    EXPECT_EQ(sessions[5]->view()->parentWidget(), nullptr);
    EXPECT_TRUE(sessions[5]->view()->isProcessRunning());

    // One terminal: one row of the terminal and a free place.
    Fixture g;
    g.grid("2x2");
    TerminalSession *only = g.open();
    auto single = g.area();
    EXPECT_EQ(sessionsOf(*single), std::vector<TerminalSession *>{only});
    // Free places only complete the rows that are in use: one terminal gets one free place, not
    // the three that a full 2x2 grid would have.
    ASSERT_EQ(single->emptySlots().size(), 1u);
    EXPECT_EQ(single->cells()[0]->geometry().top(), single->emptySlots()[0]->geometry().top());
}

TEST(TerminalArea, AStoredShapeFarBeyondTheMenuDrawsASaneGrid)
{
    Fixture f;
    f.grid("1x100000");
    f.open();
    auto area = f.area();
    // 100000 is cut to 4, which leaves three free places beside the one terminal. Taken literally,
    // each place in an 800 pixel wide area would be far narrower than a pixel.
    EXPECT_EQ(area->shape(), (TerminalGrid::Shape{1, 4}));
    EXPECT_EQ(area->cells().size(), 1u);
    EXPECT_EQ(area->emptySlots().size(), 3u);
    for (TerminalEmptySlot *slot : area->emptySlots())
        EXPECT_GT(slot->width(), 100);

    // Text that is no shape falls back to 2x2. The same area follows the change, and one terminal
    // in a row of two leaves one free place.
    f.store->setGridLayout(QStringLiteral("garbage"));
    EXPECT_EQ(area->shape(), (TerminalGrid::Shape{2, 2}));
    EXPECT_EQ(area->emptySlots().size(), 1u);
}

TEST(TerminalArea, ARefusedTerminalIsAFailureToastAndChangesNothing)
{
    Fixture f;
    // The grid holds nine and ten terminals are open, so one is hidden already and the project is
    // at its limit.
    f.grid("3x3");
    for (int i = 0; i < 10; ++i)
        f.open();
    auto area = f.area();
    const std::vector<TerminalSession *> before = sessionsOf(*area);
    area->createTerminal();
    EXPECT_EQ(f.store->visible().size(), 10);
    // Comparing the whole list also shows that the refusal did not change which terminal takes the
    // last place.
    EXPECT_EQ(sessionsOf(*area), before);
    ASSERT_TRUE(f.toaster.current());
    EXPECT_EQ(f.toaster.current()->text, QStringLiteral("Maximum terminal limit (10) reached for this project"));
    EXPECT_FALSE(f.toaster.current()->success);

    // A free place's button creates one, as the empty state's does.
    Fixture g;
    g.grid("2x2");
    g.open();
    auto other = g.area();
    QTest::mouseClick(other->emptySlots().at(0)->button(), Qt::LeftButton);
    EXPECT_EQ(g.store->visible().size(), 2);
    EXPECT_EQ(other->cells().size(), 2u);
}

TEST(TerminalArea, SwitchingModesMovesTheSameRunningViewsBetweenCells)
{
    Fixture f;
    TerminalSession *first = f.open();
    TerminalSession *second = f.open();
    ConsoleTerminalView *firstView = first->view();
    // An unchanged process id later shows that the program was kept and not restarted with a new
    // view.
    const qint64 pid = firstView->processId();
    auto area = f.area();
    // Tabs mode shows the active terminal alone, which is the one opened last; the first one's
    // view has no parent meanwhile.
    ASSERT_EQ(sessionsOf(*area), std::vector<TerminalSession *>{second});
    EXPECT_EQ(firstView->parentWidget(), nullptr);

    // The terminal being typed in keeps the keyboard when its view moves to another cell.
    QApplication::setActiveWindow(area.get());
    second->view()->setFocus();
    ASSERT_TRUE(second->view()->hasFocus());
    f.grid("2x2");
    EXPECT_EQ(sessionsOf(*area), (std::vector{first, second}));
    // Giving a widget a new parent takes its focus away, so the area has to hand it back. The
    // drain lets queued work finish before the focus is checked.
    Testing::drain();
    EXPECT_TRUE(second->view()->hasFocus());
    EXPECT_EQ(first->view(), firstView);
    EXPECT_EQ(firstView->parentWidget(), area->cells()[0]);
    EXPECT_EQ(firstView->processId(), pid);
    EXPECT_TRUE(firstView->isProcessRunning());

    f.store->setViewMode(TerminalStore::ViewMode::tabs);
    f.store->activate(first);
    EXPECT_EQ(firstView->parentWidget(), area->cells()[0]);
    EXPECT_FALSE(area->cells()[0]->isFramed());
    EXPECT_EQ(second->view()->parentWidget(), nullptr);

    // The store outlives the area: the views are handed back, alive, and shown again later.
    area.reset();
    Testing::drain();
    ASSERT_EQ(f.store->visible().size(), 2);
    // Qt deletes children with their parent, so a view left in its cell would have died with the
    // area. It must be detached before the cells go.
    EXPECT_EQ(firstView->parentWidget(), nullptr);
    EXPECT_TRUE(firstView->isProcessRunning());
    auto again = f.area();
    EXPECT_EQ(firstView->parentWidget(), again->cells()[0]);

    // A closed terminal's cell goes; its view goes with the session, not with the cell.
    f.store->close(first);
    EXPECT_TRUE(sessionsOf(*again) == std::vector<TerminalSession *>{second});
}

// The widths, in columns, a view was laid out at.
class ColumnRecorder : public QObject
{
public:
    // The recorder does not own the view. Qt drops an event filter when its object is destroyed,
    // so a recorder may go out of scope before the view does.
    explicit ColumnRecorder(TerminalView *view)
        : m_view(view)
    {
        view->installEventFilter(this);
    }
    std::vector<int> columns;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Whole columns, rounded down: a width of 100 with cells 9 wide counts as 11.
        if (event->type() == QEvent::Resize)
            columns.push_back(int(static_cast<QResizeEvent *>(event)->size().width() / m_view->cellSize().width()));
        // Returning false passes the event on, so the view still lays itself out as usual.
        return false;
    }

private:
    TerminalView *m_view;
};

// A terminal coming back from the background to a place on screen is laid out once, at the
// place's width: never first at a narrower one, which its program would redraw for.
TEST(TerminalArea, ATerminalComingBackIsNeverLaidOutNarrowerThanItsPlace)
{
    using Step = std::function<void(Fixture &, const std::vector<TerminalSession *> &)>;
    // The first step prepares the starting mode, and the second is the change that brings the
    // first session's view to its place.
    struct Case
    {
        const char *name;
        Step before;
        Step change;
    };
    const Step nothing = [](Fixture &, const auto &) {};
    const Step toGrid = [](Fixture &f, const auto &) { f.grid("2x2"); };
    const Case cases[] = {
        {"tabs to grid", nothing, toGrid},
        {"another tab", nothing, [](Fixture &f, const auto &sessions) { f.store->activate(sessions[0]); }},
        {"grid to tabs", toGrid, [](Fixture &f, const auto &sessions) {
             f.store->setViewMode(TerminalStore::ViewMode::tabs);
             f.store->activate(sessions[0]);
         }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f;
        // The second session is active after this, so in tabs mode the first one starts in the
        // background.
        const std::vector<TerminalSession *> sessions = {f.open(), f.open()};
        auto area = f.area();
        c.before(f, sessions);
        Testing::drain();
        // Installed after the starting layout has settled, so that only the layouts caused by the
        // change are counted.
        ColumnRecorder recorded(sessions[0]->view());
        c.change(f, sessions);
        Testing::drain();
        TerminalView *view = sessions[0]->view();
        ASSERT_TRUE(view->isVisible());
        const int shown = int(view->width() / view->cellSize().width());
        // The checks below read the last and the smallest element, which an empty list does not
        // have.
        ASSERT_FALSE(recorded.columns.empty());
        EXPECT_EQ(recorded.columns.back(), shown);
        // Passing through a wider layout is allowed, a narrower one is not: with a final width of
        // 48 columns, 100 then 48 passes and 20 then 48 fails.
        EXPECT_GE(*std::min_element(recorded.columns.begin(), recorded.columns.end()), shown);
    }
}

TEST(TerminalArea, ClickingACellActivatesItAndTheTerminalStillGetsThePress)
{
    Fixture f;
    f.grid("1x2");
    TerminalSession *first = f.open();
    TerminalSession *second = f.open();
    // Filters run newest first: this one, installed before the cell's, sees what the cell passed on.
    struct Counter : QObject
    {
        int presses = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::MouseButtonPress)
                ++presses;
            return false;
        }
    } counter;
    first->view()->installEventFilter(&counter);
    auto area = f.area();
    // The terminal opened last is active, so the click on the first one has a visible effect.
    ASSERT_EQ(f.store->active(), second);
    EXPECT_TRUE(area->cells()[1]->isActive());
    EXPECT_FALSE(area->cells()[0]->isActive());

    QTest::mouseClick(first->view(), Qt::LeftButton, {}, QPoint(40, 20));
    EXPECT_EQ(f.store->active(), first);
    // One press and not two: the cell activates itself while the original event goes on to the
    // terminal, and it does not send a copy.
    EXPECT_EQ(counter.presses, 1);
    EXPECT_TRUE(area->cells()[0]->isActive());
    EXPECT_FALSE(area->cells()[1]->isActive());

    // The cell's own edge, outside the terminal, activates too.
    QTest::mouseClick(area->cells()[1], Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(f.store->active(), second);
}

TEST(TerminalCellLook, GridCellsAreFramedByTheActiveStateAndHighlightedWhileDraggedOver)
{
    const QColor background(10, 20, 30);
    for (const bool light : {false, true}) {
        SCOPED_TRACE(light);
        ViewEnvironment env;
        env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
        const ChromePalette &palette = env.chromePalette;

        // The three flags are, in order, framed, active and dragged over.
        const TerminalCellLook active = TerminalCellLook::look(true, true, false, background, env);
        EXPECT_EQ(active.radius, 8);
        ASSERT_TRUE(active.border);
        EXPECT_EQ(active.border->rgb(), palette.accent.rgb());
        EXPECT_NEAR(active.border->alphaF(), 0.7, 0.002);
        EXPECT_FALSE(active.dropFill);

        const TerminalCellLook other = TerminalCellLook::look(true, false, false, background, env);
        ASSERT_TRUE(other.border);
        EXPECT_EQ(other.border->rgb(), palette.ink.rgb());
        // The light value is the dark one times 1.8: 0.07 * 1.8 = 0.126. The free place's border
        // below follows the same factor: 0.09 * 1.8 = 0.162.
        EXPECT_NEAR(other.border->alphaF(), light ? 0.126 : 0.07, 0.002);

        // Unframed, the cell has neither border nor rounding although it is active, but the drop
        // highlight still appears.
        const TerminalCellLook single = TerminalCellLook::look(false, true, true, background, env);
        EXPECT_EQ(single.radius, 0);
        EXPECT_FALSE(single.border);
        ASSERT_TRUE(single.dropFill && single.dropBorder);
        EXPECT_NEAR(single.dropFill->alphaF(), 0.08, 0.002);
        EXPECT_EQ(*single.dropBorder, palette.accent);
        EXPECT_EQ(single.surface, background);

        EXPECT_NEAR(TerminalEmptySlot::borderColour(palette).alphaF(), light ? 0.162 : 0.09, 0.002);
    }

    // Drawn: the 1-pt border on the edge and the terminal's surface inside; the rounded corner
    // leaves the very corner bare.
    ViewEnvironment env;
    const TerminalCellLook look = TerminalCellLook::look(true, true, false, background, env);
    const QImage image = Render::paint(QSizeF(100, 60), [&](QPainter &painter) {
        painter.setRenderHint(QPainter::Antialiasing);
        look.paintSurface(painter, QRectF(0, 0, 100, 60));
        look.paintOverlays(painter, QRectF(0, 0, 100, 60));
    });
    // The border is 70% accent over the terminal's background, so the blend is expected; the
    // tolerance of 4 leaves room for antialiasing.
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(0.5, 30)), Render::over(*look.border, background), 4));
    EXPECT_TRUE(Render::sameColor(Render::at(image, QPointF(50, 30)), background));
    EXPECT_EQ(Render::at(image, QPointF(0.5, 0.5)).alpha(), 0);
}

TEST(TerminalArea, OverGlassTheTerminalIsSeeThroughUntilTransparencyIsReduced)
{
    Fixture f;
    TerminalSession *session = f.open();
    f.env.chromePalette.isTranslucent = true;
    auto area = f.area();
    // At 0 the view paints no background of its own, which lets the glass show through.
    EXPECT_EQ(session->view()->backgroundOpacity(), 0);

    // The palette stays translucent here, so the accessibility setting alone must bring the solid
    // background back.
    ViewEnvironment reduced = f.env;
    reduced.setQuibcrestReduceTransparency(true);
    area->setEnvironment(reduced);
    EXPECT_EQ(session->view()->backgroundOpacity(), 1);

    // Copied from the fixture and not from the reduced environment, so this checks the palette as
    // the single cause.
    ViewEnvironment opaque = f.env;
    opaque.chromePalette.isTranslucent = false;
    area->setEnvironment(opaque);
    EXPECT_EQ(session->view()->backgroundOpacity(), 1);
}

// A drag of one local file, as a file manager offers it.
std::unique_ptr<QMimeData> fileDrag(const QString &path)
{
    // Qt's drag events hold just a pointer to the data, so the caller has to keep the returned
    // object alive while it sends them.
    auto data = std::make_unique<QMimeData>();
    data->setUrls({QUrl::fromLocalFile(path)});
    return data;
}

TEST(TerminalArea, ADragHighlightsOnlyTheCellUnderItAndEndsWithTheDrag)
{
    Fixture f;
    f.grid("1x2");
    TerminalSession *first = f.open();
    TerminalSession *second = f.open();
    auto area = f.area();
    TerminalCellView *firstCell = area->cells()[0];
    TerminalCellView *secondCell = area->cells()[1];
    QFile file(f.folder.filePath("notes.txt"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const std::unique_ptr<QMimeData> data = fileDrag(file.fileName());

    // Events go to the terminal's view and not to its cell, since the view covers most of the
    // cell; the cell has to notice them from there. The result tells whether the drag was
    // accepted.
    const auto enter = [&](ConsoleTerminalView *view) {
        QDragEnterEvent event(QPoint(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(view, &event);
        return event.isAccepted();
    };
    ASSERT_TRUE(enter(first->view()));
    EXPECT_TRUE(firstCell->isDropTarget());
    EXPECT_FALSE(secondCell->isDropTarget());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(first->view(), &leave);
    EXPECT_FALSE(firstCell->isDropTarget());

    // A drop ends it too.
    ASSERT_TRUE(enter(second->view()));
    EXPECT_TRUE(secondCell->isDropTarget());
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, data.get(), Qt::LeftButton, {});
    QCoreApplication::sendEvent(second->view(), &drop);
    // After a drop no leave event follows, so the drop itself has to clear the highlight.
    EXPECT_FALSE(secondCell->isDropTarget());

    // A drag still over a terminal when the layout changes leaves no highlight anywhere, and
    // the cell that shows the view now is the one that follows it.
    f.store->activate(first);
    ASSERT_TRUE(enter(first->view()));
    ASSERT_TRUE(firstCell->isDropTarget());
    f.store->setViewMode(TerminalStore::ViewMode::tabs);
    ASSERT_EQ(area->cells().size(), 1u);
    // The cells are read again, because pointers taken before the mode change may no longer be
    // valid.
    TerminalCellView *single = area->cells()[0];
    EXPECT_EQ(single->view(), first->view());
    EXPECT_FALSE(single->isDropTarget());
    ASSERT_TRUE(enter(first->view()));
    EXPECT_TRUE(single->isDropTarget());
    QCoreApplication::sendEvent(first->view(), &leave);
    EXPECT_FALSE(single->isDropTarget());

    // A view no cell shows keeps no hook into a cell that has gone.
    area.reset();
    EXPECT_TRUE(enter(second->view()));
}

TEST(TerminalArea, TheMissingToolPlaceShowsWhatTheCardMakerGivesAtTheBottomOfTheCell)
{
    Fixture f;
    f.grid("1x2");
    TerminalSession *first = f.open();
    TerminalSession *second = f.open();
    auto area = f.area(QSize(800, 400));
    // Nothing is laid over a terminal until the place is filled.
    first->setMissingTool(QStringLiteral("claude"));
    EXPECT_EQ(area->cells()[0]->card(), nullptr);

    QStringList asked;
    // Setting the maker also fills places already waiting: the first session's tool was reported
    // missing before a maker existed. A null result means that no card is shown for that tool.
    area->setCardMaker([&asked](TerminalSession *session, const ViewEnvironment &) -> QWidget * {
        asked << session->missingTool().value_or(QString());
        if (session->missingTool() == QStringLiteral("unknown"))
            return nullptr;
        // Made without a parent; the area places it in the cell.
        auto *card = new QLabel(QStringLiteral("card"));
        card->setFixedHeight(80);
        return card;
    });
    TerminalCellView *cell = area->cells()[0];
    ASSERT_NE(cell->card(), nullptr);
    // The card keeps its own height of 80, spans the full width and ends at the cell's bottom
    // edge.
    EXPECT_EQ(cell->card()->geometry(), QRect(0, cell->height() - 80, cell->width(), 80));
    EXPECT_TRUE(cell->card()->isVisible());
    EXPECT_EQ(area->cells()[1]->card(), nullptr);

    first->setMissingTool(std::nullopt);
    Testing::drain();
    EXPECT_EQ(cell->card(), nullptr);
    second->setMissingTool(QStringLiteral("unknown"));
    // The maker was asked and declined, so the place stays empty; the next tool name asks it
    // again.
    EXPECT_EQ(area->cells()[1]->card(), nullptr);
    second->setMissingTool(QStringLiteral("codex"));
    EXPECT_NE(area->cells()[1]->card(), nullptr);
    // One question for each tool reported missing and none for clearing it, so the area neither
    // repeats a question nor asks on behalf of a session without a missing tool.
    EXPECT_EQ(asked, (QStringList{"claude", "unknown", "codex"}));
}

} // namespace TerminalAreaTests
