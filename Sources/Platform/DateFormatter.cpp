#include "Platform/DateFormatter.h"

#include "Platform/IcuText.h"

#include <memory>
#include <unicode/dtptngen.h>
#include <unicode/reldatefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

QDateTime Calendar::startOfDay(const QDateTime &date) const
{
    return date.toTimeZone(timeZone).date().startOfDay(timeZone);
}

void DateFormatter::setLocalizedDateFormatFromTemplate(const QString &dateTemplate)
{
    QString skeleton;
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
    format.format(UDate(date.toMSecsSinceEpoch()), out);
    return IcuText::toQString(out);
}

QString relativeDateText(const QDateTime &date, const QDateTime &now, const Locale &locale)
{
    if (!date.isValid() || !now.isValid())
        return date.toString(Qt::ISODate);
    const bool past = date < now;
    const QDateTime from = (past ? date : now).toLocalTime();
    const QDateTime to = (past ? now : date).toLocalTime();

    // Whole years, then whole months, counted on the calendar; the rest in seconds.
    int years = to.date().year() - from.date().year();
    while (years > 0 && from.addYears(years) > to)
        --years;
    const QDateTime afterYears = from.addYears(years);
    int months = (to.date().year() - afterYears.date().year()) * 12 + to.date().month() - afterYears.date().month();
    while (months > 0 && afterYears.addMonths(months) > to)
        --months;
    const qint64 seconds = afterYears.addMonths(months).secsTo(to);

    const qint64 days = seconds / 86400;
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
    if (U_SUCCESS(status))
        formatter.formatNumeric(double(past ? -count : count), unit, text, status);
    if (U_FAILURE(status))
        return date.toString(Qt::ISODate);
    return IcuText::toQString(text);
}
