/*
 * Shows the settings for limits in the tray: a main switch and, visible only while it is on, a
 * weekly switch and one switch for each offered provider. Clicks write to Preferences, and
 * refresh, connected to Preferences::changed, sets the switches from the stored values. When the
 * offered list changes, rebuildChoices replaces the provider lines and ends with refresh. The
 * switches in m_providers follow the order of trayChoices, and refresh pairs the two by index.
 */
#include "Settings/Views/TrayLimitRows.h"

#include "DesignSystem/Palette.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/GlyphIcon.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsState.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace {
TrayLimits limitsOf(const Preferences &preferences)
{
    return TrayLimits{preferences.showsLimitsInTray(), preferences.trayProviders()};
}
}

TrayLimitRows::TrayLimitRows(SettingsState &state, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_state(state), m_env(env)
{
    Preferences &preferences = state.preferences();
    // Made switched off, like the others here; the refresh at the end of rebuildChoices gives them
    // their real positions.
    m_limits = new ChromeSwitch(L10n::t("Show limit information in the tray", L10n::locale()), false, env);
    m_limits->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // clicked is sent for the user's clicks but not for setChecked, so refresh can set the switch
    // without writing the preference back.
    connect(m_limits, &QAbstractButton::clicked, this, [&preferences](bool on) { preferences.showsLimitsInTray.set(on); });
    auto *limitsNote = new SettingsText(
        L10n::t("Swaps the icon for each chosen provider's five-hour limit — how much is used and how long until it resets.", L10n::locale()),
        TextTone::secondary, 11, QFont::Normal, env);

    m_weekly = new ChromeSwitch(L10n::t("Show weekly limit in the tray", L10n::locale()), false, env);
    m_weekly->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(m_weekly, &QAbstractButton::clicked, this, [&preferences](bool on) { preferences.showsWeeklyLimitInTray.set(on); });
    auto *weeklyNote = new SettingsText(L10n::t("Adds a compact weekly-usage ring around each chosen provider that publishes it.", L10n::locale()),
                                        TextTone::secondary, 11, QFont::Normal, env);
    m_choices = new QWidget;
    auto *choices = new QVBoxLayout(m_choices);
    choices->setContentsMargins(0, 2, 0, 2);
    choices->setSpacing(6);
    m_choicesNote = new SettingsText(QString(), TextTone::secondary, 11, QFont::Normal, env);
    m_pastTwo = new SettingsText(
        L10n::t("Past two, each shows its share alone and the countdowns move to the tooltip. Past four, the rest are in the menu.", L10n::locale()),
        TextTone::secondary, 11, QFont::Normal, env);
    // Gathered in one widget so that refresh can show or hide them all with one call.
    m_group = vstack({m_weekly, weeklyNote, m_choices, m_choicesNote, m_pastTwo}, 6);
    m_group->setContentsMargins(0, 8, 0, 0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_limits);
    layout->addWidget(limitsNote);
    layout->addWidget(m_group);

    connect(&state, &SettingsState::trayChoicesChanged, this, &TrayLimitRows::rebuildChoices);
    connect(&preferences, &Preferences::changed, this, &TrayLimitRows::refresh);
    // Comes after the note labels and the group are made, because the refresh it ends with uses
    // them.
    rebuildChoices();
}

void TrayLimitRows::rebuildChoices()
{
    for (ChromeSwitch *old : std::as_const(m_providers)) {
        // The switch's parent is its whole line, so the icon goes along with it. Hidden now, the
        // line takes no room while it waits to be deleted.
        old->parentWidget()->hide();
        old->parentWidget()->deleteLater();
    }
    // Emptied at once, so that refresh does not reach switches about to be deleted.
    m_providers.clear();
    for (const TrayChoice &choice : m_state.trayChoices()) {
        auto *line = new QWidget(m_choices);
        auto *row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(10);
        auto *mark = new GlyphIcon(choice.glyph, std::nullopt, 16, withOpacity(m_env.chromePalette.ink, 0.9), choice.name);
        // The switch beside it carries the provider's name already; a screen reader should not
        // read it twice.
        mark->setAccessibleName(QString());
        row->addWidget(mark);
        auto *toggle = new ChromeSwitch(choice.name, false, m_env);
        toggle->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        toggle->setToolTip(L10n::t("Shows %1's five-hour limit in the tray. Quibcrest reads it either way.", L10n::locale(), {choice.name}));
        // A copy for the handler, since choice is a reference that ends with the loop.
        const QString id = choice.id;
        connect(toggle, &QAbstractButton::clicked, this, [this, id](bool on) {
            // Gathered at the time of the click, so setInTray gets the providers offered then and
            // not those from when the line was built.
            QStringList ids;
            for (const TrayChoice &offered : m_state.trayChoices())
                ids.append(offered.id);
            m_state.preferences().setInTray(on, id, ids);
        });
        row->addWidget(toggle, 1);
        m_choices->layout()->addWidget(line);
        m_providers.append(toggle);
    }
    refresh();
}

void TrayLimitRows::refresh()
{
    const Preferences &preferences = m_state.preferences();
    const TrayLimits limits = limitsOf(preferences);
    m_limits->setChecked(preferences.showsLimitsInTray());
    m_group->setVisible(preferences.showsLimitsInTray());
    m_weekly->setChecked(preferences.showsWeeklyLimitInTray());
    int chosen = 0;
    const QList<TrayChoice> &offered = m_state.trayChoices();
    // Stops at the shorter of the two lists, because a preference may change while the offered
    // list and the switches differ in length.
    for (qsizetype i = 0; i < m_providers.size() && i < offered.size(); ++i) {
        const bool on = limits.isChosen(offered[i].id);
        m_providers[i]->setChecked(on);
        // Counts offered providers only; a chosen one that is not offered at present has no switch
        // and does not add to the total.
        chosen += on ? 1 : 0;
    }
    m_choicesNote->setText(offered.isEmpty()
                               ? L10n::t("Nothing Quibcrest reads has a five-hour limit to show yet. Claude and Codex do — switch one on in Accounts.", L10n::locale())
                               : L10n::t("Leaving a provider out keeps it out of the tray only — Quibcrest still reads it. With none chosen, the icon comes back.", L10n::locale()));
    // Two chosen leave the note hidden; the third brings it up.
    m_pastTwo->setVisible(chosen > 2);
}

void TrayLimitRows::setEnvironment(const ViewEnvironment &env)
{
    // Kept for the lines a later rebuildChoices makes.
    m_env = env;
    forwardEnvironment(this, env);
    // The icons were given a finished colour when made, so the new ink has to be set on each of
    // them.
    for (GlyphIcon *mark : findChildren<GlyphIcon *>())
        mark->setColour(withOpacity(env.chromePalette.ink, 0.9));
}

#include "moc_TrayLimitRows.cpp"
