#pragma once

#include <QString>

#include <unicode/unistr.h>

// Text between Qt and ICU: both hold UTF-16, so the units are copied as they are.
namespace IcuText {

inline QString toQString(const icu::UnicodeString &text)
{
    return QString(reinterpret_cast<const QChar *>(text.getBuffer()), text.length());
}

inline icu::UnicodeString fromQString(const QString &text)
{
    return icu::UnicodeString(reinterpret_cast<const char16_t *>(text.utf16()), int32_t(text.size()));
}

}
