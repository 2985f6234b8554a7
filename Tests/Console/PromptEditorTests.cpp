/*
 * Checks the sheet for creating or editing a saved prompt. PromptDraft is tested alone for
 * validity and for conversion from a stored prompt, and the text box's colours are tested from the
 * palette. The remaining tests use real widgets: open() shows an active editor whose save and
 * cancel callbacks write into the fixture, and the tests type, click and compare the drafts handed
 * over. The editor only reports; closing the sheet is left to its caller.
 */
#include "Console/Views/PromptEditor.h"
#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeRow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace PromptEditorTests {

using Scope = SavedPrompts::Scope;

// Scheme and palette follow one flag, so the two can't contradict each other.
ViewEnvironment environment(bool light)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    return env;
}

TEST(PromptDraft, SaveNeedsATitleAndATextBeyondBlanks)
{
    struct Row
    {
        const char *title;
        const char *content;
        bool valid;
    };
    const Row rows[] = {
        {"a", "b", true},
        {"Review", "Check the diff", true},
        {"", "text", false},
        {"  \t ", "text", false},
        {"\u00a0", "text", false}, // a no-break space is a space too
        {"Title", "", false},
        {"Title", "  \n\t\n  ", false},
        {"Title", " \n x \n", true},
        // Only spaces and tabs are trimmed from a title: a line break is content.
        {"\n", "text", true},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << '"' << row.title << "\" / \"" << row.content << '"');
        // Decoding as UTF-8 matters for the no-break space row, whose single character takes two
        // bytes in the literal.
        const PromptDraft draft{.title = QString::fromUtf8(row.title), .content = QString::fromUtf8(row.content)};
        EXPECT_EQ(draft.isValid(), row.valid);
    }
}

TEST(PromptDraft, AnEditedPromptKeepsItsFieldsAndShowsTheDefaultCategoryAsNone)
{
    const SavedPrompt general{.id = "p1", .title = "T", .content = "C", .category = "general", .favorite = true,
                              .createdAt = {}, .updatedAt = {}};
    // The stored category "general" becomes an empty field. Any other name is kept as it is,
    // blanks included, as " Git " shows below.
    const PromptDraft draft = PromptDraft::of(general, Scope::project);
    EXPECT_EQ(draft, (PromptDraft{.id = QString("p1"), .title = "T", .content = "C", .category = "", .scope = Scope::project}));

    SavedPrompt other = general;
    other.category = " Git ";
    EXPECT_EQ(PromptDraft::of(other, Scope::global).category, " Git ");
    EXPECT_EQ(PromptDraft::of(other, Scope::global).scope, Scope::global);
}

TEST(PromptEditorLook, TheTextBoxIsStrongerInALightPalette)
{
    const ChromePalette dark = ChromePalette::settings();
    const ChromePalette light = ChromePalette::lightPreview();
    EXPECT_NEAR(PromptEditor::textLook(dark).fill.alphaF(), 0.045, 0.002);
    EXPECT_NEAR(PromptEditor::textLook(dark).border.alphaF(), 0.07, 0.002);
    // The light values are 1.8 times the dark ones: 0.045 becomes 0.081 for the fill and 0.07
    // becomes 0.126 for the border.
    EXPECT_NEAR(PromptEditor::textLook(light).fill.alphaF(), 0.081, 0.002);
    EXPECT_NEAR(PromptEditor::textLook(light).border.alphaF(), 0.126, 0.002);
    EXPECT_EQ(PromptEditor::textLook(light).fill.rgb(), light.ink.rgb());
}

class PromptEditorSheet : public ::testing::Test
{
protected:
    // Shows the editor and waits until its window is active, because keyboard focus and shortcuts
    // depend on that. The callbacks hold a pointer to the fixture, so the editor must not outlive
    // it; the tests keep it in a local, which is gone before the fixture is.
    std::unique_ptr<PromptEditor> open(PromptDraft draft, bool hasProject = true)
    {
        auto editor = std::make_unique<PromptEditor>(
            std::move(draft), hasProject, [this](const PromptDraft &d) { saved.push_back(d); }, [this] { ++cancels; },
            environment(false));
        // Moves the pointer out of the way so that no control starts out hovered.
        QCursor::setPos(5000, 5000);
        editor->show();
        editor->activateWindow();
        QApplication::setActiveWindow(editor.get());
        EXPECT_TRUE(QTest::qWaitForWindowActive(editor.get()));
        return editor;
    }

    // Holds a copy of each draft handed over, so later edits in the sheet can't alter what a test
    // compares.
    std::vector<PromptDraft> saved;
    int cancels = 0;
};

TEST_F(PromptEditorSheet, HeadingAndTheSaveToRowFollowTheDraftAndTheProject)
{
    struct Row
    {
        bool hasID;
        bool hasProject;
        const char *heading;
        bool scopeRow;
    };
    // Covers all four combinations. The scope row appears only for a new prompt with a project
    // open: without a project there is nothing to choose, and an existing prompt already has its
    // scope.
    for (const Row row : {Row{false, true, "New Prompt", true}, Row{false, false, "New Prompt", false},
                          Row{true, true, "Edit Prompt", false}, Row{true, false, "Edit Prompt", false}}) {
        SCOPED_TRACE(testing::Message() << row.hasID << row.hasProject);
        PromptDraft draft;
        if (row.hasID)
            draft.id = "x";
        // Empty callbacks will do because this test neither saves nor cancels.
        PromptEditor editor(draft, row.hasProject, {}, {}, environment(true));
        EXPECT_EQ(editor.heading(), row.heading);
        // The accessor returns null when the row is absent, so callers have to check it before
        // use.
        EXPECT_EQ(editor.scopeDropdown() != nullptr, row.scopeRow);
        EXPECT_EQ(editor.width(), 480);
        EXPECT_GE(editor.textEditor()->parentWidget()->minimumHeight(), 180);
    }
}

TEST_F(PromptEditorSheet, TypingEnablesSaveAndCtrlReturnHandsOverACopyOfTheDraft)
{
    auto editor = open(PromptDraft{.scope = Scope::project});
    EXPECT_FALSE(editor->saveButton()->isEnabled());

    editor->titleField()->setFocus();
    // Three blanks are text in the field but not a title, so Save must stay off even once the
    // content is filled in.
    QTest::keyClicks(editor->titleField(), "   ");
    editor->textEditor()->setFocus();
    QTest::keyClicks(editor->textEditor(), "x");
    EXPECT_FALSE(editor->saveButton()->isEnabled()) << "a blank title";
    QTest::keyClick(editor->textEditor(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(saved.empty()) << "the shortcut does nothing while Save is off";

    // Setting the text from code has to refresh the button just as typing does. The blanks around
    // the word don't matter for validity but do stay in the draft.
    editor->titleField()->setText(" Review ");
    EXPECT_TRUE(editor->saveButton()->isEnabled());
    editor->categoryField()->setText("  ");
    editor->textEditor()->setFocus();
    QTest::keyClick(editor->textEditor(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(saved.size(), 1u);
    // Nothing is trimmed here: the panel decides what is stored.
    EXPECT_EQ(saved[0], (PromptDraft{.title = " Review ", .content = "x", .category = "  ", .scope = Scope::project}));
    EXPECT_TRUE(editor->isVisible()) << "the caller closes the sheet";
    EXPECT_EQ(editor->textEditor()->toPlainText(), "x") << "Ctrl+Return typed no line break";
}

TEST_F(PromptEditorSheet, TheDraftKeepsNoBreakSpacesAndLineSeparators)
{
    // QPlainTextEdit::toPlainText() turns a no-break space into a blank and U+2028 into a line
    // break. A draft read that way would change characters the user never touched.
    const QString content = QStringLiteral("a\u00A0b\u2028c\nd");
    auto editor = open(PromptDraft{.title = "T", .content = content, .scope = Scope::project});
    editor->textEditor()->setFocus();
    // Puts the cursor behind the last character, so the typed letter is appended and the rest must
    // come back unchanged.
    QTest::keyClick(editor->textEditor(), Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(editor->textEditor(), "e");
    QTest::keyClick(editor->textEditor(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].content, content + QLatin1Char('e'));
}

TEST_F(PromptEditorSheet, EscapeAndCancelTellTheCallerAndLeaveTheSheetToIt)
{
    auto editor = open(PromptDraft{.title = "a", .content = "b"});
    editor->titleField()->setFocus();
    // Sent while a text field has the focus, which must not swallow the key.
    QTest::keyClick(editor->titleField(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(editor->isVisible());
    QTest::mouseClick(editor->cancelButton(), Qt::LeftButton);
    EXPECT_EQ(cancels, 2);
    EXPECT_TRUE(saved.empty());
}

TEST_F(PromptEditorSheet, TheSaveToChoiceSetsTheDraftsScope)
{
    auto editor = open(PromptDraft{.title = "a", .content = "b", .scope = Scope::project});
    ASSERT_TRUE(editor->scopeDropdown());
    EXPECT_EQ(editor->scopeDropdown()->label(), "This project");
    editor->scopeDropdown()->setOpen(true);
    // Read after opening the dropdown. The second row is the one that differs from the current
    // scope, so clicking it has to change both the draft and the label.
    const QList<ChromeRow *> rows = editor->scopeDropdown()->rows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1]->title(), "All projects");
    rows[1]->click();
    EXPECT_EQ(editor->draft().scope, Scope::global);
    EXPECT_EQ(editor->scopeDropdown()->label(), "All projects");
    // Saves without a button or shortcut; the draft has a title and a text, so it is valid and
    // reaches the callback.
    editor->submit();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].scope, Scope::global);
}

}
