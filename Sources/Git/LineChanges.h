#pragma once

#include "Platform/Cancellation.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

enum class LineChange { added, modified, deleted };

// The editor's change markers: which lines of a file's current text are new or changed since
// its git base, and where base lines were removed.
struct LineChanges
{
    // 1-based lines of the current text; only added and modified are stored.
    QHash<qint64, LineChange> changes;
    // Where base lines went without replacement: the current line they followed, 0 before the first.
    QSet<qint64> deletedAfter;

    bool operator==(const LineChanges &) const = default;

    // No changes, no removals.
    static const LineChanges none;

    // The text git holds for the file at `path`: the index version, else the one in HEAD; absent
    // when neither exists, git fails or the bytes are not UTF-8. Git runs in the file's own
    // folder under the repository runner's rules for reads (nothing the project configures
    // runs), off the UI thread. Never throws; cancelling stops git and gives nothing.
    static QCoro::Task<std::optional<QString>> baseText(QString path, Async::CancellationToken cancellation = {});

    // The markers that turn `base` into `current`, compared line by line (CR LF equal to LF, a
    // final line feed ignored), from a minimal line difference in linear space. Texts over
    // 5 MiB or 20,000 lines give `none`. Pure; any thread.
    static LineChanges compute(const QString &base, const QString &current);
    // The same, given up (absent) as soon as `cancellation` is cancelled: a newer edit has made
    // the answer moot, so a large change stops costing time at once.
    static std::optional<LineChanges> compute(const QString &base, const QString &current,
                                              const Async::CancellationToken &cancellation);

    static constexpr qint64 maximumBytes = 5'242'880;
    static constexpr qsizetype maximumLines = 20'000;
};
