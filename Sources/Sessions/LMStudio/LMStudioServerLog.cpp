/*
 * Turns raw log bytes into events in three stages. append() cuts the bytes into lines and carries
 * an unfinished one over to the next call, consume() sorts each line into header or record text,
 * and a finished record is parsed as JSON for its figures. The open record lives in m_capture
 * between lines, so bytes must arrive in file order, and finish() comes last to flush what is
 * still held. Malformed input yields fewer events or missing figures rather than an error.
 */
#include "Sessions/LMStudio/LMStudioServerLog.h"
#include "Platform/JsonRead.h"

#include <cstring>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// The indent is part of each match. Two spaces mean a direct member of the record, so a "usage"
// nested deeper is ignored, and the "    }" of an object inside a block does not pass for the
// block's own end. Matching by prefix lets "  }," close a block too.
constexpr QByteArrayView usageOpen = "  \"usage\": {";
constexpr QByteArrayView statsOpen = "  \"stats\": {";
constexpr QByteArrayView blockClose = "  }";
constexpr QByteArrayView predictionOpen = "Generated prediction: {";
constexpr QByteArrayView running = "Running ";
constexpr QByteArrayView completion = "completion";
constexpr QByteArrayView promptDone = "Prompt processing progress: 100";
// A usage or stats block is a handful of lines; one that grows past this is not one.
constexpr qsizetype blockLimit = 1024 * 1024;

// Bytes only: "[", "]" at 20, "-" at 5 and 8, a space at 11, ":" at 14 and 17.
bool isHeaderShaped(QByteArrayView line)
{
    return line.size() >= 21 && line[0] == '[' && line[20] == ']' && line[5] == '-' && line[8] == '-' && line[11] == ' '
           && line[14] == ':' && line[17] == ':';
}

struct Split
{
    QByteArrayView stamp, level, instance, message;
};

// Cuts a header line by position: stamp in bytes 1 to 19, level from byte 22, then the optional
// instance. "[2025-01-02 03:04:05][INFO][m] Running" gives level "INFO", instance "m" and message
// "Running". The parts are views into the line and must not outlive it.
std::optional<Split> split(QByteArrayView line)
{
    // The shape test vouches for 21 bytes only, so byte 21 needs its own length check.
    if (line.size() < 22 || line[21] != '[')
        return std::nullopt;
    Split parts;
    parts.stamp = line.sliced(1, 19);
    const qsizetype levelEnd = line.indexOf(']', 22);
    if (levelEnd < 0)
        return std::nullopt;
    parts.level = line.sliced(22, levelEnd - 22);
    qsizetype p = levelEnd + 1;
    if (p < line.size() && line[p] == '[') {
        const qsizetype instanceEnd = line.indexOf(']', p + 1);
        // An instance bracket that never closes is left in place and becomes part of the message.
        if (instanceEnd >= 0) {
            parts.instance = line.sliced(p + 1, instanceEnd - p - 1);
            p = instanceEnd + 1;
        }
    }
    while (p < line.size() && line[p] == ' ')
        ++p;
    parts.message = line.sliced(p);
    return parts;
}

// The captured text holds only the lines inside a block, so the braces are put back before
// parsing. Parsing runs with exceptions off: broken text gives a value that is not an object, and
// the result is then an empty object in which every lookup misses.
json object(const QByteArray &block)
{
    if (block.isEmpty())
        return json::object();
    QByteArray text = "{\n" + block + "}";
    json parsed = json::parse(text.begin(), text.end(), nullptr, false);
    return parsed.is_object() ? parsed : json::object();
}

// A whole, non-negative JSON number within the signed 64-bit range; never a boolean.
std::optional<qint64> integer(const json &object, const char *key)
{
    const std::optional<qint64> whole = JsonRead::wholeNumber(object, key);
    return whole && *whole >= 0 ? whole : std::nullopt;
}

// A finite JSON number above zero; never a boolean.
std::optional<double> positive(const json &object, const char *key)
{
    const std::optional<double> number = JsonRead::number(object, key);
    return number && *number > 0 ? number : std::nullopt;
}

// Presence decides, not value: a zero in the first place wins over any number in the second.
template <typename T>
std::optional<T> firstOf(std::optional<T> a, std::optional<T> b)
{
    return a ? a : b;
}

// Reads exactly `count` decimal digits, or gives -1 at the first other byte; "07" gives 7 and "0x"
// gives -1. The caller must make sure the range lies within the text.
int digits(QByteArrayView text, qsizetype at, qsizetype count)
{
    int value = 0;
    for (qsizetype i = at; i < at + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

}

LMStudioServerLog::LMStudioServerLog(QTimeZone timeZone, qsizetype limit)
    : m_timeZone(std::move(timeZone))
    , m_limit(limit)
{
}

QList<LMStudioServerLog::Event> LMStudioServerLog::append(QByteArrayView chunk)
{
    QList<Event> events;
    QByteArrayView rest = chunk;
    // Still inside an overlong line: nothing counts until its line feed, which may be several
    // chunks away.
    if (m_discarding) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0)
            return events;
        rest = rest.sliced(end + 1);
        m_discarding = false;
    }
    if (!m_pending.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        if (end < 0) {
            // Checked before appending, so a line without an end cannot make the buffer grow past
            // the limit.
            if (m_pending.size() + rest.size() > m_limit)
                dropOverlongLine(false);
            else
                m_pending.append(rest);
            return events;
        }
        m_pending.append(rest.first(end));
        // Moved into a local first, so m_pending is empty for the next line and the views taken
        // while consuming point into bytes that stay put.
        const QByteArray line = std::exchange(m_pending, QByteArray());
        if (line.size() <= m_limit)
            consume(line, events);
        else
            dropOverlongLine(true);
        rest = rest.sliced(end + 1);
    }
    // Lines lying whole within the chunk are consumed in place, without a copy.
    for (qsizetype end = rest.indexOf('\n'); end >= 0; end = rest.indexOf('\n')) {
        if (end <= m_limit)
            consume(rest.first(end), events);
        else
            dropOverlongLine(true);
        rest = rest.sliced(end + 1);
    }
    if (rest.size() > m_limit)
        dropOverlongLine(false);
    else
        m_pending = rest.toByteArray(); // a copy, so the caller's chunk can go at once
    return events;
}

void LMStudioServerLog::dropOverlongLine(bool ended)
{
    // Whatever record was open cannot be trusted past a line that was never read whole.
    m_pending.clear();
    m_capture.reset();
    m_discarding = !ended;
}

QList<LMStudioServerLog::Event> LMStudioServerLog::finish()
{
    QList<Event> events;
    if (!m_pending.isEmpty())
        consume(std::exchange(m_pending, QByteArray()), events);
    m_discarding = false;
    // Checked after the last line, which may itself have closed the record. A record cut off by
    // the end of the file still gives the figures it has.
    if (m_capture)
        close(events);
    return events;
}

void LMStudioServerLog::consume(QByteArrayView line, QList<Event> &events)
{
    if (line.endsWith('\r'))
        line.chop(1);
    // A header also ends a record whose "}" never came, and that record's event goes out before
    // the header's own. Other lines outside a record are dropped.
    if (isHeaderShaped(line)) {
        if (m_capture)
            close(events);
        consumeHeader(line, events);
    } else if (m_capture) {
        consumeCaptured(line, events);
    }
}

void LMStudioServerLog::consumeHeader(QByteArrayView line, QList<Event> &events)
{
    const std::optional<Split> parts = split(line);
    if (!parts || parts->message.isEmpty())
        return;
    // A cheap filter before the time stamp is decoded: these are the first letters of the three
    // messages matched below. A new message with another first letter must be added here too.
    const char first = parts->message.front();
    if (first != 'G' && first != 'P' && first != 'R')
        return;
    const std::optional<QDateTime> at = stamp(parts->stamp);
    if (!at)
        return;
    // Both cached forms start empty, so a line without an instance yields an empty name.
    if (parts->instance != m_lastInstanceText) {
        m_lastInstanceText = parts->instance.toByteArray();
        m_lastInstance = QString::fromUtf8(parts->instance);
    }
    const QString instance = m_lastInstance;
    // Opening a record emits nothing yet; its event follows in close(), stamped with this header's
    // time and instance.
    if (parts->message.startsWith(predictionOpen))
        m_capture = Capture{instance, *at, {}, {}, std::nullopt};
    else if (parts->message.startsWith(running) && parts->message.indexOf(completion) >= 0)
        events.append(Event::requestStarted(instance, *at));
    else if (parts->message.startsWith(promptDone))
        events.append(Event::promptProcessed(instance, *at));
}

void LMStudioServerLog::consumeCaptured(QByteArrayView line, QList<Event> &events)
{
    // Only a brace without indent ends the record.
    if (line == "}") {
        close(events);
        return;
    }
    Capture &capture = *m_capture;
    if (!capture.block) {
        if (line.indexOf("{}") >= 0)
            return; // an empty object written on one line opens nothing
        if (line.startsWith(usageOpen))
            capture.block = Block::usage;
        else if (line.startsWith(statsOpen))
            capture.block = Block::stats;
        // Record text outside the two blocks ends here unstored.
        return;
    }
    if (line.startsWith(blockClose)) {
        // The record stays open, so the other block may follow in either order.
        capture.block.reset();
        return;
    }
    QByteArray &text = *capture.block == Block::usage ? capture.usage : capture.stats;
    if (text.size() + line.size() >= blockLimit)
        return;
    // Bytes that are not UTF-8 become U+FFFD, so one odd byte spoils no more than its value.
    text.append(QString::fromUtf8(line).toUtf8());
    text.append('\n');
}

// Needs an open record, since the optional is dereferenced unchecked. It is emptied in the same
// step, and a record without any token count ends without an event.
void LMStudioServerLog::close(QList<Event> &events)
{
    const Capture capture = *std::exchange(m_capture, std::nullopt);
    if (const std::optional<LocalPrediction> p = prediction(capture))
        events.append(Event::predicted(*p));
}

std::optional<QDateTime> LMStudioServerLog::stamp(QByteArrayView text) const
{
    // "yyyy-MM-dd HH:mm:ss"; the separators were checked with the line's shape.
    if (!m_lastStampText.isEmpty() && text == m_lastStampText)
        return m_lastStamp;
    m_lastStampText = text.toByteArray();
    // Cleared before decoding, so a malformed stamp is remembered as well and its repeats fail
    // without being decoded again.
    m_lastStamp = std::nullopt;
    const int year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    const int hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2);
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    // Digits alone do not make a date: month 13 or hour 25 is rejected here.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    const QDateTime at(date, time, m_timeZone);
    if (at.isValid())
        m_lastStamp = at;
    return m_lastStamp;
}

// Builds the figures from both blocks, with usage preferred where both have one: prompt_tokens 12
// beside input_tokens 15 gives 12. A figure found in neither stays unset instead of becoming zero.
std::optional<LocalPrediction> LMStudioServerLog::prediction(const Capture &capture)
{
    const json usage = object(capture.usage);
    const json stats = object(capture.stats);
    const auto details = usage.find("completion_tokens_details");
    const json detail = details != usage.end() && details->is_object() ? *details : json::object();

    LocalPrediction p;
    p.instance = capture.instance;
    p.at = capture.at;
    p.inputTokens = firstOf(integer(usage, "prompt_tokens"), integer(stats, "input_tokens"));
    p.outputTokens = firstOf(integer(usage, "completion_tokens"), integer(stats, "total_output_tokens"));
    // One of the two counts is enough; timing figures alone do not make a prediction.
    if (!p.inputTokens && !p.outputTokens)
        return std::nullopt;
    p.reasoningTokens = firstOf(integer(detail, "reasoning_tokens"), integer(stats, "reasoning_output_tokens"));
    p.tokensPerSecond = positive(stats, "tokens_per_second");
    // Zero counts as absent here, so a zero under the first key falls through to the second.
    p.timeToFirstToken = firstOf(positive(stats, "time_to_first_token"), positive(stats, "time_to_first_token_seconds"));
    p.generationSeconds = positive(stats, "generation_time");
    p.draftTokens = firstOf(integer(usage, "total_draft_tokens_count"), integer(stats, "total_draft_tokens_count"));
    p.acceptedDraftTokens = firstOf(integer(usage, "accepted_draft_tokens_count"), integer(stats, "accepted_draft_tokens_count"));
    return p;
}
