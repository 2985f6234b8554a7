// Which addresses a dropped link may reach: only globally reachable ones.
#include "Files/DroppedFiles.h"

#include <QStringList>

#include <array>
#include <arpa/inet.h>
#include <cstdint>
#include <netinet/in.h>

namespace DroppedFiles {

namespace {

struct Range4
{
    std::uint32_t network;
    int prefix;
};

constexpr std::uint32_t v4(int a, int b, int c, int d)
{
    return (std::uint32_t(a) << 24) | (std::uint32_t(b) << 16) | (std::uint32_t(c) << 8) | std::uint32_t(d);
}

// The IPv4 ranges that are not globally reachable (IANA's special-purpose registry), and the
// multicast and reserved space above them.
constexpr std::array<Range4, 15> nonGlobal4 = {{
    {v4(0, 0, 0, 0), 8},       // "this network"
    {v4(10, 0, 0, 0), 8},      // private
    {v4(100, 64, 0, 0), 10},   // shared address space (carrier-grade NAT)
    {v4(127, 0, 0, 0), 8},     // loopback
    {v4(169, 254, 0, 0), 16},  // link-local, cloud metadata
    {v4(172, 16, 0, 0), 12},   // private
    {v4(192, 0, 0, 0), 24},    // protocol assignments
    {v4(192, 0, 2, 0), 24},    // documentation
    {v4(192, 88, 99, 0), 24},  // 6to4 relay anycast
    {v4(192, 168, 0, 0), 16},  // private
    {v4(198, 18, 0, 0), 15},   // benchmarking
    {v4(198, 51, 100, 0), 24}, // documentation
    {v4(203, 0, 113, 0), 24},  // documentation
    {v4(224, 0, 0, 0), 4},     // multicast
    {v4(240, 0, 0, 0), 4},     // reserved, broadcast
}};

bool isPrivate4(std::uint32_t address)
{
    for (const Range4 &range : nonGlobal4) {
        const std::uint32_t mask = range.prefix == 0 ? 0 : ~std::uint32_t(0) << (32 - range.prefix);
        if ((address & mask) == range.network)
            return true;
    }
    return false;
}

std::uint32_t embedded4(const unsigned char *bytes)
{
    return v4(bytes[0], bytes[1], bytes[2], bytes[3]);
}

bool allZero(const unsigned char *bytes, int from, int to)
{
    for (int i = from; i < to; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Only global unicast (2000::/3) is public, less the special ranges inside it; IPv4 carried in
// IPv6 (mapped, compatible, NAT64, 6to4) is judged by the IPv4 rules.
bool isPrivate6(const unsigned char *b)
{
    if (allZero(b, 0, 10) && b[10] == 0xff && b[11] == 0xff) // ::ffff:a.b.c.d, mapped
        return isPrivate4(embedded4(b + 12));
    if (allZero(b, 0, 12)) { // ::, ::1, and ::a.b.c.d, compatible
        if (allZero(b, 12, 15) && (b[15] == 0 || b[15] == 1))
            return true;
        return isPrivate4(embedded4(b + 12));
    }
    if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xff && b[3] == 0x9b) {
        if (allZero(b, 4, 12)) // 64:ff9b::/96, the well-known NAT64 prefix
            return isPrivate4(embedded4(b + 12));
        return true; // 64:ff9b:1::/48, local-use NAT64, and the rest of its neighbourhood
    }
    if ((b[0] & 0xe0) != 0x20) // outside global unicast: ULA, link- and site-local, multicast, reserved
        return true;
    if (b[0] == 0x20 && b[1] == 0x02) // 2002::/16, 6to4
        return isPrivate4(embedded4(b + 2));
    if (b[0] == 0x20 && b[1] == 0x01 && (b[2] & 0xfe) == 0x00) // 2001::/23: Teredo, benchmarking, ORCHID…
        return true;
    if (b[0] == 0x20 && b[1] == 0x01 && b[2] == 0x0d && b[3] == 0xb8) // 2001:db8::/32, documentation
        return true;
    if (b[0] == 0x3f && b[1] == 0xff && (b[2] & 0xf0) == 0x00) // 3fff::/20, documentation
        return true;
    return false;
}

// One part of a classic IPv4 text: decimal, octal after a leading 0, hexadecimal after 0x.
std::optional<std::uint64_t> classicPart(QStringView part)
{
    int base = 10;
    if (part.size() > 1 && part[0] == u'0' && (part[1] == u'x' || part[1] == u'X')) {
        base = 16;
        part = part.mid(2);
    } else if (part.size() > 1 && part[0] == u'0') {
        base = 8;
        part = part.mid(1);
    }
    if (part.isEmpty())
        return base == 16 ? std::nullopt : std::optional<std::uint64_t>(0);
    std::uint64_t value = 0;
    for (const QChar c : part) {
        const int digit = c.isDigit() ? c.digitValue() : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
                                                       : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                                                                                  : -1;
        if (c.unicode() > 0x7f || digit < 0 || digit >= base)
            return std::nullopt;
        value = value * base + std::uint64_t(digit);
        if (value > 0xffffffffULL)
            return std::nullopt;
    }
    return value;
}

// The forms the classic parser (inet_aton) takes: a, a.b, a.b.c and a.b.c.d, the last part
// filling the bytes left. Nothing may follow.
std::optional<std::uint32_t> classicIPv4(const QString &text)
{
    const QList<QStringView> parts = QStringView(text).split(u'.');
    if (parts.isEmpty() || parts.size() > 4)
        return std::nullopt;
    std::uint32_t address = 0;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (parts[i].isEmpty())
            return std::nullopt;
        const std::optional<std::uint64_t> value = classicPart(parts[i]);
        if (!value)
            return std::nullopt;
        const bool last = i == parts.size() - 1;
        if (!last) {
            if (*value > 0xff)
                return std::nullopt;
            address |= std::uint32_t(*value) << (24 - 8 * i);
        } else {
            const int bitsLeft = 32 - 8 * int(i);
            if (bitsLeft < 32 && *value >= (std::uint64_t(1) << bitsLeft))
                return std::nullopt;
            address |= std::uint32_t(*value);
        }
    }
    return address;
}

QString dotted(std::uint32_t address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(address >> 24)
        .arg((address >> 16) & 0xff)
        .arg((address >> 8) & 0xff)
        .arg(address & 0xff);
}

} // namespace

bool isPrivateAddress(const QString &address)
{
    const QByteArray text = address.toLatin1();
    if (address.isEmpty() || text.size() != address.size() || text.contains('\0'))
        return true;
    in_addr four {};
    if (::inet_pton(AF_INET, text.constData(), &four) == 1)
        return isPrivate4(ntohl(four.s_addr));
    in6_addr six {};
    if (::inet_pton(AF_INET6, text.constData(), &six) != 1)
        return true;
    return isPrivate6(six.s6_addr);
}

std::optional<QString> ipLiteral(const QString &host)
{
    // No name holds a colon: this is IPv6, with or without a zone, valid or not, and is judged
    // as a literal (an invalid one counts as private).
    if (host.contains(u':')) {
        in6_addr six {};
        const QByteArray text = host.toLatin1();
        char canonical[INET6_ADDRSTRLEN] = {};
        if (text.size() == host.size() && ::inet_pton(AF_INET6, text.constData(), &six) == 1 &&
            ::inet_ntop(AF_INET6, &six, canonical, sizeof canonical))
            return QString::fromLatin1(canonical);
        return host;
    }
    if (const std::optional<std::uint32_t> four = classicIPv4(host))
        return dotted(*four);
    return std::nullopt;
}

} // namespace DroppedFiles
