#pragma once

#include <QtGlobal>
#include <optional>
#include <string_view>

// Strict readings of the figures that vendor consoles send as text. Pure; any thread.
namespace ConsoleValues {

// The whole text is an optional "+" or "-" and the digits 0-9, within the signed 64-bit range.
std::optional<qint64> decimalInteger(std::string_view text);

// The whole text is a decimal or exponent number ("12", "-0.5", ".5", "1e3"), with no blank
// around it, and finite: a figure that JSON could not hold again is refused.
std::optional<double> decimalNumber(std::string_view text);

// The value with its fraction cut off (towards zero); absent when it is not finite or does not
// fit in 64 bits.
std::optional<qint64> truncated(double value);

// a + b, held at the ends of the signed 64-bit range instead of overflowing.
qint64 saturatingAdd(qint64 a, qint64 b);

}
