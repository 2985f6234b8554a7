#pragma once

#include "Providers/WebSession/Site/WebSessionSite.h"

// The web consoles read through a web session, one function per site.
namespace Sites {

// The DeepSeek platform console.
WebSessionSite deepSeek();
// The same site on another origin: a fake console for tests and checks.
WebSessionSite deepSeek(const QUrl &origin);

}

namespace DeepSeekSite {
// The console's origin.
QUrl defaultOrigin();
// Reads the session token that the console keeps in its "userToken" storage item; both
// scripts begin with it.
QString tokenFunctions();
QString usageScript();
QString probeScript();
}
