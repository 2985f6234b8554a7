/*
 * Turns the body of the running-models answer into a sorted reading, or throws. Callers enter
 * through parse(), which leaves the work to decode() and turns a wrong-type error from the JSON
 * helpers into the same invalidResponse that refuse() throws. The reading is built in a local
 * variable, so a caller never receives part of a list.
 */
#include "Providers/Ollama/OllamaLocalUsage.h"

#include "Model/OllamaError.h"
#include "Platform/InternetDate.h"
#include "Platform/JsonRead.h"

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

// A member of a wrong type (JsonRead::WrongType) refuses the answer too.
LocalRuntimeReading decode(QByteArrayView body)
{
    // The last argument turns parse exceptions off: broken JSON comes back as a discarded value,
    // which the next test catches.
    const json answer = json::parse(body.begin(), body.end(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        refuse();
    const json *models = JsonRead::member(answer, "models");
    if (!models || !models->is_array())
        refuse();

    LocalRuntimeReading reading;
    QSet<QString> seen;
    for (const json &entry : *models) {
        if (!entry.is_object())
            refuse();
        const std::optional<QString> name = JsonRead::strictText(entry, "name");
        if (!name || name->trimmed().isEmpty() || seen.contains(*name))
            refuse();
        seen.insert(*name); // as received: names that differ only in blanks are different
        LocalRuntimeReading::Model model;
        model.name = *name;
        model.memoryBytes = JsonRead::strictWholeNumber(entry, "size");
        model.gpuMemoryBytes = JsonRead::strictWholeNumber(entry, "size_vram");
        model.contextLength = JsonRead::strictWholeNumber(entry, "context_length");
        // Absent values pass. Zero is allowed for the two sizes but not for the context length: a
        // "size_vram" of 0 is kept, while a "context_length" of 0 refuses the whole answer.
        if ((model.memoryBytes && *model.memoryBytes < 0) || (model.gpuMemoryBytes && *model.gpuMemoryBytes < 0)
            || (model.contextLength && *model.contextLength <= 0))
            refuse();
        if (const json *details = JsonRead::member(entry, "details")) {
            if (!details->is_object())
                refuse();
            if (const std::optional<QString> level = JsonRead::strictText(*details, "quantization_level"); level && !level->trimmed().isEmpty())
                model.quantizationLevel = level->trimmed();
        }
        if (const std::optional<QString> expiry = JsonRead::strictText(entry, "expires_at"))
            model.expiresAt = InternetDate::parseRfc3339(*expiry);
        model.memoryKind = LocalRuntimeReading::Model::MemoryKind::allocation;
        reading.models.append(model);
    }
    // Names are unique by now, so the result does not depend on the server's order. QString
    // compares by character code, not by locale: "Zeta" comes before "alpha".
    std::stable_sort(reading.models.begin(), reading.models.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    reading.measuresSpeed = false;
    return reading;
}
}

LocalRuntimeReading parse(QByteArrayView body)
{
    try {
        return decode(body);
    } catch (const JsonRead::WrongType &) {
        // Since refuse() is marked noreturn, this path needs no return value.
        refuse();
    }
}

}
