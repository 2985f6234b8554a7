#pragma once

#include <QString>

namespace Text {
// Without the spaces (any Unicode space separator) and tabs at either end; line breaks stay.
QString trimmedSpacesAndTabs(const QString &text);
// Line feed, carriage return, vertical tab, form feed, next line, and the line and paragraph
// separators.
bool isLineBreak(char32_t c);
}
