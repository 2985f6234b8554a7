#pragma once

#include "Model/LimitWindow.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

// The Grok billing answer ("/v1/billing?format=credits") as credit windows. Pure functions:
// any thread.
namespace GrokUsage {
// The windows in display order: one "credits" window for the account's overall share, else one
// per product, else a weekly window at 0 for a weekly period. Throws badResponse(0) when the
// body is not a JSON object with a "config" object, nothingMetered when it measures nothing.
// Labels are in the application language.
QList<LimitWindow> windows(QByteArrayView creditsJSON);

// A product code with a space before each capital after the first character: "GrokBuild" →
// "Grok Build".
QString humanize(const QString &productCode);
}
