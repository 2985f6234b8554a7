#include "Providers/LMStudio/LMStudioUsage.h"

#include "Model/LMStudioError.h"

#include <QSet>
#include <algorithm>
#include <nlohmann/json.hpp>

using nlohmann::json;

namespace {

// Thrown inside the decoding; becomes invalidResponse.
struct Unreadable
{
};

// A present member; JSON null counts as absent, as an optional key does.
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
    if (!value->is_string())
        throw Unreadable();
    return QString::fromStdString(value->get_ref<const std::string &>());
}

std::optional<qint64> integer(const json &object, const char *key)
{
    const json *value = member(object, key);
    if (!value)
        return std::nullopt;
    if (value->is_number_integer() && !(value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(INT64_MAX)))
        return value->get<qint64>();
    throw Unreadable();
}

const json *object(const json &in, const char *key)
{
    const json *value = member(in, key);
    if (value && !value->is_object())
        throw Unreadable();
    return value;
}

const json *array(const json &in, const char *key)
{
    const json *value = member(in, key);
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

Model decodeModel(const json &in)
{
    if (!in.is_object())
        throw Unreadable();
    Model model;
    model.type = text(in, "type");
    const std::optional<QString> key = text(in, "key");
    if (!key)
        throw Unreadable();
    model.key = *key;
    model.sizeBytes = integer(in, "size_bytes");
    if (const json *quantization = object(in, "quantization"))
        model.quantization = text(*quantization, "name");
    model.maxContextLength = integer(in, "max_context_length");
    if (const json *instances = array(in, "loaded_instances")) {
        for (const json &entry : *instances) {
            if (!entry.is_object())
                throw Unreadable();
            const std::optional<QString> id = text(entry, "id");
            if (!id)
                throw Unreadable();
            Instance instance{*id, std::nullopt};
            if (const json *config = object(entry, "config"))
                instance.contextLength = integer(*config, "context_length");
            model.instances.append(instance);
        }
    }
    return model;
}

QList<Model> decode(QByteArrayView body)
{
    const json document = json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded() || !document.is_object())
        throw Unreadable();
    const json *models = member(document, "models");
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
    } catch (const json::exception &) {
        throw LMStudioError::invalidResponse();
    }

    LocalRuntimeReading reading;
    reading.measuresSpeed = true;
    QSet<QString> seen;
    for (const Model &model : std::as_const(models)) {
        if (model.type != QLatin1String("llm"))
            continue;
        for (const Instance &instance : model.instances) {
            const QString name = instance.id.trimmed();
            if (name.isEmpty() || seen.contains(name))
                throw LMStudioError::invalidResponse();
            seen.insert(name);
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
    std::stable_sort(reading.models.begin(), reading.models.end(),
                     [](const auto &a, const auto &b) { return a.name < b.name; });
    return reading;
}
