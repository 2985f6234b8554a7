// The notch's cards as the factory makes them for the notch, with the demo readings: the
// hover card of each kind of reading and the reset and limit cards.

#include "CardGallery.h"
#include "Sheet.h"

#include "Features/Views/Cards/CardDemos.h"
#include "Features/Views/Cards/NotchCards.h"
#include "L10n.h"

#include <QDir>
#include <QPainter>
#include <cmath>
#include <memory>

namespace {
// Builds the card through the same factory as the notch and paints it over the backdrop. The
// widget has no parent, so the unique_ptr is its owner. When the factory gives no widget for the
// kind, the result is a null image.
QImage renderCard(const NotchCardRequest &request, const ViewEnvironment &env, const QColor &backdrop)
{
    std::unique_ptr<NotchCardWidget> widget(NotchCards::factory()(request.kind, nullptr));
    if (!widget)
        return {};
    // The request goes in before the size is read, since the image below is measured from the
    // widget.
    widget->setRequest(request, env);
    QImage image(widget->size() * sheetScale, QImage::Format_ARGB32_Premultiplied);
    // With the ratio set, the painter works in the widget's own units while the image holds
    // sheetScale times as many pixels each way. It has to be set before the painter is opened on
    // the image.
    image.setDevicePixelRatio(sheetScale);
    image.fill(backdrop);
    QPainter painter(&image);
    // Leaving out DrawWindowBackground keeps the widget's background from being filled in, so the
    // backdrop shows wherever the card does not cover it.
    widget->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
}

// Writes one PNG per desktop, with two rows for each variant. The light sheet has three variants
// and so six rows; the dark one skips the host theme and has four.
void writeCardSheets(const QString &folder)
{
    // One reading of the clock serves both sheets, so all their demos describe the same moment.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    struct Desktop
    {
        QString name;
        ColorScheme scheme;
        QColor backdrop;
        QColor ink;
    };
    const Desktop desktops[] = {
        {QStringLiteral("dark"), ColorScheme::dark, QColor(58, 62, 70), QColor(235, 235, 240)},
        {QStringLiteral("light"), ColorScheme::light, QColor(214, 220, 228), QColor(20, 20, 24)},
    };
    for (const Desktop &desktop : desktops) {
        std::vector<ShotRow> rows;
        // Plain, under reduced transparency, and (on the light desktop) under a light host theme.
        for (int variant : {0, 1, 2}) {
            const bool reduced = variant == 1, hosted = variant == 2;
            if (hosted && desktop.scheme == ColorScheme::dark)
                continue;
            ViewEnvironment env;
            if (hosted) {
                env.hostColors.card = QColor(250, 250, 252);
                env.hostColors.text = QColor(28, 28, 32);
                env.hostColors.textSecondary = QColor(110, 110, 118);
            }
            // As the notch draws them: its opaque surfaces are dark whatever the desktop's scheme.
            env.colorScheme = ColorScheme::dark;
            env.quibcrestAccentColor = QColor(54, 168, 235);
            env.setQuibcrestReduceTransparency(reduced);
            // This ink is derived from the host colours, which therefore have to be filled in
            // first.
            if (hosted)
                env.setTooltipSecondaryInk(Palette::textSecondary(env.hostColors));
            const QString suffix = reduced ? QStringLiteral(", reduced transparency")
                                   : hosted ? QStringLiteral(", light host theme")
                                            : QString();
            ShotRow tooltips{QStringLiteral("hover cards") + suffix, {}};
            ShotRow alerts{QStringLiteral("reset cards") + suffix, {}};
            for (const NotchCards::Demo &demo : NotchCards::demos(now)) {
                // Tooltips go to the first row and every other kind to the second, each keeping
                // the order of the demos.
                ShotRow &row = demo.request.kind == NotchCardRequest::Kind::tooltip ? tooltips : alerts;
                row.shots.push_back({demo.caption, renderCard(demo.request, env, desktop.backdrop)});
            }
            rows.push_back(std::move(tooltips));
            rows.push_back(std::move(alerts));
        }
        const QColor background = desktop.scheme == ColorScheme::dark ? QColor(30, 31, 34) : QColor(246, 246, 247);
        writeImageSheet(QDir(folder).filePath(QStringLiteral("notch-cards-") + desktop.name + QStringLiteral(".png")), rows,
                        background, desktop.ink, sheetScale);
    }
}

// The locale is global state, switched once per language, so the demos are made anew inside the
// loop; the backdrop and inks are those of the dark desktop above.
void writeCardLanguageSheets(const QString &folder)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList languages{QStringLiteral("en")};
    languages << L10n::availableLocalisations();
    ViewEnvironment env;
    env.colorScheme = ColorScheme::dark;
    env.quibcrestAccentColor = QColor(54, 168, 235);
    // as_const keeps the range loop from detaching the implicitly shared list.
    for (const QString &language : std::as_const(languages)) {
        // The demo readings take their texts in the language, as the providers' readings do.
        L10n::setTestLocale(Locale(language));
        ShotRow tooltips{QStringLiteral("hover cards (") + language + u')', {}};
        ShotRow alerts{QStringLiteral("reset and limit cards (") + language + u')', {}};
        for (const NotchCards::Demo &demo : NotchCards::demos(now)) {
            ShotRow &row = demo.request.kind == NotchCardRequest::Kind::tooltip ? tooltips : alerts;
            row.shots.push_back({demo.caption, renderCard(demo.request, env, QColor(58, 62, 70))});
        }
        writeImageSheet(QDir(folder).filePath(QStringLiteral("notch-cards-language-") + language + QStringLiteral(".png")),
                        {tooltips, alerts}, QColor(30, 31, 34), QColor(235, 235, 240), sheetScale);
    }
    // Clears the override, so that whatever runs next in the process does not inherit the last
    // language.
    L10n::setTestLocale(std::nullopt);
}
