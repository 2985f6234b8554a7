#pragma once

#include "DesignSystem/Chrome.h"
#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QBrush>
#include <QGraphicsBlurEffect>
#include <QWidget>

// Paints a surface fill behind its content: opaque over an opaque window; over a translucent
// one 0.6 for an outer surface and nothing for a surface inside another, unless transparency
// is reduced. Its content is told that it is inside a surface.
class ChromeSurfaceView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    ChromeSurfaceView(QBrush fill, QWidget *content, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    QWidget *content() const { return m_content; }
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QBrush m_fill;
    QWidget *m_content;
    ViewEnvironment m_env;
};

// The stand-in for the system's blur view: a fill of the material's tint (there is no blur
// behind windows here), the opaque window background while transparency is reduced.
class VisualEffectView : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    explicit VisualEffectView(VisualEffect::Material material, const ViewEnvironment &env = {}, QWidget *parent = nullptr);
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    VisualEffect::Material m_material;
    ViewEnvironment m_env;
};

// Blurs a widget by `radius` into transparency and draws it at `opacity`: the two ends of a
// transition (blur 10 and opacity 0 coming or going, 0 and 1 settled).
class BlurFade : public QGraphicsBlurEffect
{
    Q_OBJECT
public:
    BlurFade(double radius, double opacity, QObject *parent = nullptr);
    double opacity() const { return m_opacity; }
    void setOpacity(double opacity);

protected:
    void draw(QPainter *painter) override;

private:
    double m_opacity;
};
