#pragma once

#include "Platform/Keychain.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>
#include <vector>

// The failure of KeychainItem::lookup: a keychain status other than success or item not found
// (success without data counts as serviceFailure). Its text is the status's English sentence,
// never the item's secret; show the user L10n::t of Keychain::sentence(status()).
class KeychainError : public std::runtime_error
{
public:
    explicit KeychainError(Keychain::Status status);
    Keychain::Status status() const noexcept { return m_status; }

private:
    Keychain::Status m_status;
};

// Generic-password items of the keychain: finds items without touching their
// secrets, reads the newest one's data as text, and writes and deletes the application's own
// items. Static operations only; no state, no lock of its own. Synchronous, any thread.
//
// `read`, `store`, `remove` and `lookup` leave the keychain free to show its unlock prompt
// when the collection is locked (they serve the application's own items and leave the
// keychain's interface on); a caller on the main thread should
// expect that wait. `newest` never reads a secret and so never prompts.
//
// Failures come back as absent or false; only `lookup` throws (KeychainError).
class KeychainItem
{
public:
    KeychainItem() = delete;

    // One found item.
    struct Match
    {
        std::optional<QDateTime> modifiedAt; // absent when the item carries no date
        QByteArray persistentRef;            // reads exactly this item later
        QString service;                     // empty when the item has none

        bool operator==(const Match &) const = default;
    };

    // The newest item of a service (and account, when given) by the winner rule.
    static std::optional<Match> newest(const QString &service, const std::optional<QString> &account = std::nullopt);
    // The newest item among several services; on equal dates the earlier service wins.
    static std::optional<Match> newest(const QStringList &services, const std::optional<QString> &account = std::nullopt);
    // The winner rule: items without a persistent reference are skipped; a later item wins
    // only with a strictly later date, an absent date counting as the distant past.
    static std::optional<Match> winner(const std::vector<Keychain::Item> &among);

    // The newest item's data as UTF-8 text; absent when there is none, it is unreadable or
    // it is not valid UTF-8.
    static std::optional<QString> read(const QString &service, const std::optional<QString> &account = std::nullopt);
    // Replaces the data of the item of this service and account, or adds the item. Whether
    // the keychain took it.
    static bool store(const QString &service, const QString &account, const QString &value);
    // Deletes the items of this service and account. True only when the
    // keychain reports success (a missing item gives false).
    static bool remove(const QString &service, const QString &account);
    // Like `read` for one service and account, but reports failure: absent when there is no
    // such item (or its data is not UTF-8); throws KeychainError for any other status.
    static std::optional<QString> lookup(const QString &service, const QString &account);

    // Strict UTF-8 decoding: absent for bytes that are not valid UTF-8.
    static std::optional<QString> decodeUtf8(const QByteArray &bytes);
};
