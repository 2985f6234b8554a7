/*
 * Words dates for display: absolute ones through a locale's ICU pattern, relative ones as a count
 * of the largest whole unit. A formatter needs its template set before string() is called, since
 * that is where the pattern is worked out. The relative text and the moment it next changes both
 * start from the same span between two dates, so their unit boundaries must be kept in step. ICU
 * failures fall back to plain text instead of being reported.
 */
#include "Platform/DateFormatter.h"

#include "Platform/IcuText.h"

#include <algorithm>
#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

QDateTime Calendar::startOfDay(const QDateTime &date) const
{
    // The day is taken in this calendar's zone: 23:30 UTC is already the next day at UTC+2, so the
    // result is the start of that next day.
    return date.toTimeZone(timeZone).date().startOfDay(timeZone);
}

// Uses the locale held at this moment; after setLocale() the old pattern stays until this is
// called again.
void DateFormatter::setLocalizedDateFormatFromTemplate(const QString &dateTemplate)
{
    QString skeleton;
    // "E j:mm" becomes "Ejmm"; ICU puts back the spaces and punctuation the locale wants.
    for (QChar c : dateTemplate)
        if (c.isLetter())
            skeleton += c;
    m_skeleton = skeleton;

    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(m_locale.icuName().constData());
    std::unique_ptr<icu::DateTimePatternGenerator> generator(icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status) || !generator) {
        m_pattern = skeleton;
        return;
    }
    const icu::UnicodeString best = generator->getBestPattern(IcuText::fromQString(skeleton), status);
    m_pattern = U_FAILURE(status) ? skeleton : IcuText::toQString(best);
}

QString DateFormatter::string(const QDateTime &date) const
{
    if (!date.isValid())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale locale(m_locale.icuName().constData());
    icu::SimpleDateFormat format(IcuText::fromQString(m_pattern), locale, status);
    if (U_FAILURE(status))
        return date.toTimeZone(m_timeZone).toString(Qt::ISODate);
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(IcuText::fromQString(QString::fromUtf8(m_timeZone.id()))));
    format.setTimeZone(*zone);
    icu::UnicodeString out;
    // ICU's UDate also counts milliseconds since the epoch, as a double, so no scaling is needed.
    format.format(UDate(date.toMSecsSinceEpoch()), out);
    return IcuText::toQString(out);
}

namespace DateFormatterSpans {
namespace {

// The distance between two times as the relative text counts it: whole calendar years, then
// whole months, from the earlier one; the rest in seconds.
struct Span
{
    bool past = false;
    QDateTime from;  // the earlier, in local time
    QDateTime start; // `from` plus the whole years and months
    int years = 0;
    int months = 0;
    qint64 seconds = 0;
};

// Counts from the earlier time to the later, so no part is negative and `past` alone keeps the
// direction. From 20 November 2024 to 10 February 2025, the first guess of 1 year drops to 0 and
// that of 3 months to 2, which leads to 20 January and leaves 21 days as seconds.
Span spanBetween(const QDateTime &date, const QDateTime &now)
{
    Span span;
    span.past = date < now;
    span.from = (span.past ? date : now).toLocalTime();
    const QDateTime to = (span.past ? now : date).toLocalTime();
    span.years = to.date().year() - span.from.date().year();
    // The difference of year numbers is one too many until the anniversary is reached.
    while (span.years > 0 && span.from.addYears(span.years) > to)
        --span.years;
    const QDateTime afterYears = span.from.addYears(span.years);
    span.months = (to.date().year() - afterYears.date().year()) * 12 + to.date().month() - afterYears.date().month();
    while (span.months > 0 && afterYears.addMonths(span.months) > to)
        --span.months;
    span.start = afterYears.addMonths(span.months);
    span.seconds = span.start.secsTo(to);
    return span;
}

} // namespace
} // namespace DateFormatterSpans

QString relativeDateText(const QDateTime &date, const QDateTime &now, const Locale &locale)
{
    if (!date.isValid() || !now.isValid())
        return date.toString(Qt::ISODate);
    const DateFormatterSpans::Span span = DateFormatterSpans::spanBetween(date, now);
    const bool past = span.past;
    const qint64 seconds = span.seconds;
    const int years = span.years;
    const int months = span.months;

    const qint64 days = seconds / 86400;
    // Ordered from large to small; the first count that is not zero wins and the rest is cut off.
    // 7500 s has no days, so it shows 2 hours and drops the 5 minutes.
    const struct {
        qint64 count;
        URelativeDateTimeUnit unit;
    } units[] = {
        {years, UDAT_REL_UNIT_YEAR},
        {months, UDAT_REL_UNIT_MONTH},
        {days / 7, UDAT_REL_UNIT_WEEK},
        {days % 7, UDAT_REL_UNIT_DAY},
        {seconds % 86400 / 3600, UDAT_REL_UNIT_HOUR},
        {seconds % 3600 / 60, UDAT_REL_UNIT_MINUTE},
    };
    // Stays in use when every larger unit is zero, so equal times read as 0 seconds.
    qint64 count = seconds % 60;
    URelativeDateTimeUnit unit = UDAT_REL_UNIT_SECOND;
    for (const auto &candidate : units) {
        if (candidate.count != 0) {
            count = candidate.count;
            unit = candidate.unit;
            break;
        }
    }

    UErrorCode status = U_ZERO_ERROR;
    icu::RelativeDateTimeFormatter formatter(icu::Locale(locale.icuName().constData()), nullptr, UDAT_STYLE_SHORT,
                                             UDISPCTX_CAPITALIZATION_NONE, status);
    icu::UnicodeString text;
    // The sign carries the direction. formatNumeric keeps to numbers, where format could answer
    // with a word such as "yesterday".
    if (U_SUCCESS(status))
        formatter.formatNumeric(double(past ? -count : count), unit, text, status);
    if (U_FAILURE(status))
        return date.toString(Qt::ISODate);
    return IcuText::toQString(text);
}

QDateTime relativeDateTextChangesAt(const QDateTime &date, const QDateTime &now)
{
    if (!date.isValid() || !now.isValid())
        return {};
    const DateFormatterSpans::Span span = DateFormatterSpans::spanBetween(date, now);
    // Counting down to a time ahead, the text can change with every second.
    if (!span.past)
        return now.addSecs(1);
    // Added to `from` in one step: a month's end is clamped afresh, so 31 January plus two months
    // is 31 March, not the 28th.
    if (span.years > 0)
        return span.from.addYears(span.years + 1);
    if (span.months > 0)
        return span.from.addMonths(span.months + 1);
    const qint64 days = span.seconds / 86400;
    // The step of the unit shown: a week, a day, an hour, a minute or a second.
    const qint64 step = days >= 7 ? 7 * 86400 : days >= 1 ? 86400 : span.seconds >= 3600 ? 3600 : span.seconds >= 60 ? 60 : 1;
    // The next multiple of the step after `from`: at 7500 s with a step of 3600, that is 3 × 3600
    // = 10800 s.
    const QDateTime next = span.from.addSecs((span.seconds / step + 1) * step);
    // Weeks give way to a month before the fifth is full: after 30 days the next week step is day
    // 35, but the month is complete by day 31 at the latest.
    return std::min(next, span.from.addMonths(1));
}
