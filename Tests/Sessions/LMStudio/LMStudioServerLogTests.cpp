#include "Sessions/LMStudio/LMStudioServerLog.h"
#include "TestSupport/Printers.h"

#include <gtest/gtest.h>

namespace LMStudioServerLogTests {

using Event = LMStudioServerLog::Event;

namespace {

const QTimeZone zone(3600);

QDateTime at(int h, int m, int s)
{
    return QDateTime(QDate(2025, 6, 1), QTime(h, m, s), zone);
}

const QByteArray record = R"([2025-06-01 10:00:05][INFO][qwen3-8b] Generated prediction: {
  "id": "chatcmpl-1",
  "choices": [
    {
      "message": {
        "content": "a reply that must never be kept"
      }
    }
  ],
  "usage": {
    "prompt_tokens": 120,
    "completion_tokens": 48,
    "completion_tokens_details": {
      "reasoning_tokens": 10
    }
  },
  "stats": {
    "tokens_per_second": 42.5,
    "time_to_first_token": 0.25,
    "generation_time": 1.1,
    "total_draft_tokens_count": 7,
    "accepted_draft_tokens_count": 5
  }
}
)";

LocalPrediction recorded()
{
    LocalPrediction p;
    p.instance = "qwen3-8b";
    p.at = at(10, 0, 5);
    p.inputTokens = 120;
    p.outputTokens = 48;
    p.reasoningTokens = 10;
    p.tokensPerSecond = 42.5;
    p.timeToFirstToken = 0.25;
    p.generationSeconds = 1.1;
    p.draftTokens = 7;
    p.acceptedDraftTokens = 5;
    return p;
}

QList<Event> read(const QByteArray &bytes)
{
    LMStudioServerLog log(zone);
    QList<Event> events = log.append(bytes);
    events += log.finish();
    return events;
}

// A record with the given usage and stats members, each written as the log writes them.
QByteArray withFigures(const QByteArray &usage, const QByteArray &stats)
{
    QByteArray text = "[2025-06-01 10:00:05][INFO][m] Generated prediction: {\n";
    if (!usage.isEmpty())
        text += "  \"usage\": {\n" + usage + "\n  },\n";
    if (!stats.isEmpty())
        text += "  \"stats\": {\n" + stats + "\n  }\n";
    return text + "}\n";
}

}

TEST(LMStudioServerLog, ReadsRequestsPromptsAndPredictions)
{
    const QByteArray log = "[2025-06-01 10:00:00][INFO][qwen3-8b] Running chat completion on conversation with 2 messages.\n"
                           "[2025-06-01 10:00:01][INFO][qwen3-8b] Prompt processing progress: 42.0%\n"
                           "[2025-06-01 10:00:02][INFO][qwen3-8b]    Prompt processing progress: 100.0%\r\n"
                           "[2025-06-01 10:00:03][INFO][qwen3-8b] Running the model loader\n"
                           "[2025-06-01 10:00:04][DEBUG] Running completion without an instance\n"
                           "[2025-06-01 10:00:04][DEBUG][] Prompt processing progress: 100\n"
                           "[2025-06-01 10:00:04][DEBUG][no end Running completion\n"
                           "[2025-06-01 10:00:04][INFO][qwen3-8b] Server listening\n"
                           "a continuation line outside any record\n"
                           + record;
    const QList<Event> expected = {
        Event::requestStarted("qwen3-8b", at(10, 0, 0)),
        Event::promptProcessed("qwen3-8b", at(10, 0, 2)),
        Event::requestStarted("", at(10, 0, 4)),
        Event::promptProcessed("", at(10, 0, 4)),
        Event::predicted(recorded()),
    };
    EXPECT_EQ(read(log), expected);

    // However the bytes are cut, each line is read once, when its line feed arrives.
    LMStudioServerLog bytewise(zone);
    QList<Event> events;
    for (const char c : log)
        events += bytewise.append(QByteArrayView(&c, 1));
    EXPECT_EQ(events, expected);
    EXPECT_TRUE(bytewise.finish().isEmpty());

    EXPECT_TRUE(read("[2025-06-01 10:00:04][INFO]\n").isEmpty()) << "21 bytes of header shape";
    EXPECT_TRUE(read("[2025-13-01 10:00:04][INFO][m] Running completion\n").isEmpty()) << "no such month";
    LMStudioServerLog unfinished(zone);
    EXPECT_TRUE(unfinished.append("[2025-06-01 10:00:00][INFO][m] Running completion").isEmpty());
    EXPECT_EQ(unfinished.finish(), QList<Event>{Event::requestStarted("m", at(10, 0, 0))}) << "the last line without a line feed";
}

TEST(LMStudioServerLog, ARecordEndsAtItsBraceAtTheNextHeaderOrAtTheEnd)
{
    QByteArray cutShort = record;
    cutShort.chop(2); // no closing brace
    const QByteArray next = "[2025-06-01 10:00:06][INFO][qwen3-8b] Running chat completion\n";
    EXPECT_EQ(read(cutShort + next), (QList<Event>{Event::predicted(recorded()), Event::requestStarted("qwen3-8b", at(10, 0, 6))}));
    EXPECT_EQ(read(cutShort + "[2025-06-01 99:00:06][INFO][qwen3-8b] Running chat completion\n"),
              QList<Event>{Event::predicted(recorded())})
        << "a header line ends the record even when its own time cannot be read";
    EXPECT_EQ(read(cutShort), QList<Event>{Event::predicted(recorded())});
    QByteArray crlf = record;
    crlf.replace("\n}\n", "\n}\r\n");
    EXPECT_EQ(read(crlf + next).size(), 2);

    const QByteArray emptyUsage = "[2025-06-01 10:00:05][INFO][m] Generated prediction: {\n"
                                  "  \"usage\": {},\n"
                                  "  \"stats\": {\n"
                                  "    \"total_output_tokens\": 3\n"
                                  "  }\n"
                                  "}\n";
    const QList<Event> events = read(emptyUsage);
    ASSERT_EQ(events.size(), 1) << "an empty object on one line opens no block that would swallow the next member";
    EXPECT_EQ(events[0].prediction->outputTokens, 3);
}

TEST(LMStudioServerLog, KeepsOnlyWholeCountsAndPositiveTimes)
{
    const auto figures = [](const QByteArray &usage, const QByteArray &stats) -> std::optional<LocalPrediction> {
        const QList<Event> events = read(withFigures(usage, stats));
        return events.isEmpty() ? std::nullopt : events.first().prediction;
    };
    EXPECT_FALSE(figures(R"(    "total_tokens": 5)", R"(    "tokens_per_second": 3)")) << "no input or output count";
    EXPECT_FALSE(figures(R"(    "prompt_tokens": true, "completion_tokens": -4)", "")) << "a boolean or a negative count is absent";
    EXPECT_FALSE(figures(R"(    "prompt_tokens": 1.5)", ""));
    EXPECT_EQ(figures(R"(    "completion_tokens": 0)", "")->outputTokens, 0) << "zero is a count";
    EXPECT_EQ(figures(R"(    "completion_tokens": 3.0)", "")->outputTokens, 3);
    EXPECT_EQ(figures("", R"(    "input_tokens": 9, "total_output_tokens": 4, "reasoning_output_tokens": 2)")->inputTokens, 9)
        << "counts found only among the stats";

    const auto p = figures(R"(    "prompt_tokens": 1, "completion_tokens": 2, "total_draft_tokens_count": 4)",
                           R"(    "tokens_per_second": 0, "time_to_first_token": -1, "time_to_first_token_seconds": 0.5,
    "generation_time": "1.1", "total_draft_tokens_count": 8, "accepted_draft_tokens_count": false)");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->tokensPerSecond, std::nullopt);
    EXPECT_EQ(p->timeToFirstToken, 0.5);
    EXPECT_EQ(p->generationSeconds, std::nullopt);
    EXPECT_EQ(p->draftTokens, 4) << "usage wins over stats";
    EXPECT_EQ(p->acceptedDraftTokens, std::nullopt);
    EXPECT_FALSE(figures(R"(    "prompt_tokens": 1, broken)", "")) << "a block that is not JSON yields nothing";
}

TEST(LMStudioServerLog, BytesThatAreNotUtf8AreReadAsReplacementCharacters)
{
    // In a header: the event stays, with U+FFFD where the bytes were.
    EXPECT_EQ(read("[2025-06-01 10:00:00][INFO][m\xc3] Running completion\n"),
              QList<Event>{Event::requestStarted(QStringLiteral("m\uFFFD"), at(10, 0, 0))});
    EXPECT_EQ(read("[2025-06-01 10:00:00][INFO][m] Running completion \xed\xa0\x80\n"),
              QList<Event>{Event::requestStarted("m", at(10, 0, 0))})
        << "an encoded surrogate in the message";
    EXPECT_EQ(read("[2025-06-01 10:00:00][INF\xff][m] Prompt processing progress: 100\n"),
              QList<Event>{Event::promptProcessed("m", at(10, 0, 0))});

    // In a block: the line is kept, so the block around it still reads as JSON.
    QByteArray broken = record;
    broken.replace("    \"completion_tokens_details\": {\n      \"reasoning_tokens\": 10\n    }\n",
                   "    \"completion_tokens_details\": {\n      \"reasoning_tokens\": 10\n    },\n    \"note\": \"\xff\xfe\"\n");
    ASSERT_NE(broken, record);
    EXPECT_EQ(read(broken), QList<Event>{Event::predicted(recorded())});
}

TEST(LMStudioServerLog, ALineLongerThanTheLimitEndsTheOpenRecord)
{
    const qsizetype limit = 200;
    const QByteArray next = "[2025-06-01 10:00:06][INFO][qwen3-8b] Running chat completion\n";
    QByteArray longReply = record;
    longReply.replace("a reply that must never be kept", QByteArray(500, 'x'));
    QByteArray longUsage = record;
    longUsage.replace("    \"prompt_tokens\": 120,\n", "    \"prompt_tokens\": 120,\n    \"pad\": \"" + QByteArray(300, 'y') + "\",\n");
    const struct
    {
        const char *name;
        QByteArray bytes;
        QList<Event> events;
    } cases[] = {
        {"in the reply, before the blocks", longReply + next, {Event::requestStarted("qwen3-8b", at(10, 0, 6))}},
        {"in a block", longUsage + next, {Event::requestStarted("qwen3-8b", at(10, 0, 6))}},
        {"as the file's last line", record.chopped(2) + QByteArray(300, 'z'), {}},
        {"outside any record", QByteArray(300, 'z') + "\n" + record, {Event::predicted(recorded())}},
    };
    for (const auto &c : cases) {
        // The same events however the bytes are cut: in one chunk, or grown over several.
        for (qsizetype step : {qsizetype(1), qsizetype(7), qsizetype(64), c.bytes.size()}) {
            SCOPED_TRACE(std::string(c.name) + ", chunks of " + std::to_string(step));
            LMStudioServerLog log(zone, limit);
            QList<Event> events;
            for (qsizetype i = 0; i < c.bytes.size(); i += step) {
                events += log.append(QByteArrayView(c.bytes).sliced(i, std::min(step, c.bytes.size() - i)));
                EXPECT_LE(log.pendingSize(), limit);
            }
            events += log.finish();
            EXPECT_EQ(events, c.events);
            EXPECT_FALSE(log.hasOpenRecord());
        }
    }

    // The limit itself still fits.
    QByteArray line = "[2025-06-01 10:00:00][INFO][m] Running completion ";
    line += QByteArray(limit - line.size(), 'w');
    LMStudioServerLog fits(zone, limit);
    EXPECT_EQ(fits.append(line + "\n"), QList<Event>{Event::requestStarted("m", at(10, 0, 0))});
    LMStudioServerLog over(zone, limit);
    EXPECT_TRUE(over.append(line + "w\n").isEmpty());
}

} // namespace LMStudioServerLogTests
