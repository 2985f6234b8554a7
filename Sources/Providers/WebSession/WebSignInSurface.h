#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

class WebSessionPage;

// The window in which the user signs in on the console's own pages, showing the provider's
// page. The browser engine builds it (WebSignInWindow); the provider only drives it. Main thread.
class WebSignInSurface
{
public:
    virtual ~WebSignInSurface() = default;

    // Makes the window the active one and brings it to the front.
    virtual void bringForward() = 0;
    // Closes the window as the user would: onWillClose runs.
    virtual void close() = 0;
    // Deletes the window once control is back in the event loop (it may be closing now).
    virtual void dispose() = 0;

    // Runs when the window is about to close, by hand or through close(); the page is no longer
    // shown by then.
    std::function<void()> onWillClose;
};

// Builds a shown, centred window titled `title` whose content, `contentSize` large, shows `page`.
using WebSignInWindowFactory =
    std::function<WebSignInSurface *(WebSessionPage *page, const QString &title, QSize contentSize)>;
