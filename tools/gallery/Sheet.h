#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <vector>

// One drawn state with its caption, and a titled row of them.
struct Shot
{
    QString caption;
    QImage image;
};

struct ShotRow
{
    QString title;
    std::vector<Shot> shots;
};

// Pixels per point of every sheet.
inline constexpr double sheetScale = 2;

// Lays the rows out, each shot under its caption and framed by a hairline, and writes the
// sheet as a PNG at `scale` pixels per point; prints the path written.
void writeImageSheet(const QString &path, const std::vector<ShotRow> &rows, const QColor &background, const QColor &ink,
                     double scale);
