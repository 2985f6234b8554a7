/*
 * Runs keychain reads one at a time behind a process-wide mutex and hands the bytes on only with a
 * success status; a failure carries its status alone.
 */
#include "Providers/KeychainSecret.h"

std::mutex &KeychainSecret::interactionLock()
{
    static std::mutex *lock = new std::mutex; // Never released: readers may run until the process ends.
    return *lock;
}

KeychainSecret::Result KeychainSecret::read(const Keychain::Query &query, bool interactive)
{
    std::lock_guard lock(interactionLock());
    Keychain::DataResult result = Keychain::read(query, interactive);
    if (result.status != Keychain::success)
        return {result.status, std::nullopt};
    return {result.status, std::move(result.data)};
}
