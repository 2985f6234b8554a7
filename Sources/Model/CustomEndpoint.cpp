/*
 * Turns custom endpoint records into JSON and back, keeps their API keys in the keychain, and
 * computes the budget shares and texts shown for them. Lists go through decodeList and encodeList,
 * which rely on from_json and to_json for each record. A key found inside a record travels in
 * legacyAPIKey and is written back as long as that member is set, while the key methods work on
 * the keychain alone. The fraction methods pick the token or the currency figures by trackingUnit.
 */
#include "Model/CustomEndpoint.h"

#include "L10n.h"
#include "Model/ReferenceDate.h"
#include "Platform/KeychainItem.h"
#include "Platform/JsonRead.h"

#include <QTimeZone>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {
QString trimmedBlanks(const QString &text)
{
    return text.trimmed();
}

// An absent value takes the fallback, but a text that matches no case throws, which makes
// decodeList reject the whole list.
template <typename E>
E rawCase(const json &object, const char *key, E fallback)
{
    const auto raw = JsonRead::strictText(object, key);
    if (!raw)
        return fallback;
    const auto value = fromRaw<E>(*raw);
    if (!value)
        throw std::invalid_argument(std::string("unknown value of ") + key);
    return *value;
}

// The budget must be above 0, which callers check first. Clamping covers overspending: with a
// budget of 40 and 50 spent, the remaining share is -10 / 40 and becomes 0, and the used share 50
// / 40 becomes 1.
double share(double numerator, double budget)
{
    return std::clamp(numerator / budget, 0.0, 1.0);
}

// Lets formatTokenMillions see whether a tenth is left to print: 2.04 gives 2.0, 2.46 gives 2.5.
double roundedToTenths(double value)
{
    return std::round(value * 10.0) / 10.0; // halves away from zero
}
}

QString title(CustomEndpointHealth health)
{
    return L10n::t(enumCase(health).title, L10n::locale());
}

void from_json(const json &in, CustomEndpoint &e)
{
    if (!in.is_object())
        throw std::invalid_argument("not an object");
    // Clears what the target held, so nothing from an earlier record stays in members this one
    // lacks. A later throw leaves it partly filled.
    e = CustomEndpoint{};
    e.id = JsonRead::requiredText(in, "id");
    e.name = JsonRead::requiredText(in, "name");
    e.baseURL = JsonRead::requiredText(in, "baseURL");
    e.headerKey = JsonRead::strictText(in, "headerKey").value_or(QStringLiteral("Authorization"));
    e.selectedModel = JsonRead::strictText(in, "selectedModel").value_or(QString());
    if (const json *models = JsonRead::member(in, "availableModels")) {
        // The models keep their order. A value that is not an array, or an entry that is not text,
        // throws and fails the record.
        for (const json &model : models->get<std::vector<json>>())
            e.availableModels.append(QString::fromStdString(model.get<std::string>()));
    }
    e.isEnabled = JsonRead::strictBoolean(in, "isEnabled").value_or(true);
    e.accentColorHex = JsonRead::strictText(in, "accentColorHex").value_or(QStringLiteral("#6366F1"));
    e.iconPreset = JsonRead::strictText(in, "iconPreset");
    e.customIconFilename = JsonRead::strictText(in, "customIconFilename");
    e.trackingUnit = rawCase(in, "trackingUnit", CustomEndpointTrackingUnit::currency);
    e.monthlyBudgetUSD = JsonRead::strictNumber(in, "monthlyBudgetUSD");
    // The second name is read only when the first gives no value; to_json writes just the first,
    // so a record saved again changes over to it. The spend below works the same way.
    if (!e.monthlyBudgetUSD)
        e.monthlyBudgetUSD = JsonRead::strictNumber(in, "budgetMonthlyUSD");
    e.currentSpendUSD = JsonRead::strictNumber(in, "currentSpendUSD");
    if (!e.currentSpendUSD)
        e.currentSpendUSD = JsonRead::strictNumber(in, "directSpendUSD");
    e.monthlyBudgetTokensM = JsonRead::strictNumber(in, "monthlyBudgetTokensM");
    e.currentTokensUsedM = JsonRead::strictNumber(in, "currentTokensUsedM");
    e.displayRemaining = JsonRead::strictBoolean(in, "displayRemaining").value_or(false);
    e.showCurrency = JsonRead::strictBoolean(in, "showCurrency").value_or(false);
    e.lastLatencyMs = JsonRead::strictWholeNumber(in, "lastLatencyMs");
    e.lastHealthStatus = rawCase(in, "lastHealthStatus", CustomEndpointHealth::idle);
    if (const auto seconds = JsonRead::strictNumber(in, "lastCheckedAt"))
        e.lastCheckedAt = ReferenceDate::date(*seconds);
    if (const auto key = JsonRead::strictText(in, "apiKey")) {
        // A key of blanks alone counts as none, so legacyAPIKey is never set to an empty text.
        const QString trimmed = trimmedBlanks(*key);
        if (!trimmed.isEmpty())
            e.legacyAPIKey = trimmed;
    }
}

void to_json(json &out, const CustomEndpoint &e)
{
    out = json::object();
    out["id"] = e.id.toStdString();
    out["name"] = e.name.toStdString();
    out["baseURL"] = e.baseURL.toStdString();
    out["headerKey"] = e.headerKey.toStdString();
    out["selectedModel"] = e.selectedModel.toStdString();
    json models = json::array();
    for (const QString &model : e.availableModels)
        models.push_back(model.toStdString());
    out["availableModels"] = models;
    out["isEnabled"] = e.isEnabled;
    out["accentColorHex"] = e.accentColorHex.toStdString();
    out["lastHealthStatus"] = toRaw(e.lastHealthStatus).toStdString();
    // Absent optionals are left out rather than written as null, and read back as absent.
    if (e.iconPreset)
        out["iconPreset"] = e.iconPreset->toStdString();
    if (e.customIconFilename)
        out["customIconFilename"] = e.customIconFilename->toStdString();
    if (e.monthlyBudgetUSD)
        out["monthlyBudgetUSD"] = *e.monthlyBudgetUSD;
    if (e.currentSpendUSD)
        out["currentSpendUSD"] = *e.currentSpendUSD;
    if (e.monthlyBudgetTokensM)
        out["monthlyBudgetTokensM"] = *e.monthlyBudgetTokensM;
    if (e.currentTokensUsedM)
        out["currentTokensUsedM"] = *e.currentTokensUsedM;
    if (e.lastLatencyMs)
        out["lastLatencyMs"] = *e.lastLatencyMs;
    // Written in the same unit that from_json hands to ReferenceDate::date; the two must change
    // together.
    if (e.lastCheckedAt)
        out["lastCheckedAt"] = ReferenceDate::seconds(*e.lastCheckedAt);
    // From here on, values equal to the reading defaults are omitted: no trackingUnit reads as
    // currency, and a missing flag reads as false. Changing a default in from_json would therefore
    // change the meaning of stored records.
    if (e.trackingUnit == CustomEndpointTrackingUnit::tokens)
        out["trackingUnit"] = "tokens";
    if (e.displayRemaining)
        out["displayRemaining"] = true;
    if (e.showCurrency)
        out["showCurrency"] = true;
    // Only while a key found in an old record could not be moved into the keychain: the
    // record is then its only copy.
    if (e.legacyAPIKey)
        out["apiKey"] = e.legacyAPIKey->toStdString();
}

// Empty input is not valid JSON and throws; an empty list has to be stored as "[]", as encodeList
// does.
QList<CustomEndpoint> CustomEndpoint::decodeList(const QByteArray &bytes)
{
    const json document = json::parse(bytes.begin(), bytes.end());
    if (!document.is_array())
        throw std::invalid_argument("not a list");
    QList<CustomEndpoint> endpoints;
    for (const json &item : document)
        endpoints.append(item.get<CustomEndpoint>());
    return endpoints;
}

QByteArray CustomEndpoint::encodeList(const QList<CustomEndpoint> &endpoints)
{
    json document = json::array();
    for (const CustomEndpoint &endpoint : endpoints)
        document.push_back(endpoint);
    return QByteArray::fromStdString(document.dump());
}

// The account name is built from id, so an endpoint whose id changes no longer finds the key
// stored under the old one.
std::optional<QString> CustomEndpoint::apiKey() const
{
    return KeychainItem::read(keychainService, keychainAccount(id));
}

// Leaves legacyAPIKey alone. A caller moving a key out of a record has to clear that member once
// this returns true, or to_json goes on writing it.
bool CustomEndpoint::saveAPIKey(const QString &key) const
{
    const QString trimmed = trimmedBlanks(key);
    if (trimmed.isEmpty())
        return KeychainItem::remove(keychainService, keychainAccount(id));
    return KeychainItem::store(keychainService, keychainAccount(id), trimmed);
}

bool CustomEndpoint::deleteAPIKey() const
{
    return KeychainItem::remove(keychainService, keychainAccount(id));
}

double CustomEndpoint::remainingTokensFraction() const
{
    // Written as a negated comparison so that NaN is refused along with zero and negative budgets.
    if (!monthlyBudgetTokensM || !(*monthlyBudgetTokensM > 0))
        return 0;
    return share(*monthlyBudgetTokensM - computedTokensUsedM(), *monthlyBudgetTokensM);
}

// With displayRemaining set this returns the unspent share instead, so callers must not invert it
// again. Without a budget it is 0 in either mode.
double CustomEndpoint::usedTokensFraction() const
{
    if (!monthlyBudgetTokensM || !(*monthlyBudgetTokensM > 0))
        return 0;
    const double used = share(computedTokensUsedM(), *monthlyBudgetTokensM);
    return displayRemaining ? 1.0 - used : used;
}

// Ignores displayRemaining, unlike usedFraction. A missing spend counts as 0, so an untouched
// budget gives 1.
double CustomEndpoint::remainingFraction() const
{
    if (trackingUnit == CustomEndpointTrackingUnit::tokens)
        return remainingTokensFraction();
    if (!monthlyBudgetUSD || !(*monthlyBudgetUSD > 0))
        return 0;
    return share(*monthlyBudgetUSD - computedSpendUSD(), *monthlyBudgetUSD);
}

double CustomEndpoint::usedFraction() const
{
    if (trackingUnit == CustomEndpointTrackingUnit::tokens)
        return usedTokensFraction();
    if (!monthlyBudgetUSD || !(*monthlyBudgetUSD > 0))
        return 0;
    // For a budget of 50 and a spend of 20 this is 0.4; with displayRemaining the result is 0.6.
    const double used = share(computedSpendUSD(), *monthlyBudgetUSD);
    return displayRemaining ? 1.0 - used : used;
}

// The scheme has to be spelled out: in "localhost:8000/v1" the part before the colon parses as the
// scheme, so the text is refused.
bool CustomEndpoint::isValidURL(const QString &text)
{
    const QUrl url(trimmedBlanks(text), QUrl::StrictMode);
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

// The argument is in millions, and the largest fitting unit is chosen first: 1500 gives "1.5B",
// 12.4 gives "12M", 2.5 gives "2.5M". Below one million it is scaled to thousands, so 0.5 becomes
// 500 and prints "500k". Zero, negative and NaN values print "0M".
QString CustomEndpoint::formatTokenMillions(double m)
{
    if (!(m > 0))
        return QStringLiteral("0M");
    if (m >= 1000)
        return QString::asprintf("%.1fB", m / 1000.0);
    if (m >= 10)
        return QString::asprintf("%.0fM", m);
    if (m >= 1) {
        const double r = roundedToTenths(m);
        // A whole result drops its decimal, so 2.04 prints as "2M" and not "2.0M".
        return r != std::trunc(r) ? QString::asprintf("%.1fM", r) : QString::asprintf("%.0fM", r);
    }
    const double k = roundedToTenths(m * 1000.0);
    return k != std::trunc(k) ? QString::asprintf("%.1fk", k) : QString::asprintf("%.0fk", k);
}

// Built once on the first call and shared by reference afterwards. The local servers have an empty
// default model.
const QList<CustomEndpointPreset> &CustomEndpointPreset::templates()
{
    static const QList<CustomEndpointPreset> list{
        {"openrouter", "OpenRouter", "https://openrouter.ai/api/v1", "Authorization", "openai/gpt-4o", "openai", "#6366F1"},
        {"groq", "Groq", "https://api.groq.com/openai/v1", "Authorization", "llama-3.3-70b-versatile", "grok", "#F97316"},
        {"together", "Together AI", "https://api.together.xyz/v1", "Authorization",
         "meta-llama/Llama-3.3-70B-Instruct-Turbo", "meta", "#06B6D4"},
        {"mistral", "Mistral AI", "https://api.mistral.ai/v1", "Authorization", "mistral-large-latest", "mistral", "#F59E0B"},
        {"deepinfra", "DeepInfra", "https://api.deepinfra.com/v1/openai", "Authorization",
         "meta-llama/Meta-Llama-3.1-70B-Instruct", "deepseek", "#3B82F6"},
        {"vllm", "Local vLLM", "http://localhost:8000/v1", "Authorization", "", "ollama", "#10B981"},
        {"llamacpp", "Local llama.cpp", "http://localhost:8080/v1", "Authorization", "", "lmstudio", "#8B5CF6"},
        {"ollamaproxy", "Local Ollama Proxy", "http://localhost:11434/v1", "Authorization", "", "ollama-local", "#14B8A6"},
    };
    return list;
}
