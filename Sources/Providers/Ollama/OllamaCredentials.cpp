#include "Providers/Ollama/OllamaCredentials.h"

#include "Providers/PastedSecret.h"

namespace OllamaCredentials {

namespace {
PastedSecret &secret()
{
    static PastedSecret *shared = new PastedSecret(environmentVariable, keychainService, keychainAccount); // lives for the process
    return *shared;
}
}

std::optional<QString> key() { return secret().value(); }
bool isPresent() { return secret().isPresent(); }
bool store(const QString &key) { return secret().store(key); }
bool remove() { return secret().remove(); }
void forget() { secret().forget(); }

}
