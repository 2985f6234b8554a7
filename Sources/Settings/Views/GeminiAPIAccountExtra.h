#pragma once

#include "Settings/Views/Kit/AccountExtra.h"

class QLineEdit;

// Under the Gemini API's account row while it is connected: the monthly token budget its
// ring fills against.
class GeminiAPIAccountExtra : public AccountExtra
{
    Q_OBJECT
public:
    explicit GeminiAPIAccountExtra(const Context &context, QWidget *parent = nullptr);

    QLineEdit *budgetField() const { return m_field; }

    void refresh(bool connected) override;

private:
    void commit();

    Preferences &m_preferences;
    QLineEdit *m_field = nullptr;
    bool m_connected = false;
};
