#pragma once

#include <QDateTime>

#include <functional>
#include <mutex>
#include <optional>

// A one-minute permission for one interactive keychain prompt: granted when the
// user explicitly asks for a credential again, spent by the next read that takes it. Shared by
// reference (std::shared_ptr) between the code that grants and the code that reads; safe from
// any thread. No timer: an expired grant is noticed only by take() or isOwed().
class PromptPermission
{
public:
    using Now = std::function<QDateTime()>;

    // `now` is the clock; the current UTC time when empty.
    explicit PromptPermission(Now now = {});
    PromptPermission(const PromptPermission &) = delete;
    PromptPermission &operator=(const PromptPermission &) = delete;

    // Owes one prompt until now() + 60 s, replacing any earlier deadline.
    void grant();
    // Spends the permission (valid or not); true when now() was still strictly before the
    // deadline. False when nothing was granted.
    bool take();
    // Whether a grant is present and still valid; spends nothing.
    bool isOwed() const;

    static constexpr int validForSeconds = 60;

private:
    QDateTime currentTime() const;

    Now m_now;
    std::optional<QDateTime> m_owedUntil;
    mutable std::mutex m_lock;
};
