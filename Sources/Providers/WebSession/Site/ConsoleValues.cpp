/*
 * Turns text into numbers by checking its whole shape by hand before or around std::from_chars,
 * which alone would stop quietly at the first character it cannot use. Text that does not fit
 * gives an absent value, never a partial one. truncated() and saturatingAdd() then keep later
 * arithmetic within 64 bits. Nothing here keeps state or depends on the locale.
 */
#include "Providers/WebSession/Site/ConsoleValues.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace ConsoleValues {

namespace {
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of a run of digits from `at`.
std::size_t digits(std::string_view text, std::size_t at)
{
    std::size_t n = 0;
    while (at + n < text.size() && isDigit(text[at + n]))
        ++n;
    return n;
}
}

std::optional<qint64> decimalInteger(std::string_view text)
{
    std::size_t at = 0;
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        at = 1;
    }
    // The first test refuses an empty text and a lone sign, the second anything but digits up to
    // the end: "12a" has 2 digits in 3 characters. Leading zeros pass, so "007" is 7.
    if (at == text.size() || digits(text, at) != text.size() - at)
        return std::nullopt;
    // Parse the magnitude as unsigned so that the most negative value fits.
    unsigned long long magnitude = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), magnitude);
    // Digits alone do not bound the size: "18446744073709551616" is 2^64 and fails here, before
    // the signed limits are looked at.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    constexpr auto max = static_cast<unsigned long long>(std::numeric_limits<qint64>::max());
    if (negative) {
        if (magnitude > max + 1)
            return std::nullopt;
        // The magnitude 2^63 has no positive qint64 to negate, so "-9223372036854775808" is
        // answered directly; smaller magnitudes can be cast and negated.
        return magnitude == max + 1 ? std::numeric_limits<qint64>::min() : -static_cast<qint64>(magnitude);
    }
    if (magnitude > max)
        return std::nullopt;
    return static_cast<qint64>(magnitude);
}

// Walks sign, whole digits, fraction and exponent, moving `at` past each part; the text is well
// formed only if `at` ends at its size. "-.5e3" has no whole digits, one fraction digit and one
// exponent digit, and gives -500.
std::optional<double> decimalNumber(std::string_view text)
{
    // Shape first: from_chars alone would also take "inf", "nan" and hexadecimal forms.
    std::size_t at = 0;
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    const std::size_t whole = digits(text, at);
    at += whole;
    std::size_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        ++at;
        fraction = digits(text, at);
        at += fraction;
    }
    // One side of the point may be empty, as in "5." or ".5", but not both. This also refuses the
    // empty text, which makes reading text[0] below valid.
    if (whole == 0 && fraction == 0)
        return std::nullopt;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponent = digits(text, at);
        if (exponent == 0)
            return std::nullopt;
        at += exponent;
    }
    if (at != text.size())
        return std::nullopt;
    // from_chars takes no leading "+".
    const std::string_view unsigned_ = text[0] == '+' ? text.substr(1) : text;
    double value = 0;
    const auto [end, error] = std::from_chars(unsigned_.data(), unsigned_.data() + unsigned_.size(), value);
    if (end != unsigned_.data() + unsigned_.size() || (error != std::errc() && error != std::errc::result_out_of_range))
        return std::nullopt;
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as zero; overflow is not finite.
        if (std::fabs(value) > 1)
            return std::nullopt;
        value = 0;
    }
    if (!std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<qint64> truncated(double value)
{
    if (!std::isfinite(value))
        return std::nullopt;
    const double whole = std::trunc(value);
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    if (whole >= 9223372036854775808.0 || whole < -9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(whole);
}

qint64 saturatingAdd(qint64 a, qint64 b)
{
    qint64 sum = 0;
    // A sum can overflow only when both operands have the same sign, so the sign of b alone tells
    // which end was passed.
    if (__builtin_add_overflow(a, b, &sum))
        return b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
    return sum;
}

}
