/*
 * Declares a pane that holds its controls as plain pointers and its settings nowhere: values live
 * in the Preferences reached through the state, and refresh copies them into the widgets. The
 * private build methods run once from the constructor, while refresh and the rebuilding of the
 * display picker run again on each change. Of its own the pane keeps just the environment, the
 * recentre flag and the last Spark value.
 */
#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Settings/DisplayPreference.h"
#include "Settings/NotchEdge.h"

#include <QList>
#include <QWidget>
#include <optional>

class AccentColorSwatch;
class ChromeButton;
class ChromeDropdown;
class ChromeSwitch;
class TrayLimitRows;
class SegmentedControl;
class SettingsSlider;
class SettingsState;
class SettingsText;
struct DisplayOption;

// The appearance pane: how the notch looks and where it sits ("Notch"), the usage bands
// ("Usage Limits"), and the accent colour, the application's presence, the tray's readings
// and the language ("App"). Every control writes its preference the moment it changes and
// reads it again whenever any preference changes. Main thread.
class AppearancePane : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // The state is kept by reference and must outlive the pane. The controls show stored values as
    // soon as the constructor returns.
    AppearancePane(SettingsState &state, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // The text under the display picker for a choice among these displays.
    static QString displayExplanation(const DisplayPreference &preference, const QList<DisplayOption> &displays);
    // Sets both limits to their defaults in an order that neither bound can alter.
    static void resetLimits(class Preferences &preferences);

    // The controls, for tests.
    SegmentedControl *resetTimePicker() const { return m_resetTime; }
    ChromeSwitch *sparkSwitch() const { return m_spark; }
    SegmentedControl *weeklyRingPicker() const { return m_weeklyRing; }
    ChromeSwitch *dashedSwitch() const { return m_dashed; }
    SegmentedControl *edgePicker() const { return m_edge; }
    SegmentedControl *sizeModePicker() const { return m_sizeMode; }
    SettingsSlider *scaleSlider() const { return m_scale; }
    SettingsText *scaleText() const { return m_scaleText; }
    SegmentedControl *presetPicker() const { return m_preset; }
    ChromeButton *recentreButton() const { return m_recentre; }
    // True from a press on the recentre button until a timer clears it 1.2 s later; the button
    // shows a checkmark meanwhile.
    bool didRecentre() const { return m_didRecentre; }
    SegmentedControl *scopePicker() const { return m_scope; }
    // Ask for this pointer anew after a refresh: a changed list of displays replaces the dropdown,
    // and the old one is deleted once control is back in the event loop.
    ChromeDropdown *displayPicker() const { return m_display; }
    SettingsText *displayNote() const { return m_displayNote; }
    SettingsSlider *watchSlider() const { return m_watch; }
    SettingsSlider *criticalSlider() const { return m_critical; }
    SettingsText *watchText() const { return m_watchText; }
    SettingsText *criticalText() const { return m_criticalText; }
    ChromeButton *resetLimitsButton() const { return m_resetLimits; }
    QList<AccentColorSwatch *> swatches() const { return m_swatches; }
    SegmentedControl *presencePicker() const { return m_presence; }
    TrayLimitRows *trayRows() const { return m_trayRows; }
    ChromeDropdown *languagePicker() const { return m_language; }

    // Safe to call repeatedly; with nothing changed it sets the same values again.
    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

private:
    void buildNotch();
    void buildLimits();
    void buildApp();
    // Called only by refresh, which sets the note under the picker right afterwards.
    void rebuildDisplayPicker();
    void recentre();

    SettingsState &m_state;
    // A copy, not a reference, because widgets are still created from it after construction.
    ViewEnvironment m_env;
    class SettingsForm *m_form;
    bool m_didRecentre = false;
    // The Spark setting at the last change signal. The constructor fills it before connecting, and
    // a difference from it triggers a new Codex reading.
    std::optional<bool> m_lastSpark;

    SegmentedControl *m_resetTime = nullptr;
    SettingsText *m_resetTimeNote = nullptr;
    ChromeSwitch *m_pace = nullptr;
    ChromeSwitch *m_spark = nullptr;
    SegmentedControl *m_weeklyRing = nullptr;
    SettingsText *m_weeklyRingNote = nullptr;
    ChromeSwitch *m_dashed = nullptr;
    ChromeSwitch *m_dailyPace = nullptr;
    SegmentedControl *m_visibility = nullptr;
    SettingsText *m_visibilityNote = nullptr;
    ChromeSwitch *m_fold = nullptr;
    SegmentedControl *m_edge = nullptr;
    SettingsText *m_edgeNote = nullptr;
    SegmentedControl *m_sizeMode = nullptr;
    // Slider, percentage and note for the custom scale, shown or hidden as one.
    QWidget *m_custom = nullptr;
    SettingsSlider *m_scale = nullptr;
    SettingsText *m_scaleText = nullptr;
    // Counterpart of m_custom for the preset sizes; exactly one of the two is shown.
    QWidget *m_presetBlock = nullptr;
    SegmentedControl *m_preset = nullptr;
    SettingsText *m_presetNote = nullptr;
    ChromeButton *m_recentre = nullptr;
    ChromeSwitch *m_moveHandle = nullptr;
    SegmentedControl *m_scope = nullptr;
    SettingsText *m_scopeNote = nullptr;
    QWidget *m_displayBlock = nullptr;
    // Stays for the life of the pane and gives each new display dropdown its parent and layout.
    QWidget *m_displayHolder = nullptr;
    // Null until the first refresh, unlike the other controls, which the build methods create.
    ChromeDropdown *m_display = nullptr;
    SettingsText *m_displayNote = nullptr;

    SettingsSlider *m_watch = nullptr;
    SettingsSlider *m_critical = nullptr;
    SettingsText *m_watchText = nullptr;
    SettingsText *m_criticalText = nullptr;
    ChromeButton *m_resetLimits = nullptr;

    // In allCases order; each swatch knows its own choice, so refresh does not depend on the
    // position.
    QList<AccentColorSwatch *> m_swatches;
    SegmentedControl *m_presence = nullptr;
    SettingsText *m_presenceNote = nullptr;
    TrayLimitRows *m_trayRows = nullptr;
    ChromeDropdown *m_language = nullptr;
    SettingsText *m_languageNote = nullptr;
};
