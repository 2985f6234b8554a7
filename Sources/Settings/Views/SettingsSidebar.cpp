/*
 * Builds the settings sidebar and keeps its rows in step with SettingsState. The constructor lays
 * out header, scrolling rows and footer, then connects three of the state's signals to refresh,
 * which reads selection, expansion and provider count again. A click on a row just emits
 * sectionChosen; the highlight moves later, when the state reports a new selection. The chevron
 * writes the expansion to the state and its effect returns through the same refresh. Colours come
 * from the view environment, and animated values ask their widget to repaint as they change.
 */
#include "Settings/Views/SettingsSidebar.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Symbols.h"
#include "DesignSystem/Typography.h"
#include "DesignSystem/Views/ChromePainting.h"
#include "DesignSystem/Views/ChromeRow.h"
#include "DesignSystem/Views/DisclosureChevron.h"
#include "L10n.h"
#include "Settings/Views/Kit/GlyphIcon.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsState.h"
#include "Settings/Views/SettingsView.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QSvgRenderer>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A section's mark in the sidebar: its provider glyph or its symbol, in the row's icon colour,
// with a little bounce each time the row becomes selected.
class SidebarIcon : public QWidget
{
public:
    SidebarIcon(SettingsSection section, bool indented) : m_section(section), m_indented(indented)
    {
        setFixedSize(18, 18);
        m_scale.setOnChange([this] { update(); });
    }

    // Grows the mark to 1.18 over 0.14 s, then a 140 ms timer springs it back to 1.0, so the two
    // durations belong together. The timer has this widget as its context, so it does not fire
    // once the icon is destroyed. With reduced motion the scale is left alone.
    void bounce(const ViewEnvironment &env)
    {
        if (env.accessibilityReduceMotion)
            return;
        m_scale.set(1.18, Motion::easeOut(0.14));
        QTimer::singleShot(140, this, [this] { m_scale.set(1.0, Motion::spring(0.5, 0.7)); });
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // The colour is read from the row at each paint, so the mark follows the row's current
        // look. This needs the ChromeRow to be the direct parent; with another parent the mark is
        // white.
        auto *row = qobject_cast<ChromeRow *>(parentWidget());
        const QColor colour = row ? row->presentedLook().iconColor : QColor(Qt::white);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF frame(0, 0, width(), height());
        ChromePainting::scaleAbout(painter, frame, m_scale.value());
        // The glyph gets a 14 by 14 box centred in the 18 by 18 widget, so it spans 2 to 16 on
        // both axes. Sections without a glyph fall through to their symbol, one point smaller when
        // indented.
        if (const std::optional<ProviderGlyph> glyph = SettingsSections::glyph(m_section)) {
            paintMark(painter, *glyph, std::nullopt, QRectF(frame.center() - QPointF(7, 7), QSizeF(14, 14)), colour,
                      SettingsSections::title(m_section));
        } else {
            Symbols::paint(painter, SettingsSections::symbol(m_section), frame.center(), m_indented ? 12 : 13, QFont::Normal,
                           colour);
        }
    }

private:
    SettingsSection m_section;
    bool m_indented;
    Animated<double> m_scale{1.0};
};

// The application's mark, drawn from its icon.
class AppMark : public QWidget
{
public:
    AppMark()
    {
        // Comes before the first paint, which loads the icon from the ":/settings" resource path.
        initSettingsResources();
        setFixedSize(22, 22);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        // Being static, the renderer parses the SVG once, at the first paint, and is reused for
        // later ones.
        static QSvgRenderer renderer(QStringLiteral(":/settings/quibcrest.svg"));
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, width(), height()));
    }
};
}

// ---- SettingsQuitRow ---------------------------------------------------------------------

SettingsQuitRow::SettingsQuitRow(const QString &name, const ViewEnvironment &env, QWidget *parent) : ChromeButtonBase(env, parent)
{
    // The whole phrase is translated with "Quibcrest" in it and the name is swapped in afterwards,
    // so one translation serves both application names. A translation must keep the word
    // "Quibcrest" as it is, or the replacement finds nothing.
    setText(L10n::t("Quit Quibcrest", L10n::locale()).replace(QStringLiteral("Quibcrest"), name));
    setAccessibleName(text());
    setFont(systemFont(13));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (auto *animated : {&m_foreground, &m_fill})
        animated->setOnChange([this] { update(); });
    m_scale.setOnChange([this] { update(); });
    // Sets the starting colours and scale without motion, as the cause is neither hover nor press.
    evaluate(Cause::none);
}

QSize SettingsQuitRow::sizeHint() const
{
    // The width is 10 margin, 18 mark, 10 gap, the text, then 10 margin. paintEvent uses the same
    // numbers: the text starts at 38 and gets the width less 48, so a text 100 wide asks for 148
    // and is drawn in exactly 100. Change both together.
    const QFontMetricsF metrics(font());
    return QSize(int(std::ceil(10 + 18 + 10 + metrics.horizontalAdvance(text()) + 10)), int(std::ceil(metrics.height() + 12)));
}

void SettingsQuitRow::evaluate(Cause cause)
{
    const ChromePalette &p = environment().chromePalette;
    const bool hovered = isHovered();
    const Motion hover = environment().animation(Motion::easeOut(0.14));
    // Colours fade just for a hover change; for other causes, such as a new environment, they are
    // set at once. The scale below does the same for presses.
    const Motion motion = cause == Cause::hover ? hover : Motion::none();
    m_foreground.set(hovered ? p.destructive : withOpacity(p.ink, 0.55), motion);
    // The resting fill is the same ink at zero opacity rather than another colour, so the fade
    // changes nothing but its strength.
    m_fill.set(withOpacity(p.ink, hovered ? (p.isLight ? 0.09 : 0.05) : 0.0), motion);
    ChromePressStyle press{0.94};
    m_scale.set(press.pressScale(isDown(), environment().accessibilityReduceMotion),
                cause == Cause::press ? ChromePressStyle::motion : Motion::none());
    update();
}

void SettingsQuitRow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds(0, 0, width(), height());
    // Scaling comes before the drawing calls, so fill, mark, text and focus ring shrink together
    // about the centre.
    ChromePainting::scaleAbout(painter, bounds, m_scale.value());
    ChromePainting::fill(painter, bounds, 8, m_fill.value());
    Symbols::paint(painter, QStringLiteral("power"), QPointF(10 + 9, height() / 2.0), 12, QFont::Normal, m_foreground.value());
    painter.setFont(font());
    painter.setPen(m_foreground.value());
    painter.drawText(QRectF(38, 0, width() - 48, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
    paintFocus(painter, bounds, 8);
}

// ---- SettingsSidebar ---------------------------------------------------------------------

QString SettingsSidebar::appVersion()
{
    // When the application has set no version, the one compiled in as QUIBCREST_VERSION is used.
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(QUIBCREST_VERSION) : version;
}

SettingsSidebar::SettingsSidebar(SettingsState &state, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_state(state), m_env(env)
{
    setFixedWidth(sidebarWidth);

    auto *header = new QWidget;
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(18, 16, 18, 16);
    headerRow->setSpacing(10);
    headerRow->addWidget(new AppMark);
    const QString appName = state.actions().appName();
    m_name = new SettingsText(appName, TextTone::primary, 14, QFont::DemiBold, env);
    m_name->setWordWrap(false);
    headerRow->addWidget(m_name, 1);

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    // Both bars are hidden for looks; the list still scrolls by wheel when the window is too short
    // for the rows.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *rows = new QVBoxLayout(list);
    rows->setContentsMargins(10, 0, 10, 0);
    rows->setSpacing(2);
    // The rows share this one selection space, which is what lets the pill travel from one row to
    // another.
    m_space = new SelectionSpace(list);

    // Captures the constructor's locals by reference, so it must not be kept beyond the
    // constructor. The row's click handler outlives it and therefore captures just this and a copy
    // of the section.
    const auto addRow = [&](SettingsSection section, bool indent) {
        const bool selected = section == state.selection();
        auto *row = new ChromeRow(SettingsSections::title(section), selected, m_space, indent ? 18 : 0, 18, false, Qt::ElideRight,
                                  [this, section] { emit sectionChosen(section); }, RowIcon{}, env, list);
        auto *icon = new SidebarIcon(section, indent);
        row->setIconWidget(icon);
        // The map holds plain QWidget pointers, but a SidebarIcon is what goes in; refresh relies
        // on that when it casts back.
        m_icons[section] = icon;
        row->setAccessibleName(SettingsSections::title(section));
        rows->addWidget(row);
        m_rows[section] = row;
        return row;
    };
    for (SettingsSection section : SettingsSections::topLevel()) {
        ChromeRow *row = addRow(section, false);
        // Only the accounts row goes on to build an accessory. m_count and m_chevron are created
        // here and nowhere else, and refresh uses both unchecked, so accounts must stay in
        // topLevel.
        if (section != SettingsSection::accounts)
            continue;
        // The count of switched-on providers and the chevron that shows the provider panes.
        auto *accessory = new QWidget;
        auto *accessoryRow = new QHBoxLayout(accessory);
        accessoryRow->setContentsMargins(0, 0, 0, 0);
        accessoryRow->setSpacing(6);
        m_count = new SettingsText(QString(), TextTone::secondary, 11, QFont::Medium, env);
        m_count->setWordWrap(false);
        m_count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_chevron = new DisclosureChevron(state.accountsExpanded(), env);
        // The state ignores a value it already holds, so setting the chevron again from refresh
        // cannot start a loop of changes.
        connect(m_chevron, &DisclosureChevron::expandedChanged, this,
                [this](bool expanded) { m_state.setAccountsExpanded(expanded); });
        accessoryRow->addWidget(m_count);
        accessoryRow->addWidget(m_chevron);
        row->setAccessory(accessory, [this](bool hovered) { updateAccessory(hovered); });
        // Added right after the accounts row, which places the provider panes beneath it in the
        // layout.
        for (SettingsSection pane : SettingsSections::providerPanes())
            addRow(pane, true);
    }
    rows->addStretch(1);
    scroll->setWidget(list);
    // QScrollArea::setWidget switches the widget's background filling on, so it has to be switched
    // off again after the call; otherwise the list would cover the sidebar's own colour.
    list->setAutoFillBackground(false);
    // Longer section names of a language widen the sidebar, up to a bound, so that none is cut
    // (a selected name is drawn a little heavier); past the bound a name still elides.
    int needed = sidebarWidth;
    const QFontMetricsF selectedTitle(systemFont(13, QFont::Medium));
    const QFontMetricsF plainTitle(systemFont(13));
    // Rows of collapsed provider panes are measured too, so expanding the accounts later needs no
    // new width. For example, a row hint of 230, a title 2.4 wider when selected and margins of 10
    // + 10 need 230 + 3 + 20 = 253. The result never falls below sidebarWidth, and the line after
    // the loop caps it at widestSidebar.
    for (const auto &[section, row] : m_rows) {
        const double heavier = selectedTitle.horizontalAdvance(row->text()) - plainTitle.horizontalAdvance(row->text());
        const int margins = rows->contentsMargins().left() + rows->contentsMargins().right();
        needed = std::max(needed, row->sizeHint().width() + int(std::ceil(std::max(0.0, heavier))) + margins);
    }
    setFixedWidth(std::min(needed, widestSidebar));

    m_quit = new SettingsQuitRow(appName, env);
    m_quit->setAction([this] { m_state.actions().quit(); });
    m_version = new SettingsText(appName + QLatin1Char(' ') + appVersion(), TextTone::tertiary, 11, QFont::Normal, env);
    m_version->setWordWrap(false);
    m_version->setContentsMargins(10, 0, 10, 0);
    auto *footer = new QWidget;
    auto *footerColumn = new QVBoxLayout(footer);
    footerColumn->setContentsMargins(10, 6, 10, 16);
    footerColumn->setSpacing(6);
    footerColumn->addWidget(m_quit);
    footerColumn->addWidget(m_version);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(header);
    // The stretch gives spare height to the rows, keeping the quit entry and version at the
    // bottom.
    column->addWidget(scroll, 1);
    column->addWidget(footer);

    connect(&state, &SettingsState::accountsChanged, this, &SettingsSidebar::refresh);
    connect(&state, &SettingsState::selectionChanged, this, &SettingsSidebar::refresh);
    connect(&state, &SettingsState::accountsExpandedChanged, this, &SettingsSidebar::refresh);
    // Rows start out visible and the count empty, so this first call applies the stored expansion
    // and fills the count. It must follow the creation of the chevron and the rows.
    refresh();
}

ChromeRow *SettingsSidebar::row(SettingsSection section) const
{
    const auto found = m_rows.find(section);
    return found == m_rows.end() ? nullptr : found->second;
}

// Shows the count at 0.55 ink while the accounts row is hovered or selected, else 0.42. The hover
// state is remembered so that refresh and setEnvironment can recolour the count without a new
// hover event.
void SettingsSidebar::updateAccessory(bool hovered)
{
    m_accountsHovered = hovered;
    const bool strong = hovered || m_state.selection() == SettingsSection::accounts;
    QPalette palette = m_count->palette();
    palette.setColor(QPalette::WindowText, withOpacity(m_env.chromePalette.ink, strong ? 0.55 : 0.42));
    m_count->setPalette(palette);
}

// Touches selection only on rows whose state differs, so it may run at any state change without
// restarting the pill. The bounce likewise happens only when a row becomes selected; the row built
// as selected does not bounce at the first call.
void SettingsSidebar::refresh()
{
    const SettingsSection selection = m_state.selection();
    const bool expanded = m_state.accountsExpanded();
    const Motion travel = m_env.animation(Motion::spring(0.34, 0.82));
    // Deselect first, so that the pill travels from the old row to the new one.
    for (const auto &[section, row] : m_rows)
        if (section != selection && row->isSelected())
            row->setSelected(false, travel);
    for (const auto &[section, row] : m_rows) {
        // Collapsing leaves the selection as it is, so the selected row itself may be hidden here.
        if (SettingsSections::isProviderPane(section))
            row->setVisible(expanded);
        if (section == selection && !row->isSelected()) {
            row->setSelected(true, travel);
            static_cast<SidebarIcon *>(m_icons.at(section))->bounce(m_env);
        }
    }
    m_chevron->setExpanded(expanded);
    m_count->setText(QString::number(m_state.accounts().connectedCount()));
    updateAccessory(m_accountsHovered);
}

void SettingsSidebar::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    forwardEnvironment(this, env);
    // The count's colour was computed from the old palette, so it is worked out again, after the
    // children have received the new environment.
    updateAccessory(m_accountsHovered);
    update();
}

void SettingsSidebar::paintEvent(QPaintEvent *)
{
    const ChromePalette &p = m_env.chromePalette;
    QPainter painter(this);
    painter.fillRect(rect(), p.sidebar);
    // A one-pixel line along the right edge separates the sidebar from the pane beside it.
    painter.fillRect(QRectF(width() - 1, 0, 1, height()), withOpacity(p.ink, p.isLight ? 0.126 : 0.07));
}

#include "moc_SettingsSidebar.cpp"
