#pragma once

#include "Providers/WebSession/Site/WebSessionSite.h"

// Where the QianwenAI console and the services its page calls live.
struct QianwenConsole
{
    QUrl origin;               // the console page
    QUrl home;                 // serves /tool/user/info.json (the security token)
    QUrl gateway;              // serves /data/api.json (the usage query)
    QString accountHost;       // the console's own sign-in host
    QString aliyunAccountHost; // the Aliyun account host that signs in for it

    static QianwenConsole standard();
};

namespace Sites {

// The QianwenAI console.
WebSessionSite qianwen();
// The same site with other hosts: a fake console for tests and checks.
WebSessionSite qianwen(const QianwenConsole &console);

}

namespace QianwenSite {
QString usageScript(const QianwenConsole &console);
QString probeScript(const QianwenConsole &console);
}
