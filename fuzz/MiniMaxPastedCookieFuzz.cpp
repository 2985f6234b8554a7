#include "Providers/MiniMax/MiniMaxCredentials.h"

#include <QString>

#include <cstddef>
#include <cstdint>

// Whatever a user pastes as a MiniMax cookie: the header value it gives must never hold
// anything that could end the header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const std::optional<QString> header = MiniMaxCredentials::normalizedCookieHeader(text)) {
        if (header->isEmpty() || !MiniMaxCredentials::fitsInAHeader(*header))
            __builtin_trap();
    }
    (void)MiniMaxCredentials::looksLikeCurl(text);
    (void)MiniMaxCredentials::cookieFromBareHeaderLine(text);
    return 0;
}
