/*
 * Adjusts environment variables that the browser engine reads when it starts, according to the
 * effective user and the room in /dev/shm.
 */
#include "Providers/WebSession/WebEngineProcess.h"

#include <QByteArray>
#include <QtGlobal>

#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// Chromium's renderers share frames through /dev/shm; below this it runs out on real pages.
constexpr unsigned long long minimumSharedMemory = 512ull * 1024 * 1024;

bool sharedMemoryIsScarce()
{
    struct statvfs info {};
    if (statvfs("/dev/shm", &info) != 0)
        return true;
    if (info.f_flag & ST_RDONLY)
        return true;
    // For example, 16384 free blocks of 4096 bytes are 64 MiB, well under the limit.
    return static_cast<unsigned long long>(info.f_bavail) * info.f_frsize < minimumSharedMemory;
}
}

void WebEngineProcess::prepare()
{
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Measured once, so that shared memory used later cannot change the answer between calls.
    static const bool scarce = sharedMemoryIsScarce();
    if (scarce) {
        QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
        if (!flags.contains("--disable-dev-shm-usage"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --disable-dev-shm-usage").trimmed());
    }
}
