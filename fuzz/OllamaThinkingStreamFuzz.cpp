#include "Model/OllamaModelKey.h"
#include "Sessions/OllamaRelay/OllamaThinkingStream.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// An answer stream into the thinking parser: the first byte picks the path and the piece size,
// the bytes up to the first NUL are the request body, the rest the answer, fed in pieces.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    static constexpr std::string_view paths[] = {"/api/chat", "/api/generate", "/v1/chat/completions", "/api/tags"};
    const std::string_view path = paths[data[0] % 4];
    const std::size_t piece = 1 + (data[0] >> 2) * 17;
    const std::string_view rest(reinterpret_cast<const char *>(data) + 1, size - 1);
    const std::size_t split = rest.find('\0');
    const std::string_view body = split == std::string_view::npos ? rest : rest.substr(0, split);
    const std::string_view answer = split == std::string_view::npos ? std::string_view() : rest.substr(split + 1);

    OllamaThinkingStream stream(path, body);
    OllamaThinkingStream::Changes changes;
    for (std::size_t at = 0; at < answer.size(); at += piece)
        stream.append(answer.substr(at, piece), changes);
    stream.finish();
    (void)stream.takePerformance();
    (void)OllamaModelKey::of(QString::fromStdString(stream.model()));
    return 0;
}
