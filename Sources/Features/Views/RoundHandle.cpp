/*
 * Paints a round handle as a stack of layers and animates it from one look to the next. setLook()
 * sends each layer's opacity and scale to its own Animated field, with a spring chosen by what
 * caused the change; presentedLook() puts the current values back into a look that can be painted.
 * paint() and areas() apply the same nested scales, one through the painter and one through a
 * transform, so a change to the geometry belongs in both.
 */
#include "Features/Views/RoundHandle.h"

#include "DesignSystem/Symbols.h"

#include <QPainter>
#include <QTransform>
#include <cmath>

namespace {
// The painter applies the last call first: centre moves to the origin, is scaled there and moves
// back, so it stays where it was.
void scaleAbout(QPainter &painter, QPointF centre, double scale)
{
    painter.translate(centre);
    painter.scale(scale, scale);
    painter.translate(-centre);
}

// A spring that lands on its value at the end of its time slot; velocity is not carried over.
double landing(const Motion &spring, double seconds, double slot)
{
    if (seconds >= slot)
        return 1;
    // Stretches the spring's own duration over the slot: 0.045 s into a slot of 0.09 s reads the
    // spring at half its duration.
    return spring.progress(std::max(seconds / slot, 0.0) * spring.duration());
}

const Motion hoverSpring = Motion::spring(0.36, 0.7);
const Motion armSpring = Motion::spring(0.4, 0.68);
const Motion spinSpring = Motion::spring(0.55, 0.72);
}

double HandleSquash::scale(double seconds, bool reduceMotion)
{
    // With low at 1 both formulas below give 1 at every moment, so nothing is squeezed.
    const double low = reduceMotion ? 1.0 : 0.84;
    constexpr double down = 0.09, back = duration - down;
    if (seconds <= 0 || seconds >= duration)
        return 1;
    // Spring(duration 0.5, bounce b) is a response of 0.5 s with damping 1 − b.
    if (seconds < down)
        return 1 + (low - 1) * landing(Motion::spring(0.5, 0.85), seconds, down);
    // The way back gets the remaining 0.43 − 0.09 = 0.34 s, with its clock starting again at zero.
    return low + (1 - low) * landing(Motion::spring(0.5, 0.7), seconds - down, back);
}

void RoundHandleLook::paint(QPainter &painter, QPointF centre) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Set before the layers, so the squeeze acts on all of them about the handle's centre,
    // including the band, which scales about its own.
    scaleAbout(painter, centre, squash);
    // Each layer at its own strength and scale, about its own centre.
    const auto layer = [&painter](double opacity, QPointF about, double scale, const auto &draw) {
        painter.save();
        // Multiplied into the painter's opacity, so a caller that fades the whole handle still
        // fades each layer.
        painter.setOpacity(painter.opacity() * opacity);
        scaleAbout(painter, about, scale);
        draw();
        painter.restore();
    };
    const QPointF bandCentre = centre + bandOffset;
    layer(bandOpacity, bandCentre, bandScale, [&] { strokeArc(painter, bandCentre, band); });
    layer(discOpacity, centre, discScale, [&] {
        painter.setPen(Qt::NoPen);
        painter.setBrush(discColor);
        painter.drawEllipse(centre, discDiameter / 2, discDiameter / 2);
    });
    if (hasArmedRing)
        layer(armedOpacity, centre, armedScale, [&] { strokeArc(painter, centre, armedRing); });
    layer(glyphOpacity, centre, glyphScale, [&] {
        painter.translate(centre);
        painter.rotate(glyphRotation);
        painter.translate(-centre);
        Symbols::paint(painter, glyph, centre, glyphPoints, QFont::Normal, glyphColor);
    });
    painter.restore();
}

QList<QPainterPath> RoundHandleLook::areas(QPointF centre) const
{
    QList<QPainterPath> out;
    const auto layer = [&](double opacity, QPointF about, double scale, const QPainterPath &path) {
        // Written as a negation so that a NaN opacity is skipped too.
        if (!(opacity > 0) || path.isEmpty())
            return;
        QTransform t;
        // Squash about the handle's centre, then the layer's scale about its own, in the order
        // paint() nests them; the third step joins the move back from one centre with the move to
        // the other.
        t.translate(centre.x(), centre.y());
        t.scale(squash, squash);
        t.translate(about.x() - centre.x(), about.y() - centre.y());
        t.scale(scale, scale);
        t.translate(-about.x(), -about.y());
        out.append(t.map(path));
    };
    const QPointF bandCentre = centre + bandOffset;
    layer(bandOpacity, bandCentre, bandScale, band.area(bandCentre));
    const auto circle = [centre](double radius) {
        QPainterPath path;
        path.addEllipse(centre, radius, radius);
        return path;
    };
    layer(discOpacity, centre, discScale, circle(discDiameter / 2));
    if (hasArmedRing)
        layer(armedOpacity, centre, armedScale, armedRing.area(centre));
    // The glyph turns within the circle through its frame's corners.
    layer(glyphOpacity, centre, glyphScale, circle(glyphPoints * std::sqrt(0.5)));
    return out;
}

RoundHandleState::RoundHandleState(std::function<void()> onChange)
{
    // Every animated field has to be in this list; one left out would move without calling
    // onChange.
    for (Animated<double> *field : {&m_bandOpacity, &m_bandScale, &m_discOpacity, &m_discScale, &m_armedOpacity,
                                    &m_armedScale, &m_glyphOpacity, &m_glyphScale, &m_glyphRotation, &m_squashTime})
        field->setOnChange(onChange);
}

void RoundHandleState::setLook(const RoundHandleLook &look, Causes causes, const ViewEnvironment &env)
{
    m_reduceMotion = env.accessibilityReduceMotion;
    // The hover spring is the innermost: it wins over arming when both change at once.
    const Motion layers = env.animation(causes.hover ? hoverSpring : causes.armed ? armSpring : Motion::none());
    // A spin takes the glyph over from hover and arming, while the other layers keep their own
    // spring.
    const Motion glyph = causes.spins ? env.animation(spinSpring) : layers;
    m_bandOpacity.set(look.bandOpacity, layers);
    m_bandScale.set(look.bandScale, layers);
    m_discOpacity.set(look.discOpacity, layers);
    m_discScale.set(look.discScale, layers);
    m_armedOpacity.set(look.armedOpacity, layers);
    m_armedScale.set(look.armedScale, layers);
    m_glyphOpacity.set(look.glyphOpacity, glyph);
    m_glyphScale.set(look.glyphScale, glyph);
    m_glyphRotation.set(look.glyphRotation, glyph);
    if (causes.spins) {
        // The clock rests at the full duration, so it must go back to 0 for a new click to have
        // any way to run. It runs linearly because HandleSquash::scale() reads its value as
        // elapsed seconds.
        m_squashTime.reset(0);
        m_squashTime.set(HandleSquash::duration, env.animation(Motion::linear(HandleSquash::duration)));
    }
    // What has no Animated field, such as colours, strokes and the band's offset, takes its new
    // value at once.
    m_target = look;
}

RoundHandleLook RoundHandleState::presentedLook() const
{
    RoundHandleLook look = m_target;
    look.bandOpacity = m_bandOpacity.value();
    look.bandScale = m_bandScale.value();
    look.discOpacity = m_discOpacity.value();
    look.discScale = m_discScale.value();
    look.armedOpacity = m_armedOpacity.value();
    look.armedScale = m_armedScale.value();
    look.glyphOpacity = m_glyphOpacity.value();
    look.glyphScale = m_glyphScale.value();
    look.glyphRotation = m_glyphRotation.value();
    // Derived from the clock, so a squash set in the look given to setLook() has no effect here.
    look.squash = HandleSquash::scale(m_squashTime.value(), m_reduceMotion);
    return look;
}
