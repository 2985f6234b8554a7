#include "Model/UsageProviderError.h"
#include "Providers/Kiro/KiroUsage.h"

#include <QDateTime>
#include <QString>

#include <cstddef>
#include <cstdint>

// The `kiro-cli` usage report's reader on any text: a reading or its own error, and the plan
// name's display form of the same text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString report = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QDateTime now = QDateTime::fromSecsSinceEpoch(1'796'904'000, Qt::UTC);
    try {
        const KiroUsage::Reading reading = KiroUsage::parseCLIOutput(report, now);
        (void)reading;
    } catch (const UsageProviderError &) {
    }
    (void)KiroUsage::displayPlanName(report);
    return 0;
}
