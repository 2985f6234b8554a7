#pragma once

#include "Model/PassthroughJson.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <nlohmann/json_fwd.hpp>

// The rate-limit reset credits a Codex account still holds.
struct CodexResetCredits
{
    qint64 availableCount = 0;                          // unused resets, as the service reports them
    PassthroughJson credits = PassthroughJson::emptyArray(); // passed through unchanged

    bool operator==(const CodexResetCredits &) const = default;

    struct Credit
    {
        QString id;
        QString status;                  // "available" for an unused one
        std::optional<QDateTime> expiresAt; // stored as seconds since 2001-01-01 UTC

        bool operator==(const Credit &) const = default;
    };

    // The stored credits; entries that are not objects are skipped, a member that is missing
    // or of another type reads empty (absent for the date).
    QList<Credit> creditList() const;
    // The earliest expiry among the available credits; absent when none has a date.
    std::optional<QDateTime> nextExpiry() const;
};

// {"availableCount", "credits"}, both required when reading (other keys are ignored):
// "availableCount" a whole number, "credits" an array. Reading throws
// nlohmann::json::exception or std::invalid_argument otherwise.
void to_json(nlohmann::json &out, const CodexResetCredits &resetCredits);
void from_json(const nlohmann::json &in, CodexResetCredits &resetCredits);
