#pragma once

#include "DesignSystem/Animated.h"
#include "DesignSystem/ViewEnvironment.h"
#include "Features/Views/ArcStroke.h"

#include <QList>
#include <QPainterPath>
#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;

// What the notch's two round handles (the settings orb and the move handle) draw, back to
// front: a resting quarter band that hugs the notch's corner, a hover disc, a dashed ring
// while a move is armed (the move handle only) and a glyph; the whole squeezed by a click.
struct RoundHandleLook
{
    double side = 0; // the square frame: the band's circle and the band's width
    ArcStroke band{};
    QPointF bandOffset{};
    double bandOpacity = 1;
    double bandScale = 1;
    QColor discColor{};
    double discOpacity = 0;
    double discScale = 1.1;
    bool hasArmedRing = false;
    ArcStroke armedRing{};
    double armedOpacity = 0;
    double armedScale = 0.8;
    QString glyph{};
    QColor glyphColor{};
    double glyphOpacity = 0;
    double glyphScale = 0.5;
    double glyphRotation = 0; // degrees clockwise
    double squash = 1;

    static constexpr double bandWidth = 6.769230769230769;
    static constexpr double discDiameter = 46.63247863247863;
    static constexpr double glyphPoints = 21.05982905982906;

    bool operator==(const RoundHandleLook &) const = default;

    void paint(QPainter &painter, QPointF centre) const;
    // The areas paint() covers with its layers that are not faded out; each is filled alone.
    QList<QPainterPath> areas(QPointF centre) const;
};

// The click squeeze: down to 0.84 in 0.09 s, back to 1 in 0.34 s, each step a spring that
// lands on its value when its time is up. With reduced motion the scale stays at 1.
namespace HandleSquash {
inline constexpr double duration = 0.43;
double scale(double seconds, bool reduceMotion);
}

// The motion of a round handle: hover and arming cross-fade its layers with their springs, a
// new click count turns the glyph with its own spring and restarts the squeeze. Calls
// `onChange` after every step.
class RoundHandleState
{
public:
    // What moved between two looks, so each layer takes the spring of its cause.
    struct Causes
    {
        bool hover = false;
        bool armed = false;
        bool spins = false;
    };

    explicit RoundHandleState(std::function<void()> onChange);

    void setLook(const RoundHandleLook &look, Causes causes, const ViewEnvironment &env);
    RoundHandleLook presentedLook() const;

private:
    RoundHandleLook m_target;
    bool m_reduceMotion = false;
    Animated<double> m_bandOpacity{1}, m_bandScale{1}, m_discOpacity{0}, m_discScale{1.1};
    Animated<double> m_armedOpacity{0}, m_armedScale{0.8};
    Animated<double> m_glyphOpacity{0}, m_glyphScale{0.5}, m_glyphRotation{0};
    Animated<double> m_squashTime{HandleSquash::duration};
};
