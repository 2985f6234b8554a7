/*
 * Turns the JSON listing of a local model server into a reading with one entry per loaded instance
 * of a language model. Decoding covers the whole body first, so a malformed entry rejects the
 * answer even when its type would have been filtered out later. A second pass then filters by
 * type, checks the values and copies them, and a sort by name ends it. Failures inside the
 * decoding travel as private exception types and leave parse() as a single error, so a caller
 * never gets a partial reading.
 */
#include "Providers/LMStudio/LMStudioUsage.h"

#include "Model/LMStudioError.h"
#include "Platform/JsonRead.h"

#include <QSet>
#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Thrown inside the decoding, as is JsonRead::WrongType; becomes invalidResponse.
struct Unreadable
{
};

// A member that must be an object, or an array, when present.
const json *object(const json &in, const char *key)
{
    const json *value = JsonRead::member(in, key);
    if (value && !value->is_object())
        throw Unreadable();
    return value;
}

const json *array(const json &in, const char *key)
{
    const json *value = JsonRead::member(in, key);
    if (value && !value->is_array())
        throw Unreadable();
    return value;
}

struct Instance
{
    QString id;
    std::optional<qint64> contextLength;
};

struct Model
{
    std::optional<QString> type;
    QString key;
    std::optional<qint64> sizeBytes;
    std::optional<QString> quantization;
    std::optional<qint64> maxContextLength;
    QList<Instance> instances;
};

// A model must have a key and each loaded instance an id; without one the throw gives up the whole
// listing. The other members may be left empty.
Model decodeModel(const json &in)
{
    if (!in.is_object())
        throw Unreadable();
    Model model;
    model.type = JsonRead::strictText(in, "type");
    const std::optional<QString> key = JsonRead::strictText(in, "key");
    if (!key)
        throw Unreadable();
    model.key = *key;
    model.sizeBytes = JsonRead::strictInteger(in, "size_bytes");
    if (const json *quantization = object(in, "quantization"))
        model.quantization = JsonRead::strictText(*quantization, "name");
    model.maxContextLength = JsonRead::strictInteger(in, "max_context_length");
    if (const json *instances = array(in, "loaded_instances")) {
        for (const json &entry : *instances) {
            if (!entry.is_object())
                throw Unreadable();
            const std::optional<QString> id = JsonRead::strictText(entry, "id");
            if (!id)
                throw Unreadable();
            Instance instance{*id, std::nullopt};
            if (const json *config = object(entry, "config"))
                instance.contextLength = JsonRead::strictInteger(*config, "context_length");
            model.instances.append(instance);
        }
    }
    return model;
}

QList<Model> decode(QByteArrayView body)
{
    // With exceptions switched off the parser returns a discarded value for bad JSON, which the
    // next check turns into Unreadable.
    const json document = json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw Unreadable();
    // A missing list is refused, but an empty one is a valid answer and gives a reading with no
    // models.
    const json *models = JsonRead::member(document, "models");
    if (!models || !models->is_array())
        throw Unreadable();
    QList<Model> decoded;
    for (const json &entry : *models)
        decoded.append(decodeModel(entry));
    return decoded;
}

}

LocalRuntimeReading LMStudioUsage::parse(QByteArrayView body)
{
    QList<Model> models;
    try {
        models = decode(body);
    } catch (const Unreadable &) {
        throw LMStudioError::invalidResponse();
    } catch (const JsonRead::WrongType &) {
        throw LMStudioError::invalidResponse();
    } catch (const json::exception &) {
        throw LMStudioError::invalidResponse();
    }

    LocalRuntimeReading reading;
    reading.measuresSpeed = true;
    QSet<QString> seen;
    for (const Model &model : std::as_const(models)) {
        // A model without a type compares unequal here, so it is skipped like one of another type.
        if (model.type != QLatin1String("llm"))
            continue;
        for (const Instance &instance : model.instances) {
            const QString name = instance.id.trimmed();
            // Names are compared after trimming and across all models, so "a" and " a " are
            // duplicates and refuse the listing.
            if (name.isEmpty() || seen.contains(name))
                throw LMStudioError::invalidResponse();
            seen.insert(name);
            // The instance's own length wins and the model's maximum only fills a gap. A length of
            // 0 counts as present, so the maximum does not replace it and the check below refuses
            // it.
            const std::optional<qint64> context = instance.contextLength ? instance.contextLength : model.maxContextLength;
            if ((model.sizeBytes && *model.sizeBytes < 0) || (context && *context <= 0))
                throw LMStudioError::invalidResponse();

            LocalRuntimeReading::Model entry;
            entry.name = name;
            entry.memoryBytes = model.sizeBytes;
            entry.contextLength = context;
            if (model.quantization) {
                const QString level = model.quantization->trimmed();
                if (!level.isEmpty())
                    entry.quantizationLevel = level;
            }
            entry.memoryKind = LocalRuntimeReading::Model::MemoryKind::modelSize;
            entry.modelKey = model.key;
            reading.models.append(entry);
        }
    }
    // Names are unique by now, so the result does not depend on the order of the listing.
    std::stable_sort(reading.models.begin(), reading.models.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    return reading;
}
