#include "Console/Root/ConsoleQuestions.h"
#include "ConsoleKit/Toaster.h"
#include "Console/Views/FilesSection.h"
#include "Console/Views/SidebarHeader.h"
#include "DesignSystem/Views/ChromeAsyncButton.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "Files/FilesError.h"
#include "Files/ProjectPaths.h"
#include "Platform/Clock.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"
#include "TestSupport/ToolTipText.h"
#include "Terminal/TerminalError.h"
#include "Terminal/TerminalSession.h"
#include "Terminal/TerminalSessionStore.h"

#include "DesignSystem/Typography.h"

#include <QAction>
#include <QFontInfo>
#include <QGlyphRun>
#include <QTextLayout>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace FilesSectionTests {

using namespace std::chrono_literals;

namespace {

// Creates an empty file, and would empty one that already exists. The folder must be there
// already. A failed assertion leaves only this helper, and the calling test carries on.
void touch(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

// Answers the section's questions as the test says and keeps them.
class Answers final : public ConsoleQuestions
{
public:
    qsizetype ask(const Alerts::Question &question) override
    {
        // The question is kept before it is answered, so a test can read its wording whether it
        // confirmed or declined.
        asked << question;
        // The answer is the index of a button: 0 goes ahead, 1 declines. Since confirm starts out
        // false, a test that forgets to set it destroys nothing.
        return confirm ? 0 : 1;
    }
    std::optional<QString> chooseFolder(const Folder &) override { return std::nullopt; }
    std::optional<QString> askText(const Text &text) override
    {
        texts << text;
        // An unset text_ stands for a cancelled question, which is not the same as an answer of
        // empty or blank text.
        return text_;
    }
    bool confirm = false;
    std::optional<QString> text_;
    QList<Alerts::Question> asked;
    QList<Text> texts;
};

// A terminal without a process: it keeps what is typed into it and claims to be running. The shell
// can be changed after the terminal exists, which lets a test switch the quoting rules between two
// commands.
class Port final : public TerminalPort
{
public:
    void sendText(const QString &text) override { typed << text; }
    void paste(const QString &) override {}
    qint64 processId() const override { return 0; }
    bool isProcessRunning() const override { return true; }
    ShellEscape::Shell shell() const override { return shellKind; }
    QStringList typed;
    ShellEscape::Shell shellKind = ShellEscape::Shell::posix;
};

// Terminals as far as the rows use them: the active one, new ones, the focus.
class Terminals final : public TerminalSessionStore
{
public:
    const QList<TerminalSession *> &sessions() const override { return m_sessions; }
    QList<TerminalSession *> visible() const override { return m_sessions; }
    // The first terminal stays the active one for good, because activate() does nothing here.
    // Terminals created later never take over.
    TerminalSession *active() const override { return m_sessions.isEmpty() ? nullptr : m_sessions.first(); }
    TerminalSession *create(const Request &request) override
    {
        // Recorded before the refusal is looked at, so a request that was turned down still counts
        // in requests.
        requests << request;
        if (refusal)
            throw TerminalError(*refusal);
        return add();
    }
    void activate(TerminalSession *) override {}
    void focusActive() override { ++focused; }
    void close(TerminalSession *) override {}
    void adopt(TerminalSession *) override {}
    void setProject(const std::optional<QString> &) override {}
    TerminalSessionRules::ViewMode viewMode() const override { return {}; }
    void setViewMode(TerminalSessionRules::ViewMode) override {}
    void setTheme(const TerminalTheme &) override {}

    // Tests also call this directly to have a terminal in place without a request being recorded.
    TerminalSession *add()
    {
        auto port = std::make_unique<Port>();
        // The session takes over the port on the next line, so only this plain pointer is left to
        // look at it. It stays valid as long as the session, which lives until the store is
        // destroyed.
        ports << port.get();
        auto *session = new TerminalSession(QString::number(m_sessions.size()), std::nullopt, std::move(port),
                                            QDateTime::currentDateTimeUtc());
        // The store owns its sessions as Qt children; the list itself deletes nothing.
        session->setParent(this);
        m_sessions << session;
        return session;
    }

    QList<Request> requests;
    QList<Port *> ports;
    std::optional<QString> refusal;
    int focused = 0;

private:
    QList<TerminalSession *> m_sessions;
};

// The order of the members matters. The clock comes before the tree and the toaster that are built
// with it, and the view comes last so that it is destroyed first, while everything it refers to
// still exists.
struct Section
{
    QTemporaryDir temporary;
    QString root;
    Async::ManualClock clock;
    FileTreeModel files{clock};
    Toaster toaster{clock};
    Answers answers;
    Terminals terminals;
    QStringList opened;
    QHash<QString, QStringList> unsaved; // by path: the files there with unsaved edits
    int contextRefreshes = 0;
    std::unique_ptr<FilesSection> view;

    Section()
    {
        // Paths are compared as strings throughout, so the root is resolved once here. A temporary
        // folder reached through a symbolic link would otherwise give two spellings of the same
        // file.
        root = Git::resolved(temporary.filePath(QStringLiteral("project")));
        QDir().mkpath(root + QStringLiteral("/src"));
        touch(root + QStringLiteral("/README.md"));
        touch(root + QStringLiteral("/src/main.cpp"));
        FilesSectionActions actions;
        actions.openFile = [this](const QString &path) { opened << path; };
        actions.refreshContext = [this] { ++contextRefreshes; };
        // Looked up when the section asks, so a test may fill or clear unsaved between two menu
        // choices.
        actions.unsavedIn = [this](const QString &path) { return unsaved.value(path); };
        view = std::make_unique<FilesSection>(files, std::move(actions),
                                              FilesSectionPlaces{&terminals, &toaster, &answers},
                                              ConsoleColors::preview(true), ViewEnvironment{}, nullptr, clock);
        view->resize(260, 400);
        view->show();
        files.open(root);
        // The listing arrives after open() has returned. The result of the wait is not checked
        // here; an empty list shows up in the first check of a test.
        Testing::pumpUntil([this] { return !view->list()->shownRows().isEmpty(); });
    }

    QString path(const char *relative) const { return root + u'/' + QString::fromUtf8(relative); }
    // May be null while the list has no row for the path, so tests wait for a row before using one
    // that has just been created.
    FileRow *row(const char *relative) const { return view->list()->rowFor(path(relative)); }
    QStringList titles() const
    {
        QStringList shown;
        // Only the rows that exist as widgets are listed, not the whole tree, which matters once a
        // folder is longer than the view.
        for (FileRow *row : view->list()->shownRows())
            shown << row->title();
        return shown;
    }
    QStringList menuOf(const char *relative) const
    {
        // Each call gets a fresh menu and has to delete it, so entries reflect the state at the
        // moment of asking.
        std::unique_ptr<QMenu> menu(row(relative)->menu());
        QStringList entries;
        for (QAction *action : menu->actions())
            entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return entries;
    }
    // Finds the entry by its visible English text, so a reworded entry fails here by name and not
    // in some later check.
    void choose(const char *relative, const QString &entry)
    {
        std::unique_ptr<QMenu> menu(row(relative)->menu());
        for (QAction *action : menu->actions())
            if (action->text() == entry) {
                // The action runs to its end inside trigger(), questions included, while the menu
                // that owns it is still alive.
                action->trigger();
                return;
            }
        ADD_FAILURE() << "no entry " << entry.toStdString();
    }
};

} // namespace

TEST(FileRow, SymbolsByExtensionIndentCappedAtEightLevelsAndTheChevronOfFolders)
{
    // The less obvious cases: capitals in an extension make no difference, and a name without one,
    // a name that is nothing but a dot and a word, and an unknown extension all fall back to
    // "doc".
    const QList<std::pair<const char *, const char *>> symbols{
        {"main.swift", "chevron.left.forwardslash.chevron.right"},
        {"Makefile", "doc"},
        {"LOGO.PNG", "photo"},
        {"package.json", "curlybraces"},
        {"notes.md", "doc.text"},
        {"clip.webm", "film"},
        {"paper.pdf", "doc.richtext"},
        {"bundle.tar", "archivebox"},
        {".env", "doc"},
        {"data.bin", "doc"},
    };
    for (const auto &[name, symbol] : symbols)
        EXPECT_EQ(FileRow::symbol({QStringLiteral("/p/") + QString::fromUtf8(name), false}), QString::fromUtf8(symbol))
            << name;

    EXPECT_EQ(FileRow::indentFor(0), 0);
    EXPECT_EQ(FileRow::indentFor(1), 12);
    // Each level adds 12, and the eighth is the last to do so: 8 * 12 = 96, and level 10 gets the
    // same 96 so that deep names keep some width.
    EXPECT_EQ(FileRow::indentFor(8), 96);
    EXPECT_EQ(FileRow::indentFor(10), 96);

    const ChromePalette palette = ChromePalette::settings();
    const ConsoleColors colors = ConsoleColors::preview(true);
    const FileRowIcon open = FileRow::iconLook({QStringLiteral("/p/src"), true}, true, palette, colors);
    EXPECT_EQ(open.chevronRotation, 90);
    EXPECT_EQ(open.chevronOpacity, 1);
    EXPECT_EQ(open.symbol, QStringLiteral("folder.fill"));
    EXPECT_EQ(open.symbolColour, colors.color(QStringLiteral("folder-icon")));
    // The same folder with only the expanded flag changed, so both the rotation and the symbol
    // must come from that flag.
    const FileRowIcon closed = FileRow::iconLook({QStringLiteral("/p/src"), true}, false, palette, colors);
    EXPECT_EQ(closed.chevronRotation, 0);
    EXPECT_EQ(closed.symbol, QStringLiteral("folder"));
    const FileRowIcon file = FileRow::iconLook({QStringLiteral("/p/a.txt"), false}, false, palette, colors);
    EXPECT_EQ(file.chevronOpacity, 0) << "files keep the chevron's room without showing it";
    EXPECT_EQ(file.symbol, QStringLiteral("doc.text"));

    // Both parts are drawn where they belong: the chevron in its 10 pt, the symbol after it.
    const auto inked = [](const FileRowIcon &look, double from, double to) {
        // Starts out fully transparent, so every pixel with some alpha afterwards was put there by
        // paint().
        QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The painter has its own block so that it has finished with the image before the
            // pixels are read.
            QPainter painter(&image);
            look.paint(painter, QRectF(0, 0, 30, 20));
        }
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = int(from); x < int(to); ++x)
                count += qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
        return count;
    };
    EXPECT_GT(inked(open, 0, 10), 0);
    EXPECT_GT(inked(open, 14, 30), 0);
    // A file leaves the chevron's columns empty, while its symbol is still found from column 14
    // on, in line with the folders'.
    EXPECT_EQ(inked(file, 0, 10), 0);
    EXPECT_GT(inked(file, 14, 30), 0);
}

// The cd line, read by each real shell, reaches folders whose names would run a command or
// break the quoting of another shell's rules.
TEST(FileRow, TheCdCommandReachesTheFolderInTheShellThatReadsIt)
{
    struct ShellCase
    {
        const char *program;
        ShellEscape::Shell shell;
    };
    // sh and bash share the POSIX quoting rules; fish and Nushell each have their own.
    const ShellCase shells[] = {
        {"sh", ShellEscape::Shell::posix},
        {"bash", ShellEscape::Shell::posix},
        {"fish", ShellEscape::Shell::fish},
        {"nu", ShellEscape::Shell::nushell},
    };
    // Each name is awkward in its own way: both kinds of quotes and a variable, a backslash before
    // a quote (plain text inside POSIX single quotes, an escape inside fish's), command
    // substitution in two notations, and a final backslash that could swallow the closing quote.
    const QString names[] = {
        QStringLiteral("it's a \"dir\" $HOME"),
        QStringLiteral("a\\';echo INJECTED;#"),
        QStringLiteral("$(echo INJECTED) (echo INJECTED)"),
        QStringLiteral("ends in a backslash\\"),
    };
    QTemporaryDir dir;
    // Counts the shells that were really found. The check after the loop wants at least three, so
    // a machine without them cannot pass by testing nothing.
    int shellsRun = 0;
    for (const ShellCase &shell : shells) {
        const QString program = QStandardPaths::findExecutable(QString::fromLatin1(shell.program));
        if (program.isEmpty())
            continue; // Nushell has no Debian package
        ++shellsRun;
        for (const QString &name : names) {
            SCOPED_TRACE(std::string(shell.program) + " " + name.toStdString());
            const QString folder = Git::resolved(dir.filePath(name));
            ASSERT_TRUE(QDir().mkpath(folder));
            QProcess process;
            // The shell starts in the parent folder, so if cd fails, pwd prints that folder and
            // the comparison notices.
            process.setWorkingDirectory(dir.path());
            process.start(program, {QStringLiteral("-c"), FileRow::cdCommand(folder, shell.shell) + QStringLiteral("; pwd")});
            ASSERT_TRUE(process.waitForFinished());
            // Error output is added to the same text, so a complaint from the shell spoils the
            // match as surely as a wrong folder does.
            const QString output = QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError());
            // Nothing else ran: the output is the folder alone.
            EXPECT_EQ(QDir(output.trimmed()).canonicalPath(), folder) << output.toStdString();
        }
    }
    EXPECT_GE(shellsRun, 3);
    const QString folder = dir.path();
    // A file leads to the folder that holds it, and a folder leads to itself.
    EXPECT_EQ(FileRow::terminalFolder({folder + QStringLiteral("/a.txt"), false}), folder);
    EXPECT_EQ(FileRow::terminalFolder({folder, true}), folder);
}

TEST(FilesSection, RowsFollowTheTreeAndClicksOpenFoldersAndFiles)
{
    Section s;
    EXPECT_EQ(s.view->header()->title(), QStringLiteral("Files"));
    // Folders come before files, whatever their names.
    EXPECT_EQ(s.titles(), QStringList({"src", "README.md"}));
    EXPECT_EQ(s.row("src")->toolTip(), QStringLiteral("src"));

    QTest::mouseClick(s.row("src"), Qt::LeftButton);
    // The children are listed only after the click, so the row for main.cpp takes a few turns of
    // the event loop to appear.
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.titles() == QStringList({"src", "main.cpp", "README.md"}); }));
    EXPECT_EQ(s.row("src")->presentedIcon().chevronRotation, 90);
    // One level below the root, so one step of 12.
    EXPECT_EQ(s.row("src/main.cpp")->indent(), 12);
    EXPECT_EQ(s.row("src/main.cpp")->toolTip(), QStringLiteral("src/main.cpp"));

    QTest::mouseClick(s.row("src/main.cpp"), Qt::LeftButton);
    EXPECT_EQ(s.opened, QStringList{s.path("src/main.cpp")});
    // The fixture's openFile only records the path. The selection does not follow from the click
    // but from being told which file is active.
    s.view->setActiveFile(s.path("src/main.cpp"));
    EXPECT_TRUE(s.row("src/main.cpp")->isSelected());
    EXPECT_FALSE(s.row("README.md")->isSelected());

    QTest::mouseClick(s.row("src"), Qt::LeftButton);
    Testing::drain();
    EXPECT_EQ(s.titles(), QStringList({"src", "README.md"}));
}

// The glyphs the font draws for the text, as laid out.
QList<quint32> glyphsOf(const QString &text, const QFont &font)
{
    // The text is laid out as a single line. Glyph runs are there to be read only after
    // endLayout(), and their indexes mean something only within the same font.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<quint32> glyphs;
    for (const QGlyphRun &run : layout.glyphRuns())
        glyphs += run.glyphIndexes();
    return glyphs;
}

TEST(FilesSection, NamesAreDrawnAsTypedWithoutTheInterfaceFontsAlternates)
{
    Section s;
    // An "x" between digits and a "->" are pairs that a font with contextual alternates or
    // ligatures may redraw as a multiplication sign or an arrow.
    touch(s.root + QStringLiteral("/6000x4000.png"));
    touch(s.root + QStringLiteral("/a->b.txt"));
    s.files.refresh();
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.row("6000x4000.png") && s.row("a->b.txt"); }));
    for (const char *name : {"6000x4000.png", "a->b.txt"}) {
        const QString text = QString::fromUtf8(name);
        // Taken from the row as it is presented, so the test covers the font really used and not
        // one put together here.
        const QFont drawn = s.row(name)->presentedLook().titleFont;
        // The characters are laid out one at a time, where no neighbour can influence them. If the
        // whole name gives the same list, nothing was joined or replaced: "a->b.txt" has to give
        // its eight separate glyphs.
        QList<quint32> each;
        for (const QChar c : text)
            each += glyphsOf(QString(c), drawn);
        EXPECT_EQ(glyphsOf(text, drawn), each) << name << ": one glyph per character, each as typed";
    }
    // What the interface font alone does to the name (when Inter is there to do it).
    const QFont plain = systemFont(13);
    // With another font in its place the alternates may not exist, so the comparison is skipped.
    // Index 4 is the "x" in "6000x4000", after four digits.
    if (QFontInfo(plain).family() == QLatin1String(interfaceFamily)) {
        EXPECT_NE(glyphsOf(QStringLiteral("6000x4000"), plain).at(4), glyphsOf(QStringLiteral("x"), plain).first());
    }
}

TEST(FilesSection, ARowLosesItsHighlightWhenAMenuOrADialogTakesThePointer)
{
    // Moves the real pointer far from the window, so that the hover comes from the simulated moves
    // alone.
    QCursor::setPos(5000, 5000);
    Section s;
    s.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.view.get()));
    FileRow *row = s.row("README.md");
    ASSERT_NE(row, nullptr);
    // Used twice, because the menu takes the highlight away and the dialog part needs it back
    // before it can test anything.
    const auto hover = [&] {
        QTest::mouseMove(row, row->rect().center());
        return Testing::pumpUntil([&] { return row->isHovered(); });
    };
    ASSERT_TRUE(hover());

    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, row->rect().center(), row->mapToGlobal(row->rect().center()));
    // The call returns while the menu is still open, which is what allows the row to be checked in
    // that state.
    QApplication::sendEvent(row, &menuEvent);
    EXPECT_FALSE(row->isHovered()) << "with its menu open";
    // The row opened the menu itself and the test has no pointer to it, so it is looked up among
    // the top-level widgets. Left open, it would get in the way of the activation below.
    for (QWidget *top : QApplication::topLevelWidgets())
        if (auto *menu = qobject_cast<QMenu *>(top))
            menu->close();
    Testing::drain();

    // A dialog over the window: it becomes the active window.
    s.view->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(s.view.get()));
    ASSERT_TRUE(hover());
    QWidget dialog;
    dialog.resize(100, 100);
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Losing the active window reaches the row through events, so this is waited for, unlike the
    // menu case above.
    EXPECT_TRUE(Testing::pumpUntil([&] { return !row->isHovered(); })) << "under a dialog";
}

TEST(FilesSection, OnlyTheRowsInViewAreMadeForALargeFolder)
{
    Section s;
    // The numbers are padded to four digits, f0000.txt to f1999.txt, so their order by name is
    // also their order by number.
    for (int i = 0; i < 2000; ++i)
        touch(s.path("src/") + QStringLiteral("f%1.txt").arg(i, 4, 10, QLatin1Char('0')));
    s.files.setExpanded({s.path("src"), true}, true);
    // The 2000 new files plus src, main.cpp and README.md make 2003. All of them are rows of the
    // model, whether or not a widget exists for them.
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.view->list()->rows().size() == 2003; }));
    const qsizetype made = s.view->list()->shownRows().size();
    // The bounds are loose on purpose, as the count depends on the row height: more than a
    // handful, but nowhere near the 2003 rows of the model.
    EXPECT_GT(made, 5);
    EXPECT_LT(made, 60);

    QScrollBar *bar = s.view->list()->verticalScrollBar();
    // Jumping to the end must make the last rows and let go of the first ones; the count below
    // would grow past its limit if rows were only ever added.
    bar->setValue(bar->maximum());
    Testing::drain();
    EXPECT_EQ(s.view->list()->shownRows().last()->title(), QStringLiteral("README.md"));
    EXPECT_LT(s.view->list()->shownRows().size(), 60);
}

TEST(FilesSection, TheMenuOffersOpenForFilesOnlyAndItsQuestionsCreateRenameAndTrash)
{
    Section s;
    const QStringList common{"New File…", "New Folder…", "-", "cd to Directory", "Open in New Terminal"};
    const QStringList tail{"Reveal in File Manager", "-", "Rename…", "Move to Trash…", "-", "Copy Path",
                           "Copy Relative Path"};
    EXPECT_EQ(s.menuOf("src"), common + tail);
    // The two menus differ in one entry, "Open", which sits between the terminal entries and the
    // reveal entry.
    EXPECT_EQ(s.menuOf("README.md"), common + QStringList{"Open"} + tail);

    // New File… beside a file goes into its folder; on a folder into the folder, which opens.
    s.answers.text_ = QStringLiteral("  beside.txt\t");
    s.choose("README.md", QStringLiteral("New File…"));
    ASSERT_EQ(s.answers.texts.size(), 1);
    EXPECT_EQ(s.answers.texts[0].message, QStringLiteral("New File"));
    EXPECT_EQ(s.answers.texts[0].placeholder, QStringLiteral("File name"));
    // The answer had spaces before it and a tab after it; the file on disk has neither.
    EXPECT_TRUE(QFile::exists(s.path("beside.txt")));
    EXPECT_EQ(s.opened, QStringList{s.path("beside.txt")}) << "the new file opens";
    s.answers.text_ = QStringLiteral("inner");
    s.choose("src", QStringLiteral("New Folder…"));
    EXPECT_TRUE(QFileInfo(s.path("src/inner")).isDir());
    // The folder is opened so that what was just created inside it can be seen.
    EXPECT_TRUE(s.files.expanded().contains(s.path("src")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.titles().contains("inner") && s.titles().contains("beside.txt"); }));

    // Only spaces, or a cancelled question, change nothing.
    s.answers.text_ = QStringLiteral("   ");
    // The blank answer shrinks to nothing once trimmed, and is treated like the cancelled question
    // after it: no rename and no error.
    s.choose("README.md", QStringLiteral("Rename…"));
    s.answers.text_ = std::nullopt;
    s.choose("README.md", QStringLiteral("Rename…"));
    EXPECT_EQ(s.answers.texts.last().message, QStringLiteral("Rename \"README.md\""));
    // The field starts with the present name, so a small correction does not need the whole name
    // typed again.
    EXPECT_EQ(s.answers.texts.last().initial, QStringLiteral("README.md"));
    EXPECT_TRUE(QFile::exists(s.path("README.md")));
    EXPECT_FALSE(s.files.error());

    s.answers.text_ = QStringLiteral("GUIDE.md");
    s.choose("README.md", QStringLiteral("Rename…"));
    EXPECT_TRUE(QFile::exists(s.path("GUIDE.md")));
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.titles().contains("GUIDE.md"); }));

    // The trash asks first; declining keeps the file.
    s.choose("GUIDE.md", QStringLiteral("Move to Trash…"));
    // Only this kind of question lands in asked; the names typed above went into texts, so this is
    // the first.
    ASSERT_EQ(s.answers.asked.size(), 1);
    EXPECT_EQ(s.answers.asked[0].message, QStringLiteral("Move \"GUIDE.md\" to the Trash?"));
    EXPECT_EQ(s.answers.asked[0].detail, QStringLiteral("You can put it back from the Trash."));
    EXPECT_TRUE(QFile::exists(s.path("GUIDE.md")));
    s.answers.confirm = true;
    s.choose("GUIDE.md", QStringLiteral("Move to Trash…"));
    // The row disappears once the tree has been listed again, which is why this is waited for.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !s.titles().contains("GUIDE.md"); }));
    EXPECT_FALSE(QFile::exists(s.path("GUIDE.md")));

    // main.cpp has a row to choose from only because creating the inner folder opened src earlier.
    s.choose("src/main.cpp", QStringLiteral("Copy Relative Path"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("src/main.cpp"));
    EXPECT_EQ(s.toaster.current()->text, QStringLiteral("Path copied."));
}

// Trashing a file or folder whose tab holds unsaved edits says what becomes of them.
TEST(FilesSection, MovingToTheTrashSaysWhenATabHoldsUnsavedChanges)
{
    Section s;
    s.unsaved[s.path("README.md")] = QStringList{"README.md"};
    s.unsaved[s.path("src")] = QStringList{"main.cpp", "util.h"};
    // confirm is still false, so all three questions are declined and nothing moves. That is why
    // README.md can be asked about a second time and still exists at the end.
    s.choose("README.md", QStringLiteral("Move to Trash…"));
    s.choose("src", QStringLiteral("Move to Trash…"));
    s.unsaved.clear();
    s.choose("README.md", QStringLiteral("Move to Trash…"));
    ASSERT_EQ(s.answers.asked.size(), 3);
    EXPECT_EQ(s.answers.asked[0].message, QStringLiteral("Move \"README.md\" to the Trash?"));
    // A single file can be written again in its old place, so the text says that saving does so.
    EXPECT_EQ(s.answers.asked[0].detail, QStringLiteral("Its unsaved changes stay in the editor, and saving them "
                                                        "writes the file again. You can put it back from the Trash."));
    // For a folder the files with edits are named, and the promise is a different one: their place
    // goes with the folder, so saving asks for a new one.
    EXPECT_EQ(s.answers.asked[1].detail, QStringLiteral("Unsaved changes to main.cpp, util.h stay in the editor, and "
                                                        "saving them asks where to put them. You can put it back from "
                                                        "the Trash."));
    EXPECT_EQ(s.answers.asked[2].detail, QStringLiteral("You can put it back from the Trash.")) << "no tab, no edits";
    EXPECT_TRUE(QFile::exists(s.path("README.md")));
}

// A row's tooltip is its path in the project, shown as typed even where it looks like markup.
TEST(FilesSection, PathsThatLookLikeMarkupShowAsTypedInTheRowsTooltips)
{
    Section s;
    // Qt guesses whether a tooltip is rich text and would draw names like these as markup, losing
    // the tag or showing a broken image in place of the name.
    const QStringList names{"<img src=x>.c", "<b>bold & more.txt"};
    for (const QString &name : names)
        touch(s.root + QStringLiteral("/src/") + name);
    s.files.setExpanded({s.path("src"), true}, true);
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.titles().contains(names.first()); }));
    for (const QString &name : names) {
        const FileRow *row = s.view->list()->rowFor(s.root + QStringLiteral("/src/") + name);
        // Stops here if the row is missing, as the tooltip check would otherwise be given a null
        // pointer.
        ASSERT_TRUE(row) << name.toStdString();
        EXPECT_EQ(Testing::shownToolTip(row), QStringLiteral("src/") + name);
    }
}

TEST(FilesSection, CdTypesIntoTheActiveTerminalUnlessAnAgentRunsThere)
{
    Section s;
    const QString folder = s.root + QStringLiteral("/src");

    // With no session there is no active terminal to type into. The request makes the first one,
    // which the second half of this test then uses as ports[0].
    s.choose("src", QStringLiteral("cd to Directory"));
    ASSERT_EQ(s.terminals.requests.size(), 1) << "no terminal yet: a new one starts in the folder";
    EXPECT_EQ(s.terminals.requests[0].folder, folder);
    // No command goes along: the new terminal is started in the folder, so there is no cd to type.
    EXPECT_EQ(s.terminals.requests[0].command, std::nullopt);

    // The line is cleared first and quoted for the shell that reads it.
    s.terminals.ports[0]->shellKind = ShellEscape::Shell::fish;
    s.choose("src", QStringLiteral("cd to Directory"));
    // The typed text starts with the control character for Ctrl+U, which clears a half-written
    // line, and ends with a carriage return, which runs the command. Without the first, cd would
    // be appended to whatever stood there.
    EXPECT_EQ(s.terminals.ports[0]->typed,
              QStringList{u'\x15' + FileRow::cdCommand(folder, ShellEscape::Shell::fish) + QChar(13)});
    EXPECT_EQ(s.terminals.focused, 1);
    // Still the one request from before: the existing terminal was used.
    EXPECT_EQ(s.terminals.requests.size(), 1);
}

TEST(FilesSection, AnAgentInTheActiveTerminalGetsANewTerminalAndARefusalIsShown)
{
    Section s;
    // Added directly, so no request is recorded and the first one counted below is the section's
    // own.
    s.terminals.add()->setAiToolRunning(true);
    s.choose("README.md", QStringLiteral("cd to Directory"));
    ASSERT_EQ(s.terminals.requests.size(), 1);
    EXPECT_EQ(s.terminals.requests[0].folder, s.root);
    EXPECT_EQ(s.terminals.requests[0].command, std::nullopt);
    // A cd line typed here would have reached the agent as a prompt and not a shell.
    EXPECT_TRUE(s.terminals.ports[0]->typed.isEmpty());

    s.terminals.refusal = QStringLiteral("Maximum terminal limit (10) reached for this project");
    // The store throws when it is asked. The section has to catch that and show the message word
    // for word as a failed toast.
    s.choose("README.md", QStringLiteral("Open in New Terminal"));
    ASSERT_TRUE(s.toaster.current());
    EXPECT_EQ(s.toaster.current()->text, *s.terminals.refusal);
    EXPECT_FALSE(s.toaster.current()->success);
}

TEST(FilesSection, TheContextButtonFollowsTheStatusAndThePreparation)
{
    using Status = ProjectContext::Status;
    const Status audit{.success = true, .error = {}, .files = {}, .missingCoreFiles = {}, .mode = ProjectContext::Mode::audit};
    // The status could not be worked out, as opposed to the unset status in the first case, which
    // is simply not known yet.
    const Status failed{.success = false, .error = QStringLiteral("x"), .files = {}, .missingCoreFiles = {},
                        .mode = ProjectContext::Mode::initialize};
    const QString setUp = QStringLiteral("Set up this project's Quibdeck context with the selected agent");
    struct Case
    {
        std::optional<Status> status;
        std::optional<QString> preparing;
        FilesSection::ContextButton button;
    };
    // Without a status the button already offers to initialize and can be pressed; after a failure
    // it keeps the label but is disabled. During preparation the progress text replaces the label
    // only, while the help still tells what the button is for.
    const QList<Case> cases{
        {std::nullopt, std::nullopt, {QStringLiteral("Initialize Context"), setUp, true}},
        {failed, std::nullopt, {QStringLiteral("Initialize Context"), setUp, false}},
        {audit, std::nullopt,
         {QStringLiteral("Audit Context"), QStringLiteral("Audit this project's Quibdeck context with the selected agent"),
          true}},
        {audit, QStringLiteral("Starting Claude…"),
         {QStringLiteral("Starting Claude…"),
          QStringLiteral("Audit this project's Quibdeck context with the selected agent"), false}},
    };
    for (const Case &each : cases)
        EXPECT_EQ(FilesSection::contextButton(each.status, each.preparing), each.button)
            << each.button.label.toStdString() << " " << each.button.enabled;
}

TEST(FilesSection, ANewLanguageRetitlesItAtOnce)
{
    // Set before the section is built, so its first texts are English, and destroyed after it.
    Testing::AppLanguageScope language(QStringLiteral("en"));
    Section section;
    ASSERT_EQ(section.view->header()->title(), "Files");
    ASSERT_EQ(section.view->contextButtonView()->text(), "Initialize Context");
    L10n::apply(AppLanguage::german);
    // The titles change through the event loop. Once the header has turned, the button texts are
    // read without another wait.
    EXPECT_TRUE(Testing::pumpUntil([&] { return section.view->header()->title() == "Dateien"; }));
    EXPECT_EQ(section.view->contextButtonView()->text(), "Kontext anlegen");
    EXPECT_EQ(section.view->refreshButton()->help(), L10n::t("Refresh Files", L10n::locale()));
    // The line above compares two looked-up texts and would also pass if both had stayed English;
    // this one rules that out.
    EXPECT_NE(section.view->refreshButton()->help(), "Refresh Files");
}

TEST(FilesSection, RefreshSaysFilesRefreshedUnlessTheRefreshLeftAnError)
{
    Section s;
    QTest::mouseClick(s.view->refreshButton(), Qt::LeftButton);
    // The toast appears when the refresh is over, not when the button is clicked.
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.toaster.current().has_value(); }));
    EXPECT_EQ(s.toaster.current()->text, QStringLiteral("Files refreshed."));
    EXPECT_EQ(s.contextRefreshes, 1);

    // Lets the first toast run out, so that a missing toast at the end means none was shown and
    // not that an old one had to go.
    s.clock.advance(5s);
    ASSERT_FALSE(s.toaster.current());
    // The lambda contains neither co_await nor co_return, so it is an ordinary function and throws
    // as soon as it is called, before any task exists.
    s.files.setLister([](QString) -> QCoro::Task<QList<FileNode>> { throw FilesError(QStringLiteral("Input/output error")); });
    // The button stays busy for a minimum time that passes only on the manual clock, so it is let
    // go by before the second click.
    s.clock.advance(ChromeAsyncButton::minimumBusy);
    QTest::mouseClick(s.view->refreshButton(), Qt::LeftButton);
    // The context is refreshed even when the listing fails, which makes the second count a usable
    // sign that the click was handled.
    ASSERT_TRUE(Testing::pumpUntil([&] { return s.contextRefreshes == 2; }));
    // The error names the folder that could not be listed, here the project root, and keeps the
    // reason given by the lister.
    EXPECT_EQ(s.files.error(), QStringLiteral("Could not list \"project\": Input/output error"));
    EXPECT_FALSE(s.toaster.current());
}

} // namespace FilesSectionTests
