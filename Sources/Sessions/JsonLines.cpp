/*
 * Cuts raw bytes into lines and turns them into JSON objects and dates, answering with an absent
 * value where the input does not fit.
 */
#include "Sessions/JsonLines.h"

#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <cmath>

namespace JsonLines {

QList<QByteArrayView> lines(QByteArrayView bytes)
{
    // Views into the caller's bytes, not copies: they hold only as long as those bytes do.
    // "a\n\nb" gives "a" and "b".
    QList<QByteArrayView> pieces;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', start);
        if (end < 0)
            end = bytes.size();
        if (end > start)
            pieces.append(bytes.sliced(start, end - start));
        start = end + 1;
    }
    return pieces;
}

std::optional<nlohmann::json> object(QByteArrayView bytes)
{
    // The last argument turns exceptions off: bad text gives a discarded value, which fails the
    // object test below.
    nlohmann::json value = nlohmann::json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!value.is_object())
        return std::nullopt;
    return value;
}

std::optional<QDateTime> millisecondsDate(const nlohmann::json &value)
{
    if (!value.is_number())
        return std::nullopt;
    const double milliseconds = value.get<double>();
    // About 285,000 years either side of 1970: far beyond any real record, well inside what
    // QDateTime holds.
    constexpr double limit = 9e15;
    // Tested before the cast, since converting a double that qint64 cannot hold is undefined.
    if (!std::isfinite(milliseconds) || std::fabs(milliseconds) > limit)
        return std::nullopt;
    // Rounds to the earlier millisecond before 1970 too: -1.5 becomes -2.
    return QDateTime::fromMSecsSinceEpoch(qint64(std::floor(milliseconds)), Qt::UTC);
}

}
