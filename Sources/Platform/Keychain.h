#pragma once

#include "Platform/RawEnum.h"

#include <QByteArray>
#include <QDateTime>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

// Generic-password items of the user's keychain: the freedesktop Secret Service on Linux
// (SecretServiceKeychain), or an in-memory store in tests (InMemoryKeychain).
//
// An item has a service, an account, other text attributes, a label, secret data (bytes),
// a modification date and an opaque persistent reference that addresses exactly that item
// later (on the Secret Service, the item's D-Bus object path). Outcomes are a Status, the same
// on every backend.
//
// Every operation is synchronous, may be called from any thread, and answers within a
// bounded time: with no Secret Service reachable it answers `notAvailable` quickly. It never
// throws. Secrets never reach a log line or an error text.
namespace Keychain {

// What the keychain answers: what the Secret Service (and the in-memory keychain of the tests)
// can say. Each status has a raw name for log lines (statusName) and one sentence for the user
// (sentence).
enum class Status {
    success,
    itemNotFound,
    // The collection is locked (or the item's access needs the user) and the operation was
    // not allowed to show a prompt, or the prompt could not be shown.
    interactionNotAllowed,
    // The service refused access (the D-Bus policy, or a denied prompt).
    authorizationFailed,
    // The user dismissed the unlock prompt (or it was still open at the time limit).
    userCancelled,
    // No keychain service could be reached (no session bus, no Secret Service, a time-out).
    notAvailable,
    // `add` found an item with the same service and account.
    duplicateItem,
    // A malformed request (for instance a persistent reference that cannot name an item).
    invalidParameter,
    // Any other failure of the service.
    serviceFailure,
};
using enum Status;

// The three statuses that mean the keychain would not hand a secret over without the user.
bool isRefusal(Status status);
// The status's raw name, for log lines ("itemNotFound").
QString statusName(Status status);
// The status as one sentence for the user, in English: the source text of the translation
// tables, to be shown through L10n::t. It never carries a number.
const char *sentence(Status status);

// What a search returns about one item; never the secret.
struct Item
{
    QString service;
    QString account;
    QMap<QString, QString> attributes; // every other attribute
    QString label;
    std::optional<QDateTime> modifiedAt;
    std::optional<QByteArray> persistentRef;

    bool operator==(const Item &) const = default;
};

// Addresses items: exactly one by its persistent reference, or all whose service (and
// account and attributes, when given) match.
struct Query
{
    std::optional<QByteArray> persistentRef; // when present, the fields below are ignored
    QString service;
    std::optional<QString> account;
    QMap<QString, QString> attributes; // each must match too

    static Query byReference(const QByteArray &reference);
    static Query byService(const QString &service, const std::optional<QString> &account = std::nullopt);

    bool operator==(const Query &) const = default;
};

// A new item for `add`.
struct NewItem
{
    QString service;
    QString account;
    QByteArray data;
    QMap<QString, QString> attributes;
    QString label; // empty: the service
};

struct FindResult
{
    Status status = itemNotFound;
    std::vector<Item> items; // in the keychain's own order; empty unless status is success
};

struct DataResult
{
    Status status = itemNotFound;
    std::optional<QByteArray> data; // absent unless status is success
};

// A keychain implementation. Every member may be called from any thread at any time.
class Backend
{
public:
    virtual ~Backend();

    // The attributes of every matching item. Never reads a secret and never prompts, even
    // when the collection is locked. No match: itemNotFound.
    virtual FindResult find(const Query &query) = 0;
    // The secret of the first matching item. Not `interactive`: a locked collection (or an
    // access that needs the user) answers interactionNotAllowed and nothing is shown.
    // `interactive`: the service's unlock prompt may appear and the call waits for it
    // (bounded); a dismissed prompt answers userCancelled.
    virtual DataResult read(const Query &query, bool interactive) = 0;
    // Adds an item; duplicateItem when one with the same service and account exists.
    virtual Status add(const NewItem &item, bool interactive) = 0;
    // Replaces the secret of every matching item; itemNotFound when none matches.
    virtual Status update(const Query &query, const QByteArray &data, bool interactive) = 0;
    // Deletes every matching item; itemNotFound when none matches.
    virtual Status remove(const Query &query, bool interactive) = 0;
};

// The process-wide backend: the Secret Service, except in a process hosted by our test
// runner (Runtime::isUnderTest), where it is an empty in-memory keychain so that no test
// touches the user's real keyring by accident. Safe from any thread.
std::shared_ptr<Backend> backend();
// Replaces the process-wide backend (null restores the default); returns the previous one.
// Operations already running finish on the backend they started with.
std::shared_ptr<Backend> setBackend(std::shared_ptr<Backend> replacement);

// Installs a backend for the life of a scope (a test), then puts the previous one back.
class ScopedBackend
{
public:
    explicit ScopedBackend(std::shared_ptr<Backend> replacement);
    ScopedBackend(const ScopedBackend &) = delete;
    ScopedBackend &operator=(const ScopedBackend &) = delete;
    ~ScopedBackend();

private:
    std::shared_ptr<Backend> m_previous;
};

// The operations of the process-wide backend.
FindResult find(const Query &query);
DataResult read(const Query &query, bool interactive);
Status add(const NewItem &item, bool interactive);
Status update(const Query &query, const QByteArray &data, bool interactive);
Status remove(const Query &query, bool interactive);

} // namespace Keychain

// Raw names for log lines; the sentences are what a user reads.
template <>
struct EnumTable<Keychain::Status>
{
    using enum Keychain::Status;
    static constexpr EnumCase<Keychain::Status> cases[] = {
        {success, "success", nullptr, L10N_NOOP("The keyring did what was asked.")},
        {itemNotFound, "itemNotFound", nullptr, L10N_NOOP("The keyring holds no such item.")},
        {interactionNotAllowed, "interactionNotAllowed", nullptr, L10N_NOOP("The keyring is locked. Unlock it and try again.")},
        {authorizationFailed, "authorizationFailed", nullptr, L10N_NOOP("The keyring refused access.")},
        {userCancelled, "userCancelled", nullptr, L10N_NOOP("The keyring's unlock prompt was dismissed.")},
        {notAvailable, "notAvailable", nullptr,
         L10N_NOOP("No keyring is available: no Secret Service answers on the session bus.")},
        {duplicateItem, "duplicateItem", nullptr, L10N_NOOP("The keyring already holds this item.")},
        {invalidParameter, "invalidParameter", nullptr, L10N_NOOP("The keyring could not make sense of the request.")},
        {serviceFailure, "serviceFailure", nullptr, L10N_NOOP("The keyring service failed.")},
    };
};
