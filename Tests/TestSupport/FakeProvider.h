/*
 * Stands in for a real provider so that a test decides when and how a fetch ends. Each
 * fetchSnapshot() queues a promise in m_pending and suspends on its task; answer() and fail() take
 * the oldest promise and settle it, so overlapping fetches end in the order they began. The public
 * fields set what the simple getters report, and the counters record which calls arrived.
 * Destruction fails whatever is still waiting.
 */
#pragma once

#include "Model/SignOutError.h"
#include "Model/UsageProvider.h"
#include "Platform/SharedTask.h"

#include <deque>

namespace Testing {
// A provider whose every fetch waits until the test answers or fails it.
class FakeProvider : public UsageProvider
{
public:
    explicit FakeProvider(QString id, ProviderKind kind = ProviderKind::usage)
        : m_id(std::move(id))
        , m_kind(kind)
    {
    }
    ~FakeProvider() override { settleAll(); }

    ProviderKind kind() const override { return m_kind; }
    QString id() const override { return m_id; }
    QString displayName() const override { return QStringLiteral("Name of ") + m_id; }
    ProviderGlyph glyph() const override { return ProviderGlyph::glm; }
    std::optional<ProviderAccount> account() const override { return accountValue; }
    SignInRoute signInRoute() const override { return route; }
    bool isVisibleWhenAbsent() const override { return visibleWhenAbsent; }
    void presentSignIn() override { ++signInPresented; }
    void presentAccountSwitch() override { ++accountSwitchPresented; }
    void forgetCachedCredential() override { ++forgotten; }
    // Succeeds at once unless the test made it wait (signOutWaits) or fail (signOutFailure).
    QCoro::Task<void> signOut() override
    {
        // Counted before any wait, so a test can see that sign-out has begun while it is still
        // held.
        ++signedOut;
        if (signOutWaits) {
            Async::SharedTask<void> outcome = pendingSignOut.task();
            co_await outcome;
        }
        // Read after the wait, so a test may choose the failure while the sign-out is pending.
        if (signOutFailure)
            throw SignOutError(*signOutFailure);
    }

    QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) override
    {
        ++fetchCount;
        // Kept for the test to inspect; cancelling it does not by itself end the wait below.
        lastToken = token;
        // One copy goes into the queue for the test to settle, while this coroutine awaits the
        // task; this relies on copies of a promise sharing one outcome.
        Async::Promise<ProviderSnapshot> promise;
        m_pending.push_back(promise);
        Async::SharedTask<ProviderSnapshot> answer = promise.task();
        co_return co_await answer;
    }

    bool isWaiting() const { return !m_pending.empty(); }

    // A reading with one window of this used fraction.
    ProviderSnapshot reading(double usedFraction = 0.25) const
    {
        ProviderSnapshot s;
        s.id = m_id;
        s.displayName = displayName();
        s.glyph = glyph();
        s.kind = m_kind;
        LimitWindow w;
        w.id = QStringLiteral("w");
        w.label = QStringLiteral("Window");
        w.usedFraction = usedFraction;
        s.windows = {w};
        return s;
    }

    void answer(const ProviderSnapshot &snapshot) { takeOldest().resolve(snapshot); }
    void answer(double usedFraction = 0.25) { answer(reading(usedFraction)); }
    template <typename E>
    void fail(E error) { takeOldest().reject(std::make_exception_ptr(error)); }

    void settleAll()
    {
        // The queue is checked again on each turn, so a fetch added while an earlier one is being
        // failed is settled too.
        while (!m_pending.empty())
            fail(std::runtime_error("test ended"));
    }

    std::optional<ProviderAccount> accountValue = ProviderAccount{std::nullopt, std::nullopt, QStringLiteral("tests"), std::nullopt};
    SignInRoute route = SignInRoute::guidance(QStringLiteral("Sign in by hand"));
    bool visibleWhenAbsent = true;
    int fetchCount = 0, signInPresented = 0, accountSwitchPresented = 0, forgotten = 0, signedOut = 0;
    std::optional<QString> signOutFailure;
    bool signOutWaits = false;
    Async::Promise<void> pendingSignOut;
    Async::CancellationToken lastToken;

private:
    // Needs a waiting fetch, because front() on an empty deque is undefined; isWaiting() tells.
    Async::Promise<ProviderSnapshot> takeOldest()
    {
        Async::Promise<ProviderSnapshot> promise = m_pending.front();
        m_pending.pop_front();
        return promise;
    }

    QString m_id;
    ProviderKind m_kind;
    std::deque<Async::Promise<ProviderSnapshot>> m_pending;
};
}
