/*
 * Feeds recorded Ollama answers to an OllamaThinkingStream and checks which thinking changes,
 * model and generation speed come out. A table of cases supplies a request path, a request body,
 * an answer and the expected result; feed() pushes the answer through a new stream in pieces of a
 * chosen size, ends it and gathers an Outcome. The parameterized test repeats each case with
 * several piece sizes, since network reads can split an answer at any byte. The remaining tests
 * cover what the constructor decides from path and body, the size limit, and the figures of the
 * final object.
 */
#include "Sessions/OllamaRelay/OllamaThinkingStream.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace OllamaThinkingStreamTests {

namespace {
using Change = OllamaThinkingStream::Change;
using Changes = OllamaThinkingStream::Changes;

// What a stream made of an answer, fed in pieces of `piece` bytes (0: in one piece).
struct Outcome
{
    // Collected from append() alone: finish() takes no list, so thinking that is still on at the
    // end of the input leaves no closing change here.
    Changes changes;
    std::optional<LocalModelPerformance> performance;
    // Tells a watch that the answer itself ended from one that was still running when the input
    // ran out.
    bool observingBeforeFinish = false;
    std::string model;
};

// Runs one complete life of a stream in the order append, finish, takePerformance. The checks on
// the finished stream sit here, so every caller gets them without repeating them.
Outcome feed(const std::string &path, const std::string &body, const std::string &answer, std::size_t piece = 0)
{
    OllamaThinkingStream stream(path, body);
    Outcome outcome;
    // With piece 0 the step is the whole answer, so the loop runs once; an empty answer never
    // enters it. With piece 7 and 20 bytes the pieces are 7, 7 and 6, because substr() cuts the
    // last one short.
    const std::size_t step = piece ? piece : std::max<std::size_t>(answer.size(), 1);
    for (std::size_t at = 0; at < answer.size(); at += step)
        stream.append(std::string_view(answer).substr(at, step), outcome.changes);
    // Must be read before finish(), after which isObserving() is expected to be false whatever the
    // answer was.
    outcome.observingBeforeFinish = stream.isObserving();
    stream.finish();
    // Taken after finish(), because a non-streamed body or a last line without a line feed has no
    // other mark of its end.
    outcome.performance = stream.takePerformance();
    outcome.model = stream.model();
    EXPECT_FALSE(stream.isObserving());
    EXPECT_FALSE(stream.isThinking());
    return outcome;
}

// Ends every entry with a line feed, the last one too, so each line is complete before finish() is
// called. An empty entry becomes a blank line, and an entry ending in a carriage return gives a
// CRLF ending.
std::string lines(std::initializer_list<const char *> list)
{
    std::string out;
    for (const char *line : list)
        out += std::string(line) + "\n";
    return out;
}

// The last object of a native chat. The speed comes from eval_count and eval_duration: 120 tokens
// in 2000000000 ns, which is 2 seconds. The total, load and prompt durations differ from it, so
// picking the wrong field would show in the test of the speed.
const char *finalChat = R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:03.1Z","message":{"role":"assistant","content":""},)"
                        R"("done_reason":"stop","done":true,"total_duration":2534000000,"load_duration":21000000,)"
                        R"("prompt_eval_count":26,"prompt_eval_duration":130000000,"eval_count":120,"eval_duration":2000000000})";

struct StreamCase
{
    // Becomes the suffix of the GoogleTest name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *name;
    std::string path;
    std::string body;
    std::string answer;
    // Pairs of model and thinking state in the order reported. Only transitions count: two
    // thinking lines in a row give a single true.
    Changes changes;
    bool stillObserving; // before finish()
    // Empty means that no performance at all may be reported, which is different from zero tokens.
    std::optional<qint64> outputTokens;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// StreamCase. Failures then show the case name instead of a dump of the object's bytes.
void PrintTo(const StreamCase &c, std::ostream *out)
{
    *out << c.name;
}

// Native rows hold one JSON object per line; the rows for /v1/chat/completions hold server-sent
// events with "data:" lines. Many answers carry no model of their own, and the expected changes
// then name the model of the request body.
std::vector<StreamCase> streamCases()
{
    // Has no "stream" key, which the native paths take as streaming.
    const std::string chat = R"({"model":"qwen3:8b","messages":[{"role":"user","content":"hi"}]})";
    // Asks for streaming explicitly, because the OpenAI path is watched only when "stream" is
    // true.
    const std::string sseBody = R"({"model":"qwen3","stream":true,"messages":[{"role":"user","content":"hi"}]})";
    // In the first row two thinking lines give one true, "Hello" gives the false, "!" changes
    // nothing, and finalChat ends the watch with 120 tokens. When the model switches during
    // thinking, the old model is closed before the new one opens. The non-streamed row is still
    // observed before finish() although its object says done, and its thinking text yields no
    // change.
    return {
        {"NativeChatThinksThenAnswers", "/api/chat", chat,
         lines({R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:00Z","message":{"role":"assistant","content":"","thinking":"Okay,"},"done":false})",
                R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:00.2Z","message":{"role":"assistant","content":"","thinking":" the user"},"done":false})",
                R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:01Z","message":{"role":"assistant","content":"Hello"},"done":false})",
                R"({"model":"qwen3:8b","created_at":"2025-06-01T10:00:01.1Z","message":{"role":"assistant","content":"!"},"done":false})",
                finalChat}),
         {{"qwen3:8b", true}, {"qwen3:8b", false}}, false, 120},
        {"NativeGenerateUsesTopLevelFields", "/api/generate", R"({"model":"deepseek-r1","prompt":"why"})",
         lines({R"({"model":"deepseek-r1","created_at":"t","response":"","thinking":"Hmm","done":false})",
                R"({"model":"deepseek-r1","created_at":"t","response":"","done":false})",
                R"({"model":"deepseek-r1","created_at":"t","response":"Because","done":false})",
                R"({"model":"deepseek-r1","created_at":"t","response":"","done":true,"context":[1,2,3],"eval_count":3,"eval_duration":1500000000})"}),
         {{"deepseek-r1", true}, {"deepseek-r1", false}}, false, 3},
        {"ALineWithThinkingAndAnswerCountsAsAnswering", "/api/chat", chat,
         lines({R"({"message":{"thinking":"a","content":"b"},"done":false})"}), {}, true, std::nullopt},
        {"ToolCallsEndThinkingWithoutText", "/api/chat", chat,
         lines({R"({"message":{"thinking":"I should call it","content":""},"done":false})",
                R"({"message":{"content":"","tool_calls":[{"function":{"name":"get_weather","arguments":{"city":"Oslo"}}}]},"done":false})"}),
         {{"qwen3:8b", true}, {"qwen3:8b", false}}, true, std::nullopt},
        {"EmptyToolCallsDoNotEndThinking", "/api/chat", chat,
         lines({R"({"message":{"thinking":"x"},"done":false})", R"({"message":{"content":"","tool_calls":[]},"done":false})"}),
         {{"qwen3:8b", true}}, true, std::nullopt},
        {"AModelSwitchWhileThinkingMovesTheThinking", "/api/chat", chat,
         lines({R"({"model":"a","message":{"thinking":"x"},"done":false})", R"({"model":"b","message":{"thinking":"y"},"done":false})"}),
         {{"a", true}, {"a", false}, {"b", true}}, true, std::nullopt},
        {"AnErrorObjectEndsTheAnswerWithoutSpeed", "/api/chat", chat,
         lines({R"({"message":{"thinking":"x"},"done":false})",
                R"({"error":"model runner has unexpectedly stopped","done":true,"eval_count":120,"eval_duration":2000000000})"}),
         {{"qwen3:8b", true}, {"qwen3:8b", false}}, false, std::nullopt},
        {"ALineThatIsNotAnObjectStopsTheWatch", "/api/chat", chat,
         lines({R"({"message":{"thinking":"x"},"done":false})", "[1,2]"}), {{"qwen3:8b", true}, {"qwen3:8b", false}}, false,
         std::nullopt},
        {"BlankNativeLinesAreSkipped", "/api/chat", chat, lines({"", R"({"message":{"thinking":"x"}})", ""}),
         {{"qwen3:8b", true}}, true, std::nullopt},
        {"NonStreamedNativeAnswerGivesOnlyItsSpeed", "/api/chat", R"({"model":"qwen3:8b","stream":false})",
         R"({"model":"qwen3:8b","message":{"role":"assistant","content":"Hi","thinking":"short"},"done":true,"eval_count":120,"eval_duration":2000000000})",
         {}, true, 120},
        {"OpenAIStreamReasonsThenAnswers", "/v1/chat/completions", sseBody,
         lines({R"(data: {"id":"chatcmpl-1","object":"chat.completion.chunk","created":1,"model":"qwen3","system_fingerprint":"fp_ollama","choices":[{"index":0,"delta":{"role":"assistant","content":"","reasoning":"Let me"},"finish_reason":null}]})",
                "",
                ": keep-alive comment",
                "event: message",
                R"(data: {"id":"chatcmpl-1","object":"chat.completion.chunk","created":1,"model":"qwen3","choices":[{"index":0,"delta":{"role":"assistant","content":"","reasoning_content":" think"},"finish_reason":null}]})",
                "",
                R"(data: {"id":"chatcmpl-1","object":"chat.completion.chunk","created":1,"model":"qwen3","choices":[{"index":0,"delta":{"role":"assistant","content":"Hi"},"finish_reason":null}]})",
                "",
                R"(data: {"id":"chatcmpl-1","object":"chat.completion.chunk","created":1,"model":"qwen3","choices":[{"index":0,"delta":{"role":"assistant","content":""},"finish_reason":"stop"}]})",
                "", "data: [DONE]", ""}),
         {{"qwen3", true}, {"qwen3", false}}, false, std::nullopt},
        {"AFinishingChoiceEndsTheWatchAndTheThinking", "/v1/chat/completions", sseBody,
         lines({R"(data: {"choices":[{"delta":{"reasoning":"x"},"finish_reason":null}]})",
                R"(data: {"choices":[{"delta":{"reasoning":"y"},"finish_reason":"length"}]})"}),
         {{"qwen3", true}, {"qwen3", false}}, false, std::nullopt},
        {"DoneWithBlanksAndACarriageReturnEndsTheWatch", "/v1/chat/completions", sseBody,
         lines({R"(data: {"choices":[{"delta":{"reasoning":"x"},"finish_reason":null}]})", "data:   [DONE]\r"}),
         {{"qwen3", true}, {"qwen3", false}}, false, std::nullopt},
        {"ADataLineThatIsNotJSONEndsTheWatch", "/v1/chat/completions", sseBody,
         lines({R"(data: {"choices":[{"delta":{"reasoning":"x"}}]})", "data: {oops"}), {{"qwen3", true}, {"qwen3", false}},
         false, std::nullopt},
        {"UndecodableEventLinesAreSkipped", "/v1/chat/completions", sseBody,
         lines({"data: \xff\xfe", R"(data: {"choices":[{"delta":{"reasoning":"x"}}]})"}), {{"qwen3", true}}, true, std::nullopt},
        {"OpenAIAnswersNeverCarrySpeed", "/v1/chat/completions", sseBody,
         lines({R"(data: {"done":true,"eval_count":120,"eval_duration":2000000000})"}), {}, false, std::nullopt},
    };
}
}

class ThinkingStreams : public ::testing::TestWithParam<StreamCase>
{
};

// Pieces of one byte put a boundary at every position, including inside "data:", inside a JSON
// string and between a carriage return and its line feed. Sizes 7 and 64 make pieces that can hold
// the end of one line and the start of the next.
TEST_P(ThinkingStreams, GiveTheSameChangesHoweverTheAnswerIsCut)
{
    const StreamCase &c = GetParam();
    for (const std::size_t piece : {std::size_t(0), std::size_t(1), std::size_t(7), std::size_t(64)}) {
        // Adds the piece size to each failure message; the case name alone would not tell which
        // pass of the loop failed.
        SCOPED_TRACE(testing::Message() << "pieces of " << piece);
        const Outcome outcome = feed(c.path, c.body, c.answer, piece);
        EXPECT_EQ(outcome.changes, c.changes);
        EXPECT_EQ(outcome.observingBeforeFinish, c.stillObserving);
        // An assertion rather than an expectation, since the lines below dereference the
        // performance. A mismatch leaves the test, so the larger piece sizes of that case are then
        // not tried.
        ASSERT_EQ(outcome.performance.has_value(), c.outputTokens.has_value());
        if (c.outputTokens) {
            EXPECT_EQ(outcome.performance->outputTokens, *c.outputTokens);
            // The count was reported by the engine in its final object, so it must not be marked
            // as an estimate.
            EXPECT_FALSE(outcome.performance->isApproximate);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(OllamaThinkingStream, ThinkingStreams, ::testing::ValuesIn(streamCases()),
                         [](const auto &info) { return std::string(info.param.name); });

// Everything here is settled by the constructor; no answer is fed. The two results are
// independent: a native request with "stream" false is observed but not streaming, while one
// without a usable model is streaming but not observed.
TEST(OllamaThinkingStream, WhatIsWatchedDependsOnPathModelAndStreaming)
{
    struct Case
    {
        const char *path;
        const char *body;
        bool observing;
        bool streaming;
    };
    // On native paths only a literal false turns streaming off, so the string "no" leaves it on.
    // On the OpenAI path streaming must be asked for, and without it nothing is observed. A model
    // counts only as a non-empty string at the top level, and paths are compared with regard to
    // case.
    const Case cases[] = {
        {"/api/chat", R"({"model":"m"})", true, true},
        {"/api/chat", R"({"model":"m","stream":false})", true, false},
        {"/api/generate", R"({"model":"m","stream":"no"})", true, true},
        {"/api/chat", R"({"model":"m","stream":false,"stream":true})", true, true}, // the last key wins
        {"/api/chat", R"({"model":"m","model":7})", false, true},
        {"/api/chat", R"({"messages":[{"model":"nested"}]})", false, true},
        {"/api/chat", R"({"model":""})", false, true},
        {"/api/chat", "not json", false, true},
        {"/api/chat", "", false, true},
        {"/API/CHAT", R"({"model":"m"})", false, true},
        {"/api/tags", R"({"model":"m"})", false, true},
        {"/v1/chat/completions", R"({"model":"m"})", false, false},
        {"/v1/chat/completions", R"({"model":"m","stream":false})", false, false},
        {"/v1/chat/completions", R"({"model":"m","stream":true})", true, true},
        {"/v1/chat/completions", R"(["model"])", false, false},
    };
    for (const Case &c : cases) {
        const OllamaThinkingStream stream(c.path, c.body);
        EXPECT_EQ(stream.isObserving(), c.observing) << c.path << " " << c.body;
        EXPECT_EQ(stream.isStreaming(), c.streaming) << c.path << " " << c.body;
    }
}

// Each half starts with a thinking line, so a change to false is expected whether the long line is
// read as an answer or ends the watch. Only observingBeforeFinish tells the two apart.
TEST(OllamaThinkingStream, ALineIsLimitedToOneMebibyte)
{
    const std::string thinkingLine = R"({"message":{"thinking":"x"}})";
    // Exactly the limit, padded with spaces inside the JSON text, is read.
    std::string atLimit = R"({"message":{"content":"y"})";
    // The text so far lacks its outer closing brace and is 26 bytes long. Adding limit - 27 spaces
    // and the brace gives exactly the limit, and the JSON stays valid.
    atLimit += std::string(OllamaThinkingStream::limit - atLimit.size() - 1, ' ') + "}";
    ASSERT_EQ(atLimit.size(), OllamaThinkingStream::limit);
    // Pieces of 4096 bytes make the stream gather the long line over many appends, so the limit
    // has to hold for the gathered line and not for a single piece.
    Outcome accepted = feed("/api/chat", R"({"model":"m"})", thinkingLine + "\n" + atLimit + "\n", 4096);
    EXPECT_EQ(accepted.changes, (Changes{{"m", true}, {"m", false}}));
    EXPECT_TRUE(accepted.observingBeforeFinish);

    // A trailing space keeps the JSON valid, so length is the only reason left to refuse it. The
    // line feed added below does not count: the line at the limit had one too.
    const std::string overLimit = atLimit + " ";
    Outcome refused = feed("/api/chat", R"({"model":"m"})", thinkingLine + "\n" + overLimit + "\n", 4096);
    EXPECT_EQ(refused.changes, (Changes{{"m", true}, {"m", false}})) << "thinking ends when the watch does";
    EXPECT_FALSE(refused.observingBeforeFinish);

    // A non-streamed body over the limit is dropped unread.
    Outcome body = feed("/api/chat", R"({"model":"m","stream":false})",
                        std::string(R"({"done":true,"eval_count":1,"eval_duration":1,"pad":")") + std::string(OllamaThinkingStream::limit, 'a') + "\"}",
                        65536);
    // The done flag and both counters stand before the padding, so a reader that used the first
    // part of an oversized body would report a speed here.
    EXPECT_FALSE(body.performance);
}

// Covers the unit conversion that the table leaves out: eval_duration is in nanoseconds and
// generationSeconds in seconds.
TEST(OllamaThinkingStream, TheFinalObjectGivesTheGenerationSpeed)
{
    const Outcome outcome = feed("/api/chat", R"({"model":"qwen3:8b"})", std::string(finalChat)); // no trailing line feed
    // Stops the test before the dereferences below if the unterminated last line was not read.
    ASSERT_TRUE(outcome.performance);
    EXPECT_EQ(outcome.performance->outputTokens, 120);
    EXPECT_DOUBLE_EQ(outcome.performance->generationSeconds, 2.0);
    EXPECT_EQ(outcome.model, "qwen3:8b");
}

} // namespace OllamaThinkingStreamTests
