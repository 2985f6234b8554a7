#pragma once

#include "Model/LimitWindow.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QUrl>
#include <optional>

// The Kimi Code usages answer ("/coding/v1/usages"). Pure functions: any thread.
namespace KimiUsage {
struct Read
{
    QList<LimitWindow> windows; // never empty, in display order
    std::optional<QString> plan;

    bool operator==(const Read &) const = default;
};

QUrl endpoint();

// The weekly total first, then each usable limit in answer order; never merged. Throws
// badResponse(0) when the body is not a JSON object, nothingMetered when no limit is usable.
// Labels are in the application language.
Read read(QByteArrayView json);
}
