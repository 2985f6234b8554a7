#pragma once

#include <QString>
#include <optional>

// The Ollama cloud API key: from OLLAMA_API_KEY, else the application's keychain item
// ("ollama-api-key", account "quibcrest") that the settings window fills. The keychain is
// read once and then served from memory until something forgets it. Never logged. Every
// member may be called from any thread; those that read the keychain may wait for it.
namespace OllamaCredentials {

inline constexpr const char *environmentVariable = "OLLAMA_API_KEY";
inline constexpr const char *keychainService = "ollama-api-key";
inline constexpr const char *keychainAccount = "quibcrest";

// The key to send: the environment's, trimmed, else the keychain's; absent when neither has one.
std::optional<QString> key();
// Whether a key is available, without reading the stored secret (a keychain search).
bool isPresent();
// Whether a key is known to be available without asking the keychain: the environment's, or
// a saved one as the last search, read, save or deletion found. For the main thread.
bool isKnownPresent();
// Saves a pasted key, trimmed, and forgets the cached one; a blank key is not saved (false)
// and changes nothing. True when the keychain took it.
bool store(const QString &key);
// Deletes the saved key and forgets the cached one; true when no saved key is left (none
// saved counts).
bool remove();
// Forgets the cached key, so the next read goes to the keychain.
void forget();

}
