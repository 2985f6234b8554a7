/*
 * Converts colours between hex text and floating-point components, and measures and adjusts their
 * contrast. Parsing yields components from 0 to 1, while formatting clamps them back to bytes. The
 * contrast path linearises each component, weights the results into a luminance and compares two
 * luminances; the readability search repeats that after every blend. Nothing here keeps state
 * between calls.
 */
#include "ConsoleKit/ConsoleColor.h"

#include <algorithm>
#include <cmath>

namespace ConsoleColorParts {
namespace {

double linear(double component)
{
    return component <= 0.04045 ? component / 12.92 : std::pow((component + 0.055) / 1.055, 2.4);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// NaN has no byte value and gives nullopt; everything else is clamped, so infinity becomes 255.
// Halves round up: 0.5 * 255 = 127.5 gives 128.
std::optional<int> byte(double component)
{
    if (std::isnan(component))
        return std::nullopt;
    if (component <= 0)
        return 0;
    return int(std::round(std::min(component, 1.0) * 255));
}

}
}

ConsoleColor ConsoleColor::rgb(int red, int green, int blue, double alpha)
{
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
}

ConsoleColor ConsoleColor::gray()
{
    return {0.5, 0.5, 0.5, 1};
}

ConsoleColor ConsoleColor::clear()
{
    return {0, 0, 0, 0};
}

std::optional<ConsoleColor> ConsoleColor::fromHex(QStringView text)
{
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    if (text.startsWith(u'#'))
        text = text.mid(1);
    // A sign counts towards this length, so "+12345" passes with five digits and reads as
    // 0x012345.
    if (text.size() != 6 && text.size() != 8)
        return std::nullopt;
    const qsizetype length = text.size();

    QStringView digits = text;
    bool negative = false;
    if (digits.front() == u'+' || digits.front() == u'-') {
        negative = digits.front() == u'-';
        digits = digits.mid(1);
    }
    quint64 value = 0;
    for (const QChar c : digits) {
        const int digit = ConsoleColorParts::hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
    }
    // A minus sign is accepted only before zero: "-00000" is black, "-00001" is refused.
    if (negative && value != 0)
        return std::nullopt;

    const auto part = [&](int shift) { return double((value >> shift) & 0xff) / 255.0; };
    // With eight digits the alpha is the lowest byte, so "#ff000080" is red at 128/255.
    if (length == 8)
        return ConsoleColor{part(24), part(16), part(8), part(0)};
    return ConsoleColor{part(16), part(8), part(0), 1};
}

// Alpha is dropped, so a translucent colour does not survive a round trip through this text.
std::optional<QString> ConsoleColor::hexString() const
{
    using ConsoleColorParts::byte;
    const auto r = byte(red), g = byte(green), b = byte(blue);
    if (!r || !g || !b)
        return std::nullopt;
    return QString::asprintf("#%02x%02x%02x", *r, *g, *b);
}

double ConsoleColor::luminance() const
{
    using ConsoleColorParts::linear;
    return 0.2126 * linear(red) + 0.7152 * linear(green) + 0.0722 * linear(blue);
}

// The order of the arguments does not matter. White against black gives 1.05 / 0.05 = 21; equal
// colours give 1.
double ConsoleColor::contrast(const ConsoleColor &one, const ConsoleColor &other)
{
    const double a = one.luminance(), b = other.luminance();
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

ConsoleColor ConsoleColor::blended(double fraction, const ConsoleColor &other) const
{
    const double f = std::clamp(fraction, 0.0, 1.0);
    const auto mix = [f](double from, double to) { return from * (1 - f) + to * f; };
    return {mix(red, other.red), mix(green, other.green), mix(blue, other.blue), mix(alpha, other.alpha)};
}

// Returns the colour unchanged if it already meets the minimum. If even pure black or white falls
// short, that target is returned, so the minimum is not guaranteed.
ConsoleColor ConsoleColor::readable(const ConsoleColor &background, double minimum) const
{
    const ConsoleColor target = background.luminance() > 0.4 ? ConsoleColor{0, 0, 0, 1} : ConsoleColor{1, 1, 1, 1};
    ConsoleColor candidate = *this;
    double fraction = 0;
    // The fraction grows by repeated addition, so its twentieth value lies just above 1.
    while (contrast(candidate, background) < minimum && fraction < 1) {
        fraction += 0.05;
        // Each step blends the previous candidate, not the original, so the shift compounds: after
        // two steps 0.95 * 0.9 = 0.855 of the original remains. Alpha moves towards 1 as well.
        candidate = blended(fraction, target);
    }
    return candidate;
}
