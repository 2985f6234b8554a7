#pragma once

#include "Platform/Locale.h"

#include <QString>

namespace L10n {
// A text that t() made earlier in this process, in any language, made again in the language
// of locale with the same values; any other text comes back as it is. Readings keep texts
// made when they were read, and follow a change of language through this.
QString retranslated(const QString &text, const Locale &locale);
}
