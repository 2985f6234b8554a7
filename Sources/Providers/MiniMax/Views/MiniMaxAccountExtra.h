#pragma once

#include "Settings/Views/Kit/AccountExtra.h"

class ChromeDropdown;
class CredentialEntry;

// Under MiniMax's account row: the region picker, the Coding Plan key and the optional Cookie
// header, both saved into the keyring.
class MiniMaxAccountExtra : public AccountExtra
{
    Q_OBJECT
public:
    explicit MiniMaxAccountExtra(const Context &context, QWidget *parent = nullptr);

    ChromeDropdown *regionPicker() const { return m_regionPicker; }
    CredentialEntry *keyEntry() const { return m_key; }
    CredentialEntry *cookieEntry() const { return m_cookie; }

    void refresh(bool connected) override;

private:
    Preferences &m_preferences;
    ChromeDropdown *m_regionPicker = nullptr;
    CredentialEntry *m_key = nullptr;
    CredentialEntry *m_cookie = nullptr;
};
