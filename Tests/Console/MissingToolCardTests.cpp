/*
 * Checks the card shown when a command-line tool is absent, from its plain data up to the live
 * widget. The first tests read the texts, the catalog lookup, the guide address and the colours
 * straight from MissingToolCard, with no window involved. The rest go through the Card fixture,
 * whose show() lays a MissingToolCardView over a text editor playing the terminal and records what
 * the card reports through its two callbacks. Clicks and geometry are then checked against that
 * cell, so show() has to run before a test touches the card.
 */
#include "Console/Views/MissingToolCard.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeField.h"
#include "TestSupport/AppLanguageScope.h"
#include "TestSupport/Testing.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QMimeData>
#include <QTest>
#include <QTextEdit>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace MissingToolCardTests {

// Sets the scheme and the palette from the same flag, so a look computed from the palette can't
// disagree with the scheme of the environment.
ViewEnvironment environment(bool light)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    return env;
}

// Returns a copy, so a test can overwrite fields such as docsURL without touching the catalog. An
// unknown id is reported as a failure and yields a default tool, because reading an empty optional
// would throw or be undefined.
AITool tool(const char *id)
{
    const std::optional<AITool> found = AITool::find(QString::fromLatin1(id));
    EXPECT_TRUE(found) << id;
    return found.value_or(AITool{});
}

TEST(MissingToolCard, NamesTheMissingCommandItsInstallNoteAndWhatToStart)
{
    // The scope has to be alive before L10n::locale() is read, otherwise the expected English
    // would depend on the machine running the test.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    const MissingToolCard::Texts claude = MissingToolCard{tool("claude")}.texts(L10n::locale());
    EXPECT_EQ(claude.title, QStringLiteral("Claude Code command not found"));
    EXPECT_EQ(claude.explanation, QStringLiteral("Install it below, or check PATH if already installed. macOS / Linux / "
                                                 "WSL. After installation, open a new terminal and start Claude."));
    EXPECT_EQ(claude.installCommand, QStringLiteral("curl -fsSL https://claude.ai/install.sh | bash"));
    EXPECT_EQ(claude.copyInstallCommand, QStringLiteral("Copy Install Command"));
    EXPECT_EQ(claude.setupGuide, QStringLiteral("Setup Guide"));
    EXPECT_EQ(claude.dismiss, QStringLiteral("Dismiss"));
    EXPECT_EQ(claude.accessibleName, QStringLiteral("Claude Code installation"));

    const MissingToolCard::Texts codex = MissingToolCard{tool("codex")}.texts(L10n::locale());
    EXPECT_EQ(codex.explanation, QStringLiteral("Install it below, or check PATH if already installed. Requires Node.js "
                                                "and npm. After installation, open a new terminal and start Codex."));

    // Translated, the install note too; the command stays as it is.
    Testing::AppLanguageScope german{QStringLiteral("de")};
    // The German scope is nested in the English one and ends first, as locals are destroyed in
    // reverse order. The texts taken earlier are finished strings and don't change with the
    // language.
    const MissingToolCard::Texts deutsch = MissingToolCard{tool("codex")}.texts(L10n::locale());
    EXPECT_EQ(deutsch.title, QStringLiteral("Befehl von Codex CLI nicht gefunden"));
    EXPECT_TRUE(deutsch.explanation.contains(QStringLiteral("Benötigt Node.js und npm"))) << deutsch.explanation.toStdString();
    EXPECT_TRUE(deutsch.explanation.contains(QStringLiteral("Codex"))) << deutsch.explanation.toStdString();
    EXPECT_EQ(deutsch.installCommand, QStringLiteral("npm install -g @openai/codex"));
}

TEST(MissingToolCard, OnlyAToolTheCatalogKnowsHasACardAndOnlyAValidGuideOpens)
{
    EXPECT_EQ(MissingToolCard::toolFor(QStringLiteral("gemini")), AITool::find(QStringLiteral("gemini")));
    EXPECT_EQ(MissingToolCard::toolFor(QStringLiteral("no-such-agent")), std::nullopt);
    // No tool at all is as valid an input as an unknown id, and both give no card.
    EXPECT_EQ(MissingToolCard::toolFor(std::nullopt), std::nullopt);

    AITool agent = tool("claude");
    EXPECT_EQ(MissingToolCard{agent}.setupGuide(), QUrl(QStringLiteral("https://docs.anthropic.com/en/docs/claude-code/setup")));
    // Each entry fails in its own way: empty, only blanks, free text, a relative path without a
    // scheme, and a host with a space in it. All must give nullopt rather than a QUrl that can't
    // be opened.
    for (const char *address : {"", "   ", "not an address", "docs/setup", "http://exa mple.com/"}) {
        agent.docsURL = QString::fromLatin1(address);
        EXPECT_EQ(MissingToolCard{agent}.setupGuide(), std::nullopt) << address;
    }
}

TEST(MissingToolCard, TheExplanationIsFainterInTheDarkThanInTheLight)
{
    for (const bool light : {false, true}) {
        const ChromePalette palette = environment(light).chromePalette;
        const MissingToolCard::Look look = MissingToolCard::look(palette);
        // The tolerance of 0.003 leaves room for alpha being rounded to steps of 1/255, which
        // moves a value by at most about 0.002.
        EXPECT_NEAR(look.title.alphaF(), 0.95, 0.003);
        EXPECT_NEAR(look.command.alphaF(), 0.95, 0.003);
        EXPECT_NEAR(look.body.alphaF(), light ? 0.72 : 0.6, 0.003);
        // rgb() leaves alpha out, so this checks that the body text is the palette's ink and
        // differs from it in opacity alone.
        EXPECT_EQ(look.body.rgb(), palette.ink.rgb());
    }
}

// The card over a stand-in for the terminal, as the terminal cell lays it out.
class Card : public ::testing::Test
{
protected:
    // Builds the cell in the order the layout needs: the terminal fills the cell without margins,
    // and the card is a plain child outside the layout, so its place comes from geometryIn()
    // alone. raise() keeps it above the terminal. The function returns void because ASSERT_TRUE
    // can't be used in one that returns a value.
    void show(AITool agent, int width = 560, int height = 420)
    {
        // Parks the pointer far from the cell so that hovering can't influence the card.
        QCursor::setPos(3000, 3000);
        cell.resize(width, height);
        auto *layout = new QVBoxLayout(&cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(terminal);
        MissingToolCard::Actions actions;
        actions.dismiss = [this] { ++dismissed; };
        actions.openLink = [this](const QUrl &link) { opened << link; };
        // The cell is the card's parent and deletes it, so the fixture's pointer only observes it.
        card = new MissingToolCardView(MissingToolCard{std::move(agent)}, std::move(actions), environment(false), &cell);
        cell.show();
        card->setGeometry(card->geometryIn(cell.rect()));
        card->raise();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&cell));
    }

    // Declared before the cell, so English is in force before any widget exists and until the last
    // one is gone.
    Testing::AppLanguageScope english{QStringLiteral("en")};
    QWidget cell;
    // Has no parent at first; adding it to the layout in show() hands it to the cell.
    QPlainTextEdit *terminal = new QPlainTextEdit;
    MissingToolCardView *card = nullptr;
    int dismissed = 0;
    QList<QUrl> opened;
};

TEST_F(Card, CopyLeavesExactlyTheInstallCommandOnTheClipboard)
{
    show(tool("gemini"));
    // Puts both plain text and HTML on the clipboard first. Had copying only changed the text, the
    // old HTML would survive, and a rich text target could paste that instead of the command.
    auto *previous = new QMimeData;
    previous->setText(QStringLiteral("something else"));
    previous->setHtml(QStringLiteral("<b>rich</b>"));
    // The clipboard takes ownership of the object, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(previous);

    QTest::mouseClick(card->copyButton(), Qt::LeftButton);
    const QMimeData *now = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(now);
    EXPECT_EQ(now->text(), QStringLiteral("npm install -g @google/gemini-cli"));
    EXPECT_FALSE(now->hasHtml()) << "what was there is replaced, not added to";
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Card, TheGuideOpensAndDismissAsksTheModelToClearTheMissingTool)
{
    show(tool("kimi"));
    QTest::mouseClick(card->guideButton(), Qt::LeftButton);
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://www.kimi.com/code"))});
    QTest::mouseClick(card->dismissButton(), Qt::LeftButton);
    // Dismissing only calls back; the card stays in place and its owner decides what happens next.
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(card->accessibleName(), QStringLiteral("Kimi Code installation"));
}

TEST_F(Card, AGuideThatIsNoAddressOpensNothing)
{
    AITool agent = tool("kimi");
    agent.docsURL = QStringLiteral("see the vendor's site");
    show(agent);
    QTest::mouseClick(card->guideButton(), Qt::LeftButton);
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(Card, SitsAtTheBottomOfTheCellAndLetsClicksThroughItsMargin)
{
    show(tool("claude"));
    const QRect frame = card->geometry();
    EXPECT_EQ(frame.width(), cell.width());
    // QRect::bottom() is the last row inside the rectangle, 419 for a cell 420 high, so equal
    // values mean the card ends flush with the cell.
    EXPECT_EQ(frame.bottom(), cell.rect().bottom());
    EXPECT_LT(frame.height(), cell.height() / 2);
    EXPECT_EQ(card->surfaceRect(), card->rect().adjusted(12, 12, -12, -12));
    // Buttons in one row, "Dismiss" at the trailing edge of the content.
    const QRect copy = card->copyButton()->geometry();
    const QRect guide = card->guideButton()->geometry();
    const QRect dismiss = card->dismissButton()->geometry();
    // 24 is the margin of 12 around the surface plus 12 of padding inside it.
    EXPECT_EQ(copy.left(), 24);
    // right() is the last column inside the button, hence the 1 before the gap of 6. A copy button
    // 150 wide covers 24 to 173, so the guide button starts at 180.
    EXPECT_EQ(guide.left(), copy.right() + 1 + 6);
    // In a card 560 wide this is column 535, the last one before the trailing inset of 24.
    EXPECT_EQ(dismiss.right(), card->width() - 24 - 1);
    EXPECT_EQ(copy.center().y(), dismiss.center().y());
    EXPECT_EQ(card->titleLabel()->geometry().top(), 24);
    EXPECT_EQ(card->explanationLabel()->geometry().top(), card->titleLabel()->geometry().bottom() + 1 + 8);

    // The terminal takes clicks and typing around the card, in the card's own margin too.
    const auto inTerminal = [this](QPoint at) {
        // childAt() returns the deepest widget at the point, which for a text editor is usually
        // its viewport, so descendants of the terminal count as well. It returns null where only
        // the cell itself is hit.
        QWidget *hit = cell.childAt(at);
        return hit && (hit == terminal || terminal->isAncestorOf(hit));
    };
    // 5 pixels lie within the card's margin of 12, so these two points are inside its geometry but
    // outside its surface.
    EXPECT_TRUE(inTerminal(card->mapTo(&cell, QPoint(card->width() / 2, 5))));
    EXPECT_TRUE(inTerminal(card->mapTo(&cell, QPoint(5, card->height() / 2))));
    EXPECT_TRUE(inTerminal(QPoint(20, 20)));
    // Two pixels below the surface's top edge is still above the title, so the surface itself must
    // catch clicks, not just the labels and buttons on it.
    QWidget *onCard = cell.childAt(card->mapTo(&cell, QPoint(card->width() / 2, card->surfaceRect().top() + 2)));
    EXPECT_TRUE(onCard == card || card->isAncestorOf(onCard));
    QTest::mouseClick(terminal->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 10));
    QTest::keyClicks(terminal, QStringLiteral("ls"));
    EXPECT_EQ(terminal->toPlainText(), QStringLiteral("ls"));
}

TEST_F(Card, ALongInstallCommandWrapsInsideTheFieldAndCanBeSelected)
{
    AITool agent = tool("claude");
    // The run of 160 letters has no blank to break at, so the field has to wrap inside a word.
    agent.installCommand = QStringLiteral("curl -fsSL https://example.com/") + QString(160, u'x') + QStringLiteral("/install.sh | bash");
    show(agent, 320, 600);
    QTextEdit *command = card->commandText();
    const QRect field = card->commandField()->geometry();
    // With a width of 320 the content ends at column 295; the comparison allows one pixel more.
    EXPECT_LE(field.right(), card->surfaceRect().right() - 12 + 1);
    EXPECT_EQ(field.left(), 24);
    EXPECT_GE(command->height(), 3 * command->fontMetrics().lineSpacing()) << "wrapped onto several lines";
    // A document no wider than its viewport has nothing to scroll sideways, so no part of the
    // command is cut off.
    EXPECT_LE(command->document()->size().width(), command->viewport()->width() + 1);
    EXPECT_EQ(command->toPlainText(), agent.installCommand);
    EXPECT_LE(card->geometry().height(), cell.height());

    // Drag across the first line with the mouse: that much is selected.
    const QPoint from(2, command->fontMetrics().height() / 2);
    const QPoint to(command->viewport()->width() - 2, from.y());
    QTest::mousePress(command->viewport(), Qt::LeftButton, Qt::NoModifier, from);
    // The event is built by hand to state that the left button is held. The text control extends a
    // selection only then; a move without it counts as hovering.
    QMouseEvent move(QEvent::MouseMove, QPointF(to), command->viewport()->mapToGlobal(QPointF(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(command->viewport(), &move);
    QTest::mouseRelease(command->viewport(), Qt::LeftButton, Qt::NoModifier, to);
    const QString selected = command->textCursor().selectedText();
    // The length is checked as well because startsWith() also holds for an empty selection.
    EXPECT_GT(selected.size(), 10);
    EXPECT_TRUE(agent.installCommand.startsWith(selected)) << selected.toStdString();
    EXPECT_TRUE(command->isReadOnly());
}

} // namespace MissingToolCardTests
