#pragma once

#include "DesignSystem/Views/EnvironmentReceiver.h"
#include "Settings/DeepSeekPricingSettingsModel.h"

#include <QList>
#include <QWidget>

class ChromeButton;
class ChromeSwitch;
class FormSection;
class QTimeEdit;
class SettingsCheckBox;

// The DeepSeek pricing pane: the switch for the notch card's billing phase, and the peak
// rule it follows (peak weekdays and UTC windows). Every edit is stored at once; the fields
// show the stored, normalised rule again after each one. Main thread.
class DeepSeekPricingPane : public QWidget, public EnvironmentReceiver
{
    Q_OBJECT
public:
    DeepSeekPricingPane(Preferences &preferences, const ViewEnvironment &env = {}, QWidget *parent = nullptr);

    // One editable window: its title, the two UTC times and the remove button.
    struct WindowRow
    {
        QWidget *row = nullptr;
        QTimeEdit *start = nullptr;
        QTimeEdit *end = nullptr;
        QWidget *remove = nullptr; // absent while it is the last window
    };

    ChromeSwitch *enabledSwitch() const { return m_enabled; }
    QList<SettingsCheckBox *> weekdayBoxes() const { return m_weekdays; }
    const QList<WindowRow> &windowRows() const { return m_windows; }
    ChromeButton *addButton() const { return m_add; }
    ChromeButton *restoreButton() const { return m_restore; }
    FormSection *ruleSection() const { return m_rule; }

    void refresh();
    void setEnvironment(const ViewEnvironment &env) override;

private:
    void rebuildWindows();

    DeepSeekPricingSettingsModel m_model;
    ViewEnvironment m_env;
    ChromeSwitch *m_enabled;
    FormSection *m_rule;
    QList<SettingsCheckBox *> m_weekdays;
    QWidget *m_windowHolder;
    QList<WindowRow> m_windows;
    ChromeButton *m_add;
    ChromeButton *m_restore;
};
