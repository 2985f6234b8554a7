#include "ConsoleDataFolder.h"

#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/State/SavedPrompts.h"
#include "Console/Views/ConsoleRootView.h"
#include "Console/Views/ConsoleSidebar.h"
#include "Console/Views/ConsoleWindowController.h"
#include "Console/Views/MissingToolCard.h"
#include "Console/Views/PromptsPanel.h"
#include "ConsoleKit/Views/SplitButtonView.h"
#include "Console/Views/SidebarHeader.h"
#include "Console/Views/TerminalArea.h"
#include "Console/Views/TerminalTabBar.h"
#include "Console/Views/ToolbarButton.h"
#include "Console/Views/UsageRings.h"
#include "Console/State/Workspace.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/ChromeTabStrip.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/NotchFonts.h"
#include "Features/Views/ProviderCell.h"
#include "Model/Fixtures.h"
#include "Platform/UserDefaults.h"
#include "Support/Executables.h"
#include "TestSupport/Testing.h"
#include "Support/Views/AlertDialog.h"
#include "Terminal/Views/TerminalStore.h"

#include <QApplication>
#include <QCursor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>

namespace ConsoleRootViewTests {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeScript(const QString &path, const QByteArray &body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Runs `act` on the first modal dialog of type T once it shows (from inside its own loop).
template <typename T>
void whenModalShows(std::function<void(T &)> act)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act = std::move(act)] {
        if (auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget()); dialog && dialog->isVisible()) {
            poll->stop();
            poll->deleteLater();
            act(*dialog);
        }
    });
    poll->start(5);
}

// The console as start-up builds it, over a temporary home for its files: real login shells
// (sh), a real project list and saved prompts, the home's tool folder on the login shell's
// PATH (as a desktop's own profile puts it there), and the demo readings in the toolbar's rings.
struct Console
{
    ConsoleDataFolder data;
    QTemporaryDir folder;
    QByteArray oldShell = qgetenv("SHELL");
    QByteArray oldPath = qgetenv("PATH");
    QByteArray oldHome = qgetenv("HOME");
    std::unique_ptr<UserDefaults> defaults;
    std::unique_ptr<ConsoleTheme> theme = std::make_unique<ConsoleTheme>();
    NotchViewModel readings{NotchFonts::metrics()};
    std::unique_ptr<ConsoleModel> model;
    std::unique_ptr<ConsoleRootView> console;
    TerminalStore *store = nullptr;
    QStringList settingsOpened;

    // `adjust` changes the window's setup before the window is made.
    explicit Console(const std::function<void(ConsoleRootView::Setup &)> &adjust = {})
    {
        qputenv("SHELL", "/bin/sh");
        QDir(folder.path()).mkpath(QStringLiteral("home/.local/bin"));
        qputenv("HOME", folder.filePath(QStringLiteral("home")).toUtf8());
        qputenv("PATH", "/usr/bin:/bin");
        QFile profile(folder.filePath(QStringLiteral("home/.profile")));
        if (profile.open(QIODevice::WriteOnly))
            profile.write("PATH=\"$HOME/.local/bin:$PATH\"\n");
        defaults = std::make_unique<UserDefaults>(folder.filePath(QStringLiteral("defaults.json")));
        readings.updateSnapshots(Fixtures::snapshots(readings.now(), Calendar::current()));

        ConsoleModel::Setup setup;
        auto terminals = std::make_unique<TerminalStore>(*defaults);
        store = terminals.get();
        setup.terminals = std::move(terminals);
        setup.workspace = std::make_unique<Workspace>(
            Workspace::read(folder.filePath(QStringLiteral("workspaces.json")), QDateTime::currentDateTimeUtc()),
            Async::Clock::system());
        setup.tools = std::make_unique<AITools>(data.path());
        setup.defaults = defaults.get();
        setup.pruneDrops = [] {};
        model = std::make_unique<ConsoleModel>(*theme, std::move(setup));

        ConsoleRootView::Setup window;
        window.rings = &readings;
        window.cards = NotchCards::factory();
        window.openSettings = [this] { settingsOpened << QStringLiteral("settings"); };
        window.defaults = defaults.get();
        window.compositorRuns = [] { return false; };
        if (adjust)
            adjust(window);
        console = std::make_unique<ConsoleRootView>(*model, std::move(window));
        QCursor::setPos(5000, 5000);
    }

    ~Console()
    {
        console.reset();
        if (model) {
            for (TerminalSession *session : store->sessions())
                store->close(session);
            model->workspace().waitForSaves();
        }
        model.reset();
        Testing::drain();
        qputenv("SHELL", oldShell);
        qputenv("PATH", oldPath);
        qputenv("HOME", oldHome);
    }

    QString bin() const { return folder.filePath(QStringLiteral("home/.local/bin")); }

    QString project(const QString &name)
    {
        QDir(folder.path()).mkpath(name);
        return QDir(folder.filePath(name)).canonicalPath();
    }

    ConsoleView &view() const { return *console->view(); }
    ToolbarButton *button(ConsoleToolbarItem::Kind kind) const { return view().toolbar()->button(kind); }

    // The sidebar's "Add Project Folder" with `path` picked in the folder dialog.
    void addProjectFolder(const QString &path)
    {
        whenModalShows<QFileDialog>([path](QFileDialog &dialog) {
            dialog.setDirectory(QFileInfo(path).path());
            dialog.selectFile(path);
            QMetaObject::invokeMethod(&dialog, "accept");
        });
        const QList<ChromeIconButton *> buttons = console->sidebar()->header()->findChildren<ChromeIconButton *>();
        ASSERT_EQ(buttons.size(), 2);
        ASSERT_EQ(buttons[1]->help(), QStringLiteral("Add Project Folder"));
        buttons[1]->click();
    }

    TerminalCellView *cellOf(const TerminalSession *session) const
    {
        for (TerminalCellView *cell : console->terminalArea()->cells())
            if (cell->session() == session)
                return cell;
        return nullptr;
    }
};

// The first agent of the catalog whose command is a plain word nothing on PATH answers to.
std::optional<AITool> missingAgent()
{
    for (const AITool &tool : AITool::builtIn())
        if (tool.id != QLatin1String("claude") && !tool.command.contains(u' ') && !Executables::find(tool.command))
            return tool;
    return std::nullopt;
}

TEST(ConsoleRootView, AUsersFirstSessionThroughTheWholeWindow)
{
    Console c;
    c.console->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.console->window()));
    EXPECT_EQ(c.view().sidebar(), c.console->sidebar());
    EXPECT_EQ(c.view().terminalArea(), c.console->terminalArea());
    EXPECT_EQ(c.view().toolbar()->rings(), c.console->rings());

    // A project folder picked in the dialog becomes the current project, listed in the sidebar.
    const QString project = c.project(QStringLiteral("app"));
    c.addProjectFolder(project);
    ASSERT_TRUE(Testing::pumpUntil([&] { return c.model->workspace().currentProject() == project; }));
    ASSERT_EQ(c.console->sidebar()->rows().size(), 1);
    EXPECT_EQ(c.console->sidebar()->rows().at(0)->project().path, project);
    EXPECT_EQ(c.store->project(), project);

    // Three terminals in tabs (opening the project opened the first): one tab each, the active
    // one alone in the area.
    ASSERT_EQ(c.store->visible().size(), 1);
    for (int i = 0; i < 2; ++i)
        c.console->tabBar()->newTerminalButton()->click();
    ASSERT_EQ(c.store->visible().size(), 3);
    for (TerminalSession *session : c.store->visible())
        EXPECT_NE(c.console->tabBar()->tab(session), nullptr);
    ASSERT_EQ(c.console->terminalArea()->cells().size(), 1u);
    EXPECT_EQ(c.console->terminalArea()->cells().front()->session(), c.store->active());

    // The layout button and the shape menu: a 2 by 2 grid of the three and a free place, kept
    // by the store and shown by the toolbar.
    QTest::mouseClick(c.button(ConsoleToolbarItem::Kind::layout)->button(), Qt::LeftButton);
    EXPECT_EQ(c.store->viewMode(), TerminalStore::ViewMode::grid);
    ChromeDropdown *grid = c.view().toolbar()->gridDropdown();
    ASSERT_NE(grid, nullptr);
    c.store->setGridLayout(QStringLiteral("1x2"));
    EXPECT_EQ(grid->label(), QStringLiteral("1×2")) << "the toolbar follows the store";
    grid->setOpen(true);
    Testing::drain();
    const std::vector<ChromeDropdown::Option> options = ConsoleToolbar::gridOptions();
    const auto square = std::find_if(options.begin(), options.end(), [](const ChromeDropdown::Option &option) {
        return option.value == QVariant(QStringLiteral("2x2"));
    });
    ASSERT_NE(square, options.end());
    QTest::mouseClick(grid->rows().at(square - options.begin()), Qt::LeftButton);
    EXPECT_EQ(c.store->gridLayout(), QStringLiteral("2x2"));
    EXPECT_EQ(c.view().state().gridLayout, QStringLiteral("2x2"));
    EXPECT_EQ(c.console->terminalArea()->cells().size(), 3u);
    EXPECT_EQ(c.console->terminalArea()->emptySlots().size(), 1u);

    // The split button starts the active agent in a new terminal: the fake claude runs there.
    const QString started = c.folder.filePath(QStringLiteral("claude-started"));
    writeScript(c.bin() + QStringLiteral("/claude"), "pwd > '" + started.toUtf8() + "'\nexec cat\n");
    ASSERT_TRUE(c.model->tools().select(QStringLiteral("claude")));
    SplitButtonView *agent = c.console->sidebar()->agentButton();
    ASSERT_TRUE(agent->value().enabled);
    agent->face()->click();
    ASSERT_EQ(c.store->visible().size(), 4);
    TerminalSession *claude = c.store->active();
    EXPECT_EQ(claude->aiTool(), QStringLiteral("claude"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return readFile(started) == project.toUtf8() + "\n"; }))
        << "the agent ran in the project's folder";

    // An agent that is not installed: its terminal gets the card that tells how to install it.
    const std::optional<AITool> missing = missingAgent();
    ASSERT_TRUE(missing);
    ASSERT_TRUE(c.model->tools().select(missing->id));
    agent->face()->click();
    TerminalSession *absent = c.store->active();
    ASSERT_EQ(absent->aiTool(), missing->id);
    ASSERT_TRUE(Testing::pumpUntil([&] {
        TerminalCellView *cell = c.cellOf(absent);
        return cell && cell->card();
    })) << "the shell's not-found line brings the card";
    auto *card = qobject_cast<MissingToolCardView *>(c.cellOf(absent)->card());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->card().tool.id, missing->id);
    card->dismissButton()->click();
    EXPECT_EQ(absent->missingTool(), std::nullopt);
    ASSERT_TRUE(Testing::pumpUntil([&] { return c.cellOf(absent) && !c.cellOf(absent)->card(); }));

    // A saved prompt from the prompts panel, pasted into a terminal with a half-typed line:
    // nothing goes before the paste, so what the user typed stays (in an agent's input box as
    // in a shell) and runs only when the user presses Return.
    QTest::mouseClick(c.button(ConsoleToolbarItem::Kind::prompts)->button(), Qt::LeftButton);
    EXPECT_EQ(c.model->panel(), ConsoleModel::Panel::prompts);
    PromptsPanel *prompts = c.console->promptsPanel();
    ASSERT_NE(prompts, nullptr);
    prompts->addButton()->click();
    PromptEditor *editor = prompts->editor();
    ASSERT_NE(editor, nullptr);
    const QString pasted = c.folder.filePath(QStringLiteral("pasted"));
    editor->titleField()->setText(QStringLiteral("Mark"));
    editor->textEditor()->setPlainText(QStringLiteral("from-prompt > '%1'").arg(pasted));
    editor->saveButton()->click();
    ASSERT_TRUE(Testing::pumpUntil([&] { return prompts->cards().size() == 1; }));
    EXPECT_EQ(c.model->prompts().project().size(), 1) << "saved with the open project";

    TerminalSession *shell = c.store->visible().at(0);
    c.store->activate(shell);
    shell->port().sendText(QStringLiteral("echo typed-"));
    QTest::mouseDClick(prompts->cards().at(0), Qt::LeftButton);
    shell->port().sendText(QStringLiteral("\r"));
    ASSERT_TRUE(Testing::pumpUntil([&] { return readFile(pasted) == "typed-from-prompt\n"; }))
        << "file holds: " << readFile(pasted).toStdString();

    // Hovering a ring of the toolbar shows the notch's card for its reading.
    UsageRings *rings = c.console->rings();
    ASSERT_FALSE(rings->cells().empty());
    ProviderCellView *ring = rings->cells().front();
    QTest::mouseMove(rings, ring->mapTo(rings, ring->frameRect().center().toPoint()));
    ASSERT_TRUE(Testing::pumpUntil([&] { return rings->card() != nullptr; }));
    EXPECT_TRUE(rings->card()->isVisible());
    EXPECT_EQ(rings->card()->window(), c.console->window()) << "the card lies over the window";

    // The settings button opens the settings window.
    QTest::mouseClick(c.button(ConsoleToolbarItem::Kind::settings)->button(), Qt::LeftButton);
    EXPECT_EQ(c.settingsOpened, QStringList{QStringLiteral("settings")});
}

TEST(ConsoleRootView, TheLayoutFollowsTheModelAndTheToolbarChangesIt)
{
    Console c;
    c.console->show();
    EXPECT_EQ(c.view().state(), ConsoleRootView::stateOf(*c.model, *c.store));

    QTest::mouseClick(c.button(ConsoleToolbarItem::Kind::sidebar)->button(), Qt::LeftButton);
    EXPECT_FALSE(c.model->sidebarVisible());
    EXPECT_FALSE(c.view().state().sidebarVisible);
    c.model->setSidebarVisible(true);
    EXPECT_TRUE(c.view().state().sidebarVisible);

    c.model->setSidebarWidth(333);
    EXPECT_EQ(c.view().state().sidebarWidth, 333);

    // The panels without their pieces yet leave an empty place; the model still knows it open.
    QTest::mouseClick(c.button(ConsoleToolbarItem::Kind::git)->button(), Qt::LeftButton);
    EXPECT_EQ(c.model->panel(), ConsoleModel::Panel::git);
    EXPECT_EQ(c.view().state().panel, ConsolePanel::git);
    EXPECT_EQ(c.view().panel(), nullptr);
    c.model->toggle(ConsoleModel::Panel::prompts);
    EXPECT_EQ(c.view().state().panel, ConsolePanel::prompts);
    ASSERT_NE(c.console->promptsPanel(), nullptr);
    c.model->toggle(ConsoleModel::Panel::prompts);
    EXPECT_EQ(c.view().state().panel, std::nullopt);

    c.store->setViewMode(TerminalStore::ViewMode::grid);
    EXPECT_EQ(c.view().state().viewMode, TerminalStore::ViewMode::grid);

    // A hidden window comes back when the model asks for it.
    c.console->window()->close();
    EXPECT_FALSE(c.console->window()->isVisible());
    c.model->bringForward();
    EXPECT_TRUE(c.console->window()->isVisible());
}

TEST(ConsoleRootView, TheSourceControlAndSkillsPanelsComeFromTheSetupsFactories)
{
    int made = 0;
    Console c([&made](ConsoleRootView::Setup &window) {
        window.gitPanel = [&made] {
            ++made;
            auto *panel = new QWidget;
            panel->setObjectName(QStringLiteral("git"));
            return panel;
        };
        window.skillsPanel = [] {
            auto *panel = new QWidget;
            panel->setObjectName(QStringLiteral("skills"));
            return panel;
        };
    });
    c.console->show();
    EXPECT_EQ(made, 0) << "made only when it opens";
    c.model->toggle(ConsoleModel::Panel::git);
    ASSERT_NE(c.view().panel(), nullptr);
    EXPECT_EQ(c.view().panel()->objectName(), QStringLiteral("git"));
    const QPointer<QWidget> git = c.view().panel();
    c.model->toggle(ConsoleModel::Panel::skills);
    ASSERT_NE(c.view().panel(), nullptr);
    EXPECT_EQ(c.view().panel()->objectName(), QStringLiteral("skills"));
    EXPECT_FALSE(git) << "another panel is another view";
    c.model->toggle(ConsoleModel::Panel::git);
    EXPECT_EQ(made, 2) << "a panel that opens again is made afresh";
}

TEST(ConsoleRootView, TheModelsQuestionsAreTheWindowsDialogs)
{
    Console c;
    c.console->show();
    const QString project = c.project(QStringLiteral("kept"));
    c.model->workspace().add(project);
    c.model->workspace().open(project);
    c.model->applyProject();
    ASSERT_EQ(c.model->workspace().projects().size(), 1);

    // Removing asks first; "Cancel" keeps the project.
    whenModalShows<QMessageBox>([](QMessageBox &box) { box.reject(); });
    c.model->removeProject(c.model->workspace().projects().at(0));
    EXPECT_EQ(c.model->workspace().projects().size(), 1);

    // A new project's name is asked in the text question over the window; the parent folder
    // in the folder dialog.
    const QString parent = c.project(QStringLiteral("parent"));
    whenModalShows<TextQuestionDialog>([&](TextQuestionDialog &dialog) {
        EXPECT_EQ(dialog.parentWidget(), c.console->window());
        EXPECT_EQ(dialog.field()->width(), TextQuestionDialog::fieldWidth);
        dialog.field()->setText(QStringLiteral("  fresh  "));
        whenModalShows<QFileDialog>([parent](QFileDialog &folder) {
            folder.setDirectory(parent);
            folder.selectFile(parent);
            QMetaObject::invokeMethod(&folder, "accept");
        });
        dialog.continueButton()->click();
    });
    c.model->createProject();
    const QString created = parent + QStringLiteral("/fresh");
    EXPECT_TRUE(QFileInfo(created).isDir());
    EXPECT_EQ(c.model->workspace().currentProject(), created);
}

} // namespace ConsoleRootViewTests
