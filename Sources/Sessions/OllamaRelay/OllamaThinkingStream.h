#pragma once

#include "Model/LocalModelPerformance.h"

#include <QString>

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Watches one request that the relay forwards to Ollama and the answer streaming back: which
// model it is, whether the model is thinking (reasoning before any answer text), and, for
// Ollama's own interface, the final generation speed. It only reads the bytes it is given;
// from the answer it keeps numbers and model names, never text. One per relayed request, fed
// on the relay's thread; no locking.
//
// Understood: "/api/chat" and "/api/generate" (newline-delimited JSON, or one JSON object when
// not streamed) and "/v1/chat/completions" (server-sent events, only when streamed).
class OllamaThinkingStream
{
public:
    // A model that started or stopped thinking, named as the answer names it.
    struct Change
    {
        std::string model;
        bool thinking = false;
        bool operator==(const Change &) const = default;
    };
    using Changes = std::vector<Change>;

    // A line (or a non-streamed body) longer than this ends the watch.
    static constexpr std::size_t limit = 1'048'576;

    // `path` is the request target without its query; `body` the whole request body.
    OllamaThinkingStream(std::string_view path, std::string_view body);

    // One piece of the answer body. The thinking changes of its complete lines are appended to
    // `changes`, in order.
    void append(std::string_view chunk, Changes &changes);
    Changes append(std::string_view chunk);
    // The answer ended: parses what is left (a non-streamed body, a last line without a line
    // feed) and stops watching. The relay reports the end of the request itself.
    void finish();

    // The speed of a finished native answer, until the relay takes it.
    std::optional<LocalModelPerformance> takePerformance() { return std::exchange(m_performance, std::nullopt); }
    const std::optional<LocalModelPerformance> &performance() const { return m_performance; }

    const std::string &model() const { return m_model; }
    bool isThinking() const { return m_isThinking; }
    bool isObserving() const { return m_observing; }
    bool isStreaming() const { return m_streaming; }

    // What one answer object says, whichever reader read it.
    struct Facts;

private:
    // One complete line, or the whole non-streamed body.
    void consume(std::string_view text);
    void apply(const Facts &facts, std::string_view text);
    // The reader for objects simdjson refuses (numbers beyond its range, say).
    bool readSlowly(std::string_view text, Facts &facts);
    void stop();
    // Runs consume() on a line and records the changes it caused.
    void line(std::string_view text, Changes &changes);

    std::string m_pending;
    std::string m_model;
    std::optional<std::string> m_previousModel; // set by a line that renamed the model
    bool m_isThinking = false;
    bool m_observing = false;
    bool m_sse = false;
    bool m_native = false;
    bool m_streaming = false;
    std::optional<LocalModelPerformance> m_performance;
};
