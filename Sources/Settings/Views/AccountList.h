#pragma once

#include "Model/ProviderSummary.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

class Preferences;

// The providers of the roster whose code does not exist in this build yet, in roster order.
// Each has a row that says so and cannot be switched on, so that the list shows everything
// the application will read; a provider leaves this list when it is built.
namespace PendingProviders {
struct Entry
{
    const char *id;
    const char *name;
    ProviderGlyph glyph;
    ProviderKind kind;
    // Ids of the provider's other profiles start with this ("codex-work"); empty when none.
    const char *profilePrefix;
};
const QList<Entry> &entries();
// The rows of the pending providers that `built` does not already hold (by id, or by a
// profile of the same tool).
QList<ProviderSummary> rows(const QList<ProviderSummary> &built);
}

// Shared by every row of the accounts pane: the row being dragged, if any.
struct DragState
{
    std::optional<QString> id;
};

// The rows of the accounts pane and the rules that split and order them: which rows can have
// a ring, which are switched on, the count the sidebar shows, the first-run note, and the
// reordering by drag and by switching a provider on. Both reorderings save the new order
// merged into the stored one. Main thread.
class AccountList
{
public:
    explicit AccountList(Preferences &preferences);

    // Every provider and loaded model, then a row per pending provider (which no switch can
    // turn on).
    void setAccounts(const QList<ProviderSummary> &summaries);
    const QList<ProviderSummary> &accounts() const { return m_accounts; }
    // After a new notch reading: the provider rows stay in their order, each followed by the
    // models it now has loaded, and the rows named in the stored order come first, in it.
    void placeLocalModels(const QList<ProviderSummary> &localModels);

    // Whether a row's provider exists in this build.
    bool isAvailable(const QString &id) const { return !m_pending.contains(id); }
    // Switched on, and a provider that exists.
    bool isOn(const QString &id) const;

    // Usage providers, and loaded models whose engine is switched on.
    QList<ProviderSummary> ringAccounts() const;
    QList<ProviderSummary> connected() const;
    QList<ProviderSummary> notConnected() const;
    // Switched-on provider rows of either kind; models never count.
    int connectedCount() const;
    // No tool has been found signed in and no local model is in use.
    bool needsSetup() const;

    // Puts the row `id` where the row `target` stands and saves the order; false (and
    // nothing changed) when either is not a row.
    bool move(const QString &id, const QString &target);
    // A row just switched on goes behind the last switched-on row; the order is saved.
    void connect(const QString &id);

private:
    void saveOrder(const QStringList &ids);

    Preferences &m_preferences;
    QList<ProviderSummary> m_accounts;
    QSet<QString> m_pending;
};
