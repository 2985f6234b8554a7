#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <algorithm>
#include <optional>

// The terminal store's decisions that need no view: session ids, the creation limits, names,
// the order of a project's sessions and the terminal layout kept per project.
namespace TerminalSessionRules {

constexpr qsizetype projectLimit = 10;
constexpr qsizetype totalLimit = 50;

// "term-" and the counter.
QString sessionId(int counter);

// Why another terminal may not be created, given how many the current project shows and how
// many there are in all; absent when it may.
std::optional<QString> creationRefusal(qsizetype visibleCount, qsizetype totalCount);

// The key under which a project's active session and layout are kept: its path, or
// "__global__" without a project.
QString projectKey(const std::optional<QString> &project);
// The user-defaults key of a project's layout.
QString layoutKey(const std::optional<QString> &project);

// A name the user gave, trimmed; absent when nothing is left.
std::optional<QString> customName(const QString &text);
// The name shown: the custom name, else "Terminal" and the number.
QString displayName(const std::optional<QString> &customName, int number);

enum class ViewMode
{
    tabs,
    grid,
};

struct Layout
{
    ViewMode viewMode = ViewMode::tabs;
    QString gridLayout = QStringLiteral("2x2");

    bool operator==(const Layout &) const = default;
};

// A stored layout: "viewMode" is grid only for the exact text "grid"; "gridLayout" a text, else
// "2x2". Anything that is not a dictionary counts as an empty one.
Layout readLayout(const QVariant &stored);
QVariantMap layoutEntry(const Layout &layout);

// Where the active session's successor is after closing the session at `position` of the
// visible ones, when `remaining` stay visible: the same position, or the last; absent when none
// remain.
std::optional<qsizetype> successorAfterClose(qsizetype position, qsizetype remaining);

// Moves `item` among the items for which `isVisible` holds to `index` (clamped), and puts
// those visible items after all others. False, and nothing changed, when the item is not
// visible or already there.
template<typename T, typename Visible>
bool move(QList<T> &all, const T &item, qsizetype index, Visible isVisible)
{
    QList<T> visible;
    QList<T> others;
    for (const T &each : all)
        (isVisible(each) ? visible : others).append(each);
    const qsizetype from = visible.indexOf(item);
    if (from < 0)
        return false;
    const qsizetype to = std::clamp<qsizetype>(index, 0, visible.size() - 1);
    if (to == from)
        return false;
    visible.move(from, to);
    all = others + visible;
    return true;
}

} // namespace TerminalSessionRules
