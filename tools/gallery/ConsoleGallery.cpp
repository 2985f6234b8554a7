#include "ConsoleGallery.h"
#include "Sheet.h"

#include "ConsoleKit/AppearanceSettings.h"
#include "Console/State/ConsoleAppearance.h"
#include "ConsoleKit/Toaster.h"
#include "Console/Views/ConsoleAppearanceSections.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "Console/State/AITools.h"
#include "Console/State/SavedPrompts.h"
#include "Console/State/Workspace.h"
#include "Console/Views/ConsoleSidebar.h"
#include "Console/Views/FilesSection.h"
#include "Console/Views/PromptsPanel.h"
#include "ConsoleKit/Views/SidePanel.h"
#include "Console/Views/SidebarHeader.h"
#include "DesignSystem/Views/ChromeSearchField.h"
#include "Platform/UserDefaults.h"
#include "Console/Views/ConsoleToolbar.h"
#include "Console/Views/ConsoleView.h"
#include "Console/Views/ToolbarButton.h"
#include "Console/Views/UsageRings.h"
#include "Features/Views/Cards/NotchCards.h"
#include "Features/Views/NotchFonts.h"
#include "Model/Fixtures.h"
#include "Notch/NotchViewModel.h"
#include "ConsoleKit/Views/SplitButtonView.h"
#include "ConsoleKit/Views/ToasterView.h"
#include "DesignSystem/Chrome.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeRow.h"

#include <QMouseEvent>
#include <QApplication>
#include <QDeadlineTimer>
#include <QEnterEvent>
#include <QTemporaryDir>
#include <QDir>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <functional>

namespace ConsoleGallery {
namespace {
// What the console window hands its views: the theme's colours and the palette made of them.
struct Look
{
    ConsoleColors colors;
    ViewEnvironment env;
};

Look look(bool dark, bool reduceMotion = false)
{
    Look l{ConsoleColors::preview(dark), {}};
    l.env.chromePalette = ConsoleThemeColors::chrome(l.colors, false);
    l.env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;
    l.env.accessibilityReduceMotion = reduceMotion;
    return l;
}

struct Cell
{
    QString caption;
    std::function<QWidget *(const Look &)> make;
    std::function<void(QWidget *)> state = {};
    QSize host = {};
    qint64 settle = 1000;
    bool reduceMotion = false;
};

QImage render(const Cell &cell, bool dark, ManualAnimationDriver &clock)
{
    const Look l = look(dark, cell.reduceMotion);
    QWidget host;
    QPalette palette = host.palette();
    palette.setColor(QPalette::Window, l.env.chromePalette.window);
    host.setPalette(palette);
    host.setAutoFillBackground(true);
    auto *layout = new QVBoxLayout(&host);
    layout->setContentsMargins(10, 10, 10, 10);
    QWidget *control = cell.make(l);
    layout->addWidget(control, 0, Qt::AlignLeft | Qt::AlignTop);
    if (cell.host.isValid())
        host.setFixedSize(cell.host);
    else
        host.adjustSize();
    QCursor::setPos(30000, 30000);
    host.move(20000, 20000);
    host.show();
    QCoreApplication::processEvents();
    if (QWidget *focused = QApplication::focusWidget())
        focused->clearFocus();
    if (cell.state)
        cell.state(control);
    clock.run(cell.settle);
    if (!cell.host.isValid()) {
        // What the state unfolded gets its room.
        host.adjustSize();
        QCoreApplication::processEvents();
    }
    QImage image(host.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(l.env.chromePalette.window);
    {
        QPainter painter(&image);
        host.render(&painter);
    }
    host.hide();
    return image;
}

using Table = std::vector<std::pair<QString, std::vector<Cell>>>;

std::vector<ShotRow> shots(const Table &table, bool dark, ManualAnimationDriver &clock)
{
    std::vector<ShotRow> rows;
    for (const auto &[title, cells] : table) {
        ShotRow row{title, {}};
        for (const Cell &cell : cells)
            row.shots.push_back({cell.caption, render(cell, dark, clock)});
        rows.push_back(std::move(row));
    }
    return rows;
}

SplitButtonItem item(const char *id, const char *title, std::optional<ProviderGlyph> glyph, bool checked = false,
                     bool enabled = true, std::optional<QString> section = std::nullopt)
{
    return SplitButtonItem{QString::fromUtf8(id), QString::fromUtf8(title), glyph, checked, enabled, section, [] {}};
}

std::vector<SplitButtonItem> tools()
{
    return {item("claude", "Claude Code", ProviderGlyph::claude, true, true, QStringLiteral("AI TOOLS")),
            item("codex", "Codex", ProviderGlyph::openai),
            item("gemini", "Gemini CLI", ProviderGlyph::geminiSpark),
            item("cursor", "Cursor Agent (not installed)", ProviderGlyph::cursor, false, false),
            item("qwen", "qwen2.5-coder:32b-instruct-q4_K_M on the local Ollama server", ProviderGlyph::qwen, false, true,
                 QStringLiteral("LOCAL MODELS"))};
}

SplitButton value(bool enabled = true, bool expands = false, bool upward = false, std::vector<SplitButtonItem> items = tools())
{
    return SplitButton{.title = upward ? QStringLiteral("Commit") : QStringLiteral("Start Claude Code"),
                       .help = QStringLiteral("Start the active AI tool in a new terminal"),
                       .enabled = enabled,
                       .expands = expands,
                       .opensUpward = upward,
                       .menuLabel = QStringLiteral("Choose the AI tool"),
                       .triggerMinWidth = 0,
                       .items = std::move(items),
                       .action = [] {}};
}

// A button in a holder that leaves room for its menu.
std::function<QWidget *(const Look &)> split(SplitButton v, QSize holder = {}, QPoint at = {}, bool withContent = false)
{
    return [=](const Look &l) -> QWidget * {
        QWidget *content = nullptr;
        if (withContent)
            content = new QLabel(QStringLiteral("3"));
        auto *button = new SplitButtonView(v, content, l.colors, l.env);
        if (!holder.isValid())
            return button;
        auto *box = new QWidget;
        box->setFixedSize(holder);
        button->setParent(box);
        const QSize hint = button->sizeHint();
        button->setGeometry(QRect(at, v.expands ? QSize(holder.width() - at.x(), hint.height()) : hint));
        return box;
    };
}

SplitButtonView *findSplit(QWidget *w)
{
    if (auto *s = dynamic_cast<SplitButtonView *>(w))
        return s;
    return w->findChild<SplitButtonView *>();
}

std::vector<ShotRow> splitRows(bool dark, ManualAnimationDriver &clock)
{
    const auto hoverFace = [](QWidget *w) { findSplit(w)->face()->setPointerInside(true); };
    const auto pressFace = [](QWidget *w) {
        auto *f = findSplit(w)->face();
        f->setPointerInside(true);
        f->setDown(true);
        f->refreshLook();
    };
    const auto hoverTrigger = [](QWidget *w) { findSplit(w)->trigger()->setPointerInside(true); };
    const auto open = [](QWidget *w) { findSplit(w)->setOpen(true); };
    const Table table{
        {"split button",
         {Cell{"normal", split(value())},
          Cell{"face hovered", split(value()), hoverFace},
          Cell{"face pressed", split(value()), pressFace},
          Cell{"trigger hovered", split(value()), hoverTrigger},
          Cell{"focused face", split(value()), [](QWidget *w) { findSplit(w)->face()->setFocus(Qt::TabFocusReason); }},
          Cell{"with trigger content", split(value(), {}, {}, true)}}},
        {"split button, unavailable",
         {Cell{"primary disabled", split(value(false))},
          Cell{"primary disabled, face hovered", split(value(false)), hoverFace},
          Cell{"primary disabled, trigger hovered", split(value(false)), hoverTrigger},
          Cell{"whole control disabled", split(value()), [](QWidget *w) { w->setEnabled(false); }}}},
        {"split button, expanding",
         {Cell{"expands to 300", split(value(false, true), QSize(300, 48), QPoint(0, 0))},
          Cell{"expands, hovered", split(value(true, true), QSize(300, 48), QPoint(0, 0)), hoverFace}}},
        {"menu below",
         {Cell{"open", split(value(), QSize(330, 240), QPoint(90, 0)), open},
          Cell{"open, row hovered", split(value(), QSize(330, 240), QPoint(90, 0)),
               [](QWidget *w) {
                   auto *s = findSplit(w);
                   s->setOpen(true);
                   s->menu()->rows().at(1)->setPointerInside(true);
               }},
          Cell{"opening (60 ms)", split(value(), QSize(330, 240), QPoint(90, 0)), open, {}, 60},
          Cell{"reduce motion, open", split(value(), QSize(330, 240), QPoint(90, 0)), open, {}, 1000, true}}},
        {"menu above, hugging",
         {Cell{"open upward", split(value(true, false, true, {item("commit", "Commit", std::nullopt, true),
                                                             item("push", "Commit and Push", std::nullopt),
                                                             item("amend", "Amend Last Commit", std::nullopt)}),
                                    QSize(260, 150), QPoint(120, 110)),
               open},
          Cell{"empty menu", split(value(true, false, false, {}), QSize(260, 80), QPoint(60, 0)), open}}},
        {"menu of twenty entries (scrolls at 320)",
         {Cell{"open", split(value(true, false, false,
                                   [] {
                                       std::vector<SplitButtonItem> many;
                                       for (int i = 1; i <= 20; ++i)
                                           many.push_back(SplitButtonItem{QString::number(i), QStringLiteral("Entry %1").arg(i),
                                                                          std::nullopt, i == 2, true,
                                                                          i == 1 ? std::optional<QString>(QStringLiteral("MANY"))
                                                                                 : std::nullopt,
                                                                          [] {}});
                                       return many;
                                   }()),
                             QSize(330, 380), QPoint(90, 0)),
               open}}},
    };
    return shots(table, dark, clock);
}

// A side panel as the console shows one: an action, a few rows and a button.
std::function<QWidget *(const Look &)> panel(QString title, std::optional<Toaster::Message> message, int height = 260)
{
    return [=](const Look &l) -> QWidget * {
        // The toaster lives as long as the panel; its timer never runs in the gallery.
        static Async::ManualClock still;
        auto *toaster = new Toaster(still);
        auto *content = new QWidget;
        auto *column = new QVBoxLayout(content);
        column->setContentsMargins(8, 8, 8, 8);
        column->setSpacing(2);
        for (const char *name : {"Review the open pull request", "Write release notes", "Explain this project"})
            column->addWidget(new ChromeRow(QString::fromUtf8(name), false, nullptr, 0, 0, false, Qt::ElideRight, {},
                                            RowIcon{}, l.env));
        column->addWidget(new ChromeButton(QStringLiteral("New prompt"), ChromeButtonStyle{ChromeButtonStyle::Kind::standard, true}, l.env),
                          0, Qt::AlignLeft);
        auto *add = new ChromeIconButton(QStringLiteral("New prompt"), QStringLiteral("plus"), 24, ButtonRole::none, false, l.env);
        auto *p = new SidePanel(title, toaster, [] {}, {add}, content, l.env);
        toaster->setParent(p);
        p->setFixedHeight(height);
        if (message)
            toaster->show(message->text, message->success);
        return p;
    };
}

// The appearance sections over a model of the default appearance file in a folder of their own.
std::function<QWidget *(const Look &)> sections(std::function<void(ConsoleAppearance &)> prepare = {})
{
    return [=](const Look &l) -> QWidget * {
        static Async::ManualClock still;
        QFile::remove(AppearanceSettings::filePath()); // every cell starts from the defaults
        auto *model = new ConsoleAppearance(still, QStringLiteral("1.0"));
        if (prepare) {
            prepare(*model);
            // A change is written on the model's writer; the cell shows its outcome.
            QCoreApplication::processEvents();
            while (model->isSaving())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        auto *view = new ConsoleAppearanceSections(model, l.env);
        model->setParent(view);
        view->setFixedWidth(520);
        return view;
    };
}

std::vector<ShotRow> sectionRows(bool dark, ManualAnimationDriver &clock)
{
    const Table table{
        {"appearance sections",
         {Cell{"stored defaults", sections(), {}, QSize(540, 640)},
          Cell{"editing the light palette", sections([](ConsoleAppearance &m) { m.setEditingPalette(QStringLiteral("light")); }), {},
               QSize(540, 640)},
          Cell{"a change failed", sections([](ConsoleAppearance &m) { m.chooseTheme(QStringLiteral("no-such-theme")); }), {},
               QSize(540, 640)}}},
        {"appearance sections, unfolded",
         {Cell{"all interface colors", sections(),
               [](QWidget *w) { static_cast<ConsoleAppearanceSections *>(w)->interfaceDisclosure()->click(); }},
          Cell{"terminal palette, light mode",
               sections([](ConsoleAppearance &m) {
                   m.setMode(QStringLiteral("light"));
                   m.chooseTheme(QStringLiteral("paper"));
               }),
               [](QWidget *w) { static_cast<ConsoleAppearanceSections *>(w)->terminalDisclosure()->click(); }}}},
    };
    return shots(table, dark, clock);
}

// The projects sidebar over a workspace file, agent choice and defaults in a folder of its own.
struct SidebarSetup
{
    int projects = 3;
    bool open = true;
    bool collapsed = false;
    bool localModels = false;
};

std::function<QWidget *(const Look &)> sidebar(SidebarSetup setup)
{
    return [=](const Look &l) -> QWidget * {
        static Async::ManualClock still;
        static QTemporaryDir folder;
        static int serial = 0;
        const QString root = folder.filePath(QString::number(++serial));
        QDir().mkpath(root);
        auto *workspace = new Workspace(Workspace::read(root + "/workspaces.json", still.now()), still);
        const char *names[] = {"quibcrest", "notch-experiments", "a-project-with-a-rather-long-folder-name", "dotfiles"};
        for (int i = 0; i < setup.projects; ++i) {
            const QString path = root + "/" + QString::fromLatin1(names[i % 4]) + (i >= 4 ? QString::number(i) : QString());
            QDir().mkpath(path);
            workspace->add(path);
        }
        if (setup.open && setup.projects > 0)
            workspace->open(workspace->projects()[0].path);
        auto *tools = new AITools(root);
        tools->trackedCount.set(2);
        if (setup.localModels)
            tools->localModels.set({LocalModelLaunch{"ollama-1", "qwen2.5-coder:7b", {{}, {"ollama", "run", "qwen2.5-coder:7b"}},
                                                    ProviderGlyph::ollama}});
        auto *defaults = new UserDefaults(root + "/defaults.json");
        defaults->set(ConsoleSidebar::projectsCollapsedKey, setup.collapsed);
        auto *toaster = new Toaster(still);
        auto *view = new ConsoleSidebar(workspace, tools, toaster, *defaults, {}, l.colors, l.env);
        for (QObject *owned : std::initializer_list<QObject *>{workspace, tools, defaults, toaster})
            owned->setParent(view);
        view->setFixedSize(260, 520);
        return view;
    };
}

ConsoleSidebar *findSidebar(QWidget *w)
{
    return static_cast<ConsoleSidebar *>(w);
}

std::vector<ShotRow> sidebarRows(bool dark, ManualAnimationDriver &clock)
{
    const Table table{
        {"projects sidebar",
         {Cell{"three projects, one open", sidebar({})},
          Cell{"no project open", sidebar({.open = false})},
          Cell{"no projects yet", sidebar({.projects = 0, .open = false})},
          Cell{"row hovered", sidebar({}),
               [](QWidget *w) { findSidebar(w)->rows().at(1)->setPointerInside(true); }},
          Cell{"projects folded", sidebar({.collapsed = true})}}},
        {"projects sidebar, agents",
         {Cell{"twelve projects: the list scrolls", sidebar({.projects = 12})},
          Cell{"starting an agent", sidebar({}), [](QWidget *w) { findSidebar(w)->setStartingAgent(true); }},
          Cell{"agent menu with a local model", sidebar({.localModels = true}),
               [](QWidget *w) { findSidebar(w)->agentButton()->setOpen(true); }},
          Cell{"agent menu, no project", sidebar({.open = false, .localModels = true}),
               [](QWidget *w) { findSidebar(w)->agentButton()->setOpen(true); }}}},
    };
    return shots(table, dark, clock);
}

// The projects sidebar with its files section over a small project in the gallery's folder.
struct FilesSetup
{
    bool open = true;    // a folder opened and a file selected
    int nesting = 0;     // a chain of folders this deep, all opened
    bool audit = false;  // the context is complete: the button audits it
    bool preparing = false;
};

std::function<QWidget *(const Look &)> filesSidebar(FilesSetup setup)
{
    return [=](const Look &l) -> QWidget * {
        static Async::ManualClock still;
        static QTemporaryDir folder;
        static int serial = 0;
        const QString base = folder.filePath(QStringLiteral("files%1").arg(++serial));
        const QString root = base + QStringLiteral("/quibcrest");
        const auto touch = [](const QString &path) {
            QFile file(path);
            file.open(QIODevice::WriteOnly);
        };
        for (const char *dir : {"/Sources/Files", "/Resources", "/docs", "/.github"})
            QDir().mkpath(root + QString::fromLatin1(dir));
        for (const char *file : {"/.gitignore", "/CMakeLists.txt", "/README.md", "/LICENSE", "/logo.PNG", "/package.json",
                                 "/Sources/Files/FileTreeModel.cpp", "/Sources/Files/FileTreeModel.h",
                                 "/Sources/Files/a-source-file-with-a-rather-long-name-indeed.cpp", "/Sources/main.cpp",
                                 "/docs/guide.pdf", "/docs/demo.mp4", "/docs/release.tar"})
            touch(root + QString::fromLatin1(file));
        QString chain = root + QStringLiteral("/docs");
        for (int i = 1; i <= setup.nesting; ++i) {
            chain += QStringLiteral("/level%1").arg(i);
            QDir().mkpath(chain);
        }
        if (setup.nesting > 0)
            touch(chain + QStringLiteral("/deepest.md"));

        auto *workspace = new Workspace(Workspace::read(base + "/workspaces.json", still.now()), still);
        workspace->add(root);
        workspace->open(root);
        auto *tools = new AITools(base);
        auto *defaults = new UserDefaults(base + "/defaults.json");
        auto *toaster = new Toaster(still);
        auto *files = new FileTreeModel(still);
        const auto settle = [files](const std::function<bool()> &done) {
            const QDeadlineTimer limit(10000);
            while (!done() && !limit.hasExpired())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        };
        files->open(root);
        settle([files, root] { return files->children().contains(root); });
        const auto expand = [&](const QString &path) {
            files->setExpanded({path, true}, true);
            settle([files, path] { return files->children().contains(path); });
        };
        if (setup.open) {
            expand(root + QStringLiteral("/Sources"));
            expand(root + QStringLiteral("/Sources/Files"));
        }
        if (setup.nesting > 0) {
            QString path = root + QStringLiteral("/docs");
            expand(path);
            for (int i = 1; i <= setup.nesting; ++i)
                expand(path += QStringLiteral("/level%1").arg(i));
        }
        auto *view = new ConsoleSidebar(workspace, tools, toaster, *defaults, {}, l.colors, l.env);
        auto *section = new FilesSection(*files, {}, {.terminals = nullptr, .toaster = toaster, .questions = nullptr},
                                         l.colors, l.env, nullptr, still);
        if (setup.open)
            section->setActiveFile(root + QStringLiteral("/Sources/Files/FileTreeModel.cpp"));
        ProjectContext::Status status;
        status.success = true;
        status.mode = setup.audit ? ProjectContext::Mode::audit : ProjectContext::Mode::initialize;
        section->setContext(status, setup.preparing ? std::optional<QString>(QStringLiteral("Starting Claude…"))
                                                    : std::nullopt);
        view->setFilesSection(section);
        for (QObject *owned : std::initializer_list<QObject *>{workspace, tools, defaults, toaster, files})
            owned->setParent(view);
        view->setFixedSize(260, 560);
        return view;
    };
}

FileRow *fileRow(QWidget *w, int index)
{
    auto *section = static_cast<FilesSection *>(static_cast<ConsoleSidebar *>(w)->filesSection());
    return section->list()->shownRows().at(index);
}

std::vector<ShotRow> filesRows(bool dark, ManualAnimationDriver &clock)
{
    const Table table{
        {"project files",
         {Cell{"a folder open, the active editor's file selected", filesSidebar({})},
          Cell{"all folders closed", filesSidebar({.open = false})},
          Cell{"a row hovered", filesSidebar({}), [](QWidget *w) { fileRow(w, 6)->setPointerInside(true); }},
          Cell{"ten levels deep: indented like eight", filesSidebar({.open = false, .nesting = 10})},
          Cell{"context complete: audit", filesSidebar({.open = false, .audit = true})},
          Cell{"context being prepared", filesSidebar({.open = false, .preparing = true})}}},
    };
    return shots(table, dark, clock);
}

// The saved-prompts panel over prompt files in the gallery's data folder.
std::function<QWidget *(const Look &)> prompts(bool withPrompts, QString search = {})
{
    return [=](const Look &l) -> QWidget * {
        static Async::ManualClock still;
        static QTemporaryDir folder;
        static int serial = 0;
        const QString root = folder.filePath(QString::number(++serial));
        const QString project = root + "/project";
        QDir().mkpath(project + "/.quibdeck");
        QFile::remove(SavedPrompts::globalFile());
        if (withPrompts) {
            QDir().mkpath(QFileInfo(SavedPrompts::globalFile()).path());
            QFile global(SavedPrompts::globalFile());
            if (global.open(QIODevice::WriteOnly))
                global.write(R"({"prompts":[
 {"id":"1","title":"Review the open pull request","content":"Review the diff of the open pull request. Point out bugs, missing tests and unclear names; suggest the smallest fix for each.","category":"review","favorite":true,"updatedAt":"2026-03-01T10:00:00.000Z"},
 {"id":"2","title":"Write release notes","content":"Summarise the commits since the last tag as release notes for users.","category":"general","favorite":false,"updatedAt":"2026-02-01T10:00:00.000Z"}]})");
            QFile local(project + "/.quibdeck/saved-prompts.json");
            if (local.open(QIODevice::WriteOnly))
                local.write(R"({"prompts":[
 {"id":"3","title":"Explain this project","content":"Read the README and the main sources.\nExplain how the pieces fit together.\nList the commands to build and test.\nName the riskiest parts.","category":"onboarding","favorite":false,"updatedAt":"2026-02-15T10:00:00.000Z"}]})");
        }
        auto *workspace = new Workspace(Workspace::read(root + "/workspaces.json", still.now()), still);
        workspace->add(project);
        workspace->open(project);
        auto *store = new SavedPrompts(project, still);
        const QDeadlineTimer deadline(5000);
        while (!store->started().isDone() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        auto *defaults = new UserDefaults(root + "/defaults.json");
        auto *view = new PromptsPanel(store, workspace, *defaults, {}, l.colors, l.env, &still);
        for (QObject *owned : std::initializer_list<QObject *>{workspace, store, defaults})
            owned->setParent(view);
        if (!search.isEmpty())
            view->setSearch(search);
        view->setFixedHeight(560);
        return view;
    };
}

// The prompt editor on its own, as the panel presents it.
std::function<QWidget *(const Look &)> editor(PromptDraft draft, bool hasProject)
{
    return [=](const Look &l) -> QWidget * {
        auto *sheet = new PromptEditor(draft, hasProject, {}, {}, l.env);
        sheet->setWindowFlags(Qt::Widget);
        return sheet;
    };
}

std::vector<ShotRow> promptRows(bool dark, ManualAnimationDriver &clock)
{
    const Table table{
        {"saved prompts",
         {Cell{"global and project prompts", prompts(true)},
          Cell{"card hovered", prompts(true),
               [](QWidget *w) {
                   QWidget *card = static_cast<PromptsPanel *>(w)->cards().at(1);
                   QEnterEvent enter(QPointF(10, 10), QPointF(10, 10), QPointF(10, 10));
                   QCoreApplication::sendEvent(card, &enter);
               }},
          Cell{"no saved prompts", prompts(false)},
          Cell{"no match", prompts(true, QStringLiteral("kubernetes"))}}},
        {"prompt editor",
         {Cell{"new, with a project", editor(PromptDraft{.scope = SavedPrompts::Scope::project}, true)},
          Cell{"editing", editor(PromptDraft{.id = QStringLiteral("1"),
                                             .title = QStringLiteral("Review the open pull request"),
                                             .content = QStringLiteral("Review the diff.\nPoint out bugs and missing tests."),
                                             .category = QStringLiteral("review"),
                                             .scope = SavedPrompts::Scope::global},
                                 true)}}},
    };
    return shots(table, dark, clock);
}

// The notch's readings for the toolbar's rings; the model lives as long as the gallery.
NotchViewModel &ringModel()
{
    static NotchViewModel *model = [] {
        auto *m = new NotchViewModel(NotchFonts::metrics());
        QList<ProviderSnapshot> readings = Fixtures::snapshots(m->now(), Calendar::current());
        if (readings.size() > 3)
            readings = readings.mid(0, 3);
        m->updateSnapshots(readings);
        return m;
    }();
    return *model;
}

std::function<QWidget *(const Look &)> toolbarButton(bool active, int badge)
{
    return [=](const Look &l) -> QWidget * {
        return new ToolbarButton(QStringLiteral("Source Control"), QStringLiteral("arrow.triangle.branch"), active, badge,
                                 [] {}, l.env);
    };
}

std::function<QWidget *(const Look &)> toolbar(ConsoleToolbarState state)
{
    return [=](const Look &l) -> QWidget * {
        auto *rings = new UsageRings(ringModel(), {}, NotchCards::factory(), l.env);
        auto *bar = new ConsoleToolbar(state, {}, rings, l.env);
        bar->setFixedSize(860, int(ConsoleToolbar::height));
        return bar;
    };
}

// The whole layout with its places empty: what the console shows before the other parts plug in.
std::function<QWidget *(const Look &)> layout(ConsoleViewState state)
{
    return [=](const Look &l) -> QWidget * {
        auto *rings = new UsageRings(ringModel(), {}, NotchCards::factory(), l.env);
        auto *view = new ConsoleView(state, {}, rings, l.env);
        view->setFixedSize(900, 300);
        return view;
    };
}

// A row of rings with the card of the second one open under it.
std::function<QWidget *(const Look &)> ringsWithCard()
{
    return [](const Look &l) -> QWidget * {
        auto *host = new QWidget;
        host->setFixedSize(520, 430);
        auto *rings = new UsageRings(ringModel(), {}, NotchCards::factory(), l.env, Async::Clock::system(), host);
        rings->setCardHost(host);
        rings->move(10, 6);
        return host;
    };
}

void hoverSecondRing(QWidget *host)
{
    auto *rings = host->findChild<UsageRings *>();
    const auto &frames = rings->hover().cellFrames();
    if (frames.size() < 2)
        return;
    QMouseEvent move(QEvent::MouseMove, frames[1].second.center(), rings->mapToGlobal(frames[1].second.center()),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(rings, &move);
}

std::vector<ShotRow> toolbarRows(bool dark, ManualAnimationDriver &clock)
{
    ConsoleToolbarState hidden;
    hidden.sidebarVisible = false;
    hidden.viewMode = TerminalSessionRules::ViewMode::grid;
    hidden.gridLayout = QStringLiteral("3x2");
    hidden.panel = ConsolePanel::git;
    hidden.gitCount = 12;
    ConsoleViewState withPanel;
    withPanel.panel = ConsolePanel::prompts;
    withPanel.gitCount = 120;
    ConsoleViewState bare;
    bare.sidebarVisible = false;
    const Table table{
        {"toolbar button",
         {Cell{"normal", toolbarButton(false, 0)},
          Cell{"active", toolbarButton(true, 0)},
          Cell{"badge 7", toolbarButton(false, 7)},
          Cell{"badge 120", toolbarButton(true, 120)},
          Cell{"hovered", toolbarButton(false, 3),
               [](QWidget *w) { static_cast<ToolbarButton *>(w)->button()->setPointerInside(true); }}}},
        {"toolbar",
         {Cell{"sidebar shown, tabs", toolbar({})},
          Cell{"sidebar hidden, grid 3x2, source control open with 12 changes", toolbar(hidden)}}},
        {"usage rings", {Cell{"second ring hovered: its card", ringsWithCard(), hoverSecondRing}}},
        {"layout, places empty",
         {Cell{"sidebar and a panel place (no panel built)", layout(withPanel)}, Cell{"sidebar hidden", layout(bare)}}},
    };
    return shots(table, dark, clock);
}

std::vector<ShotRow> panelRows(bool dark, ManualAnimationDriver &clock)
{
    const Table table{
        {"side panel",
         {Cell{"arrived", panel(QStringLiteral("Saved prompts"), std::nullopt)},
          Cell{"fading in (0.08 s + 0.1 s)", panel(QStringLiteral("Saved prompts"), std::nullopt), {}, {}, 180},
          Cell{"reduce motion, at once", panel(QStringLiteral("Saved prompts"), std::nullopt), {}, {}, 0, true},
          Cell{"long title", panel(QStringLiteral("Source control of quibcrest-console-appearance-views"), std::nullopt)}}},
        {"side panel with the toaster's message",
         {Cell{"success", panel(QStringLiteral("Source control"), Toaster::Message{QStringLiteral("Pushed to origin"), true})},
          Cell{"failure, wrapped",
               panel(QStringLiteral("Skills"),
                     Toaster::Message{QStringLiteral("Could not install the skill: the repository refused the download."), false})},
          Cell{"close button hovered", panel(QStringLiteral("Skills"), std::nullopt),
               [](QWidget *w) { static_cast<SidePanel *>(w)->closeButton()->setPointerInside(true); }}}},
    };
    return shots(table, dark, clock);
}
}
}

void writeConsoleSheets(const QString &folder, ManualAnimationDriver &clock)
{
    using namespace ConsoleGallery;
    // The sections read and write appearance.json: a folder of their own, never the user's.
    QTemporaryDir data;
    const QByteArray previous = qgetenv("QUIB_USER_DATA_DIR");
    qputenv("QUIB_USER_DATA_DIR", data.path().toLocal8Bit());
    for (bool dark : {true, false}) {
        const Look l = look(dark);
        const QString suffix = dark ? QStringLiteral("-dark.png") : QStringLiteral("-light.png");
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-split-button") + suffix), splitRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-side-panel") + suffix), panelRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-toolbar") + suffix), toolbarRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-appearance-sections") + suffix), sectionRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-sidebar") + suffix), sidebarRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-prompts") + suffix), promptRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("console-files") + suffix), filesRows(dark, clock),
                        l.env.chromePalette.window, l.env.chromePalette.ink, sheetScale);
    }
    if (previous.isNull())
        qunsetenv("QUIB_USER_DATA_DIR");
    else
        qputenv("QUIB_USER_DATA_DIR", previous);
}
