#pragma once

#include "Platform/Keychain.h"

#include <functional>
#include <mutex>

// A keychain in memory, for tests. It behaves like one Secret Service collection and can
// also act out what a real keychain does to its callers: a locked collection with an unlock
// prompt the "user" grants, dismisses or denies, secret reads that are refused outright,
// a service that is not there, and items without a modification date or a persistent
// reference (inserted with `insert`). Safe from any thread.
class InMemoryKeychain final : public Keychain::Backend
{
public:
    // What the "user" does with an unlock prompt.
    enum class PromptAnswer {
        unlock,  // enters the password: the collection unlocks and the operation goes on
        dismiss, // closes the prompt: userCancelled
        deny,    // the service refuses: authorizationFailed
    };

    // `now` dates added and updated items; the current UTC time when empty.
    explicit InMemoryKeychain(std::function<QDateTime()> now = {});

    Keychain::FindResult find(const Keychain::Query &query) override;
    Keychain::DataResult read(const Keychain::Query &query, bool interactive) override;
    Keychain::Status add(const Keychain::NewItem &item, bool interactive) override;
    Keychain::Status update(const Keychain::Query &query, const QByteArray &data, bool interactive) override;
    Keychain::Status remove(const Keychain::Query &query, bool interactive) override;

    // Puts an item in as given, modification date and persistent reference included (either
    // may be absent; such an item cannot be addressed by reference). Returns the stored item.
    Keychain::Item insert(const Keychain::Item &item, const QByteArray &data);

    // A locked collection: finds still work; reading or changing a secret needs the prompt.
    void setLocked(bool locked);
    bool isLocked() const;
    void setPromptAnswer(PromptAnswer answer);
    // Every secret read answers `status` (a refusal, say), after any unlock; absent: none.
    void setReadRefusal(std::optional<Keychain::Status> status);
    // Acts as if no Secret Service were running: every operation answers notAvailable.
    void setUnavailable(bool unavailable);
    // Every deletion that finds its items answers `status` and deletes nothing; absent: none.
    void setRemoveFailure(std::optional<Keychain::Status> status);

    // Every item with its secret, in order; the test's own view, counted nowhere.
    std::vector<std::pair<Keychain::Item, QByteArray>> contents() const;
    int promptCount() const;     // unlock prompts shown
    int secretReadCount() const; // read() calls that got as far as a secret
    int findCount() const;
    int writeCount() const;      // add, update and remove calls
    // Operations called on the application's main thread, where none belongs: the keychain
    // may wait for its service or for the user.
    int mainThreadCallCount() const;

private:
    struct Stored
    {
        Keychain::Item item;
        QByteArray data;
    };

    bool matches(const Keychain::Item &item, const Keychain::Query &query) const;
    // Unlocks the collection if needed; success, or the status that ends the operation.
    Keychain::Status unlockIfNeeded(bool interactive);
    QDateTime stamp() const;
    // Counts a call made on the main thread; under the lock.
    void noteThread();

    mutable std::mutex m_lock;
    std::function<QDateTime()> m_now;
    std::vector<Stored> m_items;
    quint64 m_nextReference = 1;
    bool m_locked = false;
    bool m_unavailable = false;
    PromptAnswer m_promptAnswer = PromptAnswer::unlock;
    std::optional<Keychain::Status> m_readRefusal;
    std::optional<Keychain::Status> m_removeFailure;
    int m_prompts = 0;
    int m_secretReads = 0;
    int m_finds = 0;
    int m_writes = 0;
    int m_mainThreadCalls = 0;
};
