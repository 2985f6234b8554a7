/*
 * Normalises a model name; only the last path piece counts, so the colon in "host:5000/qwen3" is
 * no tag.
 */
#include "Model/OllamaModelKey.h"

#include <QStringList>

QString OllamaModelKey::of(const QString &name)
{
    const QString trimmedName = name.trimmed();
    const QStringList pieces = trimmedName.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (!pieces.isEmpty() && pieces.last().contains(QLatin1Char(':')))
        return trimmedName;
    return trimmedName + QStringLiteral(":latest");
}
