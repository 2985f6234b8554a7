/*
 * Parses two textual date forms by walking a cursor, `at`, from left to right: each step demands
 * an exact number of digits or an exact literal and moves the cursor past it. The first mandatory
 * step that fails ends the parse without a value. Both parsers require the cursor to reach the end
 * of the text, and both leave the range checks of date and time to utcDate.
 */
#include "Platform/InternetDate.h"

#include <array>

namespace InternetDate {

namespace {
// Reads exactly `count` ASCII digits at `at`, moving past them.
std::optional<int> digits(QStringView text, qsizetype &at, int count)
{
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (int i = 0; i < count; ++i) {
        const char16_t c = text[at + i].unicode();
        // Compares with the ASCII range because QChar::isDigit would also accept digits of other
        // scripts.
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + int(c - u'0');
    }
    at += count;
    return value;
}

// Moves `at` only on a match, so a caller can try alternatives at the same position, such as "Z"
// and then a sign. Near the end mid() returns fewer characters, so the comparison fails without
// reading past the text.
bool literal(QStringView text, qsizetype &at, QStringView expected)
{
    if (text.mid(at, expected.size()) != expected)
        return false;
    at += expected.size();
    return true;
}

std::optional<QDateTime> utcDate(int year, int month, int day, int hour, int minute, int second, int msec)
{
    const QDate date(year, month, day);
    const QTime time(hour, minute, second, msec);
    // QDate and QTime reject impossible fields, such as 30 February, hour 24 or second 60.
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    return QDateTime(date, time, Qt::UTC);
}
}

std::optional<QDateTime> parseRfc3339(QStringView text)
{
    qsizetype at = 0;
    const auto year = digits(text, at, 4);
    if (!year || !literal(text, at, u"-"))
        return std::nullopt;
    const auto month = digits(text, at, 2);
    if (!month || !literal(text, at, u"-"))
        return std::nullopt;
    const auto day = digits(text, at, 2);
    if (!day || !literal(text, at, u"T"))
        return std::nullopt;
    const auto hour = digits(text, at, 2);
    if (!hour || !literal(text, at, u":"))
        return std::nullopt;
    const auto minute = digits(text, at, 2);
    if (!minute || !literal(text, at, u":"))
        return std::nullopt;
    const auto second = digits(text, at, 2);
    if (!second)
        return std::nullopt;

    int msec = 0;
    if (literal(text, at, u".")) {
        const qsizetype first = at;
        while (at < text.size() && text[at].unicode() >= u'0' && text[at].unicode() <= u'9') {
            // Keeps the first three digits and skips the rest without rounding: ".1239" gives 123.
            // The cap also keeps msec from overflowing on a long fraction.
            if (at - first < 3)
                msec = msec * 10 + int(text[at].unicode() - u'0');
            ++at;
        }
        const qsizetype count = at - first;
        if (count == 0)
            return std::nullopt;
        // Scales a short fraction to milliseconds: ".5" reads 5, then two rounds give 500.
        for (qsizetype i = count; i < 3; ++i)
            msec *= 10;
    }

    int offsetSeconds = 0;
    if (!literal(text, at, u"Z")) {
        if (at >= text.size())
            return std::nullopt;
        const char16_t sign = text[at].unicode();
        if (sign != u'+' && sign != u'-')
            return std::nullopt;
        ++at;
        const auto offsetHours = digits(text, at, 2);
        if (!offsetHours || !literal(text, at, u":"))
            return std::nullopt;
        const auto offsetMinutes = digits(text, at, 2);
        if (!offsetMinutes || *offsetHours > 23 || *offsetMinutes > 59)
            return std::nullopt;
        offsetSeconds = (*offsetHours * 3600 + *offsetMinutes * 60) * (sign == u'-' ? -1 : 1);
    }
    if (at != text.size())
        return std::nullopt;

    const auto local = utcDate(*year, *month, *day, *hour, *minute, *second, msec);
    if (!local)
        return std::nullopt;
    // The fields are local time, so the offset is subtracted: 14:05:09+02:00 becomes 12:05:09 UTC,
    // and a negative offset moves the time forward.
    return local->addSecs(-offsetSeconds);
}

std::optional<QDateTime> parseHttpDate(QStringView text)
{
    static constexpr std::array<QStringView, 7> dayNames{u"Mon", u"Tue", u"Wed", u"Thu", u"Fri", u"Sat", u"Sun"};
    static constexpr std::array<QStringView, 12> monthNames{u"Jan", u"Feb", u"Mar", u"Apr", u"May", u"Jun",
                                                            u"Jul", u"Aug", u"Sep", u"Oct", u"Nov", u"Dec"};
    qsizetype at = 0;
    bool namedDay = false;
    for (const QStringView name : dayNames)
        if (literal(text, at, name)) {
            namedDay = true;
            break;
        }
    if (!namedDay || !literal(text, at, u", "))
        return std::nullopt;
    const auto day = digits(text, at, 2);
    if (!day || !literal(text, at, u" "))
        return std::nullopt;
    int month = 0;
    // The loop stops once month is set, so a second name cannot be consumed after the first; "Nov"
    // at index 10 gives 11.
    for (int i = 0; i < int(monthNames.size()) && month == 0; ++i)
        if (literal(text, at, monthNames[size_t(i)]))
            month = i + 1;
    if (month == 0 || !literal(text, at, u" "))
        return std::nullopt;
    const auto year = digits(text, at, 4);
    if (!year || !literal(text, at, u" "))
        return std::nullopt;
    const auto hour = digits(text, at, 2);
    if (!hour || !literal(text, at, u":"))
        return std::nullopt;
    const auto minute = digits(text, at, 2);
    if (!minute || !literal(text, at, u":"))
        return std::nullopt;
    const auto second = digits(text, at, 2);
    if (!second || !literal(text, at, u" "))
        return std::nullopt;
    if (!literal(text, at, u"GMT") && !literal(text, at, u"UTC"))
        return std::nullopt;
    if (at != text.size())
        return std::nullopt;
    return utcDate(*year, month, *day, *hour, *minute, *second, 0);
}
}
