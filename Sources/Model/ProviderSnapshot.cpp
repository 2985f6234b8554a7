/*
 * Answers questions about one reading from its own fields and splits an engine reading into one
 * reading per loaded model. Windows are looked up by id with a linear search in which the first
 * match wins, and an id that matches none gives nullopt rather than some other window. Nothing
 * here changes the snapshot; windows and per-model readings are handed out as copies.
 */
#include "Model/ProviderSnapshot.h"

#include "Model/LocalModelBrand.h"

#include <QSet>

bool ProviderSnapshot::hasReading() const
{
    return localRuntime.has_value() || localModel.has_value() || !windows.isEmpty();
}

std::optional<LimitWindow> ProviderSnapshot::windowWithID(const QString &windowID) const
{
    for (const LimitWindow &window : windows)
        if (window.id == windowID)
            return window;
    return std::nullopt;
}

std::optional<LimitWindow> ProviderSnapshot::headline() const
{
    if (headlineID)
        return windowWithID(*headlineID);
    if (windows.isEmpty())
        return std::nullopt;
    return windows.first();
}

std::optional<LimitWindow> ProviderSnapshot::weeklyLimitWindow() const
{
    return weeklyID ? windowWithID(*weeklyID) : std::nullopt;
}

std::optional<LimitWindow> ProviderSnapshot::weeklyWindow() const
{
    if (headlineID && weeklyID && *headlineID == *weeklyID)
        return std::nullopt;
    return weeklyLimitWindow();
}

std::optional<LimitWindow> ProviderSnapshot::fiveHourWindow() const
{
    // A headline that belongs to a group still qualifies here; the scan below accepts only
    // ungrouped windows.
    if (const auto first = headline(); first && first->lastsFiveHours())
        return first;
    for (const LimitWindow &window : windows)
        if (window.lastsFiveHours() && !window.group)
            return window;
    return std::nullopt;
}

int ProviderSnapshot::windowGroupCount() const
{
    QSet<QString> groups;
    for (const LimitWindow &window : windows)
        if (window.group)
            groups.insert(*window.group);
    return int(groups.size());
}

int ProviderSnapshot::compactRowCount() const
{
    int rows = 0;
    for (const LimitWindow &window : windows)
        if (!window.usedFraction && (window.used || window.detail))
            ++rows;
    return rows;
}

QList<ProviderSnapshot> ProviderSnapshot::notchSnapshots() const
{
    // A per-model reading has localModel set, so calling this on it again returns it unsplit.
    if (kind == ProviderKind::usage || localModel)
        return {*this};
    QList<ProviderSnapshot> perModel;
    if (!localRuntime)
        return perModel;
    for (const LocalRuntimeReading::Model &model : localRuntime->models) {
        ProviderSnapshot reading;
        // ProviderOrder::cells matches this id against the previous cells; engine x with model y
        // becomes x:model:y.
        reading.id = id + QStringLiteral(":model:") + model.name;
        reading.displayName = displayName;
        reading.fidelity = fidelity;
        reading.status = status;
        reading.kind = kind;
        // The model's name is tried first, then its key; the engine's own glyph is the last
        // resort.
        std::optional<LocalModelBrand> brand = LocalModelBrand::detect(model.name);
        if (!brand && model.modelKey)
            brand = LocalModelBrand::detect(*model.modelKey);
        reading.glyph = brand ? brand->glyph() : glyph;
        // Fields not assigned in this loop keep their defaults, so windows stays empty in a
        // per-model reading.
        reading.localModel = model;
        reading.localRuntimeMeasuresSpeed = localRuntime->measuresSpeed;
        reading.sourceProviderID = id;
        perModel.append(reading);
    }
    return perModel;
}
