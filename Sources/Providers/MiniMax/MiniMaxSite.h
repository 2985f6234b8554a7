#pragma once

#include "Model/MiniMaxRegion.h"
#include "Providers/WebSession/Site/WebSessionSite.h"

// Where a region's MiniMax console lives and where its page reads the coding plan's remains.
struct MiniMaxConsole
{
    QUrl origin;  // the developer platform, the page kept open
    QUrl remains; // the remains address on the main web host, read with the page's cookies

    static MiniMaxConsole of(MiniMaxRegion region);
};

namespace Sites {

// The MiniMax console of a region: the MiniMax provider's web lane.
WebSessionSite minimax(MiniMaxRegion region);
// The same site on other addresses: a fake console for tests and checks.
WebSessionSite minimax(const MiniMaxConsole &console);

}

namespace MiniMaxSite {
QString usageScript(const QUrl &remains);
QString probeScript(const QUrl &remains);
}
