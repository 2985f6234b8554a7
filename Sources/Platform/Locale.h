#pragma once

#include <QLocale>
#include <QString>

// A locale named by its BCP 47 identifier ("en", "de-DE", "pt-BR", "zh-Hant"). Qt's own
// QLocale drops the parts it thinks redundant ("pt-BR" comes back as "pt"), so the
// identifier we were given is kept as it is and QLocale is only derived from it.
class Locale
{
public:
    Locale() = default;                  // "en"
    explicit Locale(const QString &identifier);

    // The user's messages locale from the environment, read afresh on every call
    // (LANGUAGE's first entry, then LC_ALL, LC_MESSAGES, LANG; "C", "POSIX" or nothing is "en").
    static Locale current();

    const QString &identifier() const { return m_identifier; }
    // "pt" for "pt-BR", "zh" for "zh-Hant".
    QString languageCode() const;
    QLocale qlocale() const;
    // The identifier in ICU's form ("zh_Hant", "pt_BR").
    QByteArray icuName() const;

    bool operator==(const Locale &other) const { return m_identifier == other.m_identifier; }

private:
    QString m_identifier = QStringLiteral("en");
};
