#pragma once

#include "Model/ProviderGlyph.h"

#include <QColor>
#include <QRectF>
#include <QWidget>
#include <optional>

class QPainter;

// Draws a provider's mark in a frame; a mark that has no drawing yet is shown as the first
// letter of `name` in a ring, so no row is left without one.
void paintMark(QPainter &painter, ProviderGlyph glyph, const std::optional<QString> &customIconFilename, const QRectF &frame,
               const QColor &colour, const QString &name);

// A provider's mark (or a custom endpoint's own icon) at a size, in one colour, scaled about
// its centre when asked (the sidebar's bounce).
class GlyphIcon : public QWidget
{
    Q_OBJECT
public:
    GlyphIcon(ProviderGlyph glyph, std::optional<QString> customIconFilename, double size, const QColor &colour,
              const QString &name = {}, QWidget *parent = nullptr);

    void setGlyph(ProviderGlyph glyph, std::optional<QString> customIconFilename, const QString &name = {});
    ProviderGlyph glyph() const { return m_glyph; }
    void setColour(const QColor &colour);
    QColor colour() const { return m_colour; }
    void setScale(double scale);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ProviderGlyph m_glyph;
    std::optional<QString> m_customIconFilename;
    QString m_name;
    double m_size;
    QColor m_colour;
    double m_scale = 1;
};
