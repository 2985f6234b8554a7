#pragma once

#include "Providers/WebSession/WebSignInSurface.h"

#include <QSize>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <functional>
#include <memory>

// The browser engine as the web sessions use it. It lives in a module of its own, loaded the
// first time a session needs a page (WebEngineModule), so that a start without a signed-in
// console never maps the engine. Only Qt and the standard library cross this line, and nothing
// here is compiled into the module but inline code: bump `interfaceVersion` with any change.
// Main thread.
namespace WebEngine {

constexpr int interfaceVersion = 1;

// One page on a browser profile of its own. Deleting it deletes its sign-in window's view,
// then the page, then the profile.
class Tab
{
public:
    virtual ~Tab() = default;

    // What the engine reports. Each may be called from the engine's own teardown, so the owner
    // clears them before it goes.
    std::function<void()> onLoadStarted;
    std::function<void(bool ok)> onLoadFinished;
    std::function<void()> onRendererGone;
    std::function<void(const QString &message)> onConsoleMessage;

    // A script run at document creation, in the page's own world, in every frame.
    virtual void addDocumentScript(const QString &name, const QString &source) = 0;
    // Runs `script` in our own script world (`ownWorld`) or the page's; `done` gets its value,
    // possibly during the page's teardown.
    virtual void run(const QString &script, bool ownWorld, std::function<void(const QVariant &)> done) = 0;
    virtual void load(const QUrl &url) = 0;
    virtual void stop() = 0;
    virtual bool isLoading() const = 0;
    virtual QUrl url() const = 0;
    // A page without a view is throttled to almost nothing unless it is marked visible.
    virtual void setVisible(bool visible) = 0;
    // A shown window, `contentSize` large and centred on the screen under the pointer, whose
    // content is a view of this page.
    virtual WebSignInSurface *openSignInWindow(const QString &title, QSize contentSize) = 0;
};

class Engine
{
public:
    virtual ~Engine() = default;
    // A page on a profile kept on disk in `storageFolder` under `storageName` (unique within
    // the process), with its cache in memory and every cookie kept; off the record when the
    // name is empty.
    virtual std::unique_ptr<Tab> openTab(const QString &storageName, const QString &storageFolder) = 0;
};

}

// The module's one entry point: the engine, or null when `interfaceVersion` is not the one the
// module was built with.
extern "C" {
using QuibcrestWebEngineEntry = WebEngine::Engine *(*)(int interfaceVersion);
}
