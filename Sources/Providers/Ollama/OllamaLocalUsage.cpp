#include "Providers/Ollama/OllamaLocalUsage.h"

#include "Model/OllamaError.h"
#include "Platform/InternetDate.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace OllamaLocalUsage {

namespace {
using nlohmann::json;

[[noreturn]] void refuse()
{
    throw OllamaError::invalidResponse();
}

// The member, or null when it is missing or JSON null (both mean absent).
const json *member(const json &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() || found->is_null() ? nullptr : &*found;
}

// An integer member; a number with a fraction or out of range, or another type, refuses.
std::optional<qint64> integer(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_unsigned()) {
        const auto raw = value->get<std::uint64_t>();
        if (raw > std::uint64_t(std::numeric_limits<qint64>::max()))
            refuse();
        return qint64(raw);
    }
    if (value->is_number_integer())
        return value->get<std::int64_t>();
    if (value->is_number_float()) {
        const double raw = value->get<double>();
        if (std::trunc(raw) != raw || !(std::abs(raw) < 9.2e18))
            refuse();
        return qint64(raw);
    }
    refuse();
}

std::optional<QString> text(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (!value->is_string())
        refuse();
    return QString::fromStdString(value->get<std::string>());
}
}

LocalRuntimeReading parse(QByteArrayView body)
{
    const json answer = json::parse(body.begin(), body.end(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        refuse();
    const json *models = member(answer, "models");
    if (!models || !models->is_array())
        refuse();

    LocalRuntimeReading reading;
    QSet<QString> seen;
    for (const json &entry : *models) {
        if (!entry.is_object())
            refuse();
        const std::optional<QString> name = text(entry, "name");
        if (!name || name->trimmed().isEmpty() || seen.contains(*name))
            refuse();
        seen.insert(*name); // as received: names that differ only in blanks are different
        LocalRuntimeReading::Model model;
        model.name = *name;
        model.memoryBytes = integer(entry, "size");
        model.gpuMemoryBytes = integer(entry, "size_vram");
        model.contextLength = integer(entry, "context_length");
        if ((model.memoryBytes && *model.memoryBytes < 0) || (model.gpuMemoryBytes && *model.gpuMemoryBytes < 0)
            || (model.contextLength && *model.contextLength <= 0))
            refuse();
        if (const json *details = member(entry, "details")) {
            if (!details->is_object())
                refuse();
            if (const std::optional<QString> level = text(*details, "quantization_level"); level && !level->trimmed().isEmpty())
                model.quantizationLevel = level->trimmed();
        }
        if (const std::optional<QString> expiry = text(entry, "expires_at"))
            model.expiresAt = InternetDate::parseRfc3339(*expiry);
        model.memoryKind = LocalRuntimeReading::Model::MemoryKind::allocation;
        reading.models.append(model);
    }
    std::stable_sort(reading.models.begin(), reading.models.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    reading.measuresSpeed = false;
    return reading;
}

}
