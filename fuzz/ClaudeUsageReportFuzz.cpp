#include "Model/UsageProviderError.h"
#include "Providers/Claude/ClaudeUsageCLI.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>

// The `claude` usage report's reader on any text: it gives windows or throws its own error,
// and the plan is looked for either way.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString report = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QDateTime now = QDateTime::fromSecsSinceEpoch(1'796'904'000, Qt::UTC); // 2026-12-10 12:00
    try {
        const QList<LimitWindow> windows = ClaudeUsageCLI::parse(report, now);
        (void)windows;
    } catch (const UsageProviderError &) {
    }
    (void)ClaudeUsageCLI::plan(report);
    return 0;
}
