/*
 * Turns one usage alert event into texts, a status colour and positions, and paints them into the
 * content rectangle of a tooltip shell. The event's kind chooses the wording and the colour, and a
 * missing reset time drops the last line. The heights of the title row and the column are worked
 * out separately for the close button, for the content's bottom and for painting, so a change to
 * fonts or spacing in one place has to be made in the others too.
 */
#include "Features/Views/UsageResetCard.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "Features/Views/CardColumn.h"
#include "L10n.h"
#include "Providers/Views/ProviderGlyphView.h"

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <algorithm>

namespace {
// " limit" once off the end, so "Weekly limit" does not read "Weekly limit limit refreshed".
QString shortLabel(const QString &label)
{
    static const QString suffix = QStringLiteral(" limit");
    // The match is case-sensitive and takes off one suffix: "Weekly limit" becomes "Weekly", while
    // a bare "limit" stays, having no space before it.
    return label.endsWith(suffix) ? label.chopped(suffix.size()) : label;
}

double textLineHeight(const QFont &font)
{
    // Leaves out the font's leading, so stacked lines touch unless the layout adds a gap of its
    // own.
    const QFontMetricsF metrics(font);
    return metrics.ascent() + metrics.descent();
}
}

QString UsageResetCard::titleText() const
{
    switch (event.kind) {
    case UsageAlertKind::reset: return L10n::t("%1 Reset", L10n::locale(), {event.providerName});
    case UsageAlertKind::sessionLimitReached: return L10n::t("%1 Limit Reached", L10n::locale(), {event.providerName});
    case UsageAlertKind::weeklyLimitReached: return L10n::t("%1 Weekly Limit", L10n::locale(), {event.providerName});
    }
    return {};
}

QString UsageResetCard::subtitleText() const
{
    const QString label = shortLabel(event.windowLabel);
    if (event.kind == UsageAlertKind::reset)
        return L10n::t("%1 limit refreshed", L10n::locale(), {label});
    return L10n::t("%1 limit is spent", L10n::locale(), {label});
}

QString UsageResetCard::statusText() const
{
    switch (event.kind) {
    case UsageAlertKind::reset: return L10n::t("Quota is available (0% used)", L10n::locale());
    case UsageAlertKind::sessionLimitReached: return L10n::t("Session limit reached (100% used)", L10n::locale());
    case UsageAlertKind::weeklyLimitReached: return L10n::t("Weekly limit reached (100% used)", L10n::locale());
    }
    return {};
}

QString UsageResetCard::resetTimePrefix() const
{
    return event.kind == UsageAlertKind::reset ? L10n::t("Next reset", L10n::locale())
                                               : L10n::t("Resets at", L10n::locale());
}

std::optional<QString> UsageResetCard::resetLine() const
{
    if (!event.resetsAt)
        return std::nullopt;
    // The prefix follows the application's language, the time the system's own format.
    // A short time has no seconds, whatever the system locale's short format says.
    const QLocale system = QLocale::system();
    QString format = system.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    // Only the time of day is shown, in the local zone and without a date. A format of "HH:mm:ss"
    // has become "HH:mm" by now.
    const QString time = system.toString(event.resetsAt->toLocalTime().time(), format);
    return resetTimePrefix() + QLatin1Char(' ') + time;
}

QColor UsageResetCard::statusColor(const ViewEnvironment &env) const
{
    if (event.kind == UsageAlertKind::reset)
        return Palette::success(env);
    return Palette::critical(env);
}

std::optional<QRectF> UsageResetCard::closeButton(const ViewEnvironment &env) const
{
    if (!dismissible)
        return std::nullopt;
    const QRectF content = shell().look(env).content;
    const double title = textLineHeight(Typography::cardTitle());
    // The title row is at least as high as the button, which is centred in it and ends at the
    // content's right edge. With a title line of 20 and a body line of 14 the column and the row
    // are both 34, so the button starts (20 - 16) / 2 = 2 below the content's top.
    const double column = std::max(title, closeSide) + textLineHeight(Typography::cardBody());
    const double row = std::max(glyphSize, column);
    const double top = content.top() + (row - column) / 2 + (std::max(title, closeSide) - closeSide) / 2;
    return QRectF(content.right() - closeSide, top, closeSide, closeSide);
}

double UsageResetCard::contentBottom() const
{
    const double title = textLineHeight(Typography::cardTitle());
    const double body = textLineHeight(Typography::cardBody());
    // Adds up the same rows paint() draws. With a title line of 15, body lines of 14 and a close
    // button, the column is 16 + 14 = 30, the status line ends at 51.90 and the reset line at
    // 68.91. The top padding makes that 80.94, already past the body's 78.97.
    const double column = std::max(title, dismissible ? closeSide : 0.0) + body;
    double height = std::max(glyphSize, column) + statusSpace + body;
    if (event.resetsAt)
        height += resetSpace + body;
    return height + TooltipMetrics::contentPadding;
}

void UsageResetCard::paint(QPainter &painter, const ViewEnvironment &env) const
{
    const TooltipShellLook look = shell().look(env);
    // Capturing by reference holds because the shell calls this before its paint() returns and
    // does not keep it.
    look.paint(painter, [&](QPainter &p, const QRectF &content) {
        const QColor ink = Palette::text(env);
        const QColor secondary = Palette::textSecondary(env);
        const QFont &titleFont = Typography::cardTitle();
        const QFont &bodyFont = Typography::cardBody();
        const double title = textLineHeight(titleFont);
        const double body = textLineHeight(bodyFont);
        const double titleRow = std::max(title, dismissible ? closeSide : 0.0);
        const double column = titleRow + body;
        // Glyph and text column are each centred in this row, so the taller of the two starts at
        // the content's top.
        const double row = std::max(glyphSize, column);

        ProviderGlyphView{event.glyph, std::nullopt, glyphSize}.paint(p, content.topLeft() + QPointF(0, (row - glyphSize) / 2),
                                                                      ink);
        const double x = content.left() + glyphSize + glyphSpacing;
        const double top = content.top() + (row - column) / 2;
        double titleRight = content.right();
        // The button's frame comes from the same look(), so it needs no shift here. Only the title
        // gives way to it; the subtitle below runs the full width.
        if (const std::optional<QRectF> close = closeButton(env)) {
            titleRight = close->left() - titleGap;
            Symbols::paint(p, QStringLiteral("xmark"), close->center(), closeGlyphSize, QFont::Bold, secondary);
        }
        drawCardText(p, QRectF(x, top, titleRight - x, titleRow), titleText(), ink, titleFont);
        drawCardText(p, QRectF(x, top + titleRow, content.right() - x, body), subtitleText(), secondary, bodyFont);

        const double statusTop = content.top() + row + statusSpace;
        const QColor status = statusColor(env);
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(status);
        p.drawEllipse(QPointF(content.left() + dotDiameter / 2, statusTop + body / 2), dotDiameter / 2, dotDiameter / 2);
        p.restore();
        const double statusX = content.left() + dotDiameter + dotSpacing;
        drawCardText(p, QRectF(statusX, statusTop, content.right() - statusX, body), statusText(), status, bodyFont);
        if (const std::optional<QString> reset = resetLine())
            drawCardText(p, QRectF(content.left(), statusTop + body + resetSpace, content.width(), body), *reset, secondary,
                         bodyFont);
    });
}
