#include "Providers/CustomEndpoints/CustomEndpointNetwork.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// An endpoint's model list on any bytes: at most 200 ids of 1 to 200 characters, sorted.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView body(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList ids = CustomEndpointNetwork::modelIDs(body);
    if (ids.size() > 200)
        std::abort();
    for (qsizetype i = 0; i < ids.size(); ++i)
        if (ids[i].isEmpty() || ids[i].size() > 200 || (i > 0 && ids[i] < ids[i - 1]))
            std::abort();
    return 0;
}
