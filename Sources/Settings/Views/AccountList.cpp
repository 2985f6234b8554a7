/*
 * Keeps the ordered rows of the accounts pane and answers questions about them from two sources:
 * the rows and pending ids held here, and the switches and order stored in Preferences.
 * setAccounts() replaces the rows and records which ids are pending, a set that isOn() relies on.
 * placeLocalModels() then renews the model rows and applies the stored order. move() and connect()
 * rearrange the rows in memory and save through saveOrder().
 */
#include "Settings/Views/AccountList.h"

#include "Model/ProviderOrder.h"
#include "Settings/Preferences.h"

namespace PendingProviders {

const QList<Entry> &entries()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const QList<Entry> list{
        {"cursor", "Cursor", ProviderGlyph::cursor, ProviderKind::usage, ""},
        {"codex", "Codex", ProviderGlyph::openai, ProviderKind::usage, "codex-"},
        {"gemini", "Antigravity", ProviderGlyph::antigravity, ProviderKind::usage, "antigravity-"},
        {"devin", "Devin", ProviderGlyph::devin, ProviderKind::usage, ""},
        {"commandcode", "Command Code", ProviderGlyph::commandcode, ProviderKind::usage, ""},
        {"copilot", "GitHub Copilot", ProviderGlyph::copilot, ProviderKind::usage, ""},
        {"gemini-api", "Gemini API", ProviderGlyph::geminiSpark, ProviderKind::usage, ""},
    };
    return list;
}

QList<ProviderSummary> rows(const QList<ProviderSummary> &built)
{
    QList<ProviderSummary> pending;
    for (const Entry &entry : entries()) {
        const QString id = QString::fromLatin1(entry.id);
        const QString prefix = QString::fromLatin1(entry.profilePrefix);
        // The prefix need not follow from the id: a built "antigravity-x" suppresses the pending
        // "gemini". The empty check is needed because every string starts with an empty prefix,
        // which would make any built row hide the entry.
        const bool exists = std::any_of(built.begin(), built.end(), [&](const ProviderSummary &row) {
            return row.id == id || (!prefix.isEmpty() && row.id.startsWith(prefix));
        });
        if (exists)
            continue;
        ProviderSummary row;
        row.kind = entry.kind;
        row.id = id;
        row.name = QString::fromUtf8(entry.name);
        row.glyph = entry.glyph;
        pending.append(row);
    }
    return pending;
}
}

AccountList::AccountList(Preferences &preferences) : m_preferences(preferences) {}

void AccountList::setAccounts(const QList<ProviderSummary> &summaries)
{
    const QList<ProviderSummary> pending = PendingProviders::rows(summaries);
    // Emptied first, so a provider that has since been built stops counting as pending.
    m_pending.clear();
    for (const ProviderSummary &row : pending)
        m_pending.insert(row.id);
    m_accounts = summaries + pending;
}

void AccountList::placeLocalModels(const QList<ProviderSummary> &localModels)
{
    QList<ProviderSummary> placed;
    for (const ProviderSummary &row : std::as_const(m_accounts)) {
        // Old model rows are dropped and only the models passed in are added again, so an unloaded
        // model disappears. A model whose source provider has no row is left out.
        if (row.localModel)
            continue;
        placed.append(row);
        for (const ProviderSummary &model : localModels)
            if (model.sourceProviderID == row.id)
                placed.append(model);
    }
    QList<ProviderSummary> ordered;
    for (const QString &id : m_preferences.providerOrder()) {
        const auto found = std::find_if(placed.begin(), placed.end(), [&](const ProviderSummary &row) { return row.id == id; });
        if (found != placed.end()) {
            // Copied before the erase, which invalidates the iterator. What remains in placed are
            // the rows the stored order does not name.
            ordered.append(*found);
            placed.erase(found);
        }
    }
    m_accounts = ordered + placed;
}

bool AccountList::isOn(const QString &id) const
{
    // A pending provider is off even if the store says connected. An id without any row counts as
    // available, since only the pending set is checked.
    return isAvailable(id) && m_preferences.isConnected(id);
}

QList<ProviderSummary> AccountList::ringAccounts() const
{
    // A model is judged by its engine's switch here, not its own, so a model hidden by itself
    // still appears and ends up in notConnected(). Rows that are neither usage providers nor
    // models are left out.
    QList<ProviderSummary> rows;
    for (const ProviderSummary &row : m_accounts) {
        if (row.kind == ProviderKind::usage)
            rows.append(row);
        else if (row.localModel && isOn(row.sourceProviderID.value_or(row.id)))
            rows.append(row);
    }
    return rows;
}

QList<ProviderSummary> AccountList::connected() const
{
    QList<ProviderSummary> rows;
    for (const ProviderSummary &row : ringAccounts())
        if (isOn(row.id))
            rows.append(row);
    return rows;
}

QList<ProviderSummary> AccountList::notConnected() const
{
    QList<ProviderSummary> rows;
    for (const ProviderSummary &row : ringAccounts())
        if (!isOn(row.id))
            rows.append(row);
    return rows;
}

int AccountList::connectedCount() const
{
    return int(std::count_if(m_accounts.begin(), m_accounts.end(),
                             [this](const ProviderSummary &row) { return !row.localModel && isOn(row.id); }));
}

bool AccountList::needsSetup() const
{
    // A switched-on model is enough to need no setup.
    const QList<ProviderSummary> on = connected();
    if (std::any_of(on.begin(), on.end(), [](const ProviderSummary &row) { return row.localModel.has_value(); }))
        return false;
    bool anyUsage = false;
    for (const ProviderSummary &row : m_accounts) {
        if (row.kind != ProviderKind::usage || !isAvailable(row.id))
            continue;
        anyUsage = true;
        // One account suffices, whether or not its provider is switched on.
        if (row.account)
            return false;
    }
    // False when no usage provider is available, as there is then nothing to set up.
    return anyUsage;
}

bool AccountList::move(const QString &id, const QString &target)
{
    const auto indexOf = [this](const QString &wanted) {
        for (qsizetype i = 0; i < m_accounts.size(); ++i)
            if (m_accounts[i].id == wanted)
                return i;
        return qsizetype(-1);
    };
    const qsizetype from = indexOf(id);
    const qsizetype to = indexOf(target);
    if (from < 0 || to < 0)
        return false;
    if (from == to)
        return true;
    QList<ProviderSummary> rows = m_accounts;
    const ProviderSummary moved = rows.takeAt(from);
    // The index was taken before the removal, so the direction matters. In A, B, C, D, moving A to
    // C gives B, C, A, D (behind the target), while moving D to B gives A, D, B, C (in front of
    // it).
    rows.insert(to, moved);
    m_accounts = rows;
    QStringList ids;
    for (const ProviderSummary &row : m_accounts)
        ids.append(row.id);
    saveOrder(ids);
    return true;
}

void AccountList::connect(const QString &id)
{
    QStringList others;
    for (const ProviderSummary &row : m_accounts)
        if (row.id != id)
            others.append(row.id);
    // Stays 0, the front of the list, when no other row is on. With A on and B and C off,
    // connecting C gives position 1 and the order A, C, B.
    qsizetype position = 0;
    for (qsizetype i = others.size() - 1; i >= 0; --i)
        if (isOn(others[i])) {
            position = i + 1;
            break;
        }
    QStringList order = others;
    order.insert(position, id);

    QList<ProviderSummary> remaining = m_accounts;
    QList<ProviderSummary> rebuilt;
    for (const QString &wanted : order) {
        const auto found = std::find_if(remaining.begin(), remaining.end(),
                                        [&](const ProviderSummary &row) { return row.id == wanted; });
        // An id without a row adds nothing to the list, though it is still part of the order saved
        // below.
        if (found != remaining.end()) {
            rebuilt.append(*found);
            remaining.erase(found);
        }
    }
    m_accounts = rebuilt + remaining;
    saveOrder(order);
}

void AccountList::saveOrder(const QStringList &ids)
{
    m_preferences.providerOrder.set(ProviderOrder::remember(ids, m_preferences.providerOrder()));
}
