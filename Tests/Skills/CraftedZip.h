#pragma once

#include <QByteArray>
#include <QList>

#include <sys/stat.h>

// Zip archives written byte by byte, so a test can put in what no well-behaved tool would.
namespace CraftedZip {

inline quint32 crc32Of(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF)).append(char((value >> 8) & 0xFF));
}

inline void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// One member as the archive's own headers describe it: the Unix mode (type bits included)
// goes into the central directory, as zip tools on Linux write it.
struct Member
{
    QByteArray name;
    QByteArray data;
    quint32 mode = S_IFREG | 0644;
    bool deflate = false;
};

inline QByteArray zipOf(const QList<Member> &members)
{
    QByteArray out, central;
    for (const Member &member : members) {
        QByteArray stored = member.data;
        if (member.deflate) // qCompress: 4 bytes of length, a zlib header and trailer around raw deflate
            stored = qCompress(member.data, 9).mid(6).chopped(4);
        const quint32 offset = static_cast<quint32>(out.size());
        const quint32 crc = crc32Of(member.data);
        const quint32 method = member.deflate ? 8 : 0;
        put32(out, 0x04034b50);
        put16(out, 20), put16(out, 0), put16(out, method), put16(out, 0), put16(out, 0x21);
        put32(out, crc), put32(out, stored.size()), put32(out, member.data.size());
        put16(out, member.name.size()), put16(out, 0);
        out += member.name + stored;

        put32(central, 0x02014b50);
        put16(central, (3 << 8) | 20), put16(central, 20), put16(central, 0), put16(central, method);
        put16(central, 0), put16(central, 0x21);
        put32(central, crc), put32(central, stored.size()), put32(central, member.data.size());
        put16(central, member.name.size()), put16(central, 0), put16(central, 0), put16(central, 0), put16(central, 0);
        put32(central, member.mode << 16), put32(central, offset);
        central += member.name;
    }
    const quint32 centralOffset = static_cast<quint32>(out.size());
    out += central;
    put32(out, 0x06054b50);
    put16(out, 0), put16(out, 0), put16(out, members.size()), put16(out, members.size());
    put32(out, central.size()), put32(out, centralOffset), put16(out, 0);
    return out;
}

}
