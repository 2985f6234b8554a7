#include "Platform/FreedMemory.h"

#include <malloc.h>
#include <mutex>

void returnLargeBuffersWhenFreed()
{
    static std::once_flag once;
    // Setting the threshold also stops glibc from moving it.
    std::call_once(once, [] { ::mallopt(M_MMAP_THRESHOLD, 4 << 20); });
}
