#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"

#include <QWidget>

class ChromeSwitch;
class SettingsState;
class SettingsText;

// The general pane: opening the application at login, and why the desktop refused when it
// did. Main thread.
class GeneralPane : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    GeneralPane(SettingsState &state, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    ChromeSwitch *loginSwitch() const { return m_login; }
    SettingsText *problemNote() const { return m_problem; }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

private:
    SettingsState &m_state;
    ChromeSwitch *m_login;
    SettingsText *m_problem;
};
