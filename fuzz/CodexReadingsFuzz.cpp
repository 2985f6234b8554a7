#include "Model/CodexResetCredits.h"
#include "Model/CodexTokenUsage.h"

#include <QDateTime>
#include <QTimeZone>
#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>

// Stored Codex token statistics and reset credits, read back for the card: any JSON of any
// shape reads without throwing, and the month always has 30 days.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const nlohmann::json value = nlohmann::json::parse(data, data + size, nullptr, false);
    if (value.is_discarded())
        return 0;
    const Calendar utc{QTimeZone::utc(), std::nullopt};
    const QDateTime now(QDate(2025, 3, 6), QTime(12, 0), QTimeZone::utc());
    const CodexTokenUsage usage{value.is_object() && value.contains("summary") ? value["summary"] : value, value};
    (void)usage.summaryFigures();
    if (usage.last30Days(now, utc).size() != 30)
        __builtin_trap();
    (void)usage.usageInLast30Days(now, utc);
    (void)usage.usageToday(now, utc);
    const CodexResetCredits credits{1, value};
    (void)credits.nextExpiry();
    return 0;
}
