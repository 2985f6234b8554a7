/*
 * Builds the extra part of a provider's row by looking up its id in a fixed table of factory
 * functions.
 */
#include "Settings/Views/AccountExtras.h"

#include "Providers/MiniMax/Views/MiniMaxAccountExtra.h"
#include "Providers/Ollama/Views/OllamaAccountExtra.h"
#include "Settings/Views/AntigravityAccountExtra.h"
#include "Settings/Views/GeminiAPIAccountExtra.h"

namespace {

// Gives the different constructors one function signature, so that the table can hold plain
// pointers.
template <typename Extra>
AccountExtra *build(const AccountExtra::Context &context)
{
    return new Extra(context);
}

struct Entry
{
    const char *providerID;
    AccountExtra *(*make)(const AccountExtra::Context &context);
};

constexpr Entry extras[] = {
    {"gemini", &build<AntigravityAccountExtra>},
    {"gemini-api", &build<GeminiAPIAccountExtra>},
    {"ollama", &build<OllamaAccountExtra>},
    {"minimax", &build<MiniMaxAccountExtra>},
};

}

AccountExtra *AccountExtras::make(const QString &providerID, const AccountExtra::Context &context)
{
    // The whole id has to match, so "gemini" does not catch "gemini-api".
    for (const Entry &entry : extras)
        if (providerID == QLatin1String(entry.providerID))
            return entry.make(context);
    return nullptr;
}
