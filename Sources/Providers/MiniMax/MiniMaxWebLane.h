#pragma once

#include "Model/ProviderSnapshot.h"
#include "Platform/Cancellation.h"

#include <qcoro/qcorotask.h>

// The MiniMax console signed in inside the application (a persistent web session on the
// region's console site), which reads the remains answer from within the page. The MiniMax
// provider uses it as its third lane, after a key and a cookie; the web-session provider
// supplies it. Main thread.
class MiniMaxWebLane
{
public:
    virtual ~MiniMaxWebLane() = default;

    // The page's reading: windows, plan and usage detail. Throws UsageProviderError:
    // needsAuth while not signed in (or when the console refuses the session),
    // badResponse(status) for a page answer outside 200-299.
    virtual QCoro::Task<ProviderSnapshot> fetchSnapshot(Async::CancellationToken token) = 0;
    // Opens the sign-in window; `switching` asks for another account than the current one.
    virtual void presentSignIn(bool switching) = 0;
    // Forgets the sign-in and the site's website data.
    virtual QCoro::Task<void> signOut() = 0;
};
