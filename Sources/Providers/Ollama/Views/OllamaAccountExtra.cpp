/*
 * Builds a single entry field that stores the pasted key through OllamaCredentials and has the
 * context's sign-in callback as its onSaved.
 */
#include "Providers/Ollama/Views/OllamaAccountExtra.h"

#include "L10n.h"
#include "Providers/Ollama/OllamaCredentials.h"
#include "Settings/Views/Kit/CredentialEntry.h"

OllamaAccountExtra::OllamaAccountExtra(const Context &context, QWidget *parent)
    : AccountExtra(parent)
{
    m_key = new CredentialEntry(
        L10n::t("Ollama API key", L10n::locale()), L10n::t("Paste your key", L10n::locale()),
        [](const QString &text) {
            using Outcome = CredentialEntry::Outcome;
            // Sorted out first because store() also returns false for a blank key, which would
            // then be reported as a failure.
            if (text.trimmed().isEmpty())
                return CredentialEntry::Result{Outcome::blank, {}};
            return CredentialEntry::Result{OllamaCredentials::store(text) ? Outcome::saved : Outcome::failed, {}};
        },
        context.env);
    m_key->onSaved = context.signIn;
    setContent(m_key);
}

#include "moc_OllamaAccountExtra.cpp"
