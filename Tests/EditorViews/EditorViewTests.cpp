/*
 * Drives the editor view with simulated keys and clicks and checks what is shown and what lands on
 * disk. Typically a test writes a file to a temporary folder, loads it into a model, shows a view
 * of that model and then acts on the code view, the find bar or the go-to-line field. Much of the
 * work ends in the event loop, so the tests pump it until a condition holds before they check. A
 * model has to outlive the views made for it, while its text widget stays alive when such a view
 * is destroyed.
 */
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Editor/EditorModel.h"
#include "Console/Editor/Views/CodeFindBar.h"
#include "Console/Editor/Views/CodeTextView.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/EditorStatusBar.h"
#include "Console/Editor/Views/EditorView.h"
#include "Console/Editor/Views/GoToLineField.h"
#include "ConsoleKit/Views/ToasterView.h"
#include "DesignSystem/ManualAnimationDriver.h"
#include "DesignSystem/Palette.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <algorithm>

namespace EditorViewTests {

using Kind = EditorModel::Content::Kind;

// Holds a temporary folder that serves as the project root, and the theme the views are given.
// Both are destroyed after TearDown. The models and views are locals of the test bodies, so they
// are gone before it runs.
class EditorViewTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    ConsoleTheme theme;

    void TearDown() override
    {
        // A git lookup of a model may still be on its way back.
        Subprocess::pool()->waitForDone();
        // Draining comes last, because a job that ends on a pool can still post its result to this
        // thread.
        QThreadPool::globalInstance()->waitForDone();
        Testing::drain();
    }

    // Returns the full path of the new file. The file object closes at the end of the scope, so
    // the bytes are flushed before a model reads them. Helpers that return a value use EXPECT, as
    // ASSERT needs a function returning void.
    QString write(const QString &name, const QByteArray &bytes)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    static QByteArray read(const QString &path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }

    // Returns a model whose first load has ended, be it as text, media or failure. No line is
    // asked for; tests that need one, or need the loading state, construct the model themselves.
    std::unique_ptr<EditorModel> open(const QString &path)
    {
        auto model = std::make_unique<EditorModel>(path, dir.path(), std::nullopt);
        EXPECT_TRUE(Testing::pumpUntil([&] { return model->content().kind != Kind::loading; }));
        return model;
    }

    // The view on screen, active, with the keyboard in its text when it shows text.
    std::unique_ptr<EditorView> show(EditorModel &model, EditorView::Services services = {})
    {
        QCursor::setPos(1000, 1000);
        auto view = std::make_unique<EditorView>(model, theme, true, std::move(services));
        view->resize(640, 400);
        view->show();
        view->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(view.get()));
        // A notice or a media viewer has no code view, and neither has a model that is still
        // loading, so there is no focus to wait for.
        if (view->codeView()) {
            EXPECT_TRUE(Testing::pumpUntil([&] { return view->codeView()->hasFocus(); }));
        }
        return view;
    }

    // Without an anchor both calls set the same position and nothing is selected. With one, the
    // selection runs from the anchor to the position, where the caret ends up: position 4 with
    // anchor 3 selects one unit, with the caret after it.
    static void moveCaret(CodeView &code, int position, int anchor = -1)
    {
        QTextCursor cursor(code.document());
        cursor.setPosition(anchor < 0 ? position : anchor);
        cursor.setPosition(position, QTextCursor::KeepAnchor);
        code.setTextCursor(cursor);
    }

    // Waits for the colouring pass of the view's current text.
    static void settle(CodeView &code)
    {
        // The generation is read afresh at each poll, so a pass that was applied for an earlier
        // text does not end the wait.
        QSignalSpy applied(&code, &CodeView::analysisApplied);
        ASSERT_TRUE(Testing::pumpUntil([&] {
            for (const auto &args : applied)
                if (args.at(0).value<quint64>() == code.generation())
                    return true;
            return false;
        }));
    }

    // Lines count from 1 and blocks from 0. The colours are read from the extra formats of the
    // layout, not from the character formats of the document. The line has to exist, as an invalid
    // block has no layout to ask.
    static bool coloured(const CodeView &code, int line)
    {
        return !code.document()->findBlockByNumber(line - 1).layout()->formats().isEmpty();
    }
};

TEST_F(EditorViewTest, ARealFileIsShownTypedIntoAndSavedWithItsLineEnding)
{
    const QString path = write(QStringLiteral("main.cpp"), "int main() {\r\n    return 0;\r\n}\r\n");
    auto model = open(path);
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    EXPECT_EQ(code->rawText(), QStringLiteral("int main() {\n    return 0;\n}\n"));
    ASSERT_NE(view->statusBar(), nullptr);
    EXPECT_EQ(view->statusBar()->shown().lineEnding, QStringLiteral("CRLF"));
    EXPECT_EQ(view->statusBar()->shown().language, QStringLiteral("C++"));

    moveCaret(*code, 13);
    QTest::keyClicks(code, QStringLiteral("//"));
    EXPECT_TRUE(model->isModified());
    QTest::keyClick(code, Qt::Key_S, Qt::ControlModifier);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model->saving() && !model->isModified(); }));
    EXPECT_EQ(read(path), "int main() {\r\n//    return 0;\r\n}\r\n");
    EXPECT_EQ(model->toaster().current()->text, QStringLiteral("Saved"));
}

TEST_F(EditorViewTest, TheTextKeepsLoneCarriageReturnsAndOtherSpacesExactly)
{
    const QByteArray bytes = "a\rb\xC2\xA0" "c\xE2\x80\xA8" "d\n";
    const QString path = write(QStringLiteral("odd.txt"), bytes);
    auto model = open(path);
    auto view = show(*model);
    ASSERT_NE(view->codeView(), nullptr);
    EXPECT_EQ(view->codeView()->rawText(), model->savedText());
    // The text compares equal to what was read, so merely showing it must not count as an edit.
    model->refreshModified();
    EXPECT_FALSE(model->isModified());
    // A lone carriage return ends no line.
    EXPECT_EQ(view->codeView()->document()->blockCount(), 2);
}

TEST_F(EditorViewTest, TheStatusBarFollowsTheCaretAndTheSelection)
{
    // A character outside the Basic Multilingual Plane is two UTF-16 units.
    auto model = open(write(QStringLiteral("a.py"), QStringLiteral("ab\ncd\U0001F600e\n").toUtf8()));
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    EditorStatusBar *bar = view->statusBar();
    EXPECT_EQ(bar->shown().position, QStringLiteral("Ln 1, Col 1"));

    moveCaret(*code, 7);
    EXPECT_EQ(std::tuple(model->status().line(), model->status().column(), model->status().selected()),
              std::tuple(2, 5, 0));
    EXPECT_EQ(bar->shown().position, QStringLiteral("Ln 2, Col 5"));
    EXPECT_TRUE(bar->shown().selection.isEmpty());
    EXPECT_TRUE(bar->selectionLabel()->isHidden());

    moveCaret(*code, 4, 3);
    EXPECT_EQ(bar->shown().selection, QStringLiteral("1 selected"));
    EXPECT_FALSE(bar->selectionLabel()->isHidden());
    EXPECT_EQ(bar->shown().path, QStringLiteral("a.py"));
    EXPECT_EQ(bar->shown().encoding, QStringLiteral("UTF-8"));
    EXPECT_EQ(bar->shown().language, QStringLiteral("Python"));

    // Pressing the position opens the go-to-line field.
    QTest::mouseClick(bar->positionButton(), Qt::LeftButton);
    EXPECT_TRUE(model->goToLineShown());
}

// The root has to match whole path parts, with or without a slash at its end, and a file outside
// it keeps its full path. The function is static, so no view or fixture is needed.
TEST(EditorStatusBar, PathsAreRelativeToTheProjectRootOrWhole)
{
    const struct
    {
        const char *file;
        const char *root;
        const char *shown;
    } cases[] = {
        {"/p/src/a.py", "/p", "src/a.py"},
        {"/p/src/a.py", "/p/", "src/a.py"},
        {"/other/a.py", "/p", "/other/a.py"},
        {"/project/a.py", "/p", "/project/a.py"}, // a root that is only a prefix of the name
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(EditorStatusBar::relativePath(QString::fromUtf8(c.file), QString::fromUtf8(c.root)),
                  QString::fromUtf8(c.shown));
    }
}

// Spaces and tabs around the number are dropped and a sign is allowed. 0 and -3 come back as they
// are; bringing them into the text is left to the jump, which takes 0 to the first line. For size,
// only a number beyond 64 bits is refused, such as 9223372036854775808, one above the largest.
TEST(GoToLineField, ParsesWholeNumbersOnly)
{
    const struct
    {
        const char *typed;
        std::optional<qint64> line;
    } cases[] = {
        {" 42 \t", 42},
        {"+7", 7},
        {"0", 0},
        {"-3", -3},
        {"9223372036854775807", std::numeric_limits<qint64>::max()},
        {"4.5", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"1 2", std::nullopt},
        {"\n5", std::nullopt}, // line breaks are not trimmed
        {"9223372036854775808", std::nullopt},
        {"٣", std::nullopt}, // digits of other scripts are no line number
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        EXPECT_EQ(GoToLineField::parseLine(QString::fromUtf8(c.typed)), c.line);
    }
}

TEST_F(EditorViewTest, GoToLineMovesTheCaretOrClosesWithoutMoving)
{
    auto model = open(write(QStringLiteral("a.txt"), "one\ntwo\nthree\nfour\n"));
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    moveCaret(*code, 1);

    const struct
    {
        const char *typed;
        int caret;
    } cases[] = {
        {" 3\t", 8},   // the start of line 3
        {"0", 0},      // the first line
        {"99", 19},    // past the end: the last line's start (the empty line after the last feed)
        {"abc", 19},   // not a number: the caret stays
        {"4.5", 19},
        {"", 19},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.typed);
        QTest::keyClick(code, Qt::Key_L, Qt::ControlModifier);
        ASSERT_TRUE(model->goToLineShown());
        ASSERT_NE(view->goToLineField(), nullptr);
        QLineEdit *edit = view->goToLineField()->lineEdit();
        ASSERT_TRUE(Testing::pumpUntil([&] { return edit->hasFocus(); }));
        // Each opening starts with an empty field, whatever was typed the last time.
        EXPECT_TRUE(edit->text().isEmpty());
        QTest::keyClicks(edit, QString::fromUtf8(c.typed));
        QTest::keyClick(edit, Qt::Key_Return);
        EXPECT_FALSE(model->goToLineShown());
        Testing::drain();
        EXPECT_EQ(view->goToLineField(), nullptr);
        EXPECT_EQ(code->textCursor().position(), c.caret);
        EXPECT_FALSE(code->textCursor().hasSelection());
    }

    // Escape closes it and gives the keys back to the text; so does a click elsewhere.
    QTest::keyClick(code, Qt::Key_L, Qt::ControlModifier);
    ASSERT_TRUE(Testing::pumpUntil([&] { return view->goToLineField() && view->goToLineField()->lineEdit()->hasFocus(); }));
    QTest::keyClick(view->goToLineField()->lineEdit(), Qt::Key_Escape);
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model->goToLineShown(); }));
    EXPECT_TRUE(Testing::pumpUntil([&] { return code->hasFocus(); }));

    // Shown through the model this time and not by key. The click then lands in the text, away
    // from the field at the top.
    model->setGoToLineShown(true);
    ASSERT_NE(view->goToLineField(), nullptr);
    QTest::mouseClick(code->viewport(), Qt::LeftButton, {}, QPoint(300, 200));
    EXPECT_TRUE(Testing::pumpUntil([&] { return !model->goToLineShown(); }));
}

TEST_F(EditorViewTest, TheGoToLineFieldFadesAndSlidesInAndOutUnlessMotionIsReduced)
{
    auto model = open(write(QStringLiteral("a.txt"), "one\ntwo\n"));
    // The same model serves both rounds, so each has to end with the field hidden again. The view
    // is built here and not by the helper, as it needs an environment of its own.
    for (const bool reduceMotion : {false, true}) {
        SCOPED_TRACE(reduceMotion);
        // The animation moves only when step() is called, so positions in the middle of it can be
        // checked. The driver is declared before the view and so is destroyed after it.
        ManualAnimationDriver clock;
        ViewEnvironment env;
        env.accessibilityReduceMotion = reduceMotion;
        EditorView view(*model, theme, true, {}, env);
        view.resize(640, 400);
        view.show();
        // A field without an effect is painted in full, which counts as 1.
        const auto opacity = [](QWidget *field) {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(field->graphicsEffect());
            return effect ? effect->opacity() : 1.0;
        };

        model->setGoToLineShown(true);
        GoToLineField *field = view.goToLineField();
        ASSERT_NE(field, nullptr);
        clock.step(0);
        if (reduceMotion) {
            EXPECT_EQ(field->y(), 8);
            EXPECT_DOUBLE_EQ(opacity(field), 1.0);
        } else {
            // The field rests at 8 and starts 6 higher, at 2, almost transparent.
            EXPECT_EQ(field->y(), 8 - 6);
            EXPECT_LT(opacity(field), 0.05);
            clock.step(75);
            EXPECT_GT(field->y(), 2);
            EXPECT_LT(field->y(), 8);
            // Ease-out: more than half the way at half the time.
            EXPECT_GT(opacity(field), 0.5);
            EXPECT_LT(opacity(field), 1.0);
        }
        clock.step(200);
        EXPECT_EQ(field->y(), 8);
        // Once the fade is over the effect is taken off, not left in place at full opacity.
        EXPECT_EQ(field->graphicsEffect(), nullptr);

        model->setGoToLineShown(false);
        EXPECT_EQ(view.goToLineField(), nullptr);
        if (reduceMotion) {
            EXPECT_EQ(view.leavingGoToLineField(), nullptr);
            continue;
        }
        // The way out runs on the same widget: the view no longer reports it as its field but
        // keeps it as the leaving one, disabled so that it takes no more input. It may be deleted
        // once the animation ends, so the pointer is not used after that.
        ASSERT_EQ(view.leavingGoToLineField(), field);
        EXPECT_FALSE(field->isEnabled());
        clock.step(0);
        clock.step(75);
        EXPECT_LT(field->y(), 8);
        // Ease-out again: at half the time more than half of the fade is done, so less than half
        // of the opacity is left.
        EXPECT_LT(opacity(field), 0.5);
        clock.step(200);
        EXPECT_EQ(view.leavingGoToLineField(), nullptr);
    }
}

TEST_F(EditorViewTest, ALateColouringResultIsDroppedAndTheEditIsColouredAfterIt)
{
    auto model = open(write(QStringLiteral("a.c"), "int a;\n"));
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    settle(*code);
    EXPECT_TRUE(coloured(*code, 1));

    // The spy has to exist before the pass starts, and the generation has to be read before the
    // keys, which move it on. The result of that pass then carries an outdated number and has to
    // be dropped.
    QSignalSpy dropped(code, &CodeView::analysisDropped);
    code->recolor(); // on the pool now, for the text before the key below
    const quint64 stale = code->generation();
    moveCaret(*code, 0);
    QTest::keyClicks(code, QStringLiteral("return 0;"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_TRUE(model->isModified());
    ASSERT_TRUE(Testing::pumpUntil([&] { return !dropped.isEmpty(); }));
    EXPECT_EQ(dropped.at(0).at(0).value<quint64>(), stale);
    settle(*code);
    EXPECT_TRUE(coloured(*code, 1));
    EXPECT_TRUE(coloured(*code, 2));
}

TEST_F(EditorViewTest, TheCodeViewOutlivesTheEditorViewWithItsUndoAndCaret)
{
    const QString path = write(QStringLiteral("a.txt"), "abcdef\n");
    auto model = open(path);
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    moveCaret(*code, 3);
    QTest::keyClicks(code, QStringLiteral("x"));
    view.reset(); // another tab was chosen
    // The model still holds the text widget, so the raw pointer taken above remains valid.
    ASSERT_EQ(model->textView(), model->code());

    view = show(*model);
    EXPECT_EQ(view->codeView(), code);
    EXPECT_EQ(code->rawText(), QStringLiteral("abcxdef\n"));
    EXPECT_EQ(code->textCursor().position(), 4);
    EXPECT_TRUE(code->document()->isUndoAvailable());

    // A reload from disk is a new revision: undo is gone, the caret stays or goes to the end.
    code->undo();
    // Undo took out the x, so the text is as saved again and the model counts as unmodified before
    // the disk changes.
    model->refreshModified();
    ASSERT_FALSE(model->isModified());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite | QIODevice::Truncate));
    file.write("ab\n");
    // A file has to be open for its time to be set, so this comes before close().
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addSecs(60), QFileDevice::FileModificationTime));
    file.close();
    // Read before the check, to show that exactly one new revision comes of it.
    const int revision = model->revision();
    Testing::runSync(model->checkDisk());
    ASSERT_EQ(model->revision(), revision + 1);
    EXPECT_EQ(code->rawText(), QStringLiteral("ab\n"));
    EXPECT_FALSE(code->document()->isUndoAvailable());
    // The new text is 3 units long, so 3 is its end.
    EXPECT_EQ(code->textCursor().position(), 3);
}

TEST_F(EditorViewTest, NoticesFailuresAndMediaHaveAWayOutAndNoStatusBar)
{
    auto missing = std::make_unique<EditorModel>(dir.filePath(QStringLiteral("gone.txt")), dir.path(), std::nullopt);
    bool loadingHadNoStatus = false;
    {
        // No events are pumped between making the model and building this view, so it still shows
        // the loading state. The braces destroy it before the next view of the same model is made.
        EditorView loading(*missing, theme, true);
        loadingHadNoStatus = loading.statusBar() == nullptr && loading.codeView() == nullptr;
    }
    EXPECT_TRUE(loadingHadNoStatus);
    ASSERT_TRUE(Testing::pumpUntil([&] { return missing->content().kind == Kind::failed; }));

    // The closures below keep references to locals and the views hold the services, so these
    // locals are declared before the views and outlive them.
    QStringList opened;
    bool opens = false;
    EditorView::Services services;
    services.openExternally = [&](const QString &path) -> QCoro::Task<bool> {
        opened << path;
        co_return opens;
    };
    auto failed = show(*missing, services);
    EXPECT_EQ(failed->statusBar(), nullptr);
    const QList<QLabel *> labels = failed->content()->findChildren<QLabel *>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
        return label->text() == QStringLiteral("This file could not be opened");
    }));
    failed->openInDefaultApp();
    // The opener has already been called when openInDefaultApp() returns. The toast about its
    // answer, false here, may need a turn of the event loop.
    EXPECT_EQ(opened, QStringList{missing->url()});
    ASSERT_TRUE(Testing::pumpUntil([&] { return missing->toaster().current().has_value(); }));
    EXPECT_EQ(missing->toaster().current()->text, QStringLiteral("No application can open this file"));
    EXPECT_FALSE(missing->toaster().current()->success);
    EXPECT_TRUE(failed->toasterView()->testAttribute(Qt::WA_TransparentForMouseEvents));

    // Media: the viewer the assembly gives, or a notice until there is one.
    auto image = open(write(QStringLiteral("p.png"), "not really a png"));
    // The bytes are no image, and the file still counts as media. They are plain text, which lets
    // Edit as Text succeed further down.
    ASSERT_EQ(image->content().kind, Kind::media);
    auto standIn = show(*image);
    EXPECT_EQ(standIn->statusBar(), nullptr);
    EXPECT_EQ(standIn->codeView(), nullptr);
    standIn.reset();

    std::optional<EditorView::MediaRequest> asked;
    // The request is copied out, as its callback is used after the viewer has been built. The
    // label is made without a parent and handed over; the test does not delete it.
    services.mediaViewer = [&](const EditorView::MediaRequest &request) {
        asked = request;
        return new QLabel(QStringLiteral("viewer"));
    };
    auto viewer = show(*image, services);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->path, image->url());
    EXPECT_EQ(asked->kind, MediaKind::image);
    EXPECT_EQ(qobject_cast<QLabel *>(viewer->content())->text(), QStringLiteral("viewer"));
    // Edit as Text reads the file as text: here it is no binary, so it becomes text.
    asked->editAsText();
    ASSERT_TRUE(Testing::pumpUntil([&] { return image->content().kind == Kind::text; }));
    // The same view changes over from the media viewer to a code view with a status bar; no new
    // one is made.
    EXPECT_NE(viewer->codeView(), nullptr);
    EXPECT_NE(viewer->statusBar(), nullptr);
}

// Without an opener of the caller's, the desktop's xdg-open opens the file; one that starts
// and then fails (no application for the type) leaves its failure on the file's toaster.
TEST_F(EditorViewTest, AnOpenerThatStartsAndFailsIsReported)
{
    const QString bin = dir.filePath(QStringLiteral("bin"));
    ASSERT_TRUE(QDir().mkpath(bin));
    QFile opener(bin + QStringLiteral("/xdg-open"));
    ASSERT_TRUE(opener.open(QIODevice::WriteOnly));
    // The script starts normally and then ends with a non-zero exit code, which is a different
    // failure from an opener that cannot be started at all.
    opener.write("#!/bin/sh\nexit 3\n");
    // Closed before it is run: this flushes the script, and Linux refuses to execute a file that
    // is open for writing.
    opener.close();
    opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    // The folder made above comes first, so its xdg-open is found before an installed one. The
    // guard below puts the old value back even when an ASSERT leaves the test early.
    qputenv("PATH", QFile::encodeName(bin) + ":/usr/bin:/bin");
    const auto restore = qScopeGuard([&] { qputenv("PATH", path); });

    auto missing = std::make_unique<EditorModel>(dir.filePath(QStringLiteral("gone.txt")), dir.path(), std::nullopt);
    auto failed = show(*missing);
    ASSERT_TRUE(Testing::pumpUntil([&] { return missing->content().kind == Kind::failed; }));
    failed->openInDefaultApp();
    ASSERT_TRUE(Testing::pumpUntil([&] { return missing->toaster().current().has_value(); }));
    EXPECT_EQ(missing->toaster().current()->text, QStringLiteral("No application can open this file"));
    EXPECT_FALSE(missing->toaster().current()->success);
}

TEST_F(EditorViewTest, AReadOnlyFileIsShownNotEditableAndItsStatusFollowsTheCaret)
{
    // The byte E9 opens a three-byte sequence in UTF-8, but a line feed follows, so the text is
    // not valid UTF-8 and the file opens read-only.
    auto model = open(write(QStringLiteral("latin.txt"), "caf\xE9\nx\n"));
    ASSERT_TRUE(model->isReadOnly());
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    EXPECT_TRUE(code->isReadOnly());
    QTest::keyClicks(code, QStringLiteral("zz"));
    EXPECT_EQ(code->rawText(), model->savedText());
    EXPECT_FALSE(model->isModified());
    QTest::keyClick(code, Qt::Key_Down);
    EXPECT_EQ(model->status().line(), 2);
    EXPECT_EQ(view->statusBar()->shown().encoding, QStringLiteral("Not UTF-8"));
}

TEST_F(EditorViewTest, APendingLineIsShownOnceWhenTheTextArrives)
{
    const QString path = write(QStringLiteral("a.txt"), "1\n2\n3\n4\n");
    EditorModel model(path, dir.path(), 3);
    auto view = show(model);
    ASSERT_TRUE(Testing::pumpUntil([&] { return view->codeView() != nullptr; }));
    CodeView *code = view->codeView();
    ASSERT_TRUE(Testing::pumpUntil([&] { return code->textCursor().position() == 4; }));
    EXPECT_FALSE(model.line());
    moveCaret(*code, 0);
    // Changing the wrap mode lays the text out again. Were the request still pending, the caret
    // could jump from 0 back to 4.
    view->setWrap(false);
    Testing::drain();
    EXPECT_EQ(code->textCursor().position(), 0);
}

TEST_F(EditorViewTest, ALargeFileOpenedAtALineShowsThatLineOnceItIsBuilt)
{
    QByteArray bytes;
    // The size is tested before each line is added, so the text ends just above twice the
    // constant. The jumps below need 12000 lines, about 660000 bytes at 52 to 56 bytes a line, so
    // they depend on that constant.
    for (int line = 1; bytes.size() <= CodeView::backgroundBuildSize * 2; ++line)
        bytes += "line " + QByteArray::number(line) + " of a long text that takes a while to lay out\n";
    const QString path = write(QStringLiteral("big.txt"), bytes);
    EditorModel model(path, dir.path(), 9000);
    auto view = show(model);
    ASSERT_TRUE(Testing::pumpUntil([&] { return view->codeView() != nullptr; }));
    CodeView *code = view->codeView();
    // The code view exists before its text is complete, so the wait covers both the build and the
    // jump that clears the line, with up to a minute for the two.
    ASSERT_TRUE(Testing::pumpUntil([&] { return code->isLoaded() && !model.line(); }, std::chrono::seconds(60)));
    Testing::drain();
    EXPECT_EQ(code->status().line, 9000);
    EXPECT_TRUE(code->textCursor().block().text().startsWith(QStringLiteral("line 9000 ")));

    // Go to line during the build: the whole text takes it.
    model.setLine(std::nullopt);
    code->load(code->rawText() + QStringLiteral("one more\n"));
    // load() returns while the build is still going on, so the jump that follows is asked for in
    // the middle of it.
    ASSERT_FALSE(code->isLoaded());
    model.goTo(12000);
    ASSERT_TRUE(Testing::pumpUntil([&] { return code->isLoaded(); }, std::chrono::seconds(60)));
    EXPECT_EQ(code->status().line, 12000);
}

TEST_F(EditorViewTest, FindAndGoToLinePutTheirLineNearTheMiddle)
{
    QByteArray bytes;
    for (int line = 1; line <= 400; ++line)
        bytes += "row " + QByteArray::number(line) + (line == 300 ? " needle" : "") + "\n";
    auto model = open(write(QStringLiteral("rows.txt"), bytes));
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    // Both heights are measured from the top of the viewport. Up to two line heights above or
    // below still count as the middle.
    const auto nearTheMiddle = [&] {
        const double middle = code->viewport()->height() / 2.0;
        const double caret = code->cursorRect().center().y();
        return std::abs(caret - middle) <= code->fontMetrics().height() * 2;
    };

    model->goTo(200);
    EXPECT_EQ(code->status().line, 200);
    EXPECT_TRUE(nearTheMiddle()) << code->cursorRect().center().y() << " of " << code->viewport()->height();

    moveCaret(*code, 0);
    // Back to the top, so that the match is off screen and the search has to scroll.
    code->verticalScrollBar()->setValue(0);
    QTest::keyClick(code, Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(CodeTextView::of(*model).findBar()->findField(), QStringLiteral("needle"));
    EXPECT_EQ(code->status().line, 300);
    EXPECT_TRUE(nearTheMiddle()) << code->cursorRect().center().y() << " of " << code->viewport()->height();

    // A line already on screen stays where it is.
    const int scrolled = code->verticalScrollBar()->value();
    model->goTo(301);
    EXPECT_EQ(code->verticalScrollBar()->value(), scrolled);
}

TEST_F(EditorViewTest, TheFindBarFindsRoundTheEndReplacesInOneStepAndGoesWithEscape)
{
    auto model = open(write(QStringLiteral("a.txt"), "cat dog\nCat\n"));
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    // The bar is reached through the model's text view, not the editor view. It is the same object
    // while closed, so this pointer serves for both openings below.
    CodeFindBar *bar = CodeTextView::of(*model).findBar();
    moveCaret(*code, 5);

    QTest::keyClick(code, Qt::Key_F, Qt::ControlModifier);
    ASSERT_TRUE(model->isFindBarVisible());
    ASSERT_TRUE(Testing::pumpUntil([&] { return bar->findField()->hasFocus(); }));
    EXPECT_FALSE(bar->isReplacing());
    QTest::keyClicks(bar->findField(), QStringLiteral("cat"));
    // From the caret on, round past the end, any case.
    EXPECT_EQ(std::pair(code->textCursor().selectionStart(), code->textCursor().selectionEnd()), std::pair(8, 11));
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("2 of 2"));
    // Return goes on from the last match round to the first, and Shift+Return goes back from the
    // first to the last.
    QTest::keyClick(bar->findField(), Qt::Key_Return);
    EXPECT_EQ(code->textCursor().selectionStart(), 0);
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("1 of 2"));
    QTest::keyClick(bar->findField(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(code->textCursor().selectionStart(), 8);
    // "catx" matches nothing. Taking the x away brings back the same match, not the next one.
    QTest::keyClicks(bar->findField(), QStringLiteral("x"));
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("No results"));
    QTest::keyClick(bar->findField(), Qt::Key_Backspace);
    EXPECT_EQ(bar->countLabel()->text(), QStringLiteral("2 of 2"));

    QTest::keyClick(bar->findField(), Qt::Key_Escape);
    EXPECT_FALSE(model->isFindBarVisible());
    EXPECT_TRUE(Testing::pumpUntil([&] { return code->hasFocus(); }));

    QTest::keyClick(code, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(bar->isReplacing());
    // setText() replaces whatever the field still holds from the first search.
    bar->findField()->setText(QStringLiteral("cat"));
    bar->replaceField()->setText(QStringLiteral("cow"));
    // Both matches count, the capitalised one too, and it becomes "cow" as typed, without a
    // capital. The single undo below has to bring both back.
    EXPECT_EQ(bar->replaceAll(), 2);
    EXPECT_EQ(code->rawText(), QStringLiteral("cow dog\ncow\n"));
    EXPECT_TRUE(model->isModified());
    code->undo();
    EXPECT_EQ(code->rawText(), QStringLiteral("cat dog\nCat\n"));
}

TEST_F(EditorViewTest, AReadOnlyFileFindsButNeverReplaces)
{
    auto model = open(write(QStringLiteral("latin.txt"), "caf\xE9 caf\n"));
    auto view = show(*model);
    CodeView *code = view->codeView();
    ASSERT_NE(code, nullptr);
    // This is the key for find and replace, but on a read-only file only the find part opens.
    QTest::keyClick(code, Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
    CodeFindBar *bar = CodeTextView::of(*model).findBar();
    ASSERT_TRUE(model->isFindBarVisible());
    EXPECT_FALSE(bar->isReplacing());
    bar->findField()->setText(QStringLiteral("caf"));
    // The replace field is filled directly, though it is not on offer. "caf" occurs twice in the
    // text, so the 0 below means that replacing was refused, not that nothing was found.
    bar->replaceField()->setText(QStringLiteral("x"));
    EXPECT_EQ(bar->replaceAll(), 0);
    EXPECT_EQ(code->rawText(), model->savedText());
}

TEST_F(EditorViewTest, ANewEnvironmentReachesTheStatusBar)
{
    auto model = open(write(QStringLiteral("a.txt"), "a\n"));
    auto view = show(*model);
    // The helper passes no environment, so the light palette can only reach the view through the
    // later call.
    ViewEnvironment light;
    light.chromePalette = ChromePalette::lightPreview();
    view->setEnvironment(light);
    // WindowText is the role a label draws its text with, so this checks the colour of the path as
    // shown.
    EXPECT_EQ(view->statusBar()->pathLabel()->palette().color(QPalette::WindowText),
              withOpacity(light.chromePalette.ink, 0.6));
}

} // namespace EditorViewTests
