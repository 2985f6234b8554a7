#include "Sessions/OllamaRelay/OllamaThinkingStream.h"
#include "Sessions/OllamaRelay/RelayAnswerReader.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace {
// Passes each body piece on to a thinking parser, as the relay does.
struct Watch : RelayAnswerReader::Sink
{
    OllamaThinkingStream stream{"/api/chat", R"({"model":"m"})"};
    OllamaThinkingStream::Changes changes;
    void answerHead(const RelayAnswerReader::Head &) override {}
    void answerBody(std::string_view piece) override { stream.append(piece, changes); }
    void answerEnd() override { stream.finish(); }
};
}

// Ollama's answer bytes into the relay's answer side, in pieces, then the close.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const std::size_t piece = 1 + data[0] % 128;
    const std::string_view bytes(reinterpret_cast<const char *>(data) + 1, size - 1);
    Watch watch;
    RelayAnswerReader reader(watch, data[0] & 0x80);
    RelayAnswerReader::Result result = RelayAnswerReader::Result::more;
    for (std::size_t at = 0; at < bytes.size() && result == RelayAnswerReader::Result::more; at += piece)
        result = reader.feed(bytes.substr(at, piece));
    if (result == RelayAnswerReader::Result::more)
        reader.finish();
    return 0;
}
