#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QScreen;

// What the display layer knows of one connected screen.
struct ScreenFacts
{
    QString name;         // the connector ("DP-1", "HDMI-A-1")
    QString manufacturer; // from the monitor's EDID, when the platform reads it
    QString model;
    QString serialNumber;
    QString localizedName; // what a person calls it: "Dell U2720Q", else the connector

    bool operator==(const ScreenFacts &) const = default;
};

namespace Screens {
// A stable identifier of a display, in UUID form: derived from the monitor's identity
// (manufacturer, model, serial number) and its connector, so the same monitor on the same
// port keeps its identifier across restarts. Absent when the platform names the screen by
// nothing at all.
std::optional<QString> displayIdentifier(const ScreenFacts &screen);
std::optional<QString> displayIdentifier(const QScreen *screen);

ScreenFacts facts(const QScreen *screen);

// The connected screens, in the system's order (primary first). Tests may replace the source.
std::vector<ScreenFacts> connected();
void setConnectedSourceForTesting(std::function<std::vector<ScreenFacts>()> source);
}
