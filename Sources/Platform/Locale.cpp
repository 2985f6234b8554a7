/*
 * Turns the POSIX locale names of the environment into the hyphenated identifier a Locale keeps,
 * and derives the other forms from that string on request. current() first picks the effective
 * locale, and only when it is a real language lets LANGUAGE replace it.
 */
#include "Platform/Locale.h"

#include <QStringList>

namespace {
// "de_DE.UTF-8@euro" -> "de-DE"; empty for the C locale.
QString fromPosix(QString value)
{
    // The second cut is needed for values without a charset, such as "de_DE@euro".
    value = value.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    if (value.isEmpty() || value == QLatin1String("C") || value == QLatin1String("POSIX"))
        return {};
    return value.replace(QLatin1Char('_'), QLatin1Char('-'));
}
}

Locale::Locale(const QString &identifier)
    : m_identifier(identifier.isEmpty() ? QStringLiteral("en") : identifier)
{
}

Locale Locale::current()
{
    const QString all = qEnvironmentVariable("LC_ALL");
    const QString messages = qEnvironmentVariable("LC_MESSAGES");
    const QString lang = qEnvironmentVariable("LANG");
    const QString effective = !all.isEmpty() ? all : !messages.isEmpty() ? messages : lang;
    if (fromPosix(effective).isEmpty())
        return Locale(); // GNU tools ignore LANGUAGE under the C locale, and so do we

    // LANGUAGE="pt_BR:pt" with LANG="de_DE.UTF-8" gives "pt-BR"; a first entry of "C" comes back
    // empty, so "de-DE" is used.
    const QString language = qEnvironmentVariable("LANGUAGE").section(QLatin1Char(':'), 0, 0);
    const QString preferred = fromPosix(language);
    return Locale(preferred.isEmpty() ? fromPosix(effective) : preferred);
}

QString Locale::languageCode() const
{
    return m_identifier.section(QLatin1Char('-'), 0, 0).toLower();
}

QLocale Locale::qlocale() const
{
    return QLocale(m_identifier);
}

QByteArray Locale::icuName() const
{
    QString name = m_identifier;
    return name.replace(QLatin1Char('-'), QLatin1Char('_')).toUtf8();
}
