/*
 * Turns counts, names and stored values into the store's decisions, keeping no state between
 * calls. readLayout() and layoutEntry() are two halves of one format, so a field name or mode text
 * changed in one must change in the other.
 */
#include "Terminal/TerminalSessionRules.h"

#include "L10n.h"

namespace TerminalSessionRules {

QString sessionId(int counter)
{
    return QStringLiteral("term-") + QString::number(counter);
}

std::optional<QString> creationRefusal(qsizetype visibleCount, qsizetype totalCount)
{
    // The project's limit is tested first, so its message wins when both are reached: 10 visible
    // of 50 in all names the project.
    if (visibleCount >= projectLimit)
        return L10n::t("Maximum terminal limit (%1) reached for this project", L10n::locale(),
                       {QString::number(projectLimit)});
    if (totalCount >= totalLimit)
        return L10n::t("Maximum terminal limit (%1) reached", L10n::locale(), {QString::number(totalLimit)});
    return std::nullopt;
}

QString projectKey(const std::optional<QString> &project)
{
    return project ? *project : QStringLiteral("__global__");
}

QString layoutKey(const std::optional<QString> &project)
{
    return QStringLiteral("quib.terminal.layout.") + projectKey(project);
}

std::optional<QString> customName(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A name of spaces only becomes absent, not empty, so that displayName() falls back to the
    // number: "Terminal 3" instead of a blank.
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

QString displayName(const std::optional<QString> &customName, int number)
{
    return customName ? *customName : QStringLiteral("Terminal ") + QString::number(number);
}

Layout readLayout(const QVariant &stored)
{
    const QVariantMap entry = stored.typeId() == QMetaType::QVariantMap ? stored.toMap() : QVariantMap();
    Layout layout;
    const QVariant mode = entry.value(QStringLiteral("viewMode"));
    if (mode.typeId() == QMetaType::QString && mode.toString() == QLatin1String("grid"))
        layout.viewMode = ViewMode::grid;
    const QVariant grid = entry.value(QStringLiteral("gridLayout"));
    // The type is compared because toString() would also turn a stored number into text; any other
    // type keeps the default.
    if (grid.typeId() == QMetaType::QString)
        layout.gridLayout = grid.toString();
    return layout;
}

QVariantMap layoutEntry(const Layout &layout)
{
    return {{QStringLiteral("viewMode"), layout.viewMode == ViewMode::grid ? QStringLiteral("grid") : QStringLiteral("tabs")},
            {QStringLiteral("gridLayout"), layout.gridLayout}};
}

std::optional<qsizetype> successorAfterClose(qsizetype position, qsizetype remaining)
{
    if (remaining <= 0)
        return std::nullopt;
    // Closing position 2 of three leaves 2, so min(2, 1) picks the new last one. Closing position
    // 0 gives 0, the session that moved up.
    return std::min(position, remaining - 1);
}

} // namespace TerminalSessionRules
