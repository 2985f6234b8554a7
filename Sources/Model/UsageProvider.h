#pragma once

#include "Model/ProviderAccount.h"
#include "Model/ProviderGlyph.h"
#include "Model/ProviderSnapshot.h"
#include "Platform/Cancellation.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <optional>

// The contract every source of readings fulfils; the usage store drives providers through it
// alone. A provider runs its fetch and sign-out one at a time and may suspend in them; every
// other member answers at once from any thread, without waiting for a running fetch.
class UsageProvider
{
public:
    virtual ~UsageProvider() = default;

    virtual ProviderKind kind() const { return ProviderKind::usage; }
    virtual QString id() const = 0;
    virtual QString displayName() const = 0;
    virtual ProviderGlyph glyph() const = 0;

    // A new reading, or a failure (as a rule a UsageProviderError). The token is cancelled
    // when the store no longer wants the answer.
    virtual QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) = 0;

    // The account the provider reads; absent when it shows none.
    virtual std::optional<ProviderAccount> account() const = 0;
    virtual SignInRoute signInRoute() const = 0;

    // Removes what the provider saved of the account. Fails (as a rule with a SignOutError)
    // when something could not be removed; the store then keeps the provider's readings.
    virtual QCoro::Task<void> signOut() { co_return; }
    // Opens the provider's own sign-in or account switch.
    virtual void presentSignIn() {}
    virtual void presentAccountSwitch() {}
    // Drops the cached login so that the next fetch reads it afresh.
    virtual void forgetCachedCredential() {}
    // Whether the provider keeps its place in the notch while it has no reading.
    virtual bool isVisibleWhenAbsent() const { return true; }
    // An icon file that replaces the glyph.
    virtual std::optional<QString> customIconFilename() const { return std::nullopt; }
};
