#pragma once

#include "Model/LocalPrediction.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTimeZone>
#include <optional>

// Reads LM Studio's server log: a request started, a prompt was read, a prediction finished
// with its token, speed and timing figures. Fed a file's bytes in chunks of any size, it keeps
// the unfinished last line and one open prediction record between calls. Only numbers and
// instance names are kept; the prompts and replies inside a record are never stored.
//
// A line is "[yyyy-MM-dd HH:mm:ss][level][instance] message" (the instance bracket optional),
// or a continuation line of the multi-line JSON record that follows "Generated prediction: {".
// Bytes that are not UTF-8 are read as U+FFFD. A line longer than the limit contributes nothing
// and ends the open record without an event. Plain value, one thread at a time.
class LMStudioServerLog
{
public:
    struct Event
    {
        enum class Kind { requestStarted, promptProcessed, prediction };

        Kind kind = Kind::requestStarted;
        QString instance;
        QDateTime at;
        std::optional<LocalPrediction> prediction; // only for `prediction`

        static Event requestStarted(QString instance, QDateTime at) { return {Kind::requestStarted, instance, at, {}}; }
        static Event promptProcessed(QString instance, QDateTime at) { return {Kind::promptProcessed, instance, at, {}}; }
        static Event predicted(const LocalPrediction &p) { return {Kind::prediction, p.instance, p.at, p}; }

        bool operator==(const Event &) const = default;
    };

    static constexpr qsizetype defaultLimit = 4 * 1024 * 1024;

    // Time stamps are read in `timeZone`; `limit` is the longest line kept.
    explicit LMStudioServerLog(QTimeZone timeZone = QTimeZone::systemTimeZone(), qsizetype limit = defaultLimit);

    // The events of every line this chunk completes, in line order.
    QList<Event> append(QByteArrayView chunk);
    // The end of the file: the unfinished line counts as a last line, and an open record closes.
    QList<Event> finish();

    qsizetype pendingSize() const { return m_pending.size(); }
    bool hasOpenRecord() const { return m_capture.has_value(); }

private:
    enum class Block { usage, stats };
    struct Capture
    {
        QString instance;
        QDateTime at;
        QByteArray usage; // the block's lines, each followed by a line feed
        QByteArray stats;
        std::optional<Block> block;
    };

    void consume(QByteArrayView line, QList<Event> &events);
    void consumeHeader(QByteArrayView line, QList<Event> &events);
    void consumeCaptured(QByteArrayView line, QList<Event> &events);
    void close(QList<Event> &events);
    // Forgets the line that outgrew the limit and the record it was part of; until its line
    // feed arrives (unless it has already), the rest of that line is skipped.
    void dropOverlongLine(bool ended);
    std::optional<QDateTime> stamp(QByteArrayView digits) const;
    static std::optional<LocalPrediction> prediction(const Capture &capture);

    QByteArray m_pending;
    bool m_discarding = false; // inside a line that outgrew the limit, until its line feed
    std::optional<Capture> m_capture;
    QTimeZone m_timeZone;
    qsizetype m_limit;
    // Neighbouring lines mostly share their second and their instance: decode each once.
    mutable QByteArray m_lastStampText;
    mutable std::optional<QDateTime> m_lastStamp;
    QByteArray m_lastInstanceText;
    QString m_lastInstance;
};
