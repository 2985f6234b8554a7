/*
 * Holds one shared secret object for the whole process and puts the token functions on top of it,
 * so a store or remove acts on the same object that later reads ask. A successful change is
 * announced through the notification centre. Splitting a token into its halves uses none of that
 * state and checks only its form.
 */
#include "Providers/LMStudio/LMStudioCredentials.h"

#include "Platform/NotificationCenter.h"
#include "Providers/PastedSecret.h"

namespace LMStudioCredentials {

namespace {
PastedSecret &secret()
{
    static PastedSecret *shared = new PastedSecret(environmentVariable, keychainService, keychainAccount); // lives for the process
    return *shared;
}

// Tests the ASCII ranges by hand because Qt's own letter test also accepts letters such as é. An
// empty text passes, so parts() checks the lengths first.
bool isAsciiAlphanumeric(const QString &text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')))
            return false;
    }
    return true;
}
}

std::optional<QString> token()
{
    return secret().value();
}

bool isPresent()
{
    return secret().isPresent();
}

bool store(const QString &text)
{
    const bool stored = secret().store(text);
    if (stored)
        NotificationCenter::defaultCenter().post(QString::fromLatin1(didChange));
    return stored;
}

bool remove()
{
    const bool removed = secret().remove() == Keychain::success;
    if (removed)
        NotificationCenter::defaultCenter().post(QString::fromLatin1(didChange));
    return removed;
}

std::optional<Parts> parts(const QString &text)
{
    const QString trimmed = text.trimmed();
    static const QString prefix = QStringLiteral("sk-lm-");
    if (!trimmed.startsWith(prefix))
        return std::nullopt;
    // Empty pieces are kept so that a stray colon counts: one after the passkey gives three
    // pieces, and the token is refused.
    const QStringList pieces = trimmed.mid(prefix.size()).split(QLatin1Char(':'), Qt::KeepEmptyParts);
    if (pieces.size() != 2 || pieces[0].size() != 8 || pieces[1].size() != 20)
        return std::nullopt;
    if (!isAsciiAlphanumeric(pieces[0]) || !isAsciiAlphanumeric(pieces[1]))
        return std::nullopt;
    return Parts{pieces[0], pieces[1]};
}

void resetCacheForTesting()
{
    secret().forget();
}
}
