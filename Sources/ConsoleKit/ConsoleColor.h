#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A colour of the console as a value: red, green, blue and alpha from 0 to 1 in sRGB. The
// console's models read, compare and adjust colours without Qt Gui; the views turn them into
// QColor (ConsoleThemeColors). Any thread.
struct ConsoleColor
{
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    bool operator==(const ConsoleColor &) const = default;

    static ConsoleColor rgb(int red, int green, int blue, double alpha = 1);
    // What a colour key without a readable value shows.
    static ConsoleColor gray();
    static ConsoleColor clear();

    // Colour text: spaces and tabs around it and one leading "#" are ignored; six hex digits
    // are opaque, eight carry alpha last. Absent for any other text (three digits, a trailing
    // line break…). As the unsigned integer reader does, one leading "+" is taken, and a "-"
    // only before zeros.
    static std::optional<ConsoleColor> fromHex(QStringView text);

    // "#" and six lower-case hex digits, alpha left out; each component limited to 0…1 and
    // rounded half away from zero. Absent when a component is no number.
    std::optional<QString> hexString() const;

    // Relative luminance as WCAG 2 defines it, 0 to 1; alpha plays no part.
    double luminance() const;
    // The WCAG contrast ratio of two colours, 1 to 21.
    static double contrast(const ConsoleColor &one, const ConsoleColor &other);
    // This colour with `fraction` (limited to 0…1) of `other` mixed into every component.
    ConsoleColor blended(double fraction, const ConsoleColor &other) const;

    // This colour, or this colour blended toward black (on a background of luminance above
    // 0.4) or white (otherwise) in steps of 0.05 until its contrast on `background` reaches
    // `minimum`; after twenty steps the pure target, even if that falls short.
    ConsoleColor readable(const ConsoleColor &background, double minimum) const;
};
