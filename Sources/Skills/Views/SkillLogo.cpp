#include "Skills/Views/SkillLogo.h"

#include "ConsoleKit/Views/ConsoleThemeColors.h"
#include "DesignSystem/Palette.h"
#include "DesignSystem/Symbols.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include <cmath>

static void initSkillLogoResources()
{
    // The resources of a static library are only linked in when something asks for them.
    static const bool done = [] {
        Q_INIT_RESOURCE(skilllogos);
        return true;
    }();
    Q_UNUSED(done);
}

namespace SkillLogoDrawing {
namespace {
// Drawings are rendered at four times the frame, enough for any screen's scale.
constexpr int drawingPixels = int(SkillLogo::side) * 4;

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(u'/') && !name.contains(u'\\');
}

QImage renderDrawing(const QByteArray &data)
{
    QSvgRenderer renderer(data);
    if (!renderer.isValid())
        return {};
    QImage image(drawingPixels, drawingPixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    renderer.render(&painter, QRectF(0, 0, drawingPixels, drawingPixels));
    return image;
}
}
}

QImage SkillLogo::image(const QString &name)
{
    // Only a file of the logos' own folder: no path may lead elsewhere in the resources.
    if (!SkillLogoDrawing::isPlainFileName(name))
        return {};
    initSkillLogoResources();
    // Opened here rather than by name: a reader given a name tries other extensions too.
    QFile file(QStringLiteral(":/SkillLogos/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    if (name.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        return SkillLogoDrawing::renderDrawing(file.readAll());
    QImageReader reader(&file);
    reader.setDecideFormatFromContent(true);
    return reader.read();
}

SkillLogo::Look SkillLogo::look(const std::optional<QString> &name, const ChromePalette &palette)
{
    Look look;
    if (name)
        look.image = image(*name);
    look.symbolColour = withOpacity(palette.ink, palette.isLight ? 0.6 : 0.5);
    look.symbolFrame = QRectF(0, 0, side, side).adjusted(symbolInset, symbolInset, -symbolInset, -symbolInset);
    return look;
}

void SkillLogo::Look::paint(QPainter &painter, const QRectF &frame) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(frame, cornerRadius, cornerRadius);
    painter.setClipPath(clip, Qt::IntersectClip);
    if (!image.isNull()) {
        painter.drawImage(frame, image);
    } else {
        const QRectF symbol = symbolFrame.translated(frame.topLeft());
        Symbols::paint(painter, fallbackSymbol, symbol.center(), symbol.width() / Symbols::side(1), QFont::Normal,
                       symbolColour);
    }
    painter.restore();
}

SkillLogo::SkillLogo(std::optional<QString> name, const ConsoleColors &colors, QWidget *parent)
    : QWidget(parent), m_name(std::move(name)), m_palette(ConsoleThemeColors::chrome(colors, false))
{
    const int pixels = int(std::ceil(side));
    setFixedSize(pixels, pixels);
}

void SkillLogo::setName(std::optional<QString> name)
{
    if (name == m_name)
        return;
    m_name = std::move(name);
    update();
}

void SkillLogo::setColors(const ConsoleColors &colors)
{
    m_palette = ConsoleThemeColors::chrome(colors, false);
    update();
}

QSize SkillLogo::sizeHint() const
{
    const int pixels = int(std::ceil(side));
    return {pixels, pixels};
}

void SkillLogo::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Nothing is cached: the logo is one small file, read again on every draw.
    look(m_name, m_palette).paint(painter, QRectF(0, 0, side, side));
}

#include "moc_SkillLogo.cpp"
