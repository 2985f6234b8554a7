#include "Model/UsageProviderError.h"
#include "Providers/Qianwen/QianwenUsage.h"

#include <QTimeZone>

#include <cstddef>
#include <cstdint>

// The data gateway's answer on any text: it reads into the week window or throws a provider
// error.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QDateTime now(QDate(2025, 3, 10), QTime(12, 0), QTimeZone::utc());
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        (void)QianwenUsage::windows(text, now);
    } catch (const UsageProviderError &) {
    }
    return 0;
}
