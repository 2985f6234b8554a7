/*
 * Draws the editor pane in several states and writes one sheet of pictures per colour mode. Each
 * picture gets a new Scratch, which puts a small project into a temporary folder and builds a
 * console model over it. render() opens the cell's files, applies its change of state, builds the
 * pane over that model and paints it off screen. The data folder variable is redirected while the
 * sheets are made and put back afterwards.
 */
#include "EditorPaneGallery.h"
#include "Sheet.h"

#include "Console/State/AIToolDetector.h"
#include "Console/State/AITools.h"
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Editor/Views/EditorPane.h"
#include "Console/Root/ConsoleModel.h"
#include "Console/Root/EditorTab.h"
#include "Console/State/SavedPrompts.h"
#include "ConsoleKit/Views/ConsoleColors.h"
#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "Console/State/Workspace.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "Platform/Clock.h"
#include "Platform/UserDefaults.h"
#include "Terminal/Views/TerminalStore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <functional>

namespace EditorPaneGallery {
namespace {

// The folder must already exist, as QFile does not create one. The constructor below therefore
// makes src and tools before writing into them.
void write(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}

// A console model over a scratch project with a few files; nothing of the user's is read.
struct Scratch
{
    // Member order matters. The paths below are built from this folder, so it comes first.
    // Destruction runs the other way: the model goes before the theme, clock and defaults it was
    // given, and the folder is removed last.
    QTemporaryDir folder;
    Async::ManualClock clock;
    UserDefaults defaults{folder.filePath(QStringLiteral("defaults.json"))};
    ConsoleTheme theme;
    std::unique_ptr<ConsoleModel> model;
    QString root = folder.filePath(QStringLiteral("quibcrest"));

    Scratch()
    {
        QDir().mkpath(root + QStringLiteral("/src"));
        write(root + QStringLiteral("/src/LineCounter.cpp"), "int main() { return 0; }\n");
        QDir().mkpath(root + QStringLiteral("/tools"));
        write(root + QStringLiteral("/tools/report.py"), "print('hi')\n");
        write(root + QStringLiteral("/README.md"), "# Quibcrest\n");
        // Just the eight bytes of the PNG signature, with no picture data after them.
        write(root + QStringLiteral("/logo.png"), QByteArray("\x89PNG\r\n\x1a\n", 8));
        // Not UTF-8: shown read-only.
        write(root + QStringLiteral("/LICENSE"), "(c) Fran\xe7ois\n");

        // Nothing has written workspaces.json in the new folder yet, so the project has to be
        // added and then opened by hand.
        auto workspace = std::make_unique<Workspace>(
            Workspace::read(folder.filePath(QStringLiteral("workspaces.json")), clock.now()), clock);
        workspace->add(root);
        workspace->open(root);
        ConsoleModel::Setup setup;
        setup.terminals = std::make_unique<TerminalStore>(defaults, clock);
        // Ownership moves into the setup and on into the model; from here the workspace is reached
        // through model->workspace().
        setup.workspace = std::move(workspace);
        setup.tools = std::make_unique<AITools>(folder.path());
        setup.prompts = std::make_unique<SavedPrompts>(std::nullopt, clock);
        // The lambda keeps a pointer to this Scratch for its clock, so the model must not outlive
        // it. The root parameter hides the member of the same name.
        setup.makeEditor = [this](const QString &path, const QString &root, std::optional<int> line) {
            return std::make_shared<EditorTab>(path, root, line, clock, nullptr);
        };
        // Passed as plain addresses of members, which stay valid because the model is destroyed
        // before them.
        setup.defaults = &defaults;
        setup.clock = &clock;
        setup.pruneDrops = [] {};
        model = std::make_unique<ConsoleModel>(theme, std::move(setup));
    }

    // Runs before any member is destroyed, so saves under way finish while the temporary folder
    // still exists.
    ~Scratch() { model->workspace().waitForSaves(); }

    // Opens the files and waits until each is read.
    void open(const QStringList &files)
    {
        for (const QString &file : files)
            model->openFile(root + u'/' + file);
        // Five seconds for all the files together. When they run out, open() returns anyway and
        // the picture shows whatever has been loaded.
        const QDeadlineTimer deadline(5000);
        // Counts as loaded once no editor is in the loading state, so a read that ended in another
        // kind of content also ends the wait. The cast relies on makeEditor, which makes nothing
        // but EditorTabs.
        auto loaded = [this] {
            for (const std::shared_ptr<ConsoleEditor> &editor : model->editors())
                if (std::dynamic_pointer_cast<EditorTab>(editor)->model().content().kind
                    == EditorModel::Content::Kind::loading)
                    return false;
            return true;
        };
        // Events have to be handled here for the editors to leave the loading state; a plain sleep
        // would hold them up.
        while (!loaded() && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }

    // Takes a path relative to the project. If no editor has that path, the first one is returned,
    // so at least one must be open.
    EditorModel &editor(const QString &file)
    {
        for (const std::shared_ptr<ConsoleEditor> &editor : model->editors())
            if (editor->path() == root + u'/' + file)
                return std::dynamic_pointer_cast<EditorTab>(editor)->model();
        return std::dynamic_pointer_cast<EditorTab>(model->editors().first())->model();
    }
};

struct Cell
{
    QString caption;
    QStringList files;
    // Run after the files are loaded and before the pane is built, so the pane starts out in that
    // state. Empty means the files are shown just as opened.
    std::function<void(Scratch &)> state = {};
};

QImage render(const Cell &cell, bool dark, ManualAnimationDriver &clock)
{
    ConsoleColors colors = ConsoleColors::preview(dark);
    ViewEnvironment env;
    env.chromePalette = ConsoleThemeColors::chrome(colors, false);
    env.colorScheme = dark ? ColorScheme::dark : ColorScheme::light;

    // A new project for each picture, so a change such as soft wrap off cannot carry over to the
    // next one. It is declared before the pane and so outlives it.
    Scratch scratch;
    scratch.open(cell.files);
    if (cell.state)
        cell.state(scratch);
    // The pane gets the same defaults that a cell's state function may have written to, which is
    // how the soft wrap setting reaches it.
    EditorPane pane(*scratch.model, {.defaults = &scratch.defaults, .desktop = {}, .mediaViewer = {}}, env);
    pane.resize(860, 120);
    // The pointer is moved well away from the pane, so no button is drawn as hovered.
    QCursor::setPos(30000, 30000);
    pane.move(20000, 20000);
    pane.show();
    QCoreApplication::processEvents();
    clock.run(1000);
    QImage image(pane.size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(sheetScale);
    image.fill(env.chromePalette.window);
    {
        QPainter painter(&image);
        pane.render(&painter);
    }
    pane.hide();
    return image;
}

std::vector<ShotRow> rows(bool dark, ManualAnimationDriver &clock)
{
    const QStringList files{QStringLiteral("src/LineCounter.cpp"), QStringLiteral("tools/report.py"),
                            QStringLiteral("README.md")};
    const std::vector<std::pair<QString, std::vector<Cell>>> table{
        {"editor tabs",
         {Cell{"three files, the last opened active", files},
          Cell{"the C++ file active and modified", files,
               [](Scratch &s) {
                   // The active editor is chosen by its full path, while editor() takes the path
                   // within the project. The call to textDidChange() reports an edit without
                   // altering the text.
                   s.model->setActiveEditorID(s.root + QStringLiteral("/src/LineCounter.cpp"));
                   s.editor(QStringLiteral("src/LineCounter.cpp")).textDidChange();
               }},
          Cell{"soft wrap off", files,
               [](Scratch &s) { EditorPanes::setSoftWrap(s.defaults, false); }}}},
        {"editor tabs, other files",
         {Cell{"a read-only file", {QStringLiteral("README.md"), QStringLiteral("LICENSE")}},
          Cell{"a picture: no wrap, find or Save", {QStringLiteral("README.md"), QStringLiteral("logo.png")}}}},
    };
    std::vector<ShotRow> result;
    for (const auto &[title, cells] : table) {
        ShotRow row{title, {}};
        for (const Cell &cell : cells)
            row.shots.push_back({cell.caption, render(cell, dark, clock)});
        result.push_back(std::move(row));
    }
    return result;
}

} // namespace
} // namespace EditorPaneGallery

void writeEditorPaneSheets(const QString &folder, ManualAnimationDriver &clock)
{
    using namespace EditorPaneGallery;
    // The console model reads its data folder: a folder of its own, never the user's.
    QTemporaryDir data;
    // A null result means the variable was not set, which differs from one set to an empty value.
    // The check after the loop keeps the two apart.
    const QByteArray previous = qgetenv("QUIB_USER_DATA_DIR");
    // Set before the first model is built, and the folder lives until the function returns, so
    // both passes run inside it.
    qputenv("QUIB_USER_DATA_DIR", data.path().toLocal8Bit());
    for (bool dark : {true, false}) {
        const ConsoleColors colors = ConsoleColors::preview(dark);
        const ChromePalette palette = ConsoleThemeColors::chrome(colors, false);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("editor-pane") + (dark ? "-dark.png" : "-light.png")),
                        rows(dark, clock), palette.window, palette.ink, sheetScale);
    }
    // Put back because the variable belongs to the whole process and later code would otherwise
    // find a folder that has been deleted.
    if (previous.isNull())
        qunsetenv("QUIB_USER_DATA_DIR");
    else
        qputenv("QUIB_USER_DATA_DIR", previous);
}
