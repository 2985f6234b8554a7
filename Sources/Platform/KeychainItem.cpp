/*
 * Reads and writes text secrets through the Keychain operations, converting between QString and
 * UTF-8 bytes. Reading by newest match takes two steps: a search that returns items without their
 * secrets, then a read of the chosen item by its persistent reference. Most failures collapse into
 * an empty result or false; lookup instead throws KeychainError, so its caller can tell a failing
 * keychain from a missing item.
 */
#include "Platform/KeychainItem.h"

#include <QUtf8StringView>

namespace {
// Absent dates count as the distant past.
bool isEarlier(const std::optional<QDateTime> &candidate, const std::optional<QDateTime> &later)
{
    // Two absent dates count as equal, so this test must come before the one for `candidate`.
    if (!later)
        return false;
    if (!candidate)
        return true;
    return *candidate < *later;
}
}

KeychainError::KeychainError(Keychain::Status status)
    : std::runtime_error(Keychain::sentence(status))
    , m_status(status)
{
}

// Checks first because fromUtf8 would silently put replacement characters in place of malformed
// bytes. Empty input is valid and gives an empty text, not an absent one.
std::optional<QString> KeychainItem::decodeUtf8(const QByteArray &bytes)
{
    if (!QUtf8StringView(bytes).isValidUtf8())
        return std::nullopt;
    return QString::fromUtf8(bytes);
}

std::optional<KeychainItem::Match> KeychainItem::winner(const std::vector<Keychain::Item> &among)
{
    std::optional<Match> candidate;
    for (const Keychain::Item &item : among) {
        // Without a reference the item could not be read afterwards, so it cannot win.
        if (!item.persistentRef)
            continue;
        Match match{item.modifiedAt, *item.persistentRef, item.service};
        // Only a strictly later date replaces the candidate, so on equal dates the item listed
        // first stays.
        if (!candidate || isEarlier(candidate->modifiedAt, match.modifiedAt))
            candidate = std::move(match);
    }
    return candidate;
}

std::optional<KeychainItem::Match> KeychainItem::newest(const QString &service, const std::optional<QString> &account)
{
    const Keychain::FindResult found = Keychain::find(Keychain::Query::byService(service, account));
    if (found.status != Keychain::success)
        return std::nullopt;
    return winner(found.items);
}

// On equal dates the service named earlier in the list wins. A service whose search fails is
// passed over like one without items.
std::optional<KeychainItem::Match> KeychainItem::newest(const QStringList &services, const std::optional<QString> &account)
{
    std::optional<Match> candidate;
    for (const QString &service : services) {
        std::optional<Match> match = newest(service, account);
        if (match && (!candidate || isEarlier(candidate->modifiedAt, match->modifiedAt)))
            candidate = std::move(match);
    }
    return candidate;
}

std::optional<QString> KeychainItem::read(const QString &service, const std::optional<QString> &account)
{
    const std::optional<Match> match = newest(service, account);
    if (!match)
        return std::nullopt;
    // Reads by reference because a query by service would return the first match, which need not
    // be the newest.
    const Keychain::DataResult result = Keychain::read(Keychain::Query::byReference(match->persistentRef), /*interactive=*/true);
    if (result.status != Keychain::success || !result.data)
        return std::nullopt;
    return decodeUtf8(*result.data);
}

bool KeychainItem::store(const QString &service, const QString &account, const QString &value)
{
    const QByteArray data = value.toUtf8();
    // "Accessible after first unlock" has no Secret Service counterpart: the
    // default collection (the login keyring) is unlocked with the session, which is the same
    // availability.
    const Keychain::Status updated = Keychain::update(Keychain::Query::byService(service, account), data, /*interactive=*/true);
    // Only itemNotFound leads on to add. Any other failure, such as a dismissed prompt, ends here,
    // so no second item is tried and no second prompt follows.
    if (updated != Keychain::itemNotFound)
        return updated == Keychain::success;
    Keychain::NewItem item;
    item.service = service;
    item.account = account;
    item.data = data;
    return Keychain::add(item, /*interactive=*/true) == Keychain::success;
}

// False also when there was nothing to delete, since itemNotFound is not success.
bool KeychainItem::remove(const QString &service, const QString &account)
{
    return Keychain::remove(Keychain::Query::byService(service, account), /*interactive=*/true) == Keychain::success;
}

// Takes the first match, without comparing dates as read does. An empty result means no item, or
// bytes that are not UTF-8.
std::optional<QString> KeychainItem::lookup(const QString &service, const QString &account)
{
    const Keychain::DataResult result = Keychain::read(Keychain::Query::byService(service, account), /*interactive=*/true);
    if (result.status == Keychain::itemNotFound)
        return std::nullopt;
    if (result.status != Keychain::success)
        throw KeychainError(result.status);
    if (!result.data) // the service answered without the secret
        throw KeychainError(Keychain::serviceFailure);
    return decodeUtf8(*result.data);
}
