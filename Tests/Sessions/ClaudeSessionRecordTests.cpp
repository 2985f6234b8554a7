/*
 * Checks how one JSON record is decoded into a session. Decoding needs a numeric pid and a text
 * folder; every other member is optional, and one of the wrong type is treated as absent instead
 * of spoiling the record. The tests go through the derived parts in turn: state, times, names and
 * waiting text, then the parser for process start texts. The helpers pass a fixed parse time,
 * which shows up wherever a record offers no usable time.
 */
#include "Sessions/ClaudeSessionRecord.h"

#include "SessionsTesting.h"
#include "TestSupport/AppLanguageScope.h"

#include <gtest/gtest.h>

namespace ClaudeSessionRecordTests {

using SessionsTesting::utc;
using State = AgentSession::State;

namespace {
const QDateTime parsedAt = utc("2025-06-01T12:00:00Z");

std::optional<ClaudeSessionRecord> decode(const char *json)
{
    return ClaudeSessionRecord::decode(QByteArray(json), parsedAt);
}

// A record of process 1 in /a with these members too.
std::optional<ClaudeSessionRecord> withMembers(const char *members)
{
    // The fixed part ends in a comma, so members must hold at least one JSON member and no
    // trailing comma.
    return ClaudeSessionRecord::decode(QByteArray(R"({"pid": 1, "cwd": "/a", )") + members + '}', parsedAt);
}
}

TEST(ClaudeSessionRecord, ARecordWithOnlyProcessAndFolder)
{
    const std::optional<ClaudeSessionRecord> record = decode(R"({"pid": 77, "cwd": "/Users/ana/dev/app"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->pid, 77);
    EXPECT_FALSE(record->reportsStatus);
    EXPECT_FALSE(record->sessionID);
    EXPECT_FALSE(record->startedAt);
    // With only a pid and a folder, everything else is derived: the id from the pid, the name from
    // the last folder part, the detail from surface and folder, and the time from the moment of
    // parsing.
    AgentSession expected;
    expected.id = QStringLiteral("claude.77");
    expected.name = QStringLiteral("app");
    expected.detail = QStringLiteral("Terminal · app");
    expected.state = State::idle;
    expected.since = parsedAt;
    expected.processID = 77;
    EXPECT_EQ(record->session, expected);
}

TEST(ClaudeSessionRecord, RejectsRecordsWithoutANumericPidOrATextFolder)
{
    // Besides missing or mistyped members, these cover an array around the record, a pid too large
    // for the integer, a byte that is not valid UTF-8, a missing closing brace and empty input.
    for (const char *json : {R"({"pid": "77", "cwd": "/a"})", R"({"cwd": "/a"})", R"({"pid": 77, "cwd": 5})", R"({"pid": 77})",
                             R"([{"pid": 77, "cwd": "/a"}])", R"({"pid": 1e20, "cwd": "/a"})", "{\"pid\": 77, \"cwd\": \"/\xff\"}",
                             R"({"pid": 77, "cwd": "/a")", ""})
        EXPECT_FALSE(decode(json)) << json;
    // A fractional pid is cut, not rounded: 77.9 gives 77. A negative one is accepted here, so
    // decoding does not check that such a process can exist.
    EXPECT_EQ(decode(R"({"pid": 77.9, "cwd": "/a"})")->pid, 77);
    EXPECT_EQ(decode(R"({"pid": -4, "cwd": "/a"})")->session.id, QStringLiteral("claude.-4"));
}

TEST(ClaudeSessionRecord, StatusAndTempoInterleave)
{
    struct Case
    {
        const char *members;
        State state;
        bool reports;
    };
    // Either member can raise the state: a blocked tempo or a waiting status gives waiting, then
    // an active tempo or a busy status gives busy. Words are matched exactly, so "Busy" is
    // unknown. Unknown words leave the state idle and reportsStatus false, whereas a real "idle"
    // sets it to true; the flag tells the two apart.
    const QList<Case> cases = {
        {R"("tempo": "blocked", "status": "busy")", State::waiting, true},
        {R"("status": "waiting", "tempo": "active")", State::waiting, true},
        {R"("status": "idle", "tempo": "active")", State::busy, true},
        {R"("status": "busy", "tempo": "idle")", State::busy, true},
        {R"("tempo": "idle")", State::idle, true},
        {R"("status": "idle")", State::idle, true},
        {R"("status": "Busy")", State::idle, false},
        {R"("status": 3, "tempo": null)", State::idle, false},
        {R"("status": "thinking")", State::idle, false},
    };
    for (const Case &c : cases) {
        const std::optional<ClaudeSessionRecord> record = withMembers(c.members);
        ASSERT_TRUE(record) << c.members;
        EXPECT_EQ(record->session.state, c.state) << c.members;
        EXPECT_EQ(record->reportsStatus, c.reports) << c.members;
    }
}

TEST(ClaudeSessionRecord, TimesComeFromTheStatusThenTheStart)
{
    struct Case
    {
        const char *members;
        QDateTime since;
        std::optional<QDateTime> startedAt;
    };
    // Numbers are milliseconds since 1970, so 86400000 is exactly one day. The order is
    // statusUpdatedAt, updatedAt, startedAt, procStart, then the parse time. A number written as
    // text is skipped, so "86400000" falls through to updatedAt, one second after the epoch. The
    // two update times never fill startedAt.
    const QList<Case> cases = {
        {R"("statusUpdatedAt": 86400000, "updatedAt": 1000)", utc("1970-01-02T00:00:00Z"), std::nullopt},
        {R"("statusUpdatedAt": "86400000", "updatedAt": 1000)", utc("1970-01-01T00:00:01Z"), std::nullopt},
        {R"("startedAt": 2000, "procStart": "Tue Mar  4 09:05:07 2025")", utc("1970-01-01T00:00:02Z"), utc("1970-01-01T00:00:02Z")},
        {R"("startedAt": "2000", "procStart": "Tue Mar  4 09:05:07 2025")", utc("2025-03-04T09:05:07Z"), utc("2025-03-04T09:05:07Z")},
        {R"("procStart": "Tue Mar 4 09:05:07 2025")", utc("2025-03-04T09:05:07Z"), utc("2025-03-04T09:05:07Z")},
        {R"("procStart": "4 March 2025")", parsedAt, std::nullopt},
    };
    for (const Case &c : cases) {
        const std::optional<ClaudeSessionRecord> record = withMembers(c.members);
        ASSERT_TRUE(record) << c.members;
        EXPECT_EQ(record->session.since, c.since) << c.members;
        EXPECT_EQ(record->startedAt, c.startedAt) << c.members;
    }
}

TEST(ClaudeSessionRecord, NamesDetailsAndWhatASessionWaitsFor)
{
    // The numeric waitingFor is skipped and needs takes its place. The folder's trailing slash
    // does not empty its name, and an explicit name replaces the folder name in the title but not
    // in the detail.
    const std::optional<ClaudeSessionRecord> record = decode(
        R"({"pid": 5, "cwd": "/home/ana/dev/my.app/", "name": "Fix login", "entrypoint": "claude-desktop-3p",
            "waitingFor": 4, "needs": "approve Bash", "sessionId": "a1b2"})");
    ASSERT_TRUE(record);
    EXPECT_EQ(record->session.name, QStringLiteral("Fix login"));
    EXPECT_EQ(record->session.detail, QStringLiteral("Desktop · my.app"));
    EXPECT_EQ(record->session.waitingFor, QStringLiteral("approve Bash"));
    EXPECT_EQ(record->sessionID, QStringLiteral("a1b2"));
    // The root folder has no last part, so the slash itself becomes the name.
    EXPECT_EQ(decode(R"({"pid": 5, "cwd": "/"})")->session.name, QStringLiteral("/"));
    EXPECT_EQ(decode(R"({"pid": 5, "cwd": ""})")->session.detail, QStringLiteral("Terminal · "));

    // An entry point that is absent, or one like "cli", falls back to Terminal.
    const QList<std::pair<std::optional<QString>, QString>> surfaces = {
        {std::nullopt, "Terminal"}, {"claude-desktop", "Desktop"}, {"claude-vscode", "VS Code"},
        {"local-agent", "Agent"},   {"cli", "Terminal"},
    };
    for (const auto &[entrypoint, name] : surfaces)
        EXPECT_EQ(ClaudeSessionRecord::surface(entrypoint), name);
    // The language changes only here, after the English texts were compared. The surface name must
    // be translated at each call, because a text fixed at first use would still read Terminal.
    Testing::AppLanguageScope japanese(QStringLiteral("ja"));
    EXPECT_NE(ClaudeSessionRecord::surface(std::nullopt), QStringLiteral("Terminal"));
}

TEST(ClaudeSessionRecord, ProcessStartTexts)
{
    // The day may be padded with a space and the whole text may have spaces around it, but the
    // hour needs two digits. Impossible dates, unknown weekday names and a missing year give no
    // value. The result is read as UTC.
    const QList<std::pair<const char *, std::optional<QDateTime>>> cases = {
        {"Tue Mar  4 09:05:07 2025", utc("2025-03-04T09:05:07Z")},
        {"  Sat Nov 22 23:59:59 2025 ", utc("2025-11-22T23:59:59Z")},
        {"Tue Feb 30 09:05:07 2025", std::nullopt},
        {"Tue Mar 4 9:05:07 2025", std::nullopt},
        {"Xyz Mar 4 09:05:07 2025", std::nullopt},
        {"Tue Mar 4 09:05:07", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto &[text, expected] : cases)
        EXPECT_EQ(ClaudeSessionRecord::parseProcStart(QString::fromLatin1(text)), expected) << text;
}

} // namespace ClaudeSessionRecordTests
