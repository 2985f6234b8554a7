/*
 * Measures and paints the provider section of a hover card. height() and paint() go through the
 * same steps in the same order: the header, a block row if there is one, then the single body that
 * body() picks from the snapshot. While painting, a CardColumn holds the cursor: each part is
 * drawn at the cursor, and the height it took then moves the cursor down. A gap or row changed in
 * one of the two methods has to change in the other's sum too, or the measured and painted heights
 * drift apart.
 */
#include "Features/Views/ProviderTooltip.h"

#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "Features/Views/CardColumn.h"
#include "Features/Views/CardInk.h"
#include "Features/Views/CardText.h"
#include "Features/Views/LimitWindowRow.h"
#include "Features/Views/RuntimeModelDetails.h"
#include "L10n.h"
#include "Model/LocalModelBrand.h"

#include <QFontMetricsF>
#include <QPainter>

namespace {
QString brandName(LocalModelBrand brand)
{
    switch (LocalModelBrand::Value(brand)) {
    case LocalModelBrand::qwen: return QStringLiteral("Qwen");
    case LocalModelBrand::gemma: return QStringLiteral("Gemma");
    case LocalModelBrand::llama: return QStringLiteral("Llama");
    case LocalModelBrand::deepseek: return QStringLiteral("DeepSeek");
    case LocalModelBrand::mistral: return QStringLiteral("Mistral");
    }
    // Reached only for a value outside the listed brands; the title would then begin with an empty
    // name.
    return {};
}

// The display name is tried first and the model key only when the name gives no brand. Without a
// match the result is nullopt, which makes title() fall back to the provider's display name.
std::optional<LocalModelBrand> modelBrand(const ProviderSnapshot &snapshot)
{
    if (!snapshot.localModel)
        return std::nullopt;
    if (const auto brand = LocalModelBrand::detect(snapshot.localModel->name))
        return brand;
    if (snapshot.localModel->modelKey)
        return LocalModelBrand::detect(*snapshot.localModel->modelKey);
    return std::nullopt;
}
}

void BlockedRow::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                       const NotchLayout &layout) const
{
    const QColor colour = Palette::critical(env);
    const double L = layout.cardBodyLineHeight();
    const double icon = Symbols::side(iconSize);
    // The mark is centred half a line below the top, so it stays level with the first line of text
    // however many lines the sentence wraps to.
    Symbols::paint(painter, QStringLiteral("pause.circle.fill"), topLeft + QPointF(icon / 2, L / 2), iconSize,
                   QFont::Normal, colour);
    const double x = NotchLayout::blockTextIndent; // icon + spacing
    // The text loses the same indent from its width that height() passes to bodyTextHeight. With
    // two different indents the sentence could wrap to more lines than were reserved.
    CardText::wrapped(painter, text, Typography::cardBody(), colour, topLeft + QPointF(x, 0), width - x, L);
}

QString ProviderTooltip::title() const
{
    if (snapshot.kind == ProviderKind::localRuntime) {
        const std::optional<LocalModelBrand> brand = modelBrand(snapshot);
        return L10n::t("%1 · Local", L10n::locale(), {brand ? brandName(*brand) : snapshot.displayName});
    }
    return L10n::t("%1 Usage", L10n::locale(), {snapshot.displayName});
}

std::optional<QString> ProviderTooltip::note() const
{
    return CardHeight::headerNote(snapshot, activityNote, now);
}

std::optional<QString> ProviderTooltip::readingAge() const
{
    return CardHeight::readingAge(snapshot, now);
}

// nullopt when the provider is not blocked; height() and paint() then leave out both the row and
// the gap above it.
std::optional<QString> ProviderTooltip::blockText() const
{
    if (!snapshot.block)
        return std::nullopt;
    return snapshot.block->summary(now, Calendar::current(), L10n::locale());
}

// The order of the tests decides the card. A status message hides a local model and any windows,
// and the local model is tested before the windows, so its details show even when the window list
// is empty. With neither message, model nor windows the result is status again, this time with an
// empty sentence.
ProviderTooltip::Body ProviderTooltip::body() const
{
    if (snapshot.statusMessage())
        return Body::status;
    if (snapshot.localModel)
        return Body::localModel;
    if (snapshot.windows.isEmpty())
        return Body::status;
    return Body::windows;
}

QString ProviderTooltip::statusLine() const
{
    return snapshot.statusMessage().value_or(QString());
}

TooltipHeader ProviderTooltip::header() const
{
    return TooltipHeader{title(), subtitle(), note(),
                         ProviderGlyphView{snapshot.glyph, snapshot.customIconFilename, TooltipHeader::markSize}};
}

double ProviderTooltip::height(const NotchLayout &layout) const
{
    // The header's height depends on whether a note exists, so note() is evaluated here just as
    // header() does it for paint().
    double height = CardHeight::headerHeight(layout, note().has_value());
    if (const std::optional<QString> block = blockText())
        height += blockTop + BlockedRow{*block}.height(layout);
    switch (body()) {
    case Body::status: return height + statusTop + layout.bodyTextHeight(statusLine());
    case Body::localModel:
        return height + RuntimeModelDetails{*snapshot.localModel, snapshot.localPerformance, snapshot.showsLocalPerformance,
                                            snapshot.localLedger, now}
                            .height(layout);
    case Body::windows: return height + CardHeight::windowsHeight(layout, snapshot);
    }
    return height;
}

double ProviderTooltip::paint(QPainter &painter, QPointF topLeft, double width, const ViewEnvironment &env,
                              const NotchLayout &layout) const
{
    const double L = layout.cardBodyLineHeight();
    const CardInk ink = CardInk::of(env);
    CardColumn column(painter, topLeft, width, L);
    const TooltipHeader head = header();
    head.paint(painter, topLeft, width, layout.cardTitleLineHeight(), L, env);
    // The header is painted from topLeft without the column, so the cursor has to be moved past it
    // by hand.
    column.space(CardHeight::headerHeight(layout, head.note.has_value()));
    if (const std::optional<QString> block = blockText()) {
        column.space(blockTop);
        const BlockedRow row{*block};
        row.paint(painter, QPointF(column.left(), column.y()), width, env, layout);
        column.space(row.height(layout));
    }
    switch (body()) {
    case Body::status: {
        column.space(statusTop);
        const QString text = statusLine();
        CardText::wrapped(painter, text, Typography::cardBody(), ink.secondary, QPointF(column.left(), column.y()), width, L);
        column.space(layout.bodyTextHeight(text));
        break;
    }
    case Body::localModel:
        // The details are painted at the current cursor first, as the argument of space(); the
        // height they return then moves the cursor.
        column.space(RuntimeModelDetails{*snapshot.localModel, snapshot.localPerformance, snapshot.showsLocalPerformance,
                                         snapshot.localLedger, now}
                         .paint(painter, QPointF(column.left(), column.y()), width, env, layout));
        break;
    case Body::windows: {
        const QList<WindowGroup> groups = groupedWindows();
        bool titled = false;
        for (qsizetype g = 0; g < groups.size(); ++g) {
            const WindowGroup &group = groups[g];
            // Builds a row with the card's shared settings; only the window and the inset differ,
            // 0 for a bare row and boxedRowInset for one inside a box.
            const auto row = [&](const LimitWindow &window, double inset) {
                return LimitWindowRow{window, inset, snapshot.fidelity, now, resetTimeFormat, showUsagePace};
            };
            if (!group.title) {
                for (qsizetype i = 0; i < group.windows.size(); ++i) {
                    // Only the very first row of the list gets the section padding. The first row
                    // of a later untitled group gets the plain row gap, so such groups read as one
                    // list. Two untitled rows followed by a titled group give sectionPadding,
                    // rowGap, then laterGroupPadding before the title.
                    column.space(g == 0 && i == 0 ? CardHeight::sectionPadding : CardHeight::rowGap);
                    column.space(row(group.windows[i], 0).paint(painter, QPointF(column.left(), column.y()), width, env, L));
                }
                continue;
            }
            titled = true;
            column.space(g == 0 ? CardHeight::sectionPadding : CardHeight::laterGroupPadding);
            QFont titleFont = Typography::cardBody();
            titleFont.setWeight(QFont::DemiBold);
            drawCardText(painter, column.take(L).adjusted(groupTitleIndent, 0, 0, 0), *group.title, ink.text, titleFont);
            column.space(CardHeight::groupTitleSpacing);
            // The box's height is known only once its rows are laid out, so its top is kept here
            // and the border is drawn after them.
            const double boxTop = column.y();
            column.space(CardHeight::groupBoxPadding);
            // The padding comes off both sides, matching the left offset given to each boxed row
            // below.
            const double inner = width - 2 * CardHeight::groupBoxPadding;
            for (qsizetype i = 0; i < group.windows.size(); ++i) {
                if (i > 0)
                    column.space(CardHeight::rowGap);
                column.space(row(group.windows[i], boxedRowInset)
                                 .paint(painter, QPointF(column.left() + CardHeight::groupBoxPadding, column.y()), inner,
                                        env, L));
            }
            column.space(CardHeight::groupBoxPadding);
            // The border is drawn over finished rows, hence no brush: a fill would cover them.
            // Saving the painter keeps the pen and brush from reaching the next group.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(QPen(withOpacity(ink.text, 0.25), boxLineWidth));
            painter.setBrush(Qt::NoBrush);
            painter.drawRoundedRect(QRectF(column.left(), boxTop, width, column.y() - boxTop), boxRadius, boxRadius);
            painter.restore();
        }
        // Added once after the last group if at least one group had a title, even when the last
        // one has none.
        if (titled)
            column.space(CardHeight::groupListPadding);
        break;
    }
    }
    return column.height();
}
