/*
 * Checks how a conversation's transcript, and where present its step database, becomes at most one
 * listed session. The first test feeds raw bytes to parseState; the fixture tests then write files
 * with chosen modification dates under a temporary home and call read with a fixed time, so a
 * session's age is exact. The root and profile test covers which folders are searched, and the
 * last test runs the monitor itself on a manual clock. What read returns depends on both the turn
 * state and the file's age.
 */
#include "Sessions/AntigravityActivityMonitor.h"

#include "SessionsTesting.h"
#include "TestSupport/Testing.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace AntigravityActivityMonitorTests {

using namespace std::chrono_literals;
using AntigravityActivity::TurnState;
using SessionsTesting::database;
using SessionsTesting::utc;
using SessionsTesting::write;
using State = AgentSession::State;

namespace {

const char input[] = R"({"type":"USER_INPUT","text":"add a test"})";
const char answer[] = R"({"type":"PLANNER_RESPONSE","text":"done"})";
const char checkpoint[] = R"({"type":"CHECKPOINT"})";

// Ends every entry with a newline, so a tail built here holds complete lines only.
QByteArray lines(std::initializer_list<const char *> entries)
{
    QByteArray bytes;
    for (const char *entry : entries)
        bytes += QByteArray(entry) + '\n';
    return bytes;
}

QByteArray callLine(const char *name, const char *arguments = "{}")
{
    // An empty object comes before the named call, so a call without a name must be passed over
    // and not end the search. The arguments are pasted in as raw JSON and must be valid by
    // themselves.
    return QByteArray(R"({"type":"PLANNER_RESPONSE","tool_calls":[{},{"name":")") + name + R"(","arguments":)" + arguments + "}]}";
}

}

TEST(AntigravityActivity, TheTurnStateOfATail)
{
    // A turn state pairs the session state with the text of what it waits for; busy and idle carry
    // no text, and equality covers both parts.
    const TurnState busy{State::busy, std::nullopt};
    const TurnState idle{State::idle, std::nullopt};
    const TurnState question{State::waiting, QStringLiteral("Question")};
    const TurnState approval{State::waiting, QStringLiteral("Approval")};
    // A feedback request counts only as the JSON boolean true. The rows below show that false, or
    // the text "true", leaves the same kind of call merely busy.
    const QByteArray review = callLine("write_to_file", R"({"ArtifactMetadata":{"RequestFeedback":true}})");
    struct Case
    {
        const char *name;
        QByteArray tail;
        std::optional<TurnState> expected;
    };
    // Checkpoint and ephemeral entries are passive: they leave an earlier answer in force, and
    // alone they give idle. A question still counts as waiting when a plain answer follows it. An
    // entry whose tool_calls hold no objects is treated like an answer without calls.
    const QList<Case> cases = {
        {"answered", lines({input, answer}), idle},
        {"just asked", lines({answer, input}), busy},
        {"tool call", lines({input, callLine("run_command").constData()}), busy},
        {"other kind", lines({input, R"({"type":"TOOL_RESULT"})"}), busy},
        {"passive after an answer", lines({input, answer, checkpoint, R"({"type":"EPHEMERAL_MESSAGE"})"}), idle},
        {"question", lines({input, callLine("ask_question").constData()}), question},
        {"question before the answer", lines({input, callLine("ask_question").constData(), answer}), question},
        {"review", lines({input, review.constData()}), approval},
        {"no review", lines({input, callLine("replace_file_content", R"({"ArtifactMetadata":{"RequestFeedback":false}})").constData()}), busy},
        {"review as text", lines({input, callLine("multi_replace_file_content", R"({"ArtifactMetadata":{"RequestFeedback":"true"}})").constData()}), busy},
        {"calls of another shape", lines({input, R"({"type":"PLANNER_RESPONSE","tool_calls":[1]})"}), idle},
        {"passive only", lines({checkpoint}), idle},
        // Nothing that is an entry at all: unknown, never a finished turn.
        {"garbage", QByteArray("\x01\x02 not json\n{\"type\": 5}\n"), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(AntigravityActivity::parseState(c.tail), c.expected) << c.name;
}

class AntigravityActivityMonitorTest : public ::testing::Test
{
protected:
    QString root() const { return home.filePath(".gemini/antigravity/brain"); }
    QString transcript(const QString &root, const char *conversation) const
    {
        // The conversation's folder name is the only part that varies, and it returns in the
        // session id, as in "antigravity.conv-1".
        return QStringLiteral("%1/%2/.system_generated/logs/transcript.jsonl").arg(root, QLatin1String(conversation));
    }
    // Passes the fixture's current time, so a test can age every file by moving now forward
    // without rewriting anything.
    QList<AgentSession> read() { return AntigravityActivityMonitor::read(QStringList{root()}, 45, now); }

    QTemporaryDir home;
    QDateTime now = utc("2025-03-04T09:00:00Z");
};

TEST_F(AntigravityActivityMonitorTest, TheNewestConversationWorksFinishesOrWaits)
{
    // Five seconds old against nine: despite its name this is the more recent file, so it supplies
    // the single session.
    write(transcript(root(), "older"), lines({input}), now.addSecs(-5));
    write(transcript(root(), "conv-1"), lines({input, answer}), now.addSecs(-9));
    QList<AgentSession> list = read();
    ASSERT_EQ(list.size(), 1); // the older conversation is never looked at
    EXPECT_EQ(list[0].id, QStringLiteral("antigravity.older"));
    EXPECT_EQ(list[0].state, State::busy);

    // With the other conversation removed, the finished one becomes the newest and is listed.
    write(transcript(root(), "conv-1"), lines({input, answer}), now.addSecs(-9));
    QFile::remove(transcript(root(), "older"));
    list = read();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].id, QStringLiteral("antigravity.conv-1"));
    EXPECT_EQ(list[0].name, QStringLiteral("Antigravity"));
    EXPECT_EQ(list[0].state, State::success);
    EXPECT_EQ(list[0].detail, QStringLiteral("Complete"));
    EXPECT_EQ(list[0].since, now.addSecs(-9));
    // The finished turn is now 10 seconds old and drops out; at 9 seconds it was still listed.
    now = now.addSecs(1);
    EXPECT_TRUE(read().isEmpty());

    // A working turn stays much longer than a finished one: it is listed at 60 seconds and gone at
    // 61, after the next step of now.
    write(transcript(root(), "conv-1"), lines({input, R"({"type":"TOOL_RESULT"})"}), now.addSecs(-60));
    EXPECT_EQ(read()[0].detail, QStringLiteral("Working"));
    now = now.addSecs(1);
    EXPECT_TRUE(read().isEmpty());

    // Waiting for the user does not expire like the other two states: an hour-old question is
    // still listed.
    write(transcript(root(), "conv-1"), lines({input, callLine("ask_question").constData()}), now.addSecs(-3600));
    list = read();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].state, State::waiting);
    EXPECT_EQ(list[0].detail, QStringLiteral("Question"));
    EXPECT_EQ(list[0].waitingFor, QStringLiteral("Question"));
}

TEST_F(AntigravityActivityMonitorTest, AStepWaitingForPermissionInTheConversationDatabase)
{
    write(transcript(root(), "c7"), lines({input}), now.addSecs(-3600));
    // The database lies beside the brain folder, under conversations, and is named after the
    // conversation, so transcript and steps are matched by that name.
    const QString db = home.filePath(".gemini/antigravity/conversations/c7.db");
    // The row with the higher idx is inserted first, so the expected result holds only if the
    // latest step is chosen by idx and not by insertion order. Step 1 with status '2' gives
    // Permission, although the transcript alone says busy.
    database(db, {"CREATE TABLE steps (idx INTEGER, status TEXT)", "INSERT INTO steps VALUES (1, '2')", "INSERT INTO steps VALUES (0, '1')"});
    QList<AgentSession> list = read();
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list[0].state, State::waiting);
    EXPECT_EQ(list[0].detail, QStringLiteral("Permission"));

    // Step 2 is now the latest and its status does not ask for permission, so the transcript's
    // busy state applies again, along with its age limit.
    database(db, {"INSERT INTO steps VALUES (2, '3')"});
    EXPECT_TRUE(read().isEmpty()); // busy, but an hour old
    // Without the steps table the query cannot succeed; the session must then rest on the
    // transcript alone, which is rewritten as current so that age does not hide it.
    database(db, {"DROP TABLE steps"});
    write(transcript(root(), "c7"), lines({input}), now);
    EXPECT_EQ(read()[0].state, State::busy);
}

TEST_F(AntigravityActivityMonitorTest, UnreadableOrUnknownTranscriptsGiveNoSession)
{
    // The file is dated now, so the empty list comes from its content and not from its age.
    write(transcript(root(), "c1"), "\xff\xfe garbage\n", now);
    EXPECT_TRUE(read().isEmpty());
    // A transcript that exists but cannot be read (a folder stands where the file should be,
    // which no user can read as a file) is not a finished turn.
    ASSERT_TRUE(QFile::remove(transcript(root(), "c1")));
    ASSERT_TRUE(QDir().mkpath(transcript(root(), "c1")));
    EXPECT_TRUE(read().isEmpty());
}

TEST_F(AntigravityActivityMonitorTest, RootsAndProfiles)
{
    // Only the first two folders fit as transcript roots: the third has no brain folder and the
    // fourth lacks the antigravity prefix. Profiles ask for less, which is why three are
    // discovered below from only two roots.
    for (const char *folder : {".gemini/antigravity/brain", ".gemini/antigravity-work/brain", ".gemini/antigravity-x", ".gemini/other/brain"})
        QDir(home.path()).mkpath(QString::fromLatin1(folder));
    EXPECT_EQ(AntigravityActivity::transcriptRoots(home.path()),
              (QStringList{home.filePath(".gemini/antigravity/brain"), home.filePath(".gemini/antigravity-work/brain")}));
    const std::vector<AntigravityProfile> profiles = AntigravityProfile::discover(home.path());
    ASSERT_EQ(profiles.size(), 3u);
    EXPECT_EQ(profiles[0].providerID(), QStringLiteral("gemini"));
    EXPECT_EQ(profiles[1].providerID(), QStringLiteral("antigravity-work"));
    // The first profile reads both roots, while a named profile reads only its own.
    EXPECT_EQ(AntigravityActivityMonitor::roots(profiles[0], home.path()).size(), 2);
    EXPECT_EQ(AntigravityActivityMonitor::roots(profiles[1], home.path()),
              QStringList{home.filePath(".gemini/antigravity-work/brain")});

    // Two roots with sessions of the same time: the earlier root's wins.
    const QStringList roots = AntigravityActivity::transcriptRoots(home.path());
    write(transcript(roots[0], "a"), lines({input}), now);
    write(transcript(roots[1], "b"), lines({input}), now);
    EXPECT_EQ(AntigravityActivityMonitor::read(roots, 45, now)[0].id, QStringLiteral("antigravity.a"));
}

TEST_F(AntigravityActivityMonitorTest, PollsOnItsTimer)
{
    // The clock starts at the fixture's time, so a transcript dated now is fresh to the monitor as
    // well.
    Async::ManualClock clock(now);
    AntigravityActivityMonitor monitor({root()}, clock);
    monitor.start();
    // The first scan has to finish before the file is written; otherwise that scan could find it
    // and the timer would go untested.
    ASSERT_TRUE(Testing::pumpUntil([&] { return !monitor.isScanning(); }));
    EXPECT_TRUE(monitor.sessions.value().isEmpty());
    write(transcript(root(), "c"), lines({input}), now);
    clock.advance(2s);
    ASSERT_TRUE(Testing::pumpUntil([&] { return monitor.sessions.value().size() == 1; }));
    monitor.stop();
}

} // namespace AntigravityActivityMonitorTests
