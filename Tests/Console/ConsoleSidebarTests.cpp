/*
 * Checks the project sidebar from its parts up to the whole widget. The first tests build plain
 * values (the agent button, a header, a row's icon and drag data) and compare what they return,
 * with no window shown. The fixture tests drive a real sidebar over a real workspace and agent
 * choice in a temporary folder: a test changes the workspace or clicks a widget, then reads the
 * widgets back. The sidebar's requests to its owner end up as lines in a shared log, so their
 * order and arguments can be compared. Projects may be added before or after the sidebar is shown,
 * but the sidebar must go before the objects it points to.
 */
#include "Console/State/AITools.h"
#include "ConsoleKit/Toaster.h"
#include "Console/State/Workspace.h"
#include "Console/Views/ConsoleSidebar.h"
#include "Console/Views/SidebarHeader.h"
#include "ConsoleKit/Views/SplitButtonView.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeMenu.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "DesignSystem/Views/SymbolView.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"
#include "TestSupport/ToolTipText.h"
#include "ConsolePrinters.h"

#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace ConsoleSidebarTests {

// The lookup result is dereferenced without a check, so the id has to be one AITool knows.
AITool tool(const char *id)
{
    return *AITool::find(QString::fromLatin1(id));
}

// The command is cut at each space, so "ollama run a" becomes the three words ollama, run and a.
// An argument that itself holds a space can't be written this way.
LocalModelLaunch launch(const char *id, const char *command)
{
    return {QString::fromLatin1(id), QStringLiteral("Model ") + id,
            ShellEscape::Command{{}, QString::fromLatin1(command).split(u' ')}, ProviderGlyph::ollama};
}

TEST(AgentStartButton, TitleHelpAndAvailabilityFollowTheProjectAndTheStart)
{
    // The two inputs act separately on the texts: starting picks the title and hasProject picks
    // the help. Only the button's availability needs both, a project open and no start under way.
    struct Row
    {
        bool starting;
        bool hasProject;
        const char *title;
        const char *help;
        bool enabled;
    };
    const Row rows[] = {
        {false, true, "Start Claude", "Start Claude Code (claude)", true},
        {true, true, "Starting…", "Start Claude Code (claude)", false},
        {false, false, "Start Claude", "Open a project first (Ctrl+Shift+O)", false},
        {true, false, "Starting…", "Open a project first (Ctrl+Shift+O)", false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.starting << row.hasProject);
        const AgentStartButton button{.active = tool("claude"), .startingAgent = row.starting, .hasProject = row.hasProject};
        // Empty actions will do here because the test reads the button's texts and flags and
        // triggers nothing.
        const SplitButton value = button.value({});
        EXPECT_EQ(value.title, row.title);
        EXPECT_EQ(value.help, row.help);
        EXPECT_EQ(value.enabled, row.enabled);
        EXPECT_TRUE(value.expands);
        EXPECT_FALSE(value.opensUpward);
        EXPECT_EQ(value.menuLabel, "Choose AI coding tool");
        EXPECT_EQ(value.triggerMinWidth, 70);
    }
}

TEST(AgentStartButton, TheMenuHeadsTheUntrackedAgentsOnlyWhenBothKindsArePresent)
{
    // The order matters: trackedCount says how many agents, counted from the front of this list,
    // have their usage tracked.
    const QList<AITool> ordered{tool("codex"), tool("claude"), tool("gemini")};
    struct Row
    {
        int tracked;
        // Index of the item that carries the heading, or nothing when no heading is expected.
        std::optional<int> headed;
    };
    // With 1 tracked of 3, the heading sits on item 1, the first untracked one. With 0 or 3
    // tracked there is only one kind, so nothing needs to be told apart and no item has a heading.
    for (const Row row : {Row{0, std::nullopt}, Row{1, 1}, Row{2, 2}, Row{3, std::nullopt}}) {
        SCOPED_TRACE(row.tracked);
        const AgentStartButton button{.active = tool("claude"), .ordered = ordered, .trackedCount = row.tracked};
        const std::vector<SplitButtonItem> items = button.items({});
        // Stops the test here if the count is wrong, since the lines below index the items
        // directly.
        ASSERT_EQ(items.size(), 3u);
        for (int i = 0; i < 3; ++i) {
            // An empty optional equals no index, so in the rows without a heading this expects
            // every item to have no section.
            EXPECT_EQ(items[i].section.has_value(), row.headed == i) << i;
            if (items[i].section) {
                EXPECT_EQ(*items[i].section, "Usage not tracked");
            }
        }
        EXPECT_EQ(items[0].id, "codex");
        EXPECT_EQ(items[0].title, "Codex CLI");
        EXPECT_FALSE(items[0].checked);
        EXPECT_TRUE(items[1].checked) << "the active agent";
        EXPECT_TRUE(items[0].enabled && items[1].enabled && items[2].enabled);
    }
}

TEST(AgentStartButton, LocalModelsFollowTheAgentsAndNeedAProject)
{
    // Both callbacks write into one list, which shows which of them ran, with what argument and in
    // what order.
    QStringList calls;
    AgentStartButton::Actions actions;
    actions.select = [&](const QString &id) { calls << "select " + id; };
    actions.startLocal = [&](const ShellEscape::Command &command) { calls << "local " + command.words.join(u' '); };
    for (const bool hasProject : {false, true}) {
        SCOPED_TRACE(hasProject);
        // The callbacks are shared by both passes, so the calls of the first must not count in the
        // second.
        calls.clear();
        // Both agents are tracked (2 of 2), so the only heading that can appear is the one for the
        // local models.
        const AgentStartButton button{.active = tool("claude"),
                                      .ordered = {tool("claude"), tool("codex")},
                                      .trackedCount = 2,
                                      .localModels = {launch("a", "ollama run a"), launch("b", "ollama run b")},
                                      .hasProject = hasProject};
        const std::vector<SplitButtonItem> items = button.items(actions);
        ASSERT_EQ(items.size(), 4u);
        EXPECT_TRUE(items[0].enabled && items[1].enabled) << "an agent can be chosen without a project";
        EXPECT_EQ(items[2].enabled, hasProject);
        EXPECT_EQ(items[3].enabled, hasProject);
        // The heading belongs to the first local model alone. The second, at index 3, continues
        // the same section.
        EXPECT_EQ(items[2].section, std::optional<QString>("Local models"));
        EXPECT_FALSE(items[3].section);
        EXPECT_FALSE(items[2].checked);
        EXPECT_EQ(items[3].title, "Model b");
        // The actions are called directly, past the enabled flag, so the pass without a project
        // expects the same two calls. The flag only tells the menu what to offer.
        items[1].action();
        items[3].action();
        EXPECT_EQ(calls, (QStringList{"select codex", "local ollama run b"}));
    }
    const AgentStartButton none{.active = tool("claude"), .ordered = {tool("claude")}, .trackedCount = 1};
    for (const SplitButtonItem &item : none.items({}))
        EXPECT_FALSE(item.section) << "no local models, no heading";
}

TEST(SidebarHeader, IsThirtyEightPointsHighWithAChevronOnlyWhenItFolds)
{
    // The optional flag decides both things: a value gives the header a chevron in that state, and
    // no value gives it none.
    SidebarHeader folding("Projects", true, {new QWidget, new QWidget});
    EXPECT_EQ(folding.height(), 38);
    ASSERT_TRUE(folding.chevron());
    EXPECT_TRUE(folding.chevron()->isExpanded());
    EXPECT_EQ(folding.actions().size(), 2);
    // The action widgets are created without a parent and the header adopts them, so they are
    // deleted with it.
    EXPECT_EQ(folding.actions()[0]->parentWidget(), &folding);

    SidebarHeader plain("Files", std::nullopt, {});
    EXPECT_FALSE(plain.chevron());
    EXPECT_EQ(plain.title(), "Files");
    // The tolerance allows for alpha rounded to 8 bits, which can be off by half of 1/255, about
    // 0.00196.
    EXPECT_NEAR(SidebarHeader::titleColor(ChromePalette::settings()).alphaF(), 0.95, 0.002);
}

TEST(ProjectRow, TheCurrentProjectHasAFilledFolderInTheThemesColour)
{
    ConsoleColors colors = ConsoleColors::preview(true);
    // A colour set by the test shows that the icon reads this theme entry and not some fixed
    // colour.
    colors.values["folder-icon"] = QColor(10, 120, 200);
    EXPECT_EQ(ProjectRow::iconLook(true, colors), (ProjectRow::IconLook{"folder.fill", QColor(10, 120, 200)}));
    const ProjectRow::IconLook other = ProjectRow::iconLook(false, colors);
    EXPECT_EQ(other.symbol, "folder");
    // rgb() leaves the alpha out, so this compares the hue alone. The next line checks that the
    // other projects' folders are the same colour at 0.75 opacity.
    EXPECT_EQ(other.colour.rgb(), QColor(10, 120, 200).rgb());
    EXPECT_NEAR(other.colour.alphaF(), 0.75, 0.002);
}

TEST(ProjectRow, DraggingOffersTheFolderAsAFileURL)
{
    // The caller owns the returned data, here through the unique_ptr.
    std::unique_ptr<QMimeData> data(ProjectRow::dragData("/home/me/my project"));
    ASSERT_EQ(data->urls().size(), 1);
    EXPECT_TRUE(data->urls()[0].isLocalFile());
    // The path goes in without a final slash and comes out with one, which marks the URL as a
    // folder. The space survives the trip through the URL.
    EXPECT_EQ(data->urls()[0].toLocalFile(), "/home/me/my project/");
}

// How many pixels of the row's remove button differ from the row's own fill beside it.
int inkInButton(ProjectRow &row)
{
    QImage image(row.size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels. An opaque ground gives every pixel a known value, even
    // where the row paints nothing or paints translucently.
    image.fill(Qt::black);
    row.render(&image);
    // A geometry is relative to the parent widget, so it matches the image's coordinates only
    // while the button is a direct child of the row.
    const QRect button = row.removeButton()->geometry();
    // The reference is taken 3 pixels left of the button, which must stay empty row background for
    // the count to mean anything.
    const QColor fill = image.pixelColor(button.left() - 3, button.center().y());
    int differing = 0;
    for (int y = button.top(); y <= button.bottom(); ++y)
        for (int x = button.left(); x <= button.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A pixel counts when its three channel differences add up to more than 40. Against a
            // fill of 30, 30, 30, a pixel of 43, 43, 43 differs by 39 and is ignored, while 44,
            // 44, 44 differs by 42 and adds one.
            differing += std::abs(c.red() - fill.red()) + std::abs(c.green() - fill.green()) +
                             std::abs(c.blue() - fill.blue()) >
                         40;
        }
    return differing;
}

// A real workspace file and agent choice in a temporary folder, a defaults file of the test's
// own and actions that record what the sidebar asked for.
class ConsoleSidebarHost : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        // The folder is new and holds no such file yet, so each test starts with an empty project
        // list.
        workspace = std::make_unique<Workspace>(Workspace::read(root.filePath("workspaces.json"), clock.now()), clock);
        defaults = std::make_unique<UserDefaults>(root.filePath("defaults.json"));
        tools = std::make_unique<AITools>(root.path());
    }
    // The sidebar holds plain pointers to the workspace, the tools and the toaster, so it goes
    // first. Waiting for the saves then keeps a pending write from meeting a folder that is being
    // deleted.
    void TearDown() override
    {
        sidebar.reset();
        workspace->waitForSaves();
    }

    // Creates the folder on disk and returns its path without a final slash, the form in which the
    // tests compare it. Calling it again for an existing folder does no harm.
    QString folder(const QString &name)
    {
        const QString path = root.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Builds a new sidebar over the fixture's current workspace, tools and defaults. Calling it a
    // second time in one test therefore acts like a restart with the same saved state.
    ConsoleSidebar &show()
    {
        ConsoleSidebarActions actions;
        actions.createProject = [this] { log << "create"; };
        actions.addProjectFolder = [this] { log << "add folder"; };
        // Logs the project that is current at the moment of the call, so a matching line also
        // proves that the project was opened before it was applied.
        actions.applyProject = [this] { log << "apply " + workspace->currentProject().value_or("none"); };
        actions.removeProject = [this](const WorkspaceProject &p) { log << "remove " + p.name; };
        actions.startAgent = [this] { log << "start"; };
        actions.revealInFileManager = [this](const QString &path) { log << "reveal " + path; };
        ViewEnvironment env;
        env.chromePalette = ChromePalette::settings();
        env.colorScheme = ColorScheme::dark;
        sidebar = std::make_unique<ConsoleSidebar>(workspace.get(), tools.get(), &toaster, *defaults, actions,
                                                   ConsoleColors::preview(true), env);
        sidebar->resize(260, 800);
        // Parks the real pointer far from the window so that it can't hover a row and change what
        // a test sees.
        QCursor::setPos(5000, 5000);
        sidebar->show();
        // Lets the events caused by showing the window run, so tests start from a settled layout.
        Testing::drain();
        return *sidebar;
    }

    // Members are destroyed in reverse order, so the folder, declared first, outlives everything
    // that keeps a file in it. The clock likewise comes before the toaster, which is built on it.
    QTemporaryDir root;
    Async::ManualClock clock{QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7), Qt::UTC)};
    Toaster toaster{clock};
    std::unique_ptr<Workspace> workspace;
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<AITools> tools;
    std::unique_ptr<ConsoleSidebar> sidebar;
    QStringList log;
};

TEST_F(ConsoleSidebarHost, WithoutProjectsItInvitesOneAndTheAgentWaitsForIt)
{
    show();
    EXPECT_TRUE(sidebar->emptyText()->isVisible());
    EXPECT_EQ(sidebar->emptyText()->text(), "No projects yet. Add a project to get started.");
    EXPECT_TRUE(sidebar->rows().isEmpty());
    EXPECT_FALSE(sidebar->agentButton()->value().enabled);
    EXPECT_EQ(sidebar->agentButton()->value().help, "Open a project first (Ctrl+Shift+O)");
    EXPECT_FALSE(sidebar->showsFilesSection());

    const QList<ChromeIconButton *> buttons = sidebar->header()->findChildren<ChromeIconButton *>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->help(), "New Project");
    EXPECT_EQ(buttons[1]->help(), "Add Project Folder");
    buttons[0]->click();
    buttons[1]->click();
    EXPECT_EQ(log, (QStringList{"create", "add folder"}));

    // Adding one shows its row; opening it lets the agent start and makes room for its files.
    const QString one = folder("one");
    // The checks follow with no event loop in between, so the sidebar has to follow the workspace
    // within the call itself.
    workspace->add(one);
    EXPECT_FALSE(sidebar->emptyText()->isVisible());
    ASSERT_EQ(sidebar->rows().size(), 1);
    // Adding only lists a project. Opening makes it the current one, which is what the agent
    // button and the files section wait for.
    workspace->open(one);
    EXPECT_TRUE(sidebar->agentButton()->value().enabled);
    EXPECT_TRUE(sidebar->showsFilesSection());
    auto *files = new QLabel("files");
    sidebar->setFilesSection(files);
    // A widget is visible only if all its ancestors are, so this also shows that the label was
    // placed inside the sidebar.
    EXPECT_TRUE(files->isVisible());
    EXPECT_EQ(sidebar->filesSection(), files);
}

TEST_F(ConsoleSidebarHost, ANewLanguageRetitlesItAtOnce)
{
    // Pins the starting language, so the English texts below hold whatever language the machine
    // uses.
    Testing::AppLanguageScope language(QStringLiteral("en"));
    show();
    ASSERT_EQ(sidebar->header()->title(), "Projects");
    L10n::apply(AppLanguage::german);
    // The new texts may arrive through the event loop. Once the title has changed, the other texts
    // are read without further waiting.
    EXPECT_TRUE(Testing::pumpUntil([&] { return sidebar->header()->title() == "Projekte"; }));
    const QList<ChromeIconButton *> buttons = sidebar->header()->findChildren<ChromeIconButton *>();
    ASSERT_EQ(buttons.size(), 2);
    EXPECT_EQ(buttons[0]->help(), L10n::t("New Project", L10n::locale()));
    // The pair is needed: a missing translation could fall back to the English key on both sides
    // of the line above and still compare equal.
    EXPECT_NE(buttons[0]->help(), "New Project");
    EXPECT_EQ(sidebar->emptyText()->text(), L10n::t("No projects yet. Add a project to get started.", L10n::locale()));
    EXPECT_NE(sidebar->emptyText()->text(), "No projects yet. Add a project to get started.");
    EXPECT_EQ(sidebar->agentButton()->value().help, L10n::t("Open a project first (Ctrl+Shift+O)", L10n::locale()));

    // This row is created while German is active, so the switch to Japanese tests a row that
    // already exists and not one built with the new texts.
    const QString one = folder("one");
    workspace->add(one);
    ASSERT_EQ(sidebar->rows().size(), 1);
    L10n::apply(AppLanguage::japanese);
    EXPECT_TRUE(Testing::pumpUntil([&] { return sidebar->header()->title() == "プロジェクト"; }));
    EXPECT_EQ(sidebar->rows().first()->removeButton()->help(), L10n::t("Remove from List", L10n::locale()));
    EXPECT_NE(sidebar->rows().first()->removeButton()->help(), "Remove from List");
}

TEST_F(ConsoleSidebarHost, FoldingHidesOnlyTheListAndIsRememberedAcrossRestarts)
{
    workspace->add(folder("one"));
    show();
    ASSERT_TRUE(sidebar->projectList()->isVisible());
    QTest::mouseClick(sidebar->header()->chevron(), Qt::LeftButton);
    EXPECT_TRUE(sidebar->projectsCollapsed());
    // The flag changes at once, but the list stays visible until its folding animation has ended,
    // hence the wait.
    EXPECT_TRUE(Testing::pumpUntil([&] { return !sidebar->projectList()->isVisible(); })) << "once it has gone up";
    EXPECT_TRUE(sidebar->header()->isVisible());
    EXPECT_EQ(sidebar->header()->findChildren<ChromeIconButton *>().size(), 2);
    EXPECT_EQ(defaults->boolValue(ConsoleSidebar::projectsCollapsedKey), true);

    // Only the defaults object carries the folded state over to the next sidebar.
    sidebar.reset();
    show();
    EXPECT_TRUE(sidebar->projectsCollapsed());
    EXPECT_FALSE(sidebar->header()->chevron()->isExpanded());
    EXPECT_FALSE(sidebar->projectList()->isVisible());
    QTest::mouseClick(sidebar->header()->chevron(), Qt::LeftButton);
    // Unfolding needs no wait: the list has to be visible from the start to be seen growing.
    EXPECT_TRUE(sidebar->projectList()->isVisible());
    EXPECT_EQ(defaults->boolValue(ConsoleSidebar::projectsCollapsedKey), false);
}

// The list is drawn over the sidebar's own surface: it paints nothing of the application's
// palette, which keeps the desktop's colours when the console's appearance changes.
TEST_F(ConsoleSidebarHost, TheProjectListPaintsNoBackgroundOfItsOwn)
{
    workspace->add(folder("one"));
    const QPalette before = QApplication::palette();
    QPalette red = before;
    // Red is easy to spot: if the list filled itself from the application's palette, the
    // transparent image would no longer be clear at the probed pixel.
    red.setColor(QPalette::Window, Qt::red);
    QApplication::setPalette(red);
    show();
    ASSERT_EQ(sidebar->rows().size(), 1);
    QWidget *canvas = sidebar->projectList()->widget();
    QImage image(canvas->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren alone leaves out DrawWindowBackground, with which render() would itself paint
    // the palette's background and spoil the check.
    canvas->render(&image, {}, {}, QWidget::DrawChildren);
    QApplication::setPalette(before);
    // Beside the row, within the list's side inset.
    EXPECT_EQ(qAlpha(image.pixel(2, sidebar->rows().first()->geometry().center().y())), 0);
}

TEST_F(ConsoleSidebarHost, ANewlyAddedProjectIsScrolledIntoView)
{
    // The number is padded to two digits, giving project-00 to project-19.
    for (int i = 0; i < 20; ++i)
        workspace->add(folder(QStringLiteral("project-%1").arg(i, 2, 10, QLatin1Char('0'))));
    show();
    QScrollBar *bar = sidebar->projectList()->verticalScrollBar();
    // If all rows fitted, the new one would be in view without any scrolling and the test would
    // prove nothing.
    ASSERT_GT(bar->maximum(), 0) << "the list scrolls";
    EXPECT_EQ(bar->value(), 0) << "the first rows are shown from the top";

    workspace->add(folder("zz-added"));
    ProjectRow *added = nullptr;
    // The row is looked up by its title, so the test doesn't depend on where the list places a new
    // project.
    for (ProjectRow *row : sidebar->rows())
        if (row->title() == "zz-added")
            added = row;
    ASSERT_NE(added, nullptr);
    QWidget *viewport = sidebar->projectList()->viewport();
    // The row's whole rectangle must lie inside the viewport; a partly visible row doesn't count.
    // It is measured anew on each call, because scrolling moves the row.
    const auto shown = [&] {
        const QRect inViewport(added->mapTo(viewport, QPoint(0, 0)), added->size());
        return viewport->rect().contains(inViewport);
    };
    EXPECT_TRUE(Testing::pumpUntil(shown)) << "at " << bar->value() << " of " << bar->maximum();
}

TEST_F(ConsoleSidebarHost, ClickingARowOpensAndAppliesItEvenWhenItIsCurrent)
{
    const QString one = folder("one");
    const QString two = folder("two");
    workspace->add(one);
    workspace->add(two);
    show();
    ASSERT_EQ(sidebar->rows().size(), 2);
    EXPECT_EQ(sidebar->rows()[1]->title(), "two");
    EXPECT_EQ(sidebar->rows()[1]->toolTip(), two);

    clock.advance(std::chrono::seconds(5));
    sidebar->rows()[1]->click();
    EXPECT_EQ(workspace->currentProject(), two);
    EXPECT_TRUE(workspace->projects()[1].lastOpenedAt.has_value()) << "opening stamps the project";
    EXPECT_TRUE(sidebar->rows()[1]->isSelected());
    EXPECT_FALSE(sidebar->rows()[0]->isSelected());
    // The row is already current and selected, yet this click has to produce a second apply line.
    sidebar->rows()[1]->click();
    EXPECT_EQ(log, (QStringList{"apply " + two, "apply " + two}));
    EXPECT_EQ(sidebar->rows()[1]->icon().symbol.isEmpty(), true) << "the icon is a coloured symbol widget";
    // A row holds more than one candidate for a symbol view, so the test takes the last one found.
    // Its filled folder marks the current project.
    EXPECT_EQ(sidebar->rows()[1]->findChildren<SymbolView *>().last()->name(), "folder.fill");
}

// A project row's tooltip is its folder's path, shown as typed even where it looks like markup.
TEST_F(ConsoleSidebarHost, AProjectsPathShowsAsTypedInItsTooltip)
{
    // The slash in the closing tag is a path separator, so this makes two nested folders, the
    // inner one named "b>". The tooltip must still show the whole path.
    const QString odd = folder("<img src=x> & <b>bold</b>");
    workspace->add(odd);
    show();
    ASSERT_EQ(sidebar->rows().size(), 1);
    EXPECT_EQ(Testing::shownToolTip(sidebar->rows()[0]), odd);
}

TEST_F(ConsoleSidebarHost, TheListGrowsWithItsRowsUpToTwoHundredFortyPointsThenScrolls)
{
    workspace->add(folder("p0"));
    show();
    const int one = sidebar->projectList()->height();
    EXPECT_GT(one, 0);
    EXPECT_LT(one, 240);
    for (int i = 1; i < 30; ++i)
        workspace->add(folder(QStringLiteral("p%1").arg(i)));
    // Thirty rows need more than 240 points, so the list stops at its limit while the widget
    // inside it keeps its full height.
    EXPECT_EQ(sidebar->projectList()->height(), 240);
    EXPECT_GT(sidebar->projectList()->widget()->height(), 240);
    EXPECT_TRUE(sidebar->agentButton()->isVisible());
    const QPoint agent = sidebar->agentButton()->mapTo(sidebar.get(), QPoint(0, 0));
    // The sum is 299: 38 for the header, 240 for the full list and 21 for what may lie between
    // list and button. In a sidebar 800 high, a button pushed to the bottom would fail this.
    EXPECT_LT(agent.y(), 38 + 240 + 8 + 1 + 12) << "the agent button stays right under the list";
}

TEST_F(ConsoleSidebarHost, TheListFadesAndMovesFromTheTopAsTheSectionFoldsAndUnfolds)
{
    // Has to exist before the animations begin, so that they advance only when the test steps them
    // and the halfway states can be checked reliably.
    ManualAnimationDriver frames;
    for (const char *name : {"one", "two", "three"})
        workspace->add(folder(name));
    show();
    QScrollArea *list = sidebar->projectList();
    const int full = list->height();
    ASSERT_GT(full, 0);
    // With no effect installed the list is drawn normally, which counts as fully opaque.
    const auto opacity = [&] {
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(list->graphicsEffect());
        return effect ? effect->opacity() : 1.0;
    };
    EXPECT_EQ(list->graphicsEffect(), nullptr) << "at rest nothing is drawn through an effect";

    sidebar->setProjectsCollapsed(true);
    // Runs pending events before the first step. The zero step then gives the animation its
    // starting frame, and the next one moves it partway.
    QCoreApplication::processEvents();
    frames.step(0);
    frames.step(120);
    EXPECT_TRUE(list->isVisible()) << "on its way up";
    EXPECT_GT(opacity(), 0);
    EXPECT_LT(opacity(), 1);
    EXPECT_LT(list->height(), full);
    // As the list gets shorter it scrolls down by itself, so the rows seem to slide up under the
    // header and are not cut off from below.
    EXPECT_GT(list->verticalScrollBar()->value(), 0) << "its last rows stay at its bottom edge";
    // Far longer than the animation, so it has surely ended. Only then is the list hidden.
    frames.step(3000);
    EXPECT_FALSE(list->isVisible());

    sidebar->setProjectsCollapsed(false);
    QCoreApplication::processEvents();
    frames.step(0);
    frames.step(120);
    EXPECT_TRUE(list->isVisible());
    EXPECT_GT(opacity(), 0);
    EXPECT_LT(opacity(), 1);
    frames.step(3000);
    EXPECT_EQ(list->height(), full);
    // The effect is removed again after unfolding, and the scroll position returns to the top, so
    // the list ends exactly as it was before the fold.
    EXPECT_EQ(list->graphicsEffect(), nullptr);
    EXPECT_EQ(list->verticalScrollBar()->value(), 0);
}

TEST_F(ConsoleSidebarHost, TheRemoveButtonFadesInOverAHoveredRowOnly)
{
    ManualAnimationDriver frames;
    workspace->add(folder("one"));
    show();
    ProjectRow *row = sidebar->rows()[0];
    EXPECT_EQ(row->removeOpacity(), 0);
    EXPECT_EQ(row->removeButton()->fade(), 0);
    EXPECT_EQ(row->removeButton()->help(), "Remove from List");

    // Sets the hover state directly, since the fixture keeps the real pointer away from the
    // window.
    row->setPointerInside(true);
    QCoreApplication::processEvents();
    frames.step(0);
    frames.step(70);
    EXPECT_GT(row->removeOpacity(), 0);
    EXPECT_LT(row->removeOpacity(), 1);
    // The steps add up: 70 and 80 make 150, by which the fade must be complete. Fading out below
    // is given the same 150 in one step.
    frames.step(80);
    EXPECT_EQ(row->removeOpacity(), 1);
    EXPECT_EQ(row->removeButton()->fade(), 1);
    EXPECT_GT(inkInButton(*row), 10) << "the glyph is drawn";
    row->removeButton()->click();
    // The action only logs, and the workspace keeps the project, so the row is still there for the
    // fade-out below.
    EXPECT_EQ(log, QStringList{"remove one"});

    row->setPointerInside(false);
    QCoreApplication::processEvents();
    frames.step(0);
    frames.step(150);
    EXPECT_EQ(row->removeOpacity(), 0);
    EXPECT_EQ(inkInButton(*row), 0) << "nothing of the button is drawn";
}

TEST_F(ConsoleSidebarHost, TheRowMenuCopiesRevealsAndRemoves)
{
    const QString one = folder("one");
    workspace->add(one, QStringLiteral("First"));
    show();
    // The caller owns the menu, and the unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(sidebar->projectMenu(workspace->projects()[0]));
    QStringList titles;
    QStringList destructive;
    for (QAction *action : menu->actions()) {
        // Separators get an entry too, which keeps positions in this list equal to those in
        // actions(): the separator is 3 and the remove entry is 4.
        titles << (action->isSeparator() ? QStringLiteral("-") : action->text());
        if (ChromeMenu::role(action) == ButtonRole::destructive)
            destructive << action->text();
    }
    EXPECT_EQ(titles, (QStringList{"Copy Path", "Copy Project Name", "Reveal in File Manager", "-", "Remove from List…"}));
    EXPECT_EQ(destructive, QStringList{"Remove from List…"});

    menu->actions()[0]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), one);
    EXPECT_EQ(toaster.current(), (Toaster::Message{"Copied.", true}));
    menu->actions()[1]->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "First");
    menu->actions()[2]->trigger();
    menu->actions()[4]->trigger();
    // Copying is done by the sidebar itself and leaves no line in the log. Revealing and removing
    // are passed on to the owner.
    EXPECT_EQ(log, (QStringList{"reveal " + one, "remove First"}));
}

TEST_F(ConsoleSidebarHost, TheAgentButtonFollowsTheChoiceAndTheStart)
{
    const QString one = folder("one");
    workspace->add(one);
    workspace->open(one);
    show();
    EXPECT_EQ(sidebar->agentButton()->value().title, "Start Claude");
    sidebar->agentButton()->face()->click();
    EXPECT_EQ(log, QStringList{"start"});

    sidebar->setStartingAgent(true);
    EXPECT_EQ(sidebar->agentButton()->value().title, "Starting…");
    EXPECT_FALSE(sidebar->agentButton()->value().enabled);
    sidebar->setStartingAgent(false);

    // Choosing another agent from the menu makes it the active one, and the button says so.
    const std::vector<SplitButtonItem> items = sidebar->agentButton()->value().items;
    const auto codex = std::find_if(items.begin(), items.end(), [](const SplitButtonItem &i) { return i.id == "codex"; });
    ASSERT_NE(codex, items.end());
    codex->action();
    EXPECT_EQ(tools->active.value().id, "codex");
    EXPECT_EQ(sidebar->agentButton()->value().title, "Start Codex");
    EXPECT_EQ(sidebar->agentButton()->value().help, "Start Codex CLI (codex)");

    tools->localModels.set({launch("m", "ollama run m")});
    // The only local model is both the last item and the first of its section, so it carries the
    // heading.
    EXPECT_EQ(sidebar->agentButton()->value().items.back().section, std::optional<QString>("Local models"));
}

}
