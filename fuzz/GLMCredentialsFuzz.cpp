#include "Providers/GLM/GLMCredentials.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// The four tools' files GLM keys are borrowed from: whatever a reader accepts has a key and one
// of the two API bases.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const auto reader : {&GLMCredentials::claudeCode, &GLMCredentials::zcodePlanKey, &GLMCredentials::zcode, &GLMCredentials::openCode})
        if (const auto found = reader(bytes))
            if (found->token.isEmpty()
                || (found->baseURL != GLMCredentials::internationalBase() && found->baseURL != GLMCredentials::chinaBase()))
                __builtin_trap();
    (void)GLMCredentials::zcodeHasStartPlan(bytes);
    return 0;
}
