/*
 * Stores the last good readings as one JSON array under one defaults key, and each provider's
 * back-off date under a key of its own. save and load must agree on field names and on the date
 * form, which ReferenceDate converts both ways. Status and kind are not written; load sets them
 * itself, marking each reading stale since its fetch time. Encoding and decoding failures are
 * logged and not passed on to the caller.
 */
#include "Model/UsageArchive.h"

#include "Model/ReferenceDate.h"
#include "Platform/Log.h"
#include "Platform/UserDefaults.h"
#include "Platform/JsonRead.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

using nlohmann::json;

namespace {
// Matches "codex" itself and ids such as "codex-2", but not "codex2".
bool isCodex(const QString &id)
{
    return id == QLatin1String("codex") || id.startsWith(QLatin1String("codex-"));
}

// The Codex windows worth showing from an old reading.
bool keepsCodexWindow(const LimitWindow &window)
{
    return window.id == QLatin1String("primary") || window.id == QLatin1String("secondary")
        || window.id.startsWith(QLatin1String("spark")) || window.id.startsWith(QLatin1String("code-review"));
}

}

UsageArchive::UsageArchive(UserDefaults &defaults, QString key, QString backoffKey)
    : m_defaults(&defaults)
    , m_key(std::move(key))
    , m_backoffKey(std::move(backoffKey))
{
}

// The map's keys are not written; load rebuilds them from each snapshot's id.
void UsageArchive::save(const Mapping &readings) const
{
    // Filled completely before the defaults are touched, so a failed encoding leaves the
    // previously stored readings in place.
    std::string encoded;
    try {
        json entries = json::array();
        for (const Archived &archived : readings) {
            const ProviderSnapshot &s = archived.snapshot;
            json entry = json::object();
            entry["id"] = s.id.toStdString();
            entry["displayName"] = s.displayName.toStdString();
            entry["glyph"] = s.glyph;
            entry["fidelity"] = toRaw(s.fidelity).toStdString();
            json windows = json::array();
            for (const LimitWindow &window : s.windows)
                windows.push_back(window);
            entry["windows"] = windows;
            // A fractional number of seconds: half a second past 2001-01-01 00:01:00 UTC is stored
            // as 60.5.
            entry["fetchedAt"] = ReferenceDate::seconds(archived.fetchedAt);
            // Absent optionals are left out of the entry rather than written as null.
            if (s.headlineID)
                entry["headlineID"] = s.headlineID->toStdString();
            if (s.weeklyID)
                entry["weeklyID"] = s.weeklyID->toStdString();
            if (s.tokenUsage)
                entry["tokenUsage"] = *s.tokenUsage;
            if (s.usageDetail)
                entry["usageDetail"] = *s.usageDetail;
            entries.push_back(std::move(entry));
        }
        encoded = entries.dump();
    } catch (const std::exception &error) {
        qCWarning(Log::usage(), "archive: could not encode the last good readings: %s", error.what());
        return;
    }
    m_defaults->set(m_key, QByteArray::fromStdString(encoded));
}

UsageArchive::Mapping UsageArchive::load() const
{
    const std::optional<QByteArray> data = m_defaults->data(m_key);
    if (!data)
        return {};
    Mapping readings;
    try {
        const json entries = json::parse(data->begin(), data->end());
        // Valid JSON of another shape gives an empty result without the log message that a parse
        // failure produces.
        if (!entries.is_array())
            return {};
        for (const json &entry : entries) {
            // Throwing abandons the whole load: the handler below returns an empty mapping, not
            // the entries read so far.
            if (!entry.is_object())
                throw std::invalid_argument("an entry is not an object");
            ProviderSnapshot s;
            s.id = JsonRead::requiredText(entry, "id");
            s.displayName = JsonRead::requiredText(entry, "displayName");
            s.glyph = entry.at("glyph").get<ProviderGlyph>();
            const auto fidelity = fromRaw<Fidelity>(JsonRead::requiredText(entry, "fidelity"));
            // A raw name that is not in the Fidelity table counts as corrupt data; no default is
            // substituted.
            if (!fidelity)
                throw std::invalid_argument("unknown fidelity");
            s.fidelity = *fidelity;
            if (!entry.at("windows").is_array())
                throw std::invalid_argument("windows is not a list");
            for (const json &window : entry.at("windows"))
                s.windows.append(window.get<LimitWindow>());
            const QDateTime fetchedAt = ReferenceDate::date(JsonRead::requiredNumber(entry, "fetchedAt"));
            s.headlineID = JsonRead::strictText(entry, "headlineID");
            s.weeklyID = JsonRead::strictText(entry, "weeklyID");
            // These two members may be missing, but one that is present and malformed throws and
            // so fails the whole load.
            if (const json *tokenUsage = JsonRead::member(entry, "tokenUsage"))
                s.tokenUsage = tokenUsage->get<CodexTokenUsage>();
            if (const json *usageDetail = JsonRead::member(entry, "usageDetail"))
                s.usageDetail = usageDetail->get<ProviderUsageDetail>();

            // Stored Codex readings may hold windows that are not to be shown. A reading left with
            // none is skipped, while other providers keep theirs even when the list is empty.
            if (isCodex(s.id)) {
                s.windows.removeIf([](const LimitWindow &window) { return !keepsCodexWindow(window); });
                if (s.windows.isEmpty())
                    continue;
            }
            // Replaces the glyph in memory; the stored entry changes only when the readings are
            // next saved.
            if (s.id == QLatin1String("devin") && s.glyph == ProviderGlyph::third)
                s.glyph = ProviderGlyph::devin;
            s.status = ProviderStatus::stale(fetchedAt);
            s.kind = ProviderKind::usage;
            // If an id occurs twice in the array, the later entry replaces the earlier one.
            readings.insert(s.id, Archived{s, fetchedAt});
        }
    } catch (const std::exception &error) {
        qCInfo(Log::usage(), "archive: the stored last good readings cannot be read (%s); starting without them", error.what());
        return {};
    }
    return readings;
}

QString UsageArchive::backoffKeyFor(const QString &providerID) const
{
    // "claude" uses the bare key and other ids get a suffix. Changing either form would orphan
    // dates already stored.
    if (providerID == QLatin1String("claude"))
        return m_backoffKey;
    return m_backoffKey + QLatin1Char('.') + providerID;
}

std::optional<QDateTime> UsageArchive::loadBackoffUntil(const QString &providerID, const QDateTime &now) const
{
    const std::optional<QDateTime> until = m_defaults->date(backoffKeyFor(providerID));
    // A date equal to now counts as expired. Expired dates are ignored here but stay stored until
    // saveBackoffUntil replaces or removes them.
    if (until && *until > now)
        return until;
    return std::nullopt;
}

void UsageArchive::saveBackoffUntil(const std::optional<QDateTime> &until, const QString &providerID) const
{
    if (until)
        m_defaults->set(backoffKeyFor(providerID), *until);
    else
        m_defaults->remove(backoffKeyFor(providerID));
}
