#include "Git/GitConflictState.h"
#include "Git/GitDiffState.h"

#include <gtest/gtest.h>

namespace GitDiffStateTests {

GitFile changed(GitFile::Section section, std::optional<Git::LineCounts> lines = Git::LineCounts{3, 1})
{
    GitFile file;
    file.path = QStringLiteral("src/main.cpp");
    file.status = QStringLiteral("M");
    file.section = section;
    file.lines = lines;
    return file;
}

TEST(GitDiffState, SourcesAreEqualOnlyInTheSameCaseWithEqualPayloads)
{
    using State = GitDiffState;
    const State::Source staged = State::File{changed(GitFile::Section::staged)};
    const State::Source unstaged = State::File{changed(GitFile::Section::unstaged)};
    const State::Source otherCounts = State::File{changed(GitFile::Section::unstaged, Git::LineCounts{3, 2})};
    const State::Source uncounted = State::File{changed(GitFile::Section::unstaged, std::nullopt)};
    EXPECT_EQ(unstaged, State::Source(State::File{changed(GitFile::Section::unstaged)}));
    EXPECT_NE(staged, unstaged); // the same path in two sections
    EXPECT_NE(unstaged, otherCounts);
    EXPECT_NE(unstaged, uncounted);

    const QString text = QStringLiteral("0123abc");
    EXPECT_NE(State::Source(State::Commit{text}), State::Source(State::Stash{text}));
    EXPECT_EQ(State::Source(State::Commit{text}), State::Source(State::Commit{text}));
    EXPECT_NE(State::Source(State::Commit{text}), State::Source(State::Commit{QStringLiteral("0123abd")}));
}

TEST(GitDiffState, NewStatesStartEmptyAndLoading)
{
    const GitDiffState diff;
    EXPECT_EQ(diff.content, GitDiffState::Content(GitDiffState::Loading{}));
    EXPECT_EQ(diff.selectedHunk, 0);

    const GitConflictState conflict;
    EXPECT_TRUE(conflict.base.isEmpty());
    EXPECT_TRUE(conflict.ours.isEmpty());
    EXPECT_TRUE(conflict.theirs.isEmpty());
    EXPECT_TRUE(conflict.resolved.isEmpty());
    EXPECT_FALSE(conflict.loaded);

    // Contents compare by case and payload: a parsed diff, an image's data and sizes.
    const GitDiffState::Content text = GitDiffState::Text{GitDiff(QStringLiteral("@@ -1 +1 @@\n-a\n+b"))};
    EXPECT_EQ(text, GitDiffState::Content(GitDiffState::Text{GitDiff(QStringLiteral("@@ -1 +1 @@\n-a\n+b"))}));
    EXPECT_NE(text, GitDiffState::Content(GitDiffState::Text{GitDiff(QStringLiteral("@@ -1 +1 @@\n-a\n+c"))}));
    const GitDiffState::Content image = GitDiffState::Image{std::nullopt, QByteArray("png"), 0, 3};
    EXPECT_NE(image, GitDiffState::Content(GitDiffState::Image{QByteArray("png"), std::nullopt, 3, 0}));
    EXPECT_NE(GitDiffState::Content(GitDiffState::Message{QStringLiteral("x")}),
              GitDiffState::Content(GitDiffState::Failed{QStringLiteral("x")}));
}

TEST(GitConflictState, AWholeBlockOfMarkersIsFoundByItsFirstLine)
{
    const QList<std::pair<QByteArray, std::optional<qsizetype>>> cases{
        {"<<<<<<< HEAD\nours\n=======\ntheirs\n>>>>>>> other\n", 1},
        {"kept\r\nkept\r\n<<<<<<< HEAD\r\nours\r\n=======\r\ntheirs\r\n>>>>>>> other\r\n", 3},
        // The common ancestor's part, as merge.conflictStyle diff3 writes it.
        {"a\n<<<<<<< HEAD\nours\n||||||| base\nbase\n=======\ntheirs\n>>>>>>> other", 2},
        // Parts of a block, or markers inside a line, are text.
        {"<<<<<<< HEAD\nours\n", std::nullopt},
        {"=======\n>>>>>>> other\n", std::nullopt},
        {"x <<<<<<< HEAD\nours\n=======\ntheirs\n>>>>>>> other\n", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[text, line] : cases)
        EXPECT_EQ(GitConflictState::markerLine(text), line) << text.constData();
}

}
