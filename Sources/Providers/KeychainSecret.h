#pragma once

#include "Platform/Keychain.h"

#include <QByteArray>

#include <mutex>
#include <optional>

// Secret reads of items that other tools stored, or that a prompt may guard.
//
// Every read in the process runs under one lock, `interactionLock`, so that at most one
// prompt is ever on screen: a read that waits for the user blocks every other secret read
// until it ends. Not interactive, the keychain shows nothing and answers a refusal status
// (interactionNotAllowed) where it would need the user; interactive, it may show its unlock
// prompt and the call waits (bounded by the backend's time limit).
//
// "No prompt" travels with the one call, so there is no process-wide "user interaction
// allowed" setting to switch or restore.
//
// Not built, on purpose: a rescue that, after a refusal, reads the secret anyway
// through another program (`security find-generic-password -w`). A refusal is final until
// the user grants a prompt (PromptPermission), so `read` takes no rescue pair.
class KeychainSecret
{
public:
    KeychainSecret() = delete;

    struct Result
    {
        Keychain::Status status = Keychain::itemNotFound;
        std::optional<QByteArray> data; // absent whenever status is not success

        bool operator==(const Result &) const = default;
    };

    // Reads the secret of the first item the caller's query addresses (by persistent reference,
    // or by service and account). Reports failure only through the status. Any thread.
    static Result read(const Keychain::Query &query, bool interactive);

    // Created on first use and never released.
    static std::mutex &interactionLock();
};
