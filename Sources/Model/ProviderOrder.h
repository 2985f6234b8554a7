#pragma once

#include "Model/ProviderSnapshot.h"

#include <QList>
#include <QStringList>

// Ordering rules that keep the notch and the settings list stable.
namespace ProviderOrder {
// The notch cells: each snapshot's own cells in snapshot order; inside a local engine, the
// models keep the places they had in `previous` and newly loaded ones come after them.
QList<ProviderSnapshot> cells(const QList<ProviderSnapshot> &snapshots, const QList<ProviderSnapshot> &previous);
// The ids the user just ordered, then the rest of the remembered order.
QStringList remember(const QStringList &ids, const QStringList &previous);
}
