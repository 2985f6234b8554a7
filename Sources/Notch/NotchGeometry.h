#pragma once

#include "Notch/NotchEdges.h"
#include "Notch/ScreenDescribing.h"
#include "Settings/DisplayPreference.h"

#include <QList>
#include <QRectF>
#include <concepts>
#include <optional>

// A closed range of along coordinates.
struct AlongRange
{
    double lower = 0;
    double upper = 0;

    bool operator==(const AlongRange &) const = default;
};

// Converts between the notch's screen coordinates (origin at the primary display's
// bottom-left corner, y upward, as every frame of the notch is given) and Qt's global ones
// (origin top-left, y downward). Panel coordinates need neither: they start at the panel's
// top-left corner and grow downward, as a widget's do.
class ScreenCoordinates
{
public:
    // The primary display's geometry in Qt's global coordinates.
    explicit ScreenCoordinates(const QRectF &primaryScreen) : m_left(primaryScreen.left()), m_flip(primaryScreen.bottom()) {}
    ScreenCoordinates(const QRect &primaryScreen) : ScreenCoordinates(QRectF(primaryScreen)) {}

    QPointF fromQt(QPointF point) const { return {point.x() - m_left, m_flip - point.y()}; }
    QPointF toQt(QPointF point) const { return {point.x() + m_left, m_flip - point.y()}; }
    QRectF fromQt(const QRectF &rect) const
    {
        return {rect.x() - m_left, m_flip - rect.y() - rect.height(), rect.width(), rect.height()};
    }
    QRectF toQt(const QRectF &rect) const
    {
        return {rect.x() + m_left, m_flip - rect.y() - rect.height(), rect.width(), rect.height()};
    }

private:
    double m_left;
    double m_flip; // Qt's y of the primary display's bottom edge
};

namespace NotchGeometry {

// The display of a single notch: the first screen with the preferred identifier, else the
// active screen, else the first one; none for no screens and no active screen.
template <typename Screen>
    requires std::derived_from<Screen, ScreenDescribing>
Screen *preferredScreen(const QList<Screen *> &screens, const DisplayPreference &preference, Screen *activeScreen)
{
    if (const std::optional<QString> &wanted = preference.identifier()) {
        for (Screen *screen : screens) {
            const std::optional<QString> identifier = screen->displayIdentifier();
            if (identifier && *identifier == *wanted)
                return screen;
        }
    }
    if (activeScreen)
        return activeScreen;
    return screens.isEmpty() ? nullptr : screens.first();
}

// The panel's frame on a screen, both in screen coordinates: attached to the edge, centred
// along it and moved by the along offset (down on a side edge, right on top and bottom),
// kept within the screen widened by the slack less the handles' reach at each end. The size
// is rounded up and the origin rounded to whole points.
QRectF panelFrame(const QRectF &screen, QSizeF panelSize, NotchEdge edge, double alongOffset, double slack,
                  double leadingExtent, double trailingExtent);

// The stretch of the panel, along the edge in panel coordinates, that lies on the screen;
// absent when none does.
std::optional<AlongRange> visibleAlongRange(const QRectF &panel, const QRectF &screen, NotchEdge edge);

}
