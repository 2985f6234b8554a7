// The browser engine's module: web sessions' pages on Qt WebEngine, behind WebEngine.h.
#include "Providers/WebSession/Engine/WebSignInWindow.h"
#include "Providers/WebSession/WebEngine.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

namespace {

// Hands the page's console messages to the tab: our scripts' results come back that way.
class TabPage : public QWebEnginePage
{
public:
    // Takes a pointer to the callback, not a copy, so a function assigned or replaced after
    // construction is the one that gets called. The pointed-to function must outlive the page or
    // be dropped with detach().
    TabPage(QWebEngineProfile *profile, std::function<void(const QString &)> *consoleMessage)
        : QWebEnginePage(profile)
        , m_consoleMessage(consoleMessage)
    {
    }

    void detach() { m_consoleMessage = nullptr; }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString &message, int, const QString &) override
    {
        if (m_consoleMessage && *m_consoleMessage)
            (*m_consoleMessage)(message);
    }

private:
    std::function<void(const QString &)> *m_consoleMessage;
};

// One page on a profile of its own, with the page's signals forwarded to the callbacks inherited
// from Tab. Each callback is looked up when its signal arrives, so it may be set late or stay
// empty. The tab owns both raw pointers and deletes them in its destructor.
class EngineTab final : public WebEngine::Tab
{
public:
    EngineTab(const QString &storageName, const QString &storageFolder)
        : m_profile(storageName.isEmpty() ? new QWebEngineProfile() : new QWebEngineProfile(storageName))
    {
        // Without a storage name the profile is off the record and keeps nothing on disk, so these
        // settings apply to a named one only. There even session cookies are persisted, which lets
        // a sign-in outlast the process, while the HTTP cache stays in memory.
        if (!storageName.isEmpty()) {
            m_profile->setPersistentStoragePath(storageFolder);
            m_profile->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
            m_profile->setPersistentCookiesPolicy(QWebEngineProfile::ForcePersistentCookies);
        }
        m_page = new TabPage(m_profile, &onConsoleMessage);
        QObject::connect(m_page, &QWebEnginePage::loadStarted, m_page, [this] {
            if (onLoadStarted)
                onLoadStarted();
        });
        QObject::connect(m_page, &QWebEnginePage::loadFinished, m_page, [this](bool ok) {
            if (onLoadFinished)
                onLoadFinished(ok);
        });
        QObject::connect(m_page, &QWebEnginePage::renderProcessTerminated, m_page, [this] {
            if (onRendererGone)
                onRendererGone();
        });
    }

    ~EngineTab() override
    {
        // The owner closed the sign-in window, and with it the view, before: the page, then its
        // profile.
        m_page->detach();
        // Deleting the page can still emit signals, and the lambdas would then call into a tab
        // that is being destroyed. The page must go before the profile it was built on, which Qt
        // WebEngine requires to outlive its pages.
        QObject::disconnect(m_page, nullptr, m_page, nullptr);
        delete m_page;
        delete m_profile;
    }

    void addDocumentScript(const QString &name, const QString &source) override
    {
        QWebEngineScript script;
        script.setName(name);
        // Runs before the document's own scripts, in their world, so the page sees what the source
        // defines. Documents already created are not affected, so add scripts before load().
        script.setInjectionPoint(QWebEngineScript::DocumentCreation);
        script.setWorldId(QWebEngineScript::MainWorld);
        script.setRunsOnSubFrames(true);
        script.setSourceCode(source);
        m_page->scripts().insert(script);
    }

    void run(const QString &script, bool ownWorld, std::function<void(const QVariant &)> done) override
    {
        // ApplicationWorld shares the DOM with the page but not its JavaScript variables; choose
        // MainWorld to reach those. The result arrives later through the callback, not before
        // run() returns.
        m_page->runJavaScript(script, ownWorld ? QWebEngineScript::ApplicationWorld : QWebEngineScript::MainWorld,
                              [done = std::move(done)](const QVariant &value) {
                                  if (done)
                                      done(value);
                              });
    }

    void load(const QUrl &url) override { m_page->load(url); }
    void stop() override { m_page->triggerAction(QWebEnginePage::Stop); }
    bool isLoading() const override { return m_page->isLoading(); }
    QUrl url() const override { return m_page->url(); }
    void setVisible(bool visible) override { m_page->setVisible(visible); }

    WebSignInSurface *openSignInWindow(const QString &title, QSize contentSize) override
    {
        return WebSignInWindow::open(m_page, title, contentSize);
    }

private:
    QWebEngineProfile *m_profile;
    TabPage *m_page;
};

class QtWebEngine final : public WebEngine::Engine
{
public:
    std::unique_ptr<WebEngine::Tab> openTab(const QString &storageName, const QString &storageFolder) override
    {
        return std::make_unique<EngineTab>(storageName, storageFolder);
    }
};

}

// C linkage keeps the exported name unmangled, so it can be looked up by that name. A caller built
// against another interface version gets null rather than an object whose layout it would misread.
extern "C" Q_DECL_EXPORT WebEngine::Engine *quibcrestWebEngine(int interfaceVersion)
{
    if (interfaceVersion != WebEngine::interfaceVersion)
        return nullptr;
    // Created on the first matching call and shared by later ones; the caller must not delete it.
    static QtWebEngine engine;
    return &engine;
}
