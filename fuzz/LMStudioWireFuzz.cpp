#include "Providers/LMStudio/LMStudioWire.h"

#include <cstddef>
#include <cstdint>

// Any frame LM Studio's WebSocket could send: decoded or not, and a result read as the two
// answers the live metrics use.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView text(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<LMStudioWire::Inbound> inbound = LMStudioWire::decode(text);
    if (inbound && inbound->kind == LMStudioWire::Inbound::Kind::rpcResult) {
        (void)LMStudioLoadedInstance::parse(inbound->result);
        (void)LMStudioProcessingState::from(inbound->result);
    }
    return 0;
}
