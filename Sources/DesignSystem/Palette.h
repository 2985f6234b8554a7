#pragma once

#include <QColor>
#include <optional>

// The appearance a colour is drawn for. Anything that is not plainly dark draws light.
enum class ColorScheme { light, dark };

// A colour that adapts to the light and dark appearance.
struct DynamicColor
{
    QColor dark;
    QColor light;

    QColor resolved(bool isDark) const { return isDark ? dark : light; }
    QColor resolved(ColorScheme scheme) const { return resolved(scheme == ColorScheme::dark); }
    static DynamicColor fixed(const QColor &colour) { return {colour, colour}; }
    bool operator==(const DynamicColor &) const = default;
};

struct ViewEnvironment;

// The colours a host theme (the console's) sets for roles of the readings; where present they
// win over the built-in colour of the same role. They reach views inside their environment
// (ViewEnvironment::hostColors, set through AppearanceCenter), so a new theme redraws every
// window as a change of the colour scheme does.
struct HostColors
{
    std::optional<QColor> accent{};
    std::optional<QColor> watch{};
    std::optional<QColor> critical{};
    std::optional<QColor> surface{};
    std::optional<QColor> card{};
    std::optional<QColor> text{};
    std::optional<QColor> textSecondary{};
    std::optional<QColor> success{};
    std::optional<QColor> info{};

    bool operator==(const HostColors &) const = default;
};

// The colour tokens of the readings.
namespace Palette {
inline const DynamicColor ample{QColor(0, 255, 136), QColor(0, 163, 86)};
inline const QColor generationFast{10, 132, 255};
inline const QColor generationSlow{255, 69, 58};

// Built-in colours of the roles a host theme can override; read them through the derived
// tokens below.
namespace BuiltIn {
inline const DynamicColor watch{QColor(242, 255, 0), QColor(176, 136, 0)};
inline const QColor critical{255, 63, 0};
inline const DynamicColor text{QColor(255, 255, 255), QColor(0, 0, 0)};
inline const DynamicColor textSecondary{QColor(128, 128, 128), QColor(107, 107, 107)};
inline const QColor surface{Qt::black};
inline const DynamicColor ringTrack{QColor::fromRgbF(1, 1, 1, 0.188f), QColor::fromRgbF(0, 0, 0, 0.16f)};
inline const DynamicColor barTrack{QColor::fromRgbF(1, 1, 1, 0.176f), QColor::fromRgbF(0, 0, 0, 0.15f)};
}

// Host colour if present, else the built-in colour.
DynamicColor watch(const HostColors &host);
DynamicColor critical(const HostColors &host);
DynamicColor text(const HostColors &host);
DynamicColor textSecondary(const HostColors &host);
// The built-in colour of success is ample.
DynamicColor success(const HostColors &host);
DynamicColor surface(const HostColors &host);
// Under a host theme the tracks are tints of the host's text colour.
DynamicColor ringTrack(const HostColors &host);
DynamicColor barTrack(const HostColors &host);

// The same with the environment's host colours, resolved for its appearance.
QColor watch(const ViewEnvironment &env);
QColor critical(const ViewEnvironment &env);
QColor text(const ViewEnvironment &env);
QColor textSecondary(const ViewEnvironment &env);
QColor success(const ViewEnvironment &env);
QColor surface(const ViewEnvironment &env);
QColor ringTrack(const ViewEnvironment &env);
QColor barTrack(const ViewEnvironment &env);
}

// A colour at an opacity multiplied into its alpha.
QColor withOpacity(QColor colour, double opacity);
