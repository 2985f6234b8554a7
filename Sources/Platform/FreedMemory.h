#pragma once

// glibc maps a large buffer on its own only while it is larger than any such buffer freed
// before; past that it carves them from each thread's heap and keeps the memory after they
// are freed, so photos decoded on pool threads stay with the process once closed. From the
// first call on, every buffer of 4 MB or more is mapped on its own and handed back to the
// system when freed. Any thread; once is enough.
void returnLargeBuffersWhenFreed();
