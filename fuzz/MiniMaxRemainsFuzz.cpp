#include "Model/UsageProviderError.h"
#include "Providers/MiniMax/MiniMaxSite.h"
#include "Providers/MiniMax/MiniMaxUsage.h"

#include <QByteArray>
#include <QDateTime>

#include <cstddef>
#include <cstdint>

// MiniMax's remains answer: a reading or the parser's own error, the service status the
// request layer reads from the same bytes, and the console page's windows from them as text.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    static const QDateTime now = QDateTime::fromSecsSinceEpoch(1'894'276'800, Qt::UTC);
    try {
        (void)MiniMaxUsage::parse(bytes, now);
    } catch (const UsageProviderError &) {
    }
    (void)MiniMaxUsage::envelopeStatus(bytes);
    static const WebSessionSite site = Sites::minimax(MiniMaxRegion::international);
    try {
        (void)site.parse(QString::fromUtf8(bytes), now);
    } catch (const UsageProviderError &) {
    }
    return 0;
}
