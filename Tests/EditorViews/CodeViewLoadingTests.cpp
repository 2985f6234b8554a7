#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/LineNumberRuler.h"
#include "TestSupport/Testing.h"

#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace CodeViewLoadingTests {

using namespace std::chrono_literals;

// A Python text past the size that is built off the UI thread; `tag` tells two apart.
QString bigText(const QString &tag)
{
    QString text;
    // Whole groups of a header and three body lines.
    for (int i = 0; text.size() <= CodeView::backgroundBuildSize || i % 4 != 0; ++i)
        text += i % 4 == 0 ? QStringLiteral("def %1_%2(x):\n").arg(tag).arg(i)
                           : QStringLiteral("    return x + %1\n").arg(i);
    return text;
}

QString firstLines(const QString &text, int count)
{
    return text.section(QLatin1Char('\n'), 0, count - 1);
}

struct Fixture
{
    CodeView view;
    Fixture()
    {
        view.resize(600, 400);
        view.show();
        view.setGrammar(CodeSyntax::grammar(QStringLiteral("a.py")));
    }
    bool loaded() { return Testing::pumpUntil([&] { return view.isLoaded(); }, 60s); }
    // Every build still on the thread pool has ended and its result was delivered.
    void drainBuilds()
    {
        QThreadPool::globalInstance()->waitForDone();
        Testing::drain();
    }
};

TEST(CodeViewLoading, aLargeTextShowsItsFirstLinesReadOnlyThenTheWholeTextEditable)
{
    Fixture f;
    const QString text = bigText(QStringLiteral("f"));
    QSignalSpy loaded(&f.view, &CodeView::loaded);
    f.view.load(text);
    EXPECT_FALSE(f.view.isLoaded());
    EXPECT_TRUE(f.view.isReadOnly());
    EXPECT_EQ(f.view.document()->toPlainText(), firstLines(text, CodeView::headLines));
    // The ruler takes the whole text's width at once: a later change would lay it all out again.
    const int wide = f.view.ruler()->fittingWidth(int(text.count(QLatin1Char('\n'))) + 1);
    ASSERT_GT(wide, f.view.ruler()->fittingWidth(CodeView::headLines));
    EXPECT_EQ(f.view.ruler()->width(), wide);
    // Typing into the first lines is refused, even when the owner makes the view writable
    // meanwhile: the whole text takes their place. What a save would take is the whole text.
    f.view.setReadOnly(false);
    EXPECT_TRUE(f.view.isReadOnly());
    QTest::keyClick(&f.view, 'z');
    EXPECT_FALSE(f.view.document()->toPlainText().contains(QLatin1Char('z')));
    EXPECT_EQ(f.view.rawText(), text);

    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(loaded.size(), 1);
    EXPECT_EQ(f.view.document()->toPlainText(), text);
    EXPECT_FALSE(f.view.isReadOnly());
    EXPECT_FALSE(f.view.document()->isModified());
    EXPECT_FALSE(f.view.document()->isUndoAvailable());
    EXPECT_EQ(f.view.document()->defaultFont(), CodeView::editorFont());
    EXPECT_EQ(f.view.ruler()->width(), wide);

    // The adopted document edits, undoes and reports its edits like the first one.
    QSignalSpy edited(&f.view, &CodeView::textEdited);
    QTest::keyClick(&f.view, 'z');
    EXPECT_TRUE(f.view.document()->toPlainText().startsWith(QLatin1Char('z')));
    EXPECT_EQ(edited.size(), 1);
    EXPECT_TRUE(f.view.document()->isUndoAvailable());
    f.view.undo();
    EXPECT_EQ(f.view.document()->toPlainText(), text);
    EXPECT_EQ(f.view.status().line, 1);
}

TEST(CodeViewLoading, theWholeTextIsAnalysedAndFoldsAfterItArrives)
{
    Fixture f;
    const QString text = bigText(QStringLiteral("f"));
    QSignalSpy applied(&f.view, &CodeView::analysisApplied);
    f.view.load(text);
    ASSERT_TRUE(f.loaded());
    ASSERT_TRUE(Testing::pumpUntil(
        [&] {
            for (const auto &args : applied)
                if (args.at(0).value<quint64>() == f.view.generation())
                    return true;
            return false;
        },
        60s));
    // One region per "def" of the whole text, not only of the lines shown first.
    EXPECT_EQ(f.view.regions().size(), text.count(QStringLiteral("def ")));
    f.view.foldAll();
    const QTextBlock last = f.view.document()->lastBlock().previous();
    EXPECT_FALSE(last.isVisible());
    EXPECT_TRUE(f.view.document()->findBlockByNumber(0).isVisible());
}

TEST(CodeViewLoading, theCaretAndReadOnlyStateSurviveTheBuild)
{
    Fixture f;
    f.view.load(QStringLiteral("0123456789\nabc"));
    QTextCursor cursor = f.view.textCursor();
    cursor.setPosition(12);
    f.view.setTextCursor(cursor);
    f.view.setReadOnly(true);
    f.view.load(bigText(QStringLiteral("f")));
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(f.view.textCursor().position(), 12);
    EXPECT_TRUE(f.view.isReadOnly());
}

TEST(CodeViewLoading, whereTheUserPutsTheCaretDuringTheBuildIsKept)
{
    Fixture f;
    const QString text = bigText(QStringLiteral("f"));
    f.view.load(text);
    ASSERT_FALSE(f.view.isLoaded());
    // A click on the third line of the first lines shown.
    const QTextBlock third = f.view.document()->findBlockByNumber(2);
    const int thirdAt = third.position(); // the first lines' document goes with the build
    const QRect box = f.view.cursorRect(QTextCursor(third));
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, {}, QPoint(box.left() + 1, box.center().y()));
    ASSERT_EQ(f.view.textCursor().position(), thirdAt);
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(f.view.textCursor().position(), thirdAt);

    // A place past the first lines, asked for during the build, is taken with the whole text.
    f.view.load(bigText(QStringLiteral("g")));
    ASSERT_FALSE(f.view.isLoaded());
    const qsizetype far = f.view.rawText().size() - 10;
    f.view.revealPosition(far);
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(f.view.textCursor().position(), far);
    const QRect caret = f.view.cursorRect();
    EXPECT_GE(caret.top(), 0);
    EXPECT_LE(caret.bottom(), f.view.viewport()->height());
}

TEST(CodeViewLoading, carriageReturnsOfALargeTextSurviveTheBuild)
{
    Fixture f;
    const QString text = QStringLiteral("a\rb\n") + bigText(QStringLiteral("f"));
    f.view.load(text);
    ASSERT_TRUE(f.loaded());
    EXPECT_EQ(f.view.rawText(), text);
    EXPECT_EQ(f.view.document()->blockCount(), text.count(QLatin1Char('\n')) + 1);
}

TEST(CodeViewLoading, aLaterLoadWinsOverABuildStillRunning)
{
    const QString first = bigText(QStringLiteral("first"));
    const QString second = bigText(QStringLiteral("second"));
    {
        Fixture f;
        f.view.load(first);
        f.view.load(second);
        ASSERT_TRUE(f.loaded());
        f.drainBuilds();
        EXPECT_EQ(f.view.document()->toPlainText(), second);
        EXPECT_FALSE(f.view.isReadOnly());
    }
    {
        // A small text replaces the big one at once; the big one's late document is dropped.
        Fixture f;
        f.view.load(first);
        f.view.load(QStringLiteral("x = 1\n"));
        EXPECT_TRUE(f.view.isLoaded());
        EXPECT_FALSE(f.view.isReadOnly());
        f.drainBuilds();
        EXPECT_EQ(f.view.document()->toPlainText(), QStringLiteral("x = 1\n"));
    }
    {
        // A view closed while its text is built leaves nothing behind.
        auto f = std::make_unique<Fixture>();
        f->view.load(first);
        f.reset();
        QThreadPool::globalInstance()->waitForDone();
        Testing::drain();
    }
}

} // namespace CodeViewLoadingTests
