/*
 * Runs the account file decoder with no catch, so bad input must not throw.
 */
#include "Providers/Claude/ClaudeProfile.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

// Claude Code's account file (".claude.json").
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Borrows the fuzzer's buffer without copying it.
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)ClaudeProfile::AccountFile::decode(bytes);
    return 0;
}
