/*
 * Builds the notifications pane and keeps its controls in step with the preferences. What the user
 * does in a control writes one setting; when Preferences reports a change, refresh reads the
 * values back into the switches, the duration picker and the sound rows. Reading back must not
 * count as user input, so the connections listen to user actions or compare values before writing.
 * Each SoundRow is tied to one sound-name setting and pairs a dropdown with a preview button.
 */
#include "Settings/Views/NotificationsPane.h"

#include "DesignSystem/Views/ChromeButton.h"
#include "DesignSystem/Views/ChromeDropdown.h"
#include "DesignSystem/Views/ChromeMenuSurface.h"
#include "DesignSystem/Views/ChromeIconButton.h"
#include "DesignSystem/Views/ChromeSwitch.h"
#include "L10n.h"
#include "Platform/Log.h"
#include "Settings/Preferences.h"
#include "Settings/Views/Kit/SettingsControls.h"
#include "Settings/Views/Kit/SettingsForm.h"
#include "Settings/Views/SettingsState.h"
#include "Sound/SessionChime.h"

#include <QCollator>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

namespace {
SettingsText *note(const ViewEnvironment &env, const QString &text, TextTone tone = TextTone::secondary)
{
    return new SettingsText(text, tone, 11, QFont::Normal, env);
}
}

// ---- SoundRow ----------------------------------------------------------------------------

SoundRow::SoundRow(const QString &label, Setting<QString> &name, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_name(name), m_env(env)
{
    auto *title = new SettingsText(label, TextTone::primary, 12, QFont::Normal, env);
    title->setWordWrap(false);
    // Holds the dropdown's place in the row, so refresh can swap the dropdown without touching the
    // outer layout.
    m_holder = new QWidget;
    auto *holder = new QHBoxLayout(m_holder);
    holder->setContentsMargins(0, 0, 0, 0);
    m_play = new ChromeIconButton(QString(), QStringLiteral("play.circle"), 24, ButtonRole::none, false, env);
    m_play->setAction([this] {
        // Read at the moment of the click, so the preview plays the current choice and not the one
        // from when the row was built.
        const QString sound = m_name();
        qCInfo(Log::usage(), "preview %s", qPrintable(sound));
        SessionChime::play(sound);
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(title, 0, Qt::AlignVCenter);
    layout->addStretch(1);
    layout->addWidget(m_holder, 0, Qt::AlignVCenter);
    layout->addWidget(m_play, 0, Qt::AlignVCenter);
    // Has to come before refresh, which passes accessibleName() on to the dropdown it creates.
    setAccessibleName(label);
    refresh();
}

void SoundRow::setPickerEnabled(bool enabled)
{
    // Remembered as well as applied, because refresh may replace the dropdown and must give the
    // new one the same state.
    m_enabled = enabled;
    if (m_picker)
        m_picker->setEnabled(enabled);
}

// Each key is a value, a newline and a label; taking everything after the first newline leaves the
// label, so "bell\nBell" gives "Bell". This relies on values holding no newline.
QStringList SoundRow::entryLabels() const
{
    QStringList labels;
    for (const QString &key : m_keys)
        labels.append(key.section(QLatin1Char('\n'), 1));
    return labels;
}

void SoundRow::refresh()
{
    const QString current = m_name();
    m_play->setHelp(L10n::t("Play %1", L10n::locale(), {SessionChime::label(current)}));
    const QStringList sounds = SessionChime::available();
    std::vector<ChromeDropdown::Option> options;
    // A stored sound that is no longer available stays on offer, ahead of the sorted list and
    // marked as missing. The dropdown can then still show what the setting holds.
    if (!sounds.contains(current))
        options.push_back({current, L10n::t("%1 (missing)", L10n::locale(), {SessionChime::label(current)})});
    // Listed by what they are called on screen, not by their stored names.
    std::vector<ChromeDropdown::Option> listed;
    for (const QString &sound : sounds)
        listed.push_back({sound, SessionChime::label(sound)});
    // Labels are compared by the rules of the app's locale, ignoring case. The stable sort leaves
    // labels that compare equal in the order available() gave them.
    QCollator collator(L10n::locale().qlocale());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(listed.begin(), listed.end(), [&](const ChromeDropdown::Option &a, const ChromeDropdown::Option &b) {
        return collator.compare(a.label, b.label) < 0;
    });
    options.insert(options.end(), listed.begin(), listed.end());
    // The keys are a fingerprint of the list, used to tell whether it changed. They include the
    // label, so a sound that is merely called something else also counts as a change.
    QStringList keys;
    for (const ChromeDropdown::Option &option : options)
        keys.append(option.value.toString() + QLatin1Char('\n') + option.label);
    // With the same entries in the same order only the selection moves, and the existing dropdown
    // stays in place.
    if (m_picker && keys == m_keys) {
        m_picker->setSelection(current);
        return;
    }
    // The kit's dropdown takes its list once: a new list is a new dropdown.
    const bool hadFocus = m_picker && m_picker->isAncestorOf(focusWidget());
    if (m_picker) {
        // Hidden at once so that two dropdowns don't show together, but deleted later: a pick in
        // this dropdown sets the name, which can lead back here while it is still emitting its
        // signal.
        m_picker->hide();
        m_picker->deleteLater();
    }
    m_keys = keys;
    m_picker = new ChromeDropdown(accessibleName(), options, current, m_env, m_holder);
    m_picker->setEnabled(m_enabled);
    m_holder->layout()->addWidget(m_picker);
    connect(m_picker, &ChromeDropdown::selectionChanged, this, [this](const QVariant &value) {
        // Writes only a real change, so picking the current sound again leaves the setting alone.
        if (value.toString() != m_name())
            m_name.set(value.toString());
    });
    if (hadFocus)
        m_picker->trigger()->setFocus();
}

void SoundRow::setEnvironment(const ViewEnvironment &env)
{
    // Stored because the next dropdown refresh creates is built with it.
    m_env = env;
    forwardEnvironment(this, env);
}

// ---- NotificationsPane -------------------------------------------------------------------

NotificationsPane::NotificationsPane(SettingsState &state, const ViewEnvironment &env, QWidget *parent)
    : QWidget(parent), m_state(state), m_env(env)
{
    Preferences &p = state.preferences();
    auto *form = new SettingsForm(env, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form);

    // Switches start off and get their real state from the refresh that ends the constructor. They
    // listen to clicked, which setChecked doesn't emit, so refreshing never writes a setting back.
    // The connection and m_switches both keep the setting by address, so the preferences must
    // outlive the pane.
    const auto toggle = [&](FormSection *section, const QString &label, Setting<bool> &setting) {
        auto *control = new ChromeSwitch(label, false, env);
        control->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(control, &QAbstractButton::clicked, this, [&setting](bool on) { setting.set(on); });
        m_switches.emplace_back(control, &setting);
        section->addRow(control);
        return control;
    };
    const auto sound = [&](FormSection *section, const QString &label, Setting<QString> &setting) {
        auto *row = new SoundRow(label, setting, env);
        // The order of these calls matters: refresh matches rows to their switches by position in
        // m_sounds.
        m_sounds.push_back(row);
        section->addRow(row);
    };
    const auto preview = [&](FormSection *section, const QString &label, const std::function<void()> &action) -> ChromeButton * {
        // With no action to run there is no button, so the preview members may be null and need a
        // check before use.
        if (!action)
            return nullptr;
        auto *button = new ChromeButton(label, ChromeButtonStyle{}, env);
        button->setAction(action);
        // The null entry is a flexible gap that keeps the button from stretching across the card.
        section->addRow(hstack({button, nullptr}));
        return button;
    };

    FormSection *sessions = form->addSection(L10n::t("When a session ends", L10n::locale()));
    toggle(sessions, L10n::t("Open the notch for a moment", L10n::locale()), p.announceSessionEnd);
    std::vector<SegmentedControl::Option> durations;
    // Options carry the raw form of the duration, the same form the selection is given in here and
    // in refresh, so the two can be compared.
    for (PeekDuration duration : allCases<PeekDuration>())
        durations.push_back({toRaw(duration), title(duration)});
    m_peek = new SegmentedControl(durations, toRaw(p.peekDuration()), env);
    connect(m_peek, &SegmentedControl::selectionChanged, this, [&p](const QVariant &v) {
        // The raw value is turned back into a duration; one that matches none falls back to
        // standard.
        p.peekDuration.set(fromRaw<PeekDuration>(v.toString()).value_or(PeekDuration::standard));
    });
    // Left empty here; refresh fills it with the explanation of the chosen duration.
    m_peekNote = note(env, QString());
    sessions->addStack({new LabeledRow(L10n::t("For", L10n::locale()), m_peek, env), m_peekNote});
    toggle(sessions, L10n::t("Play a sound", L10n::locale()), p.sessionEndSound);
    sound(sessions, L10n::t("Finished", L10n::locale()), p.sessionEndSoundName);
    sound(sessions, L10n::t("Waiting on you", L10n::locale()), p.sessionBlockedSoundName);
    sessions->addStack(
        {note(env, L10n::t("Quibcrest already knows the moment an agent stops working or stops to ask you something. Clicking the "
                      "notch while it is open brings that session's app to the front — the app, not the tab: only some "
                      "terminals let anything outside them choose a tab, so the tooltip names the session instead.", L10n::locale())),
         note(env, L10n::t("The sound plays as a desktop event sound, so the system-sounds volume in the desktop's sound settings "
                      "sets how loud it is.", L10n::locale()),
              TextTone::tertiary)});

    const SettingsActions &actions = state.actions();
    FormSection *limits = form->addSection(L10n::t("When a limit is reached", L10n::locale()));
    toggle(limits, L10n::t("Show notification for session limit", L10n::locale()), p.announceSessionLimitReached);
    toggle(limits, L10n::t("Show notification for weekly limit", L10n::locale()), p.announceWeeklyLimitReached);
    toggle(limits, L10n::t("Play a sound", L10n::locale()), p.limitReachedSound);
    sound(limits, L10n::t("Alert sound", L10n::locale()), p.limitReachedSoundName);
    // The preview actions are looked up once, while the pane is built, so they must be set in the
    // state before then.
    m_previewSession = preview(limits, L10n::t("Preview session limit alert", L10n::locale()), actions.previewSessionLimitAlert);
    m_previewWeekly = preview(limits, L10n::t("Preview weekly limit alert", L10n::locale()), actions.previewWeeklyLimitAlert);
    limits->addRow(note(env, L10n::t("Displays a notification card from the side of the notch when a provider's session or weekly "
                                "usage limit is reached.", L10n::locale())));

    FormSection *resets = form->addSection(L10n::t("When a limit resets", L10n::locale()));
    toggle(resets, L10n::t("Show notification from notch", L10n::locale()), p.announceUsageReset);
    toggle(resets, L10n::t("Play a sound", L10n::locale()), p.usageResetSound);
    sound(resets, L10n::t("Reset sound", L10n::locale()), p.usageResetSoundName);
    m_previewReset = preview(resets, L10n::t("Preview notification", L10n::locale()), actions.previewResetAlert);
    resets->addRow(note(env, L10n::t("Displays a notification card from the side of the notch when a provider's usage limit resets.", L10n::locale())));

    FormSection *thresholds = form->addSection(L10n::t("Threshold alerts", L10n::locale()));
    thresholds->addRow(note(env, L10n::t("A system notification the moment a provider's headline limit crosses 80%, and again at "
                                    "100% — once per crossing, and again only after the window rolls over. Mute one from the "
                                    "bell beside its row in Accounts.", L10n::locale())));

    connect(&p, &Preferences::changed, this, &NotificationsPane::refresh);
    // Comes last because it uses the duration picker, its note, the switches and the sound rows,
    // which must all exist by now.
    refresh();
}

// Reads each value afresh instead of tracking which one changed, so it can be called at any time
// after construction.
void NotificationsPane::refresh()
{
    const Preferences &p = m_state.preferences();
    for (const auto &[control, setting] : m_switches)
        control->setChecked((*setting)());
    m_peek->setSelection(toRaw(p.peekDuration()));
    // The duration only matters while the notch opens at a session's end, so the picker follows
    // that switch.
    m_peek->setEnabled(p.announceSessionEnd());
    m_peekNote->setText(explanation(p.peekDuration()));
    const bool sessionSounds = p.sessionEndSound();
    const bool limitSound = p.limitReachedSound();
    const bool resetSound = p.usageResetSound();
    // One entry per sound row, in the order the constructor adds them: finished, waiting, limit,
    // reset. The first two share the session switch. A new sound row needs an entry at the same
    // position, or the loop would read past the end.
    const bool enabled[] = {sessionSounds, sessionSounds, limitSound, resetSound};
    for (size_t i = 0; i < m_sounds.size(); ++i) {
        m_sounds[i]->setPickerEnabled(enabled[i]);
        m_sounds[i]->refresh();
    }
}

void NotificationsPane::setEnvironment(const ViewEnvironment &env)
{
    m_env = env;
    // The form is a child of the pane, so this reaches the sections and, through them, the rows.
    forwardEnvironment(this, env);
}

#include "moc_NotificationsPane.cpp"
