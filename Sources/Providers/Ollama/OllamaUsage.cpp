/*
 * Turns the usage answer into one flat list of windows. For each known period, in a fixed order,
 * parse() adds the period's own window and then lets appendModels() add the request counts per
 * model. Missing or mistyped parts are skipped, so parsing fails only when the body is no JSON
 * object or when no window comes out.
 */
#include "Providers/Ollama/OllamaUsage.h"

#include "L10n.h"
#include "Model/LocalModelPerformance.h"
#include "Model/UsageProviderError.h"

#include <nlohmann/json.hpp>

namespace OllamaUsage {

namespace {
using nlohmann::json;

// Returns a reference into the given object or to a shared empty one, so the caller can search the
// result without a null test. The given object must outlive the reference.
const json &objectAt(const json &object, const char *key)
{
    static const json empty = json::object();
    const auto found = object.find(key);
    return found != object.end() && found->is_object() ? *found : empty;
}

// A window's per-model request counts; nothing unless "models" is an array of objects.
void appendModels(QList<LimitWindow> &windows, const json &limit, const QString &prefix)
{
    const auto models = limit.find("models");
    if (models == limit.end() || !models->is_array())
        return;
    // Checked in a pass of its own, before anything is appended: one entry that is not an object
    // drops the whole list, while an object without a usable name or count drops only itself.
    for (const json &model : *models)
        if (!model.is_object())
            return;
    for (const json &model : *models) {
        const auto name = model.find("name");
        const auto count = model.find("request_count");
        if (name == model.end() || !name->is_string() || count == model.end())
            continue;
        const std::optional<qint64> requests = LocalModelPerformance::positiveInteger(*count);
        if (!requests)
            continue;
        LimitWindow window;
        window.label = QString::fromStdString(name->get<std::string>());
        // The prefix keeps a model's windows apart between periods: "llama3" becomes
        // "monthly.llama3" and "weekly.llama3".
        window.id = prefix + QLatin1Char('.') + window.label;
        window.used = *requests;
        windows.append(window);
    }
}
}

Result parse(QByteArrayView body)
{
    const json answer = json::parse(body.begin(), body.end(), nullptr, false);
    if (answer.is_discarded() || !answer.is_object())
        throw UsageProviderError::badResponse(0);
    const json &limits = objectAt(answer, "limits");

    struct Kind
    {
        const char *key;
        const char *label;
    };
    // The order here is the order of the windows and also decides the headline below.
    static const Kind kinds[] = {
        {"monthly", L10N_NOOP("Monthly usage")},
        {"session", L10N_NOOP("Session usage")},
        {"weekly", L10N_NOOP("Weekly usage")},
    };
    Result result;
    for (const Kind &kind : kinds) {
        const auto found = limits.find(kind.key);
        if (found == limits.end() || !found->is_object())
            continue;
        const QString id = QString::fromLatin1(kind.key);
        const auto usage = found->find("usage");
        // A usage of 0 gives no window for the period, but its models are still added.
        if (usage != found->end() && usage->is_number() && usage->get<double>() > 0) {
            LimitWindow window;
            window.id = id;
            window.label = L10n::t(kind.label, L10n::locale());
            window.usedFraction = usage->get<double>(); // as sent: not clamped
            result.windows.append(window);
            // Monthly and weekly overwrite the headline, session only fills an empty one. Monthly
            // with session gives "monthly", session with weekly gives "weekly", and session alone
            // gives "session".
            if (id != QLatin1String("session") || !result.headlineID)
                result.headlineID = id;
        }
        appendModels(result.windows, *found, id);
    }
    if (result.windows.isEmpty())
        throw UsageProviderError::nothingMetered(L10n::t("No Ollama usage recorded yet for this period.", L10n::locale()));
    return result;
}

}
