#include "Sessions/OllamaRelay/RelayHeaders.h"
#include "Sessions/OllamaRelay/RelayRequestReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Request bytes into the relay's request side, in pieces whose size the first byte picks:
// the reader either refuses or hands on a head whose headers the relay then filters.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    RelayRequestReader reader(11435);
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const RelayRequestReader::State state = reader.feed(bytes.substr(at, piece));
        if (state == RelayRequestReader::State::refused || state == RelayRequestReader::State::complete)
            break;
    }
    (void)reader.takeContinue();
    if (reader.state() == RelayRequestReader::State::complete) {
        (void)reader.path();
        (void)RelayHeaders::relayHeaders(reader.headers());
    }
    for (const RelayHeader &header : reader.headers())
        (void)RelayHeaders::isLoopbackOrigin(header.value);
    return 0;
}
