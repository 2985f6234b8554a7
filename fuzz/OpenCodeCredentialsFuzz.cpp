/*
 * Hands arbitrary bytes to the credential decoder and traps if it returns a credential with an
 * empty key; finding no credential at all is an accepted result.
 */
#include "Providers/OpenCodeGo/OpenCodeCredentials.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// OpenCode's authentication file: a key found is never empty.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto credential = OpenCodeCredentials::decode(bytes); credential && credential->key.isEmpty())
        __builtin_trap();
    return 0;
}
