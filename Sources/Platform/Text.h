#pragma once

#include <QString>

namespace Text {
// Without the spaces (any Unicode space separator) and tabs at either end; line breaks stay.
QString trimmedSpacesAndTabs(const QString &text);
}
