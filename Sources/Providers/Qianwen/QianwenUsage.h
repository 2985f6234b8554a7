#pragma once

#include "Model/LimitWindow.h"
#include "Model/PassthroughJson.h"

#include <QDateTime>
#include <QList>
#include <QString>

// Reads the QianwenAI data gateway's answer to the token plan's usage query: unwraps the
// envelope, recognises failed and signed-out answers and turns the plan's figures into the
// weekly window "week". Figures may come as numbers or as text. Pure; any thread.
namespace QianwenUsage {

// The plan's payload object. Throws UsageProviderError: needsAuth for a signed-out answer,
// apiError for another failure the gateway names, badResponse(0) for anything unreadable.
PassthroughJson payload(const QString &json);

// The "week" window; throws what payload() throws, or nothingMetered when the plan reports
// neither a share nor usable amounts.
QList<LimitWindow> windows(const QString &json, const QDateTime &now);

}
