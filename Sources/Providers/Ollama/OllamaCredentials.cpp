/*
 * Forwards each call to one PastedSecret shared by the whole process, so callers work on the same
 * cached key.
 */
#include "Providers/Ollama/OllamaCredentials.h"

#include "Providers/PastedSecret.h"

namespace OllamaCredentials {

namespace {
PastedSecret &secret()
{
    // A function-local static is initialised once even when several threads arrive together, so
    // they all get the same object.
    static PastedSecret *shared = new PastedSecret(environmentVariable, keychainService, keychainAccount); // lives for the process
    return *shared;
}
}

std::optional<QString> key() { return secret().value(); }
bool isPresent() { return secret().isPresent(); }
bool isKnownPresent() { return secret().isKnownPresent(); }
bool store(const QString &key) { return secret().store(key); }
bool remove()
{
    const Keychain::Status status = secret().remove();
    return status == Keychain::success || status == Keychain::itemNotFound;
}
void forget() { secret().forget(); }

}
