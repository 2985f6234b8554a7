#include "Platform/DateFormatter.h"

#include "Platform/IcuText.h"

#include <memory>
#include <unicode/dtptngen.h>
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
