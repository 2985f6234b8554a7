/*
 * Lays rows of captioned pictures out on one image and saves it. A first pass over the rows only
 * adds up the size, and a second pass draws with the same sums, so a change to the spacing in one
 * must be made in the other or the content runs off the sheet. Sizes are in logical units, and the
 * scale is applied once, when the sheet is created.
 */
#include "Sheet.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Typography.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cstdio>

void writeImageSheet(const QString &path, const std::vector<ShotRow> &rows, const QColor &background, const QColor &ink,
                     double scale)
{
    const QFont captionFont = systemFont(10, QFont::Medium);
    const QFont titleFont = systemFont(11, QFont::DemiBold);
    const double captionHeight = 16, titleWidth = 150, gap = 14, margin = 16;
    // A column is as wide as its picture or its caption, whichever is wider, plus the gap: a 60
    // wide picture under a 90 wide caption takes 104, so captions never run into each other.
    const auto advance = [&](const Shot &shot) {
        return std::max(shot.image.deviceIndependentSize().width(),
                        QFontMetricsF(captionFont).horizontalAdvance(shot.caption)) + gap;
    };
    double width = 0, height = margin;
    for (const ShotRow &row : rows) {
        double x = margin + titleWidth, tallest = 0;
        for (const Shot &shot : row.shots) {
            x += advance(shot);
            tallest = std::max(tallest, shot.image.deviceIndependentSize().height());
        }
        width = std::max(width, x + margin);
        height += captionHeight + tallest + gap;
    }
    height += margin;
    QImage sheet(QSize(int(width * scale), int(height * scale)), QImage::Format_ARGB32_Premultiplied);
    sheet.setDevicePixelRatio(scale);
    sheet.fill(background);
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::TextAntialiasing);
    double y = margin;
    for (const ShotRow &row : rows) {
        double x = margin + titleWidth, tallest = 0;
        painter.setFont(titleFont);
        painter.setPen(withOpacity(ink, 0.75));
        // Starts level with the pictures, below the caption line, and wraps within 142 units.
        painter.drawText(QRectF(margin, y + captionHeight, titleWidth - 8, 40), Qt::AlignLeft | Qt::TextWordWrap,
                         row.title);
        for (const Shot &shot : row.shots) {
            const QSizeF size = shot.image.deviceIndependentSize();
            painter.setFont(captionFont);
            painter.setPen(withOpacity(ink, 0.5));
            painter.drawText(QRectF(x, y, QFontMetricsF(captionFont).horizontalAdvance(shot.caption) + gap, captionHeight),
                             Qt::AlignLeft | Qt::AlignTop, shot.caption);
            painter.drawImage(QRectF(QPointF(x, y + captionHeight), size), shot.image);
            painter.setPen(withOpacity(ink, 0.12));
            painter.drawRect(QRectF(QPointF(x, y + captionHeight), size));
            x += advance(shot);
            tallest = std::max(tallest, size.height());
        }
        y += captionHeight + tallest + gap;
    }
    // The painter has to let go of the sheet before it is saved.
    painter.end();
    // A failed save is only reported on the error stream; the caller gets no result and goes on to
    // its next sheet.
    if (!sheet.save(path))
        std::fprintf(stderr, "gallery: could not write %s\n", qPrintable(path));
    else
        std::printf("%s\n", qPrintable(path));
}
