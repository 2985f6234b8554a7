/*
 * Checks the Git text parsers, the branch name check and the size-limited file reader by comparing
 * their results with exact expected values. Hand-built text covers malformed, truncated and
 * repeated records. One test then feeds the parsers the output of actual git commands run in a
 * temporary repository, which ties the invented records to the format git prints. The tests share
 * no state: those that need files create their own sandbox, and the others work on strings alone.
 */
#include "GitTestRepository.h"

#include "Git/GitParsers.h"

#include <gtest/gtest.h>

namespace GitParsersTests {

using namespace GitTestRepository;

// Puts a NUL between pieces but none after the last. A closing "" therefore yields a terminated
// list: {"a", "b", ""} becomes a, NUL, b, NUL, while {"a", "b"} ends at b. The cases use both
// forms, so the parsers have to accept text with or without a final NUL.
QString nul(std::initializer_list<const char *> pieces)
{
    QStringList parts;
    for (const char *piece : pieces)
        parts << QString::fromUtf8(piece);
    return parts.join(QChar(u'\0'));
}

TEST(GitParsers, BranchNamesAreCheckedAgainstEveryForbiddenShape)
{
    // Some pairs mark the edge of a rule. 255 characters pass and 256 fail. ".gitignore-fix"
    // passes while ".git" and "x/.git/y" fail, so a path part has to match as a whole, not by its
    // beginning. "a.lock/b" fails as "a.lock" does, so the ending counts in inner parts too.
    const QList<std::pair<QString, bool>> cases{
        {QStringLiteral("main"), true},
        {QStringLiteral("feature/login-form_2.1"), true},
        {QStringLiteral("a/b/c"), true},
        {QStringLiteral("v1.0"), true},
        {QStringLiteral(".gitignore-fix"), true},
        {QString(255, u'a'), true},
        {QString(), false},
        {QString(256, u'a'), false},
        {QStringLiteral("-rf"), false},
        {QStringLiteral("a..b"), false},
        {QStringLiteral("a//b"), false},
        {QStringLiteral("a.lock"), false},
        {QStringLiteral("a.lock/b"), false},
        {QStringLiteral("branch."), false},
        {QStringLiteral("branch/"), false},
        {QStringLiteral(".git"), false},
        {QStringLiteral("x/.git/y"), false},
        {QStringLiteral("x.git\\y"), false},
        {QStringLiteral("with space"), false},
        {QStringLiteral("tilde~1"), false},
        {QStringLiteral("caret^"), false},
        {QStringLiteral("colon:x"), false},
        {QStringLiteral("question?"), false},
        {QStringLiteral("brace@{1}"), false},
        {QStringLiteral("caf\u00e9"), false},
        {QStringLiteral("\u0430bc"), false}, // a Cyrillic letter that looks Latin
        {QStringLiteral("new\nline"), false},
        {QStringLiteral("main\n"), false}, // a "$" would take the last line feed for the end
    };
    for (const auto &[name, valid] : cases)
        EXPECT_EQ(Git::isValidBranchName(name), valid) << name.toStdString();
}

TEST(GitParsers, StatusEntriesKeepTheirLettersPathsAndFormerPaths)
{
    using Record = Git::StatusRecord;
    // A record is two status letters, a space and a path. R or C makes the following piece the
    // former path, even when the letter stands in the second column, as in " C copy.txt". "R
    // last" has no piece left to take and still yields a record. "M " and "MM" are too short to
    // hold a path and are dropped without disturbing the record after them.
    const QList<std::pair<QString, QList<Record>>> cases{
        {QString(), {}},
        {nul({" M src/a b.txt", "?? new/", ""}),
         {Record{u' ', u'M', QStringLiteral("src/a b.txt"), std::nullopt}, Record{u'?', u'?', QStringLiteral("new/"), std::nullopt}}},
        {nul({"R  new.txt", "old.txt", "M  other", ""}),
         {Record{u'R', u' ', QStringLiteral("new.txt"), QStringLiteral("old.txt")},
          Record{u'M', u' ', QStringLiteral("other"), std::nullopt}}},
        {nul({" C copy.txt", "source.txt"}), {Record{u' ', u'C', QStringLiteral("copy.txt"), QStringLiteral("source.txt")}}},
        // A rename followed by an empty piece has no former path; the empty piece is skipped.
        {nul({"R  renamed", "", "A  added"}),
         {Record{u'R', u' ', QStringLiteral("renamed"), std::nullopt}, Record{u'A', u' ', QStringLiteral("added"), std::nullopt}}},
        {nul({"R  last"}), {Record{u'R', u' ', QStringLiteral("last"), std::nullopt}}},
        {nul({"UU both.txt", "AA added.txt", "DU gone.txt"}),
         {Record{u'U', u'U', QStringLiteral("both.txt"), std::nullopt}, Record{u'A', u'A', QStringLiteral("added.txt"), std::nullopt},
          Record{u'D', u'U', QStringLiteral("gone.txt"), std::nullopt}}},
        {nul({"M ", "MM", " M x"}), {Record{u' ', u'M', QStringLiteral("x"), std::nullopt}}},
        {nul({" M \u00fcber/\u65e5\u672c.txt"}), {Record{u' ', u'M', QStringLiteral("\u00fcber/\u65e5\u672c.txt"), std::nullopt}}},
    };
    // The text is copied because replace() changes its string in place. Showing each NUL as "|"
    // keeps the piece boundaries visible in a failure message.
    for (const auto &[text, records] : cases)
        EXPECT_EQ(Git::parseStatus(text), records) << QString(text).replace(QChar(u'\0'), u'|').toStdString();
}

TEST(GitParsers, CommitLinesNeedFiveFieldsAndStartWithAPlainGraph)
{
    // Four lines go in and two commits come out. The empty line and h3, with only four fields, are
    // dropped. h2 stays although its subject is empty and it has a sixth field, which is ignored.
    const QString text = nul({"h1", "s1", "Subject one", "Ann", "1700000000"}) + u'\n' + u'\n'
        + nul({"h2", "s2", "", "Bob", "1 hour ago", "extra"}) + u'\n' + nul({"h3", "s3", "four", "fields"}) + u'\n';
    const QList<Git::Commit> commits = Git::parseCommits(text);
    // Has to stop the test on a mismatch, since the at() calls below need both entries to exist.
    ASSERT_EQ(commits.size(), 2);
    // The outer parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ(commits.at(0), (Git::Commit{QStringLiteral("h1"), QStringLiteral("s1"), QStringLiteral("Subject one"),
                                          QStringLiteral("Ann"), QDateTime::fromSecsSinceEpoch(1'700'000'000), QStringLiteral("*")}));
    EXPECT_EQ(commits.at(1).message, QString());
    // "1 hour ago" is not a number of seconds, so the date stays invalid while the rest of the
    // commit is kept.
    EXPECT_FALSE(commits.at(1).authoredAt.isValid()); // no time, not a wrong one
    EXPECT_EQ(commits.at(1).graph, QStringLiteral("*"));
    EXPECT_EQ(commits.at(1).id(), QStringLiteral("h2"));
    EXPECT_TRUE(Git::parseCommits(QString()).isEmpty());
}

TEST(GitParsers, LineCountsAreKeyedByTheNewPathAndSkipUncountedFiles)
{
    using Counts = Git::LineCounts;
    // An empty path after the second tab marks a rename, and the next two pieces are the old and
    // the new path: "5\t0\t" is stored under "new name.txt". Dashes instead of numbers, the
    // non-number "x" and "7\t2" with its single tab give no entry. Signs are accepted, so "+2" and
    // "-0" become 2 and 0.
    const QString text = nul({"3\t1\tsrc/a.txt", "-\t-\timage.png", "5\t0\t", "old name.txt", "new name.txt", "+2\t-0\tsigned",
                              "x\t1\tbad", "7\t2", "1\t1\tsrc/a.txt", ""});
    const QHash<QString, Counts> counts = Git::parseNumstat(text);
    const QHash<QString, Counts> expected{
        {QStringLiteral("src/a.txt"), Counts{1, 1}}, // the later record wins
        {QStringLiteral("new name.txt"), Counts{5, 0}},
        {QStringLiteral("signed"), Counts{2, 0}},
    };
    EXPECT_EQ(counts, expected);
    // A tab inside a path stays in the path: only the first two tabs separate.
    EXPECT_EQ(Git::parseNumstat(nul({"1\t2\ta\tb"})), (QHash<QString, Counts>{{QStringLiteral("a\tb"), Counts{1, 2}}}));
    EXPECT_TRUE(Git::parseNumstat(QString()).isEmpty());
}

TEST(GitParsers, ParseWhatRealGitPrints)
{
    Sandbox sandbox;
    Repository project(sandbox, QStringLiteral("project"));
    project.write(QStringLiteral("old.txt"), "a\nb\nc\n");
    project.write(QStringLiteral("keep.txt"), "1\n");
    // The explicit length is needed because the data starts with a NUL, where a plain C string
    // would end. That NUL also makes git treat the file as binary.
    project.write(QStringLiteral("pic.bin"), QByteArray("\0\1\2", 3));
    project.commitAll(QStringLiteral("first"));
    // git mv stages the rename itself, so the later add names only the two edited files. The file
    // with the spaced name is never added and has to show up as untracked.
    project.git({QStringLiteral("mv"), QStringLiteral("old.txt"), QStringLiteral("new.txt")});
    project.write(QStringLiteral("keep.txt"), "1\n2\n");
    project.write(QStringLiteral("pic.bin"), QByteArray("\0\1\2\3", 4));
    project.write(QStringLiteral("spaced name \u00e4.txt"), "x\n");
    project.git({QStringLiteral("add"), QStringLiteral("keep.txt"), QStringLiteral("pic.bin")});

    // With -z, status prints the new path of a rename before the old one, whereas numstat prints
    // the old one first. The two parsers must therefore read their extra pieces in opposite
    // orders.
    const QList<Git::StatusRecord> status = Git::parseStatus(
        project.git({QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("status"),
                     QStringLiteral("--porcelain"), QStringLiteral("-z")}));
    EXPECT_TRUE(status.contains(Git::StatusRecord{u'R', u' ', QStringLiteral("new.txt"), QStringLiteral("old.txt")}));
    EXPECT_TRUE(status.contains(Git::StatusRecord{u'?', u'?', QStringLiteral("spaced name \u00e4.txt"), std::nullopt}));

    // --cached limits the counts to staged changes, and -M pairs old.txt with new.txt. Without
    // rename detection they would be a deletion and an addition of three lines each, not one entry
    // with 0 and 0.
    const QHash<QString, Git::LineCounts> staged = Git::parseNumstat(
        project.git({QStringLiteral("-c"), QStringLiteral("core.quotepath=false"), QStringLiteral("diff"), QStringLiteral("--cached"),
                     QStringLiteral("--numstat"), QStringLiteral("-z"), QStringLiteral("-M")}));
    EXPECT_EQ(staged.value(QStringLiteral("new.txt")), (Git::LineCounts{0, 0}));
    EXPECT_EQ(staged.value(QStringLiteral("keep.txt")), (Git::LineCounts{1, 0}));
    // For a binary file git prints dashes instead of counts, so there must be no entry at all, not
    // one with zeros.
    EXPECT_FALSE(staged.contains(QStringLiteral("pic.bin")));
    EXPECT_FALSE(staged.contains(QStringLiteral("old.txt")));

    // %x00 writes the NUL between the five fields, in the order parseCommits expects: full hash,
    // short hash, subject, author, time in seconds. Only the first commit appears, as the later
    // changes are staged but not committed.
    const QList<Git::Commit> commits = Git::parseCommits(project.git(
        {QStringLiteral("log"), QStringLiteral("--pretty=format:%H%x00%h%x00%s%x00%an%x00%at")}));
    ASSERT_EQ(commits.size(), 1);
    EXPECT_EQ(commits.front().hash, project.head());
    EXPECT_EQ(commits.front().message, QStringLiteral("first"));
    EXPECT_EQ(commits.front().author, QStringLiteral("Test Person"));
    EXPECT_TRUE(commits.front().authoredAt.isValid());
}

TEST(GitParsers, RegularFilesAreReadUpToTheirLimitOnly)
{
    Sandbox sandbox;
    const QString folder = sandbox.path(QStringLiteral("files"));
    // The limit is inclusive: with a limit of 10, ten bytes are returned whole, while eleven give
    // nullopt and not the first ten.
    write(folder + QStringLiteral("/exact"), QByteArray(10, 'x'));
    write(folder + QStringLiteral("/over"), QByteArray(11, 'x'));
    write(folder + QStringLiteral("/empty"), QByteArray());
    // The link points to a file that is readable within the limit, so the nullopt expected for it
    // below can only come from its being a link.
    QFile::link(folder + QStringLiteral("/exact"), folder + QStringLiteral("/link"));
    EXPECT_EQ(GitRepository::readRegularFile(folder + QStringLiteral("/exact"), 10), QByteArray(10, 'x'));
    EXPECT_EQ(GitRepository::readRegularFile(folder + QStringLiteral("/over"), 10), std::nullopt);
    // An empty file is a successful read of zero bytes and must stay distinct from nullopt, which
    // stands for a refused or failed read. The value is checked for presence before it is
    // dereferenced.
    const std::optional<QByteArray> empty = GitRepository::readRegularFile(folder + QStringLiteral("/empty"), 10);
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
    EXPECT_EQ(GitRepository::readRegularFile(folder + QStringLiteral("/link"), 10), std::nullopt);
    EXPECT_EQ(GitRepository::readRegularFile(folder, 10), std::nullopt);
    EXPECT_EQ(GitRepository::readRegularFile(folder + QStringLiteral("/missing"), 10), std::nullopt);
}

}
