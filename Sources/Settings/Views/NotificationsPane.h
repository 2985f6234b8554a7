#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Settings/Setting.h"

#include <QStringList>
#include <QWidget>
#include <vector>

class ChromeButton;
class ChromeDropdown;
class ChromeIconButton;
class ChromeSwitch;
class SegmentedControl;
class SettingsState;
class SettingsText;

// A sound chooser and its play button. The choices are the sounds on this computer, read
// afresh at every refresh; a stored name that no folder holds any more stays chosen, shown as
// "(missing)". The play button works while the chooser is disabled.
class SoundRow : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    SoundRow(const QString &label, Setting<QString> &name, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    void setPickerEnabled(bool enabled);
    // Reads the sound folders and the stored name again.
    void refresh();
    // The entries as listed: the missing name first when there is one, then the sounds.
    QStringList entryLabels() const;
    ChromeDropdown *picker() const { return m_picker; }
    ChromeIconButton *playButton() const { return m_play; }

    void setEnvironment(const ViewEnvironment &env) override;

private:
    Setting<QString> &m_name;
    ViewEnvironment m_env;
    QWidget *m_holder;
    ChromeDropdown *m_picker = nullptr;
    ChromeIconButton *m_play;
    QStringList m_keys;
    bool m_enabled = true;
};

// The notifications pane: what happens when a session ends, when a limit is reached and when
// one resets, with their sounds and previews, and a word on the threshold alerts. Main thread.
class NotificationsPane : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    NotificationsPane(SettingsState &state, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    SegmentedControl *peekPicker() const { return m_peek; }
    SettingsText *peekNote() const { return m_peekNote; }
    const std::vector<SoundRow *> &soundRows() const { return m_sounds; }
    ChromeButton *previewSessionButton() const { return m_previewSession; }
    ChromeButton *previewWeeklyButton() const { return m_previewWeekly; }
    ChromeButton *previewResetButton() const { return m_previewReset; }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

private:
    SettingsState &m_state;
    ViewEnvironment m_env;
    std::vector<std::pair<ChromeSwitch *, Setting<bool> *>> m_switches;
    SegmentedControl *m_peek;
    SettingsText *m_peekNote;
    std::vector<SoundRow *> m_sounds;
    ChromeButton *m_previewSession = nullptr;
    ChromeButton *m_previewWeekly = nullptr;
    ChromeButton *m_previewReset = nullptr;
};
