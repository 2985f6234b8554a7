/*
 * Merges fresh lists with earlier ones: model cells keep their former places, while a remembered
 * id order yields to the newly given one.
 */
#include "Model/ProviderOrder.h"

namespace ProviderOrder {

QList<ProviderSnapshot> cells(const QList<ProviderSnapshot> &snapshots, const QList<ProviderSnapshot> &previous)
{
    QList<ProviderSnapshot> result;
    for (const ProviderSnapshot &snapshot : snapshots) {
        QList<ProviderSnapshot> remaining = snapshot.notchSnapshots();
        if (snapshot.kind == ProviderKind::localRuntime) {
            QList<ProviderSnapshot> ordered;
            for (const ProviderSnapshot &before : previous) {
                for (qsizetype i = 0; i < remaining.size(); ++i) {
                    if (remaining.at(i).id == before.id) {
                        // Taking the match out of remaining leaves only new models for the append
                        // below: previous b, a with loaded a, b, c gives b, a, c.
                        ordered.append(remaining.takeAt(i));
                        break;
                    }
                }
            }
            ordered.append(remaining);
            remaining = ordered;
        }
        result.append(remaining);
    }
    return result;
}

QStringList remember(const QStringList &ids, const QStringList &previous)
{
    QStringList order = ids;
    // Fresh ids c, a over remembered a, b, c give c, a, b.
    for (const QString &id : previous)
        if (!ids.contains(id))
            order.append(id);
    return order;
}
}
