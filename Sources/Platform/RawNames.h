#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// File names as Linux keeps them: bytes, mostly but not always UTF-8. Each byte of a name that
// is not part of valid UTF-8 is kept in the QString as one lone low surrogate, U+DC80 to
// U+DCFF, which valid text never holds; so a name read from a program's output goes back to
// that program as the very bytes it came from. Pure, any thread.
namespace RawNames {

// The bytes as text, each byte that is not valid UTF-8 as its surrogate.
QString decode(QByteArrayView bytes);
// The text as UTF-8, each lone surrogate of a byte as that byte again.
QByteArray encode(QStringView name);
// Whether the name holds such a byte, so that it has no UTF-8 form of its own (QFile, a URL
// and the user's clipboard would all name a different file).
bool holdsRawBytes(QStringView name);

}
