/*
 * Converts usage windows and their money figures to and from JSON, and recognises five-hour
 * windows. Writer and reader mirror each other key by key, so a field added to one has to be added
 * to the other. The JSON library finds these functions by argument type, which is how a window's
 * conversion reaches that of its money. A reader throws at the first bad field and may leave its
 * target partly filled.
 */
#include "Model/LimitWindow.h"

#include "Model/ReferenceDate.h"
#include "Platform/JsonRead.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

bool LimitWindow::lastsFiveHours() const
{
    // The tolerance is exclusive: 17,950 s counts, 18,060 s does not. An absent duration gives
    // false.
    return duration && std::abs(*duration - 18000.0) < 60.0;
}

void to_json(json &out, const UsageMoneyBreakdown &money)
{
    out = json{{"currency", money.currency.toStdString()}, {"spent", money.spent}, {"remaining", money.remaining}};
}

void from_json(const json &in, UsageMoneyBreakdown &money)
{
    if (!in.is_object())
        throw std::invalid_argument("money is not an object");
    money.currency = JsonRead::requiredText(in, "currency");
    money.spent = JsonRead::requiredNumber(in, "spent");
    money.remaining = JsonRead::requiredNumber(in, "remaining");
}

void to_json(json &out, const LimitWindow &w)
{
    out = json::object();
    out["id"] = w.id.toStdString();
    out["label"] = w.label.toStdString();
    // An absent optional leaves no key at all, rather than a null.
    if (w.group)
        out["group"] = w.group->toStdString();
    if (w.usedFraction)
        out["usedFraction"] = *w.usedFraction;
    if (w.remaining)
        out["remaining"] = *w.remaining;
    if (w.used)
        out["used"] = *w.used;
    if (w.detail)
        out["detail"] = w.detail->toStdString();
    if (w.money)
        out["money"] = *w.money;
    if (w.usedText)
        out["usedText"] = w.usedText->toStdString();
    if (w.resetsAt)
        out["resetsAt"] = ReferenceDate::seconds(*w.resetsAt);
    if (w.duration)
        out["duration"] = *w.duration;
    if (w.bandOverride)
        out["bandOverride"] = toRaw(*w.bandOverride).toStdString();
    if (w.prefersUsedText)
        out["prefersUsedText"] = true;
}

void from_json(const json &in, LimitWindow &w)
{
    if (!in.is_object())
        throw std::invalid_argument("a window is not an object");
    // Clears what a reused target held, so that a missing "prefersUsedText" reads as false,
    // matching the writer, which omits false.
    w = LimitWindow{};
    w.id = JsonRead::requiredText(in, "id");
    w.label = JsonRead::requiredText(in, "label");
    w.group = JsonRead::strictText(in, "group");
    w.usedFraction = JsonRead::strictNumber(in, "usedFraction");
    w.remaining = JsonRead::strictWholeNumber(in, "remaining");
    w.used = JsonRead::strictWholeNumber(in, "used");
    w.detail = JsonRead::strictText(in, "detail");
    if (const json *money = JsonRead::member(in, "money"))
        w.money = money->get<UsageMoneyBreakdown>();
    w.usedText = JsonRead::strictText(in, "usedText");
    if (const auto seconds = JsonRead::strictNumber(in, "resetsAt"))
        w.resetsAt = ReferenceDate::date(*seconds);
    w.duration = JsonRead::strictNumber(in, "duration");
    if (const auto band = JsonRead::strictText(in, "bandOverride")) {
        w.bandOverride = fromRaw<UsageBand>(*band);
        // An unknown name refuses the whole window; otherwise it would pass for a window without
        // an override.
        if (!w.bandOverride)
            throw std::invalid_argument("unknown band");
    }
    if (const auto prefers = JsonRead::strictBoolean(in, "prefersUsedText"))
        w.prefersUsedText = *prefers;
}
