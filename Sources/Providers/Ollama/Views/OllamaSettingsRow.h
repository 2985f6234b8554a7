#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Sessions/OllamaRelay/OllamaSettingsRowModel.h"

#include <QWidget>

class ChromeButton;
class ChromeSwitch;
class GlyphIcon;
class QLineEdit;
class SettingsText;

// The Ollama pane's one row: monitoring on or off, "Open Ollama", the server address with its
// Apply / Check connection button and the state of the local reading, the speed relay's switch
// and, while it runs, its status and instructions. Draws the row model; every action is the
// model's. Main thread.
class OllamaSettingsRow : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    OllamaSettingsRow(Preferences &preferences, UsageStore &store, OllamaActivityRelay *relay, const ViewEnvironment &env = {},
                      QWidget *parent = nullptr);

    OllamaSettingsRowModel &model() { return m_model; }
    ChromeSwitch *monitorSwitch() const { return m_monitor; }
    QLineEdit *addressField() const { return m_address; }
    ChromeButton *addressButton() const { return m_apply; }
    SettingsText *statusLine() const { return m_status; }
    ChromeSwitch *speedSwitch() const { return m_speed; }
    QWidget *relayStatus() const { return m_relayBlock; }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    OllamaSettingsRowModel m_model;
    ViewEnvironment m_env;
    GlyphIcon *m_mark;
    ChromeSwitch *m_monitor;
    ChromeButton *m_open;
    QLineEdit *m_address;
    ChromeButton *m_apply;
    SettingsText *m_status;
    ChromeSwitch *m_speed;
    QWidget *m_relayBlock;
    SettingsText *m_relayLine;
    QList<SettingsText *> m_readyLines;
};
