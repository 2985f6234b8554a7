#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Platform/Observable.h"
#include "Providers/LMStudio/LMStudioSettingsRowModel.h"

#include <QWidget>
#include <vector>

class ChromeButton;
class ChromeSwitch;
class GlyphIcon;
class LMStudioMetrics;
class QLineEdit;
class SettingsText;

// The LM Studio pane's one row: monitoring on or off, "Open LM Studio", the server address with
// its Apply / Check connection button and the state of the reading, the API token, and, while
// monitoring, the live figures of the metrics (link status and today's tokens). Draws the row
// model; every action is the model's. Main thread.
class LMStudioSettingsRow : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    // `metrics` may be null: the live figures are left out then.
    LMStudioSettingsRow(Preferences &preferences, UsageStore &store, LMStudioMetrics *metrics, const ViewEnvironment &env = {},
                        QWidget *parent = nullptr);

    LMStudioSettingsRowModel &model() { return m_model; }
    ChromeSwitch *monitorSwitch() const { return m_monitor; }
    QLineEdit *addressField() const { return m_address; }
    ChromeButton *addressButton() const { return m_apply; }
    SettingsText *statusLine() const { return m_status; }
    QLineEdit *tokenField() const { return m_token; }
    ChromeButton *saveButton() const { return m_save; }
    ChromeButton *removeButton() const { return m_remove; }
    SettingsText *savedText() const { return m_saved; }
    SettingsText *tokenProblem() const { return m_tokenError; }
    QWidget *liveFigures() const { return m_live; }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    LMStudioSettingsRowModel m_model;
    Preferences &m_preferences;
    UsageStore &m_store;
    LMStudioMetrics *m_metrics;
    ViewEnvironment m_env;
    GlyphIcon *m_mark;
    ChromeSwitch *m_monitor;
    QLineEdit *m_address;
    ChromeButton *m_apply;
    SettingsText *m_status;
    QLineEdit *m_token;
    ChromeButton *m_save;
    ChromeButton *m_remove;
    SettingsText *m_saved;
    SettingsText *m_tokenError;
    SettingsText *m_tokenNote;
    QWidget *m_live;
    SettingsText *m_liveStatus;
    SettingsText *m_history;
    std::vector<Subscription> m_watching;
};
