/*
 * Works out, from the bytes of a relayed request and its answer, which model is replying, when it
 * starts and stops thinking, and how fast a native answer was generated. The constructor reads the
 * request and settles whether there is anything to watch. append() then cuts streamed bytes into
 * lines, and line() compares the state before and after consume() to report changes; a
 * non-streamed body is only collected until finish(). consume() fills a Facts through simdjson, or
 * through nlohmann's parser when that fails, and apply() turns it into the new state.
 */
#include "Sessions/OllamaRelay/OllamaThinkingStream.h"

#include <QDateTime>

#include <cstring>
#include <nlohmann/json.hpp>
#include <simdjson.h>

namespace {
using nlohmann::json;

// Reads only the top level's "model" and "stream" of a request body, without building it. A
// repeated key replaces what an earlier one gave, as in the built object.
class RequestFacts : public nlohmann::json_sax<json>
{
public:
    std::optional<std::string> model;
    std::optional<bool> stream;
    bool isObject = false;

    bool null() override { return scalar(); }
    bool boolean(bool v) override
    {
        scalar();
        if (m_depth == 1 && m_key == Key::stream)
            stream = v;
        return true;
    }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t &) override { return scalar(); }
    bool string(string_t &v) override
    {
        scalar();
        if (m_depth == 1 && m_key == Key::model)
            model = v;
        return true;
    }
    bool binary(binary_t &) override { return scalar(); }
    bool start_object(std::size_t) override
    {
        if (m_depth == 0)
            isObject = true;
        return open();
    }
    bool key(string_t &k) override
    {
        // Keys of nested objects leave m_key alone. In {"messages":[{"model":"x"}],"model":"y"}
        // the first "model" is met at depth 3 and ignored, so "y" is taken.
        if (m_depth == 1)
            m_key = k == "model" ? Key::model : k == "stream" ? Key::stream : Key::other;
        return true;
    }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override { return false; }

private:
    enum class Key { other, model, stream };

    // A value under "model" or "stream" first clears what an earlier one of that key gave.
    bool scalar()
    {
        if (m_depth == 1) {
            if (m_key == Key::model)
                model.reset();
            else if (m_key == Key::stream)
                stream.reset();
        }
        return true;
    }
    bool open()
    {
        // An object or array is also the value of the key before it, so {"model":"a","model":{}}
        // ends with no model. This must run before the depth grows, or the test for depth 1 would
        // miss it.
        scalar();
        ++m_depth;
        return true;
    }
    bool close()
    {
        --m_depth;
        return true;
    }

    int m_depth = 0;
    Key m_key = Key::other;
};

// The view points into `object` and must not outlive it. A missing member, one of another type and
// an empty string all give an empty view.
std::string_view stringAt(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return {};
    return found->get_ref<const std::string &>();
}

bool isNonEmptyArray(const json &object, const char *key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_array() && !found->empty();
}

const json &objectAt(const json &object, const char *key)
{
    // Static, so that the returned reference stays valid when the member is missing or not an
    // object; lookups in it then simply find nothing.
    static const json empty = json::object();
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

// The Unicode white space a line may carry around its JSON (as UTF-8), besides ASCII's.
std::size_t unicodeSpaceAt(std::string_view text, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    if (at + 1 < text.size() && byte(at) == 0xC2 && (byte(at + 1) == 0x85 || byte(at + 1) == 0xA0))
        return 2;
    if (at + 2 < text.size()) {
        const unsigned a = byte(at), b = byte(at + 1), c = byte(at + 2);
        if (a == 0xE1 && b == 0x9A && c == 0x80)
            return 3; // U+1680
        if (a == 0xE2 && b == 0x80 && ((c >= 0x80 && c <= 0x8A) || c == 0xA8 || c == 0xA9 || c == 0xAF))
            return 3; // U+2000–U+200A, U+2028, U+2029, U+202F
        if (a == 0xE2 && b == 0x81 && c == 0x9F)
            return 3; // U+205F
        if (a == 0xE3 && b == 0x80 && c == 0x80)
            return 3; // U+3000
    }
    return 0;
}

bool isAsciiSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view trimmed(std::string_view text)
{
    for (;;) {
        if (text.empty())
            return text;
        if (isAsciiSpace(text.front())) {
            text.remove_prefix(1);
            continue;
        }
        if (const std::size_t n = unicodeSpaceAt(text, 0)) {
            text.remove_prefix(n);
            continue;
        }
        break;
    }
    for (;;) {
        if (text.empty())
            return text;
        if (isAsciiSpace(text.back())) {
            text.remove_suffix(1);
            continue;
        }
        bool removed = false;
        // The end is searched by trying a 2-byte and then a 3-byte character there. The length
        // must match exactly: for E2 80 89, the last two bytes give 0, and the last three give 3
        // and are removed.
        for (std::size_t n = 2; n <= 3 && n <= text.size(); ++n)
            if (unicodeSpaceAt(text, text.size() - n) == n) {
                text.remove_suffix(n);
                removed = true;
                break;
            }
        if (!removed)
            return text;
    }
}

bool isValidUtf8(std::string_view text)
{
    const auto *p = reinterpret_cast<const unsigned char *>(text.data());
    const auto *end = p + text.size();
    while (p < end) {
        const unsigned c = *p;
        if (c < 0x80) {
            ++p;
            continue;
        }
        int extra;
        unsigned min;
        unsigned code;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, min = 0x80, code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, min = 0x800, code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, min = 0x10000, code = c & 0x07;
        } else {
            return false;
        }
        // The lead byte and all its continuation bytes must be present, so a sequence cut off by
        // the end of the text is refused before p[i] is read.
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        // Refuses overlong forms, surrogates and values past U+10FFFF. C0 80 decodes to 0, below
        // the minimum 0x80 for two bytes; ED A0 80 decodes to 0xD800, a surrogate.
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    return true;
}
}

OllamaThinkingStream::OllamaThinkingStream(std::string_view path, std::string_view body)
{
    RequestFacts facts;
    // The last argument makes the parse strict: text after the closing brace fails it. The model
    // then stays empty and nothing is observed.
    const bool parsed = json::sax_parse(body.begin(), body.end(), &facts, json::input_format_t::json, true);
    if (parsed && facts.isObject && facts.model)
        m_model = *facts.model;

    m_sse = path == "/v1/chat/completions";
    m_native = path == "/api/chat" || path == "/api/generate";
    // Without a usable "stream" member the two interfaces differ: native requests count as
    // streamed, "/v1/chat/completions" requests as not streamed. A "stream" that is not a boolean
    // is treated as absent.
    m_streaming = parsed && facts.isObject && facts.stream ? *facts.stream : !m_sse;
    m_observing = (m_native || (m_sse && m_streaming)) && !m_model.empty();
}

OllamaThinkingStream::Changes OllamaThinkingStream::append(std::string_view chunk)
{
    Changes changes;
    append(chunk, changes);
    return changes;
}

void OllamaThinkingStream::append(std::string_view chunk, Changes &changes)
{
    if (!m_observing)
        return;
    if (!m_streaming) {
        // A body of exactly `limit` bytes is still kept. Beyond that the watch ends and the swap
        // with an empty string gives the memory back, which clear() need not do.
        if (m_pending.size() + chunk.size() > limit) {
            m_observing = false;
            std::string().swap(m_pending);
            return;
        }
        m_pending.append(chunk);
        return;
    }
    std::size_t at = 0;
    while (at < chunk.size()) {
        const auto *feed = static_cast<const char *>(std::memchr(chunk.data() + at, '\n', chunk.size() - at));
        const std::size_t end = feed ? std::size_t(feed - chunk.data()) : chunk.size();
        // Checked before anything is copied, and without counting the line feed, so m_pending
        // never grows past the limit. This path bypasses line(), so it has to report the end of
        // thinking itself.
        if (m_pending.size() + (end - at) > limit) {
            const bool wasThinking = m_isThinking;
            m_observing = false;
            m_isThinking = false;
            std::string().swap(m_pending);
            if (wasThinking)
                changes.push_back({m_model, false});
            return;
        }
        if (!feed) {
            m_pending.append(chunk.substr(at));
            return;
        }
        if (m_pending.empty()) {
            line(chunk.substr(at, end - at), changes); // whole in this chunk: no copy
        } else {
            // The line began in an earlier chunk. With `{"do` pending, a chunk `ne":true}` plus a
            // line feed completes it, and the joined text is read as one line. clear() afterwards
            // readies the buffer for the next line.
            m_pending.append(chunk.substr(at, end - at));
            line(m_pending, changes);
            m_pending.clear();
        }
        at = end + 1;
    }
}

void OllamaThinkingStream::line(std::string_view text, Changes &changes)
{
    const bool wasThinking = m_isThinking;
    // apply() sets this only when the line names another model, so a value left by an earlier line
    // would be reported as a new rename.
    m_previousModel.reset();
    consume(text);
    const bool modelChanged = m_previousModel.has_value();
    // Listeners follow thinking by model name, so a rename in mid-thought closes the old name
    // before opening the new one. Thinking as "a", a line from "b" that is still thinking gives
    // {a, false} and then {b, true}.
    if (modelChanged && wasThinking)
        changes.push_back({*m_previousModel, false});
    if (m_isThinking != wasThinking)
        changes.push_back({m_model, m_isThinking});
    else if (m_isThinking && modelChanged)
        changes.push_back({m_model, true});
}

void OllamaThinkingStream::finish()
{
    // Calls consume() directly, so changes caused by this last text are not reported; the model
    // and the performance are still updated. The buffer is released only afterwards, because
    // consume() reads it through a view.
    if (m_observing && !m_pending.empty())
        consume(m_pending);
    std::string().swap(m_pending);
    m_isThinking = false;
    m_observing = false;
}

void OllamaThinkingStream::stop()
{
    // The model and the performance stay readable after the stop. m_pending is left alone because
    // the text being read may be a view into it.
    m_isThinking = false;
    m_observing = false;
}

// Everything a line's object can tell; for a repeated key the last one counts.
struct OllamaThinkingStream::Facts
{
    std::string_view model;  // when a non-empty string
    std::string modelStorage; // backs `model` for the slow reader
    bool ends = false;        // "done" true, or an "error" member
    bool done = false;
    bool hasError = false;
    bool thinking = false;    // "thinking" or "message"."thinking" not empty
    bool answering = false;   // "response" or "message"."content" not empty
    bool toolCalls = false;   // "message"."tool_calls" a non-empty array
    // Kept apart from the top level's flags so that a repeated "message" can replace what the
    // earlier one said without erasing a top-level "thinking" or "response".
    bool messageThinking = false; // the last "message" member's part of the three above
    bool messageAnswering = false;
    // The choices of an OpenAI-style chunk, when "choices" is an array of objects.
    struct Choice
    {
        bool finished = false; // a "finish_reason" that is not null
        bool thinking = false;
        bool answering = false;
        bool toolCalls = false;
    };
    std::vector<Choice> choices;
};

namespace {
// Field scans over simdjson's reading: each keeps the last value of a repeated key.
bool nonEmptyString(simdjson::dom::element value)
{
    std::string_view text;
    return value.get_string().get(text) == simdjson::SUCCESS && !text.empty();
}

bool nonEmptyArray(simdjson::dom::element value)
{
    simdjson::dom::array array;
    return value.get_array().get(array) == simdjson::SUCCESS && array.size() > 0;
}

void readMessage(simdjson::dom::element value, bool &thinking, bool &answering, bool &toolCalls)
{
    // Cleared before the type check, so a later "message" that is not an object also wipes what an
    // earlier one gave.
    thinking = answering = toolCalls = false;
    simdjson::dom::object message;
    if (value.get_object().get(message) != simdjson::SUCCESS)
        return;
    for (const simdjson::dom::key_value_pair field : message) {
        if (field.key == "thinking")
            thinking = nonEmptyString(field.value);
        else if (field.key == "content")
            answering = nonEmptyString(field.value);
        else if (field.key == "tool_calls")
            toolCalls = nonEmptyArray(field.value);
    }
}

void readChoices(simdjson::dom::element value, std::vector<OllamaThinkingStream::Facts::Choice> &choices)
{
    choices.clear();
    simdjson::dom::array array;
    if (value.get_array().get(array) != simdjson::SUCCESS)
        return;
    // The whole array is checked before any entry is read, so [{...}, 1] yields no choices rather
    // than the first one.
    for (const simdjson::dom::element choice : array)
        if (!choice.is_object())
            return; // not an array of objects: no choice is read
    for (const simdjson::dom::element element : array) {
        OllamaThinkingStream::Facts::Choice choice;
        // The two names for reasoning text are tracked separately: a repeated key replaces only
        // its own earlier value, and an empty "reasoning" does not hide a filled
        // "reasoning_content".
        bool reasoning = false, reasoningContent = false;
        for (const simdjson::dom::key_value_pair field : simdjson::dom::object(element)) {
            if (field.key == "finish_reason") {
                choice.finished = !field.value.is_null();
            } else if (field.key == "delta") {
                reasoning = reasoningContent = false;
                bool content = false, tools = false;
                simdjson::dom::object delta;
                if (field.value.get_object().get(delta) == simdjson::SUCCESS)
                    for (const simdjson::dom::key_value_pair part : delta) {
                        if (part.key == "reasoning")
                            reasoning = nonEmptyString(part.value);
                        else if (part.key == "reasoning_content")
                            reasoningContent = nonEmptyString(part.value);
                        else if (part.key == "content")
                            content = nonEmptyString(part.value);
                        else if (part.key == "tool_calls")
                            tools = nonEmptyArray(part.value);
                    }
                choice.answering = content;
                choice.toolCalls = tools;
            }
        }
        choice.thinking = reasoning || reasoningContent;
        choices.push_back(choice);
    }
}
}

void OllamaThinkingStream::consume(std::string_view text)
{
    std::string_view jsonText = text;
    if (m_sse) {
        // Lines skipped here leave the state as it was, and the watch goes on. That differs from a
        // data line whose JSON neither reader accepts, which ends the watch.
        if (!isValidUtf8(text) || text.substr(0, 5) != "data:")
            return; // event names, comments, blank lines
        jsonText = trimmed(text.substr(5));
        if (jsonText == "[DONE]") {
            stop();
            return;
        }
    }
    // A blank line, or "data:" with nothing after it, must not reach the parsers: an empty text
    // would fail in both and end the watch.
    if (jsonText.empty())
        return;

    // One reader per thread, its memory kept from line to line.
    thread_local simdjson::dom::parser reader;
    thread_local Facts facts;
    std::vector<Facts::Choice> choices = std::move(facts.choices); // keeps its memory
    choices.clear();
    facts = Facts();
    facts.choices = std::move(choices);
    simdjson::dom::element root;
    // The strings read from `root` live in the parser's memory and last only until its next parse
    // on this thread. That is enough here, since apply() copies the model name before this call
    // returns.
    if (reader.parse(jsonText.data(), jsonText.size()).get(root) != simdjson::SUCCESS) {
        if (!readSlowly(jsonText, facts)) {
            stop(); // not a JSON object: the rest of the answer can no longer be read
            return;
        }
    } else {
        simdjson::dom::object object;
        if (root.get_object().get(object) != simdjson::SUCCESS) {
            stop();
            return;
        }
        for (const simdjson::dom::key_value_pair field : object) {
            const std::string_view key = field.key;
            if (key == "model") {
                std::string_view model;
                // A "model" that is not a string becomes empty, which apply() takes as "not named"
                // and so keeps the current model.
                facts.model = field.value.get_string().get(model) == simdjson::SUCCESS ? model : std::string_view();
            } else if (key == "done") {
                bool done = false;
                facts.done = field.value.get_bool().get(done) == simdjson::SUCCESS && done;
            } else if (key == "error") {
                // The member's presence is enough, whatever its value; "done", in contrast, must
                // be the boolean true.
                facts.hasError = true;
            } else if (key == "thinking") {
                facts.thinking = nonEmptyString(field.value);
            } else if (key == "response") {
                facts.answering = nonEmptyString(field.value);
            } else if (key == "message") {
                readMessage(field.value, facts.messageThinking, facts.messageAnswering, facts.toolCalls);
            } else if (key == "choices" && m_sse) {
                readChoices(field.value, facts.choices);
            }
        }
        // Combined only after the loop, when the last value of each repeated key is known and the
        // order of "message" and the top-level keys no longer matters.
        facts.ends = facts.done || facts.hasError;
        facts.thinking = facts.thinking || facts.messageThinking;
        facts.answering = facts.answering || facts.messageAnswering;
    }
    apply(facts, jsonText);
}

bool OllamaThinkingStream::readSlowly(std::string_view text, Facts &facts)
{
    // Without exceptions, a failed parse returns a discarded value. An integer too large for 64
    // bits, such as 99999999999999999999, is read here as a floating-point number, though simdjson
    // refuses it.
    const json object = json::parse(text.begin(), text.end(), nullptr, false);
    if (object.is_discarded() || !object.is_object())
        return false;
    // `object` is destroyed on return, so the name is copied into `facts` before the view is set;
    // a view from stringAt() would dangle.
    facts.modelStorage = std::string(stringAt(object, "model"));
    facts.model = facts.modelStorage;
    const auto done = object.find("done");
    facts.ends = (done != object.end() && done->is_boolean() && done->get<bool>()) || object.contains("error");
    const json &message = objectAt(object, "message");
    facts.thinking = !stringAt(object, "thinking").empty() || !stringAt(message, "thinking").empty();
    facts.answering = !stringAt(object, "response").empty() || !stringAt(message, "content").empty();
    facts.toolCalls = isNonEmptyArray(message, "tool_calls");
    const auto choices = object.find("choices");
    if (m_sse && choices != object.end() && choices->is_array()
        && std::all_of(choices->begin(), choices->end(), [](const json &c) { return c.is_object(); }))
        for (const json &entry : *choices) {
            const auto finish = entry.find("finish_reason");
            const json &delta = objectAt(entry, "delta");
            // The values are in the order of Choice's members: finished, thinking, answering,
            // toolCalls. Reordering the members would silently change their meaning here.
            facts.choices.push_back({finish != entry.end() && !finish->is_null(),
                                     !stringAt(delta, "reasoning").empty() || !stringAt(delta, "reasoning_content").empty(),
                                     !stringAt(delta, "content").empty(), isNonEmptyArray(delta, "tool_calls")});
        }
    return true;
}

void OllamaThinkingStream::apply(const Facts &facts, std::string_view text)
{
    if (!facts.model.empty() && facts.model != m_model) {
        // Keeps the old name for line(), which needs it to end that model's thinking. A line
        // without a name changes nothing.
        m_previousModel = std::move(m_model);
        m_model = std::string(facts.model);
    }
    if (facts.ends) {
        // Only native answers yield a performance. It is taken before stop(), while `text` is
        // still at hand, and an answer ending in an error passes through here as well.
        if (m_native) {
            // Once per answer: the speed reader takes the whole final object.
            const json object = json::parse(text.begin(), text.end(), nullptr, false);
            m_performance = object.is_object() ? LocalModelPerformance::parse(object, QDateTime::currentDateTimeUtc()) : std::nullopt;
        }
        stop();
        return;
    }
    // A non-streamed answer arrives whole, so there is no span of thinking to follow; only its
    // model and ending matter.
    if (!m_streaming)
        return;

    bool thinking = facts.thinking;
    bool answering = facts.answering;
    bool toolCalls = facts.toolCalls;
    for (const Facts::Choice &choice : facts.choices) {
        // One finished choice ends the watch for the whole answer, even when others are still
        // running, and any text in the same chunk is disregarded.
        if (choice.finished) {
            stop();
            return;
        }
        thinking = thinking || choice.thinking;
        answering = answering || choice.answering;
        toolCalls = toolCalls || choice.toolCalls;
    }
    // Answer text or a tool call outweighs thinking in the same line, so
    // {"message":{"thinking":"a","content":"b"}} means not thinking. A line with none of the three
    // leaves the state unchanged.
    if (answering || toolCalls)
        m_isThinking = false;
    else if (thinking)
        m_isThinking = true;
}
