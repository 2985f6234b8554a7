/*
 * Checks how the end of a transcript tells whether a turn is running or finished, and how the
 * reader finds and rereads those files. The first test gives raw tails to turn; the second covers
 * the folder naming and the id check that the lookup depends on. The reader tests then use one
 * reader over a temporary projects folder, and its counters of listings and tail reads show how
 * much work each call did. Those counters add up over a test, so the order of the calls matters.
 */
#include "Sessions/ClaudeTranscript.h"

#include "SessionsTesting.h"

#include <QTemporaryDir>

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace ClaudeTranscriptTests {

using ClaudeTranscript::Turn;
using SessionsTesting::utc;
using SessionsTesting::write;

namespace {
const char user[] = R"({"type":"user","message":{"role":"user","content":"fix the tests"}})";
const char toolUse[] = R"({"type":"assistant","message":{"stop_reason":"tool_use"}})";
const char endTurn[] = R"({"type":"assistant","message":{"stop_reason":"end_turn"}})";

// Every entry ends in a newline; the rows that need a cut or unterminated line add or remove bytes
// themselves.
QByteArray lines(std::initializer_list<const char *> entries)
{
    QByteArray bytes;
    for (const char *entry : entries)
        bytes += QByteArray(entry) + '\n';
    return bytes;
}
}

TEST(ClaudeTranscript, TheNewestDecisiveEntryDecides)
{
    struct Case
    {
        const char *name;
        QByteArray tail;
        std::optional<Turn> expected;
    };
    // The tail is judged from its newest entry backwards, skipping what decides nothing: other
    // types, side conversations and lines that do not parse. An assistant entry is finished unless
    // it stopped for a tool; a user entry is in flight unless its text marks an interruption. The
    // bytes may start or stop in the middle of a line, so broken lines at either end must not hide
    // a good one. In the "not UTF-8" row the last line also lacks its newline and still counts.
    const QList<Case> cases = {
        {"a prompt", lines({endTurn, user}), Turn::inFlight},
        {"a tool call", lines({user, toolUse}), Turn::inFlight},
        {"an answer", lines({user, endTurn}), Turn::finished},
        {"null stop reason", lines({user, R"({"type":"assistant","message":{"stop_reason":null}})"}), Turn::finished},
        {"no message", lines({user, R"({"type":"assistant"})"}), Turn::finished},
        {"interrupted text", lines({toolUse, R"({"type":"user","message":{"content":"[Request interrupted by user]"}})"}), Turn::finished},
        {"interrupted part",
         lines({toolUse, R"({"type":"user","message":{"content":[{"type":"tool_result"},7,{"text":"[Request interrupted by user for tool use]"}]}})"}),
         Turn::finished},
        {"a tool result", lines({toolUse, R"({"type":"user","message":{"content":[{"type":"tool_result","text":"ok"}]}})"}), Turn::inFlight},
        {"side conversation after", lines({endTurn, R"({"type":"user","isSidechain":true,"message":{"content":"x"}})"}), Turn::finished},
        {"other kinds skipped", lines({user, R"({"type":"summary"})", R"({"type":7})", "[1,2]", R"({"message":{}})"}), Turn::inFlight},
        {"cut last line", lines({endTurn}) + R"({"type":"user","message":{"content":"wr)", Turn::finished},
        {"cut first line", QByteArray(R"(ssage":{"stop_reason":"tool_use"}})") + '\n' + lines({endTurn}), Turn::finished},
        {"carriage returns", QByteArray(user) + "\r\n", Turn::inFlight},
        {"not UTF-8", QByteArray(R"({"type":"user","message":{"content":"caf)") + "\xe9" + R"("}})" + '\n' + lines({endTurn}).chopped(1), Turn::finished},
        {"nothing decisive", lines({R"({"type":"summary"})"}), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ClaudeTranscript::turn(c.tail), c.expected) << c.name;
}

TEST(ClaudeTranscript, ProjectFoldersAndSafeSessionIDs)
{
    // Slashes and dots become hyphens, while spaces and underscores stay. Different folders can
    // therefore share one slug.
    EXPECT_EQ(ClaudeTranscript::projectSlug(QStringLiteral("/Users/ana/dev/my.app")), QStringLiteral("-Users-ana-dev-my-app"));
    EXPECT_EQ(ClaudeTranscript::projectSlug(QStringLiteral("/home/a b/x_y")), QStringLiteral("-home-a b-x_y"));
    EXPECT_EQ(ClaudeTranscript::projectSlug(QString()), QString());
    for (const char *id : {"0b5f2c1e-7d3a-4c51-9a55-0f2e4b1c9d00", "abc_DEF-9"})
        EXPECT_TRUE(ClaudeTranscript::isSafeSessionID(QString::fromLatin1(id))) << id;
    // A session id becomes part of a file name, so only ASCII letters, digits, hyphens and
    // underscores pass. Dots are refused altogether, and with them "..".
    for (const char *id : {"", "../../etc/passwd", "a/b", "a.b", "a b", "..", "é"})
        EXPECT_FALSE(ClaudeTranscript::isSafeSessionID(QString::fromUtf8(id))) << id;
}

class ClaudeTranscriptReaderTest : public ::testing::Test
{
protected:
    QString transcript(const char *project, const char *session) const
    {
        // The project argument is the folder name as stored, already in slug form.
        return root.filePath(QStringLiteral("projects/%1/%2.jsonl").arg(QLatin1String(project), QLatin1String(session)));
    }

    QTemporaryDir root;
    ClaudeTranscriptReader reader{root.filePath(QStringLiteral("projects"))};
};

TEST_F(ClaudeTranscriptReaderTest, FindsTheTranscriptOnceAndListsAllProjectsAtMostOncePerSession)
{
    const QString cwd = QStringLiteral("/home/ana/my project");
    // Stored under another spelling of the folder: found through the listing, then remembered.
    write(transcript("elsewhere", "s1"), lines({user}), utc("2025-03-04T09:00:00Z"));
    // The slug of cwd is "-home-ana-my project", where no file exists, so only a listing of all
    // project folders can find this one.
    ASSERT_TRUE(reader.activity(QStringLiteral("s1"), cwd));
    EXPECT_EQ(reader.listings(), 1);
    ASSERT_TRUE(reader.activity(QStringLiteral("s1"), cwd));
    // The count stays at 1: the path found before is used again.
    EXPECT_EQ(reader.listings(), 1);

    // Nowhere yet: one listing, then only the working directory's own folder is probed.
    EXPECT_FALSE(reader.activity(QStringLiteral("s2"), cwd));
    EXPECT_FALSE(reader.activity(QStringLiteral("s2"), cwd));
    EXPECT_EQ(reader.listings(), 2);
    // The file now exists, but under a folder that only a listing would reveal, and this session
    // has already used its one listing. The next call therefore still finds nothing.
    write(transcript("elsewhere", "s2"), lines({user}));
    EXPECT_FALSE(reader.activity(QStringLiteral("s2"), cwd));
    write(transcript("-home-ana-my project", "s2"), lines({user}));
    EXPECT_TRUE(reader.activity(QStringLiteral("s2"), cwd));
    EXPECT_EQ(reader.listings(), 2);

    // An id that would lead out of the folder is never looked up.
    write(root.filePath(QStringLiteral("secret.jsonl")), lines({user}));
    EXPECT_FALSE(reader.activity(QStringLiteral("../../secret"), QStringLiteral("/x")));
    EXPECT_EQ(reader.listings(), 2);
}

TEST_F(ClaudeTranscriptReaderTest, ReadsOnlyTheTailOfAChangedFileAndKeepsWhenATurnBegan)
{
    const QString cwd = QStringLiteral("/w/app");
    const QString path = transcript("-w-app", "s");
    const QDateTime first = utc("2025-03-04T09:00:00Z");
    // Longer than the tail: the cut first line is skipped, the last entries decide.
    QByteArray history;
    // At least three tails of filler put the start of the tail inside these lines. They decide
    // nothing, so the outcome rests on the entries appended after them.
    while (history.size() < 3 * ClaudeTranscript::tailBytes)
        history += lines({R"({"type":"progress","data":"padding padding padding padding padding"})"});
    write(path, history + lines({user, toolUse}), first);

    const auto inFlight = reader.activity(QStringLiteral("s"), cwd);
    EXPECT_EQ(inFlight, (ClaudeTranscriptReader::Activity{Turn::inFlight, first}));
    EXPECT_EQ(reader.activity(QStringLiteral("s"), cwd), inFlight);
    EXPECT_EQ(reader.tailReads(), 1); // unchanged date and size: not opened again

    // Same turn, newer file: still since the moment the turn was first seen.
    write(path, history + lines({user, toolUse, toolUse}), first.addSecs(30));
    EXPECT_EQ(reader.activity(QStringLiteral("s"), cwd), inFlight);
    EXPECT_EQ(reader.tailReads(), 2);

    // Undecided in between does not reset it; the change to finished takes the file's date.
    write(path, history + lines({R"({"type":"summary"})"}), first.addSecs(40));
    EXPECT_FALSE(reader.activity(QStringLiteral("s"), cwd));
    write(path, history + lines({user, endTurn}), first.addSecs(60));
    EXPECT_EQ(reader.activity(QStringLiteral("s"), cwd), (ClaudeTranscriptReader::Activity{Turn::finished, first.addSecs(60)}));

    // Same date, other size (and the reverse): read again.
    const int reads = reader.tailReads();
    // The date stays at 60 seconds and only the size grows, so a check of the date alone would
    // return the old finished turn.
    write(path, history + lines({user, endTurn, user}), first.addSecs(60));
    EXPECT_EQ(reader.activity(QStringLiteral("s"), cwd)->turn, Turn::inFlight);
    write(path, history + lines({user, endTurn, endTurn}), first.addSecs(61));
    EXPECT_EQ(reader.activity(QStringLiteral("s"), cwd)->turn, Turn::finished);
    EXPECT_EQ(reader.tailReads(), reads + 2);

    // A transcript removed after it was found gives nothing.
    QFile::remove(path);
    // The remembered path no longer leads to a file, and the last known turn is not returned in
    // its place.
    EXPECT_FALSE(reader.activity(QStringLiteral("s"), cwd));
}

} // namespace ClaudeTranscriptTests
