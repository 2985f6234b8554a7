#include "Model/UsageProviderError.h"
#include "Providers/Kiro/KiroLimits.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

// What Kiro reads from outside: a GetUsageLimits answer, a state database value and a
// profile ARN.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        (void)KiroLimits::parse(bytes);
    } catch (const UsageProviderError &) {
    }
    const QString text = QString::fromUtf8(bytes);
    (void)KiroLimits::jsonString(text, {QStringLiteral("access_token"), QStringLiteral("accessToken")});
    (void)KiroLimits::endpoint(text);
    return 0;
}
