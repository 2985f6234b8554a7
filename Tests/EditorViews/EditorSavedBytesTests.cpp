/*
 * Runs line commands (indent, unindent, comment toggle, move, duplicate) on and around a line of
 * awkward characters and compares the saved file byte for byte with what is expected. A parameter
 * gives the text before, the lines to select, the key to press and the text after. The test writes
 * the text to a temporary file, loads it into a model, shows it in an editor view, presses the key
 * and then Ctrl+S, and reads the file back.
 */
#include "ConsoleKit/ConsoleTheme.h"
#include "Console/Editor/EditorModel.h"
#include "Console/Editor/Views/CodeView.h"
#include "Console/Editor/Views/EditorView.h"
#include "Support/Subprocess.h"
#include "TestSupport/Testing.h"

#include <QCursor>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace EditorSavedBytesTests {

using Kind = EditorModel::Content::Kind;

// One line holding every character a plain-text round trip turns into another: a no-break
// space, a line separator, a paragraph separator, the noncharacter the view once held lone
// carriage returns as, and a lone carriage return.
const QByteArray odd = "\xC2\xA0" "a\xE2\x80\xA8" "b\xE2\x80\xA9" "c\xEF\xB7\xAF" "d\re";

// Puts a line feed after each part, the last one included. A capital L in a part is replaced by
// the odd line, so no part can use that letter for itself: "x" and "    L" give x, a feed, four
// spaces, the odd characters and a feed.
QByteArray lines(std::initializer_list<const char *> parts)
{
    QByteArray out;
    for (const char *part : parts)
        out += QByteArray(part).replace("L", odd) + '\n';
    return out;
}

struct Case
{
    const char *name;
    QByteArray before;
    // The selection, in lines of the text (0-based): from the start of `fromLine` to the end of
    // `toLine`; a caret at the start of `fromLine` when they are the same.
    int fromLine;
    int toLine;
    int key;
    Qt::KeyboardModifiers modifiers;
    QByteArray after;
};

void PrintTo(const Case &c, std::ostream *out) { *out << c.name; }

class LineCommands : public ::testing::TestWithParam<Case>
{
protected:
    QTemporaryDir dir;
    ConsoleTheme theme;

    void TearDown() override
    {
        // The model and the view are gone by now, but jobs they started may still be running. Both
        // pools finish before the events are drained, and the temporary folder is removed only
        // after this.
        Subprocess::pool()->waitForDone();
        QThreadPool::globalInstance()->waitForDone();
        Testing::drain();
    }
};

QByteArray read(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST_P(LineCommands, KeepEveryCharacterTheyDoNotEditThroughASave)
{
    const Case &c = GetParam();
    const QString path = dir.filePath(QStringLiteral("odd.c"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.before);
    }
    EditorModel model(path, dir.path(), std::nullopt);
    ASSERT_TRUE(Testing::pumpUntil([&] { return model.content().kind != Kind::loading; }));
    QCursor::setPos(1000, 1000);
    EditorView view(model, theme, true, {});
    view.resize(640, 400);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    CodeView *code = view.codeView();
    ASSERT_NE(code, nullptr);
    // The cursor positions below are offsets into this text, so it has to match the document unit
    // for unit.
    ASSERT_EQ(code->rawText(), model.savedText()) << "the text is shown as read";

    const QString text = code->rawText();
    const auto startOf = [&](int line) {
        qsizetype at = 0;
        for (int i = 0; i < line; ++i)
            at = text.indexOf(QLatin1Char('\n'), at) + 1;
        return int(at);
    };
    QTextCursor cursor(code->document());
    cursor.setPosition(startOf(c.fromLine));
    if (c.toLine != c.fromLine)
        cursor.setPosition(startOf(c.toLine + 1) - 1, QTextCursor::KeepAnchor);
    code->setTextCursor(cursor);
    QTest::keyClick(code, Qt::Key(c.key), c.modifiers);
    QTest::keyClick(code, Qt::Key_S, Qt::ControlModifier);
    // The save finishes through the event loop, so the file is read only once the model is neither
    // saving nor modified.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !model.saving() && !model.isModified(); }));
    EXPECT_EQ(read(path), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    OverAnOddLine, LineCommands,
    ::testing::Values(
        Case{"tabOverLines", lines({"x", "    L", "z"}), 0, 1, Qt::Key_Tab, Qt::NoModifier,
             lines({"    x", "        L", "z"})},
        Case{"shiftTabOverLines", lines({"    x", "        L", "z"}), 0, 1, Qt::Key_Backtab, Qt::ShiftModifier,
             lines({"x", "    L", "z"})},
        Case{"commentOn", lines({"x", "    L", "z"}), 1, 1, Qt::Key_Slash, Qt::ControlModifier,
             lines({"x", "    // L", "z"})},
        Case{"commentOff", lines({"x", "    // L", "z"}), 1, 1, Qt::Key_Slash, Qt::ControlModifier,
             lines({"x", "    L", "z"})},
        Case{"moveUp", lines({"x", "    L", "z"}), 1, 1, Qt::Key_Up, Qt::AltModifier, lines({"    L", "x", "z"})},
        Case{"moveDown", lines({"x", "    L", "z"}), 1, 1, Qt::Key_Down, Qt::AltModifier, lines({"x", "z", "    L"})},
        Case{"moveAnotherLineOverIt", lines({"x", "    L", "z"}), 2, 2, Qt::Key_Up, Qt::AltModifier,
             lines({"x", "z", "    L"})},
        Case{"duplicate", lines({"x", "    L", "z"}), 1, 1, Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier,
             lines({"x", "    L", "    L", "z"})}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace EditorSavedBytesTests
