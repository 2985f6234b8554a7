/*
 * Turns the billing JSON into windows by trying three readings of "config" in turn: an overall
 * percentage, then one window for each product with a percentage, then a weekly window at zero
 * use. The first that yields something is returned, and if none does, nothingMetered is thrown.
 * The period's end is worked out once beforehand and serves as the reset time.
 */
#include "Providers/Grok/GrokUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Providers/Grok/GrokCredentials.h"
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>
#include <algorithm>

namespace {
using Json = nlohmann::ordered_json;

std::optional<QDateTime> date(const Json &object, const char *name)
{
    const std::optional<QString> value = JsonRead::text(object, name);
    return value ? GrokCredentials::date(*value) : std::nullopt;
}

// A JSON number in percent, as a fraction; anything else is absent. Not clamped.
std::optional<double> percent(const Json &object, const char *name)
{
    const std::optional<double> value = JsonRead::number(object, name);
    return value ? std::optional(*value / 100) : std::nullopt;
}

// "productUsage" when it is an array whose elements are all objects.
const Json *products(const Json &config)
{
    const Json *list = JsonRead::array(config, "productUsage");
    // One element that is not an object discards the whole list, so callers may read members of
    // any element. An empty array passes, which is why productLabel() tests for it before calling
    // front().
    if (!list || !std::all_of(list->begin(), list->end(), [](const Json &e) { return e.is_object(); }))
        return nullptr;
    return list;
}

std::optional<QString> productLabel(const Json &config)
{
    const Json *list = products(config);
    if (!list || list->empty())
        return std::nullopt;
    // Only the first product names the overall window, even when several are listed.
    const std::optional<QString> code = JsonRead::text(list->front(), "product");
    return code ? std::optional(GrokUsage::humanize(*code)) : std::nullopt;
}

LimitWindow window(QString id, QString label, std::optional<double> fraction, std::optional<QDateTime> resetsAt,
                   std::optional<double> duration)
{
    LimitWindow w;
    w.id = std::move(id);
    w.label = std::move(label);
    w.usedFraction = fraction;
    w.resetsAt = std::move(resetsAt);
    w.duration = duration;
    return w;
}
}

QList<LimitWindow> GrokUsage::windows(QByteArrayView creditsJSON)
{
    const Json root = Json::parse(creditsJSON.begin(), creditsJSON.end(), nullptr, false);
    const Json *configMember = JsonRead::object(root, "config");
    if (!configMember)
        throw UsageProviderError::badResponse(0);
    const Json &config = *configMember;
    const Locale locale = L10n::locale();

    const Json *current = JsonRead::object(config, "currentPeriod");
    const std::optional<QDateTime> currentEnd = current ? date(*current, "end") : std::nullopt;
    // The end of the current period wins; the billing period's end is used only when that one is
    // missing or unreadable. Start and end thus come from the same pair and are never mixed.
    const std::optional<QDateTime> periodEnd = currentEnd ? currentEnd : date(config, "billingPeriodEnd");
    // A current period without an end never supplies the start either.
    const std::optional<QDateTime> periodStart = currentEnd ? date(*current, "start") : date(config, "billingPeriodStart");
    // In seconds, and only when both ends are known: a period of exactly seven days gives 604800.
    const std::optional<double> length = periodStart && periodEnd
        ? std::optional(double(periodStart->msecsTo(*periodEnd)) / 1000)
        : std::nullopt;

    QList<LimitWindow> result;
    // A percentage of 0 is still present, so it returns a window with nothing used and the product
    // list is not looked at for windows.
    if (const std::optional<double> overall = percent(config, "creditUsagePercent")) {
        const QString label = productLabel(config).value_or(L10n::t("Grok Build", locale));
        result.append(window(QStringLiteral("credits"), label, overall, periodEnd, length));
        return result;
    }

    if (const Json *list = products(config)) {
        for (const Json &product : *list) {
            const std::optional<double> share = percent(product, "usagePercent");
            if (!share)
                continue;
            const std::optional<QString> code = JsonRead::text(product, "product");
            const QString label = code ? humanize(*code) : L10n::t("Usage", locale);
            // The test is on the result, not on the position in the list: if the first product has
            // no percentage, the second becomes "credits" and the third keeps its own code. The
            // provider passes the same "credits" to officialReading(), so one window needs to
            // carry that id.
            const QString id = result.isEmpty() ? QStringLiteral("credits") : code.value_or(label);
            result.append(window(id, label, share, periodEnd, length));
        }
    }
    if (!result.isEmpty())
        return result;

    const std::optional<QString> type = current ? JsonRead::text(*current, "type") : std::nullopt;
    // Matches the word anywhere in the type, in capitals only. A type can only have been read from
    // a current period, so current is not null inside this branch.
    if (type && type->contains(QLatin1String("WEEKLY"))) {
        const std::optional<QDateTime> end = date(*current, "end");
        // No usage figure was sent, so the window states zero use and leaves its duration absent.
        result.append(window(QStringLiteral("credits"), L10n::t("Weekly limit", locale), 0.0, end ? end : periodEnd, std::nullopt));
        return result;
    }
    throw UsageProviderError::nothingMetered(L10n::t("Grok has nothing metered on this account yet", locale));
}

QString GrokUsage::humanize(const QString &productCode)
{
    QString words;
    for (qsizetype at = 0; at < productCode.size();) {
        // A surrogate pair is taken as one character, so that the upper-case test sees the whole
        // code point and no space can split the pair. A lone surrogate is copied as it stands.
        const bool pair = productCode[at].isHighSurrogate() && at + 1 < productCode.size() && productCode[at + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(productCode[at], productCode[at + 1]) : productCode[at].unicode();
        // Each capital except one at the very start gets a space before it: "GrokBuild" becomes
        // "Grok Build", and "API" becomes "A P I".
        if (QChar::isUpper(c) && !words.isEmpty())
            words += u' ';
        words += productCode.mid(at, pair ? 2 : 1);
        at += pair ? 2 : 1;
    }
    return words;
}
