#include "Model/LimitWindow.h"

#include "Model/ReferenceDate.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {
const json *member(const json &object, const char *key)
{
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return nullptr;
    return &*found;
}

std::optional<QString> text(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (!value)
        return std::nullopt;
    return QString::fromStdString(value->get<std::string>());
}

std::optional<double> number(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_number())
        throw std::invalid_argument(std::string(key) + " is not a number");
    return value->get<double>();
}

std::optional<qint64> integer(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer())
        return value->get<qint64>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (std::trunc(d) == d && std::abs(d) < 9.2e18)
            return qint64(d);
    }
    throw std::invalid_argument(std::string(key) + " is not an integer");
}
}

bool LimitWindow::lastsFiveHours() const
{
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
    money.currency = QString::fromStdString(in.at("currency").get<std::string>());
    if (!in.at("spent").is_number() || !in.at("remaining").is_number())
        throw std::invalid_argument("money amounts are not numbers");
    money.spent = in.at("spent").get<double>();
    money.remaining = in.at("remaining").get<double>();
}

void to_json(json &out, const LimitWindow &w)
{
    out = json::object();
    out["id"] = w.id.toStdString();
    out["label"] = w.label.toStdString();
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
    w = LimitWindow{};
    w.id = QString::fromStdString(in.at("id").get<std::string>());
    w.label = QString::fromStdString(in.at("label").get<std::string>());
    w.group = text(in, "group");
    w.usedFraction = number(in, "usedFraction");
    w.remaining = integer(in, "remaining");
    w.used = integer(in, "used");
    w.detail = text(in, "detail");
    if (const json *money = member(in, "money"))
        w.money = money->get<UsageMoneyBreakdown>();
    w.usedText = text(in, "usedText");
    if (const auto seconds = number(in, "resetsAt"))
        w.resetsAt = ReferenceDate::date(*seconds);
    w.duration = number(in, "duration");
    if (const auto band = text(in, "bandOverride")) {
        w.bandOverride = fromRaw<UsageBand>(*band);
        if (!w.bandOverride)
            throw std::invalid_argument("unknown band");
    }
    if (const json *prefers = member(in, "prefersUsedText"))
        w.prefersUsedText = prefers->get<bool>();
}
