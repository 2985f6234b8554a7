#pragma once

#include "Platform/Locale.h"

#include <QDateTime>
#include <QTimeZone>
#include <optional>

// A calendar as far as date wording needs one: a time zone and, optionally, a locale.
struct Calendar
{
    QTimeZone timeZone = QTimeZone::systemTimeZone();
    std::optional<Locale> locale;

    static Calendar current() { return Calendar{}; }
    // Midnight at the start of date's day in this calendar's time zone.
    QDateTime startOfDay(const QDateTime &date) const;
};

// Formats dates for display through ICU, so every language gets its own patterns.
class DateFormatter
{
public:
    DateFormatter(QTimeZone timeZone, Locale locale) : m_timeZone(std::move(timeZone)), m_locale(std::move(locale)) {}

    void setLocale(const Locale &locale) { m_locale = locale; }
    const Locale &locale() const { return m_locale; }
    const QTimeZone &timeZone() const { return m_timeZone; }

    // A template such as "E j:mm" (its letters, without spaces or punctuation, are the ICU
    // skeleton): the locale's own best pattern for those fields is used.
    void setLocalizedDateFormatFromTemplate(const QString &dateTemplate);
    QString pattern() const { return m_pattern; }

    QString string(const QDateTime &date) const;

private:
    QTimeZone m_timeZone;
    Locale m_locale;
    QString m_skeleton;
    QString m_pattern;
};

// The largest whole calendar unit between the two dates, as the locale's abbreviated relative
// phrase ("in 4 min.", "in 2 days", "3 hr. ago"); the date in ISO form when either is invalid.
QString relativeDateText(const QDateTime &date, const QDateTime &now, const Locale &locale);
// The first moment after `now` at which that text reads differently (in every language), so a
// shown age needs redrawing only then; invalid when either date is.
QDateTime relativeDateTextChangesAt(const QDateTime &date, const QDateTime &now);
