#pragma once

#include <QString>
#include <optional>

// The optional LM Studio API token: from LM_API_TOKEN, else the application's keychain item
// ("lmstudio-api-token", account "quibcrest"). Every member may be called from any thread.
namespace LMStudioCredentials {

inline constexpr const char *environmentVariable = "LM_API_TOKEN";
inline constexpr const char *keychainService = "lmstudio-api-token";
inline constexpr const char *keychainAccount = "quibcrest";
// Posted after the stored token changed.
inline constexpr const char *didChange = "LMStudioCredentialsDidChange";

// The two halves of a token that LM Studio's WebSocket interface expects.
struct Parts
{
    QString clientIdentifier; // 8 characters
    QString clientPasskey;    // 20 characters
    bool operator==(const Parts &) const = default;
};

// The token to present: the environment first, then the keychain (read once and then served
// from memory until store() or remove() is called).
std::optional<QString> token();
// Whether a token is available, without reading the stored secret.
bool isPresent();
// Saves a pasted token, trimmed. A blank token is not saved (false). True when the keychain
// took it; then "LMStudioCredentialsDidChange" is posted.
bool store(const QString &token);
// Removes the saved token; true (and the announcement) when the keychain removed it.
bool remove();
// "sk-lm-" + 8 letters or digits + ":" + 20 letters or digits; absent for anything else.
std::optional<Parts> parts(const QString &token);

// Forgets what is cached, for tests that swap the keychain.
void resetCacheForTesting();
}
