/*
 * Turns bytes into text and back without losing those that are not valid UTF-8. decode writes each
 * such byte as a lone low surrogate, and encode turns that back into the byte. Escapes cannot be
 * mistaken for ordinary characters, because sequenceAt rejects encoded surrogates and because
 * encode and holdsRawBytes pass over a low surrogate that follows a high one.
 */
#include "Platform/RawNames.h"

namespace RawNames {
namespace {

// Bytes below 0x80 always decode, so only 0x80 to 0xFF are escaped, each as 0xDC00 plus the byte.
constexpr char16_t firstRaw = 0xDC80;
constexpr char16_t lastRaw = 0xDCFF;

bool isContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// The length of the valid UTF-8 sequence at `at`, with its code point; 0 when none starts there.
int sequenceAt(QByteArrayView bytes, qsizetype at, char32_t &point)
{
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[at + i]); };
    const unsigned char lead = byte(0);
    int length = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        point = lead;
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, point = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, point = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, point = lead & 0x07, minimum = 0x10000;
    } else {
        return 0;
    }
    if (at + length > bytes.size())
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!isContinuation(byte(i)))
            return 0;
        // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes 3 * 64 + 0x29 =
        // 0xE9.
        point = (point << 6) | (byte(i) & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and what lies beyond Unicode are not UTF-8.
    if (point < minimum || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF)
        return 0;
    return length;
}

}

QString decode(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (qsizetype at = 0; at < bytes.size();) {
        char32_t point = 0;
        const int length = sequenceAt(bytes, at, point);
        if (length == 0) {
            text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at])));
            // Only one byte is passed over, so that a valid sequence right after it is still
            // found: C3 41 gives 0xDCC3, then a plain A.
            ++at;
            continue;
        }
        if (point >= 0x10000) {
            text += QChar(QChar::highSurrogate(point));
            text += QChar(QChar::lowSurrogate(point));
        } else {
            text += QChar(char16_t(point));
        }
        at += length;
    }
    return text;
}

QByteArray encode(QStringView name)
{
    QByteArray bytes;
    bytes.reserve(name.size());
    qsizetype start = 0; // of the run of ordinary text not yet written
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        // U+10080 is the pair D800 DC80, whose second half lies in the raw range without being an
        // escaped byte.
        const bool afterHigh = i > 0 && name[i - 1].isHighSurrogate();
        if (unit >= firstRaw && unit <= lastRaw && !afterHigh) {
            // The text before the escape goes out first, which keeps the order and keeps the lone
            // surrogate away from toUtf8, as it has no UTF-8 form.
            bytes += name.mid(start, i - start).toUtf8();
            bytes += char(unit - 0xDC00);
            start = i + 1;
        }
    }
    bytes += name.mid(start).toUtf8();
    return bytes;
}

bool holdsRawBytes(QStringView name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (unit >= firstRaw && unit <= lastRaw && !(i > 0 && name[i - 1].isHighSurrogate()))
            return true;
    }
    return false;
}

}
