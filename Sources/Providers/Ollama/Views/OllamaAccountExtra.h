#pragma once

#include "Settings/Views/Kit/AccountExtra.h"

class CredentialEntry;

// Under Ollama's account row: the field for an Ollama API key, saved into the keyring.
class OllamaAccountExtra : public AccountExtra
{
    Q_OBJECT
public:
    explicit OllamaAccountExtra(const Context &context, QWidget *parent = nullptr);

    CredentialEntry *keyEntry() const { return m_key; }

private:
    CredentialEntry *m_key = nullptr;
};
