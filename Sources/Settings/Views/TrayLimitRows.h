#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QList>
#include <QWidget>

class ChromeSwitch;
class SettingsState;
class SettingsText;

// The rows of the appearance pane that choose what the tray item shows while the application
// lives there: limits on or off, the weekly ring, and one switch per offered provider. The
// switches read the stored choice, or the default one (Claude Code and Codex) while none is
// stored; the first change stores an explicit set. Main thread.
class TrayLimitRows : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    TrayLimitRows(SettingsState &state, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    ChromeSwitch *limitsSwitch() const { return m_limits; }
    ChromeSwitch *weeklySwitch() const { return m_weekly; }
    // One per offered provider, in order; its accessible name is the provider's name.
    QList<ChromeSwitch *> providerSwitches() const { return m_providers; }
    SettingsText *choicesNote() const { return m_choicesNote; }
    SettingsText *pastTwoNote() const { return m_pastTwo; }
    QWidget *group() const { return m_group; }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

private:
    void rebuildChoices();

    SettingsState &m_state;
    ViewEnvironment m_env;
    ChromeSwitch *m_limits;
    QWidget *m_group;
    ChromeSwitch *m_weekly;
    QWidget *m_choices;
    QList<ChromeSwitch *> m_providers;
    SettingsText *m_choicesNote;
    SettingsText *m_pastTwo;
};
