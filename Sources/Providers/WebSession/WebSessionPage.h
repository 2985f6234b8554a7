#pragma once

#include "Platform/Clock.h"
#include "Platform/Registration.h"
#include "Platform/SharedTask.h"
#include "Providers/WebSession/WebEngine.h"

#include <QJsonValue>
#include <QObject>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <chrono>
#include <map>
#include <memory>

// A vendor console's page, kept without a view unless a sign-in window shows it. Our scripts
// run in a script world of their own: they share the page's cookies, storage and origin, but
// the page can neither see nor patch them. Their asynchronous results come back through the
// console under a tag that is random per page, so the page cannot forge one. The page's own
// console messages go nowhere: vendor pages log what they like, tokens included.
// Main thread.
class WebSessionPage : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        bool ok = false;
        QJsonValue value = QJsonValue::Null; // what the script returned; Null for nothing
        QString failure;                     // why it did not run to its end

        // For a log line: a text as it is, anything else as JSON.
        QString description() const;
    };

    // Scripts still unsettled after `timeLimit` on `clock` fail. The page is `tab`'s, which it
    // owns.
    WebSessionPage(std::unique_ptr<WebEngine::Tab> tab, Async::Clock &clock, std::chrono::milliseconds timeLimit,
                   QObject *parent = nullptr);
    ~WebSessionPage() override;

    // Runs `body` as the body of an asynchronous function without arguments. Settles on a
    // later turn of the event loop, never inline: the value, or a failure when the script
    // throws or cannot be parsed, the page navigates away or closes, its renderer stops, or the
    // time limit passes.
    Async::SharedTask<Result> evaluate(const QString &body);
    // A plain (not asynchronous) expression in the page's own script world, for what the page
    // itself keeps there. An invalid value when it failed or the page closed.
    Async::SharedTask<QVariant> evaluateInPageWorld(const QString &expression);

    // Starts loading `url` (default cache policy); a navigation still going after `timeout` is
    // stopped.
    void load(const QUrl &url, std::chrono::milliseconds timeout);
    // Neither loading nor about to: right after load() the engine has not said so yet, and the
    // page still shows the old document.
    bool isSettled() const { return !m_loadRequested && !isLoading(); }
    bool isLoading() const { return m_tab->isLoading(); }
    QUrl url() const { return m_tab->url(); }
    // Without a view the engine throttles a page to almost nothing; this lets it run. Ignored
    // before the first load().
    void setVisible(bool visible) { m_tab->setVisible(visible); }
    // A shown window whose content is this page (WebSignInWindowFactory).
    WebSignInSurface *openSignInWindow(const QString &title, QSize contentSize);
    // The sign-in windows the engine makes.
    static WebSignInWindowFactory signInWindows();

    // Keeps a list of the URLs the page fetches in window.__notchCalls, from before the page's
    // first script, in every frame.
    static QString callRecorderScript();

signals:
    void loadFinished(bool ok);
    // The renderer died; the next load starts another.
    void rendererStopped();

private:
    struct Pending
    {
        Async::Promise<Result> promise;
        Async::Registration timeLimit;
    };

    void consoleMessage(const QString &message);
    void settle(quint64 id, Result result);
    void failAll(const QString &why);

    std::unique_ptr<WebEngine::Tab> m_tab;
    Async::Clock &m_clock; // Not owned.
    std::chrono::milliseconds m_timeLimit;
    QString m_tag;
    quint64 m_nextID = 1;
    std::map<quint64, Pending> m_pending;
    Async::Registration m_loadTimeLimit;
    bool m_loadRequested = false;
    // The engine calls pending script callbacks from its own destructor, after ours: they may
    // touch this page only while this holds true.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
