// The tray's icon as panels show it: drawn as a template, coloured for the desktop's scheme and
// laid on a panel that may or may not follow that scheme.

#include "TrayGallery.h"
#include "Sheet.h"

#include "App/Views/TrayMark.h"
#include "App/Views/TrayArtwork.h"
#include "App/Views/TrayInk.h"
#include "DesignSystem/Typography.h"

#include <QDir>
#include <QPainter>
#include <functional>

namespace {
// Builds one reading for the pictures. The countdown is the same throughout; the glyph, the
// percentage, the weekly share and staleness are what the samples vary. The percentage is read as
// UTF-8 because one sample passes a dash instead of a number.
TraySummary::Entry entry(const char *id, ProviderGlyph glyph, const char *percent, std::optional<double> weekly,
                               bool stale = false)
{
    TraySummary::Entry e;
    e.id = QString::fromLatin1(id);
    e.glyph = glyph;
    e.percent = QString::fromUtf8(percent);
    e.countdown = QStringLiteral("2h 05m");
    e.weeklyFraction = weekly;
    e.isStale = stale;
    return e;
}

// The icon at `pixels` a side on the panel, magnified so that its pixels can be seen.
QImage onPanel(const QImage &icon, const QColor &panel)
{
    // Each icon pixel becomes a block of 3 by 3, unsmoothed, as the painter is not asked for
    // smooth scaling. With a border of 4 pixels on each side, a 16 pixel icon gives an image of 16
    // * 3 + 8 = 56 pixels.
    const int magnify = 3;
    QImage shown(icon.width() * magnify + 8, icon.height() * magnify + 8, QImage::Format_ARGB32_Premultiplied);
    shown.fill(panel);
    QPainter painter(&shown);
    painter.drawImage(QRect(4, 4, icon.width() * magnify, icon.height() * magnify), icon);
    painter.end();
    // Set after painting, because a painter opened on an image with a ratio would scale the
    // coordinates used above by it.
    shown.setDevicePixelRatio(sheetScale);
    return shown;
}
}

void writeTraySheet(const QString &folder)
{
    const QFont font = systemFont(13);
    const TrayArtwork one{TraySummary{{entry("claude", ProviderGlyph::claude, "42%", 0.6)}, std::nullopt}, font, 22};
    const TrayArtwork two{TraySummary{{entry("claude", ProviderGlyph::claude, "42%", 0.6),
                                                   entry("codex", ProviderGlyph::openai, "100%", std::nullopt)},
                                                  std::nullopt},
                                font, 22};
    // The crowded case: four readings of different text width, one of them stale and without a
    // number.
    const TrayArtwork four{TraySummary{{entry("claude", ProviderGlyph::claude, "7%", std::nullopt),
                                                    entry("codex", ProviderGlyph::openai, "58%", std::nullopt),
                                                    entry("kiro", ProviderGlyph::kiro, "—", std::nullopt, true),
                                                    entry("deepseek", ProviderGlyph::deepseek, "91%", std::nullopt)},
                                                   std::nullopt},
                                 font, 22};
    // Gives the mark and the readings one shape, a name and a function from side length to image,
    // so that the loops below treat them alike.
    struct Form
    {
        QString name;
        std::function<QImage(int)> image;
    };
    // The lambdas refer to the artworks above instead of copying them, so the table must not
    // outlive this function.
    const Form forms[] = {
        {QStringLiteral("mark"), [](int side) { return TrayMark::image(side); }},
        {QStringLiteral("1 reading"), [&](int side) { return one.squareImage(side); }},
        {QStringLiteral("2 readings"), [&](int side) { return two.squareImage(side); }},
        {QStringLiteral("4 readings"), [&](int side) { return four.squareImage(side); }},
    };
    struct Panel
    {
        QString name;
        QColor colour;
    };
    const Panel panels[] = {{QStringLiteral("dark panel"), QColor(0x20, 0x20, 0x20)},
                            {QStringLiteral("light panel"), QColor(0xf0, 0xf0, 0xf0)}};
    using Scheme = DesktopAppearance::ColorScheme;
    const std::pair<QString, Scheme> schemes[] = {{QStringLiteral("dark scheme"), Scheme::dark},
                                                   {QStringLiteral("light scheme"), Scheme::light},
                                                   {QStringLiteral("no scheme"), Scheme::unknown}};
    std::vector<ShotRow> rows;
    // Each panel is crossed with each scheme, since a panel need not follow the desktop's scheme.
    // That makes 2 * 3 = 6 rows, each with 4 forms at 4 sizes, so 16 pictures.
    for (const Panel &panel : panels)
        for (const auto &[schemeName, scheme] : schemes) {
            ShotRow row{panel.name + QStringLiteral(", ") + schemeName, {}};
            // The ink depends on the scheme alone and not on the panel, so the rows also show the
            // pairs that do not match.
            const TrayInk ink = TrayInk::forScheme(scheme);
            // The icon is made anew for each side length instead of being scaled from one size.
            // The ink goes on the bare icon before the panel is laid under it, so the panel's
            // colour is left alone.
            for (const Form &form : forms)
                for (const int side : {16, 22, 32, 48})
                    row.shots.push_back({form.name + QStringLiteral(" ") + QString::number(side),
                                         onPanel(ink.apply(form.image(side)), panel.colour)});
            rows.push_back(std::move(row));
        }
    // A middle grey ground, from which both the dark and the light panels stand out.
    writeImageSheet(QDir(folder).filePath(QStringLiteral("tray-icons.png")), rows, QColor(128, 128, 132),
                    QColor(255, 255, 255), sheetScale);
}
