#pragma once

#include "Settings/Views/Kit/AccountExtra.h"

class ChromeDropdown;

// Under Antigravity's account row while it is connected: which limit the notch reads and
// which model's data it reads it from.
class AntigravityAccountExtra : public AccountExtra
{
    Q_OBJECT
public:
    explicit AntigravityAccountExtra(const Context &context, QWidget *parent = nullptr);

    ChromeDropdown *limitPicker() const { return m_limitPicker; }
    ChromeDropdown *modelPicker() const { return m_modelPicker; }

    void refresh(bool connected) override;

private:
    Preferences &m_preferences;
    std::function<void()> m_reread;
    ChromeDropdown *m_limitPicker = nullptr;
    ChromeDropdown *m_modelPicker = nullptr;
};
