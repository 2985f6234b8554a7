/*
 * Checks the small pieces the git views share: status colours, line counts, inks, captions and
 * icon buttons. Rules are tested on plain values through tables of cases, and the placing of the
 * line counts is tested by rendering the view into a transparent image. Colours are compared with
 * what the same theme or palette returns, so no colour value is fixed here apart from the
 * opacities.
 */
#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "Git/Views/GitShared.h"
#include "TestSupport/Render.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace GitSharedTests {

// Sets the scheme together with the palette; changing just one would test a mix of light and dark.
ViewEnvironment environment(bool light)
{
    ViewEnvironment env;
    env.colorScheme = light ? ColorScheme::light : ColorScheme::dark;
    env.chromePalette = light ? ChromePalette::lightPreview() : ChromePalette::settings();
    return env;
}

GitFile file(const QString &status, GitFile::Section section)
{
    return GitFile{.path = QStringLiteral("a.txt"), .oldPath = {}, .status = status, .section = section, .lines = {}};
}

TEST(GitColors, StatusKeysFollowTheSectionThenTheWholeStatus)
{
    struct Row
    {
        const char *status;
        GitFile::Section section;
        const char *key;
    };
    using S = GitFile::Section;
    // The conflict section wins over the letter: A is diff-remove there but diff-add when staged.
    // Elsewhere the status is compared whole, so MM is not taken for M and ends at diff-add, as do
    // ? and the empty status.
    const Row rows[] = {
        {"M", S::conflict, "diff-remove"}, {"UU", S::conflict, "diff-remove"}, {"A", S::conflict, "diff-remove"},
        {"M", S::unstaged, "warning"},     {"M", S::staged, "warning"},       {"D", S::staged, "diff-remove"},
        {"R", S::staged, "info"},          {"C", S::staged, "info"},          {"A", S::staged, "diff-add"},
        {"?", S::untracked, "diff-add"},   {"MM", S::unstaged, "diff-add"},   {"", S::unstaged, "diff-add"},
    };
    const ConsoleColors theme = ConsoleColors::preview(true);
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.status << " in " << GitFile::rawValue(row.section).toStdString());
        const GitFile f = file(QString::fromLatin1(row.status), row.section);
        EXPECT_EQ(GitColors::statusKey(f), QLatin1String(row.key));
        EXPECT_EQ(GitColors{theme}.status(f), theme.color(QLatin1String(row.key)));
    }
}

TEST(GitLineCounts, ShowsTheAddedCountUnlessOnlyLinesWereRemoved)
{
    struct Row
    {
        int added;
        int removed;
        std::vector<GitLineCounts::Piece> pieces;
    };
    const QString add = QStringLiteral("diff-add");
    const QString remove = QStringLiteral("diff-remove");
    // The added count is left out in one case, when it is 0 and something was removed; 0 and 0
    // still gives +0. The removed count appears when it is above 0. The escape takes exactly four
    // hex digits, so the 3 and the 7 after it are the counts themselves, behind a minus sign.
    const Row rows[] = {
        {0, 0, {{"+0", add}}},
        {0, 3, {{QStringLiteral("\u22123"), remove}}},
        {5, 0, {{"+5", add}}},
        {2, 7, {{"+2", add}, {QStringLiteral("\u22127"), remove}}},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(testing::Message() << row.added << " " << row.removed);
        const GitLineCounts counts{.lines = {.added = row.added, .removed = row.removed}};
        EXPECT_EQ(counts.pieces(), row.pieces);
    }
    const GitLineCounts both{.lines = {.added = 2, .removed = 7}};
    EXPECT_EQ(both.accessibilityLabel(), QStringLiteral("2 lines added, 7 removed"));
}

TEST(GitLineCounts, DrawsInTheMonoFontWithTheThemeColoursAndSpacedTexts)
{
    const ConsoleColors theme = ConsoleColors::preview(false);
    const GitLineCounts::Look look = GitLineCounts{.lines = {.added = 12, .removed = 4}}.look(theme);
    EXPECT_EQ(look.font, ChromeFont::mono());
    ASSERT_EQ(look.texts.size(), 2u);
    EXPECT_EQ(look.texts[0].second, theme.color(QStringLiteral("diff-add")));
    EXPECT_EQ(look.texts[1].second, theme.color(QStringLiteral("diff-remove")));
    const QFontMetricsF metrics(look.font);
    EXPECT_DOUBLE_EQ(look.size().width(), metrics.horizontalAdvance(QStringLiteral("+12")) +
                                              metrics.horizontalAdvance(QStringLiteral("\u22124")) + 4);

    // The texts end at the view's trailing edge.
    GitLineCountsView view(GitLineCounts{.lines = {.added = 12, .removed = 4}}, theme);
    view.resize(120, view.sizeHint().height());
    EXPECT_EQ(view.accessibleName(), QStringLiteral("12 lines added, 4 removed"));
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // DrawChildren without the window background flag leaves the background transparent, so a
    // pixel with alpha above 0 is ink drawn by the view.
    view.render(&image, {}, {}, QWidget::DrawChildren);
    // Starts at the full width, 120, so a view that draws nothing fails the EXPECT_LT below.
    int leftmostInk = image.width();
    for (int x = 0; x < image.width(); ++x)
        for (int y = 0; y < image.height(); ++y)
            if (qAlpha(image.pixel(x, y)) > 0)
                leftmostInk = std::min(leftmostInk, x);
    // Texts that end at the trailing edge begin at about 120 minus their width; the 2 leaves room
    // for the cut-off fraction of the width and for soft glyph edges.
    EXPECT_GT(leftmostInk, 120 - int(look.size().width()) - 2);
    EXPECT_LT(leftmostInk, 120);
}

TEST(GitText, SecondaryAndLabelInksFollowThePalette)
{
    for (const bool light : {true, false}) {
        SCOPED_TRACE(light ? "light" : "dark");
        const ViewEnvironment env = environment(light);
        // The tolerance allows for an alpha held in 8 bits: half a step of 1/255 is about 0.00196,
        // just under 0.002.
        EXPECT_NEAR(GitInk::secondary(env.chromePalette).alphaF(), light ? 0.6 : 0.5, 0.002);
        EXPECT_NEAR(GitInk::label(env.chromePalette).alphaF(), light ? 0.72 : 0.6, 0.002);
        EXPECT_NEAR(GitInk::primary(env.chromePalette).alphaF(), 0.95, 0.002);
        // rgb() leaves the alpha out, so this compares the colour without the opacity tested
        // above.
        EXPECT_EQ(GitInk::secondary(env.chromePalette).rgb(), env.chromePalette.ink.rgb());

        GitCaption caption(QStringLiteral("Ahead of origin/main"), env);
        EXPECT_EQ(caption.color(), GitInk::secondary(env.chromePalette));
        EXPECT_EQ(caption.font(), ChromeFont::caption());

        GitLoading loading(QStringLiteral("Loading changes…"), env);
        EXPECT_EQ(loading.title(), QStringLiteral("Loading changes…"));
        EXPECT_EQ(loading.titleLabel()->palette().color(QPalette::WindowText), GitInk::label(env.chromePalette));
        EXPECT_EQ(loading.titleLabel()->font(), ChromeFont::body());
    }
}

TEST(GitCaption, ElidesAtTheEdgeItIsGiven)
{
    GitCaption head(QStringLiteral("some/very/long/folder/with/a/deep/path/"), {}, Qt::ElideLeft);
    // At 80 pixels the path does not fit and the front gives way: the ellipsis, U+2026, comes
    // first and the last folder stays readable.
    head.resize(80, head.sizeHint().height());
    EXPECT_TRUE(head.shownText().startsWith(QChar(0x2026))) << head.shownText().toStdString();
    EXPECT_TRUE(head.shownText().endsWith(QStringLiteral("path/")));
    head.resize(head.sizeHint().width() + 1, head.sizeHint().height());
    EXPECT_EQ(head.shownText(), head.text());
}

TEST(GitIconButtons, AreSmallInactiveIconButtonsNamedByTheirTitle)
{
    // No parent is passed to make, so the test owns the button through the unique_ptr.
    std::unique_ptr<ChromeIconButton> button(
        GitIconButtons::make(QStringLiteral("Stage all"), QStringLiteral("plus"), ButtonRole::none, environment(true)));
    EXPECT_EQ(button->size(), 22);
    EXPECT_FALSE(button->isActive());
    EXPECT_EQ(button->toolTip(), QStringLiteral("Stage all"));
    EXPECT_EQ(button->accessibleName(), QStringLiteral("Stage all"));
    EXPECT_EQ(button->systemImage(), QStringLiteral("plus"));
}

} // namespace GitSharedTests
