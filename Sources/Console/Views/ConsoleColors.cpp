/*
 * Answers colour lookups by key from a table and builds a sample table for dark or light mode. A
 * key that the table lacks gives mid grey instead of an invalid colour, so a misspelt key shows up
 * as grey and raises no error.
 */
#include "Console/Views/ConsoleColors.h"

QColor ConsoleColors::fallback()
{
    return QColor::fromRgbF(0.5f, 0.5f, 0.5f);
}

QColor ConsoleColors::color(const QString &key) const
{
    const auto found = values.find(key);
    return found == values.end() ? fallback() : found->second;
}

ConsoleColors ConsoleColors::preview(bool dark)
{
    // The default palettes, with the derived accent shadows and borders.
    const auto rgb = [](QRgb value, double alpha = 1) {
        // fromRgb ignores the alpha byte and gives an opaque colour, so the alpha is applied
        // separately: 0x33 / 255.0 is 0.2, a border at a fifth of the text colour's strength.
        QColor colour = QColor::fromRgb(value);
        colour.setAlphaF(float(alpha));
        return colour;
    };
    // Accent and text each feed several keys below, so changing one of them here also moves the
    // shadows or borders derived from it.
    const QRgb accent = dark ? 0xa78bfa : 0x6240bd;
    const QRgb text = dark ? 0xe4e4ed : 0x202431;
    ConsoleColors colors;
    colors.isDark = dark;
    colors.values = {
        {"bg-deep", rgb(dark ? 0x0a0a0f : 0xeef0f4)},
        {"bg-primary", rgb(dark ? 0x101018 : 0xffffff)},
        {"bg-secondary", rgb(dark ? 0x16161e : 0xf5f6f9)},
        {"bg-tertiary", rgb(dark ? 0x1e1e28 : 0xeceef3)},
        {"bg-elevated", rgb(dark ? 0x242430 : 0xffffff)},
        {"bg-hover", rgb(dark ? 0x2a2a38 : 0xe2e5ed)},
        {"text-primary", rgb(text)},
        {"text-secondary", rgb(dark ? 0xc0bccb : 0x485064)},
        {"text-tertiary", rgb(dark ? 0xb1aebe : 0x535b6f)},
        {"text-muted", rgb(dark ? 0xaba7ba : 0x555d6f)},
        {"success", rgb(dark ? 0x5bb8a9 : 0x1b7060)},
        {"warning", rgb(dark ? 0xe0a458 : 0x8a570b)},
        {"error", rgb(dark ? 0xe18c8c : 0xb2313f)},
        {"info", rgb(dark ? 0x78a5d4 : 0x285ca2)},
        {"accent-primary", rgb(accent)},
        {"accent-light", rgb(accent)},
        {"accent-secondary", rgb(accent)},
        {"accent-shadow", rgb(accent, 0x4d / 255.0)},
        {"accent-shadow-hover", rgb(accent, 0x66 / 255.0)},
        {"border-subtle", rgb(text, 0x1f / 255.0)},
        {"border-default", rgb(text, 0x33 / 255.0)},
    };
    return colors;
}
