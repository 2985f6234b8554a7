#pragma once

#include "Model/ProviderSnapshot.h"
#include "Platform/DateFormatter.h"

#include <QDateTime>
#include <QList>

// Fixed demonstration readings for demo mode and previews: no provider, account or
// network. Built afresh on each call, so their resets always lie just ahead of now.
namespace Fixtures {

// Claude (a 51-minute session and a window that resets at the next midnight), OpenAI
// (a 3-hour session) and Perplexity (a daily quota), in that order; window labels in the
// application language.
QList<ProviderSnapshot> snapshots(const QDateTime &now, const Calendar &calendar);

}
