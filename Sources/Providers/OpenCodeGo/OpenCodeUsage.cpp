/*
 * Parses the usage answer into limit windows, driven by a fixed table of the three windows. Each
 * row is looked up by its id, and a row that is missing or has no numeric percentage is left out
 * without spoiling the others. The answer as a whole fails when its outer shape is wrong or no row
 * could be read.
 */
#include "Providers/OpenCodeGo/OpenCodeUsage.h"

#include "L10n.h"
#include "Model/UsageProviderError.h"
#include "Platform/InternetDate.h"
#include "Platform/RawEnum.h"

#include <nlohmann/json.hpp>

namespace OpenCodeUsage {

namespace {
// The id serves both as the JSON member's name and as the window's id, which duration() compares
// again.
struct Row
{
    const char *id;
    const char *label;
};
// The order here is the order of the result. L10N_NOOP leaves the text untranslated; windows()
// translates it at each call, so a language change takes effect.
const Row rows[] = {
    {"rolling", L10N_NOOP("5h limit")},
    {"weekly", L10N_NOOP("Weekly limit")},
    {"monthly", L10N_NOOP("Monthly limit")},
};
}

QUrl endpoint()
{
    static const QUrl url(QStringLiteral("https://opencode.ai/zen/go/v1/usage"));
    return url;
}

QList<LimitWindow> windows(QByteArrayView json)
{
    const nlohmann::json root = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
    const auto usage = root.is_object() ? root.find("usage") : root.end();
    if (!root.is_object() || usage == root.end() || !usage->is_object())
        throw UsageProviderError::badResponse(0);
    const Locale locale = L10n::locale();
    QList<LimitWindow> result;
    for (const Row &row : rows) {
        const auto entry = usage->find(row.id);
        if (entry == usage->end() || !entry->is_object())
            continue;
        const auto percent = entry->find("percent");
        if (percent == entry->end() || !percent->is_number())
            continue;
        const auto reset = entry->find("resetsAt");
        LimitWindow window;
        window.id = QString::fromLatin1(row.id);
        window.label = L10n::t(row.label, locale);
        // The answer counts in hundredths: 42 becomes 0.42. No clamping is done, so 130 becomes
        // 1.3.
        window.usedFraction = percent->get<double>() / 100;
        if (reset != entry->end() && reset->is_string())
            window.resetsAt = InternetDate::parseRfc3339(QString::fromStdString(reset->get<std::string>()));
        // Must follow the reset time, from which the monthly length is derived.
        window.duration = duration(window.id, window.resetsAt);
        result.append(window);
    }
    if (result.isEmpty())
        throw UsageProviderError::badResponse(0);
    return result;
}

std::optional<double> duration(const QString &id, const std::optional<QDateTime> &endingAt)
{
    if (id == QLatin1String("rolling"))
        return 18'000;
    if (id == QLatin1String("weekly"))
        return 604'800;
    if (id != QLatin1String("monthly") || !endingAt)
        return std::nullopt;
    const QDateTime end = endingAt->toUTC();
    // addMonths() falls back to the last day of a shorter month. A reset on 15 March 2025 gives a
    // start on 15 February, 28 days or 2,419,200 s; one on 31 March starts on 28 February, 31
    // days.
    const QDateTime start = end.addMonths(-1);
    if (!start.isValid())
        return std::nullopt;
    return double(start.msecsTo(end)) / 1000;
}
}
