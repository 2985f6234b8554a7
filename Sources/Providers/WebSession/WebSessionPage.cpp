/*
 * Runs scripts in a page and turns their console reports into task results. evaluate() files a
 * pending entry under a fresh id and starts a wrapped script, whose report comes back through
 * consoleMessage(). That report, the time limit, a failed start, a navigation, a dead renderer and
 * the destructor all end in settle(), where the first to arrive wins. Results are handed over on a
 * later turn of the event loop, so waiting code never runs inside an engine callback.
 */
#include "Providers/WebSession/WebSessionPage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace {
// Four random words, each padded to 8 hex digits, after "qc" make 34 characters. None is a colon,
// so the first colon behind the tag ends the script's id.
QString randomTag()
{
    quint32 words[4];
    QRandomGenerator::system()->fillRange(words);
    QString tag = QStringLiteral("qc");
    for (quint32 word : words)
        tag += QStringLiteral("%1").arg(word, 8, 16, QLatin1Char('0'));
    return tag;
}

WebSessionPage::Result failed(const QString &why)
{
    return WebSessionPage::Result{false, QJsonValue::Null, why};
}
}

QString WebSessionPage::Result::description() const
{
    if (!ok)
        return failure;
    if (value.isString())
        return value.toString();
    // A lone value as JSON: written inside an array, then unwrapped.
    const QByteArray json = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    // "[true]" is 6 bytes long, so the 4 bytes from index 1 leave "true".
    return QString::fromUtf8(json.mid(1, json.size() - 2));
}

WebSessionPage::WebSessionPage(std::unique_ptr<WebEngine::Tab> tab, Async::Clock &clock, std::chrono::milliseconds timeLimit,
                               QObject *parent)
    : QObject(parent)
    , m_tab(std::move(tab))
    , m_clock(clock)
    , m_timeLimit(timeLimit)
    , m_tag(randomTag())
{
    // Registered before any load, since it takes effect only in documents created afterwards.
    m_tab->addDocumentScript(QStringLiteral("call-recorder"), callRecorderScript());
    // A new document, or a dead renderer, drops every script still running in the old one.
    m_tab->onLoadStarted = [this] { failAll(QStringLiteral("the page navigated away")); };
    m_tab->onLoadFinished = [this](bool ok) {
        // Cleared before the signal, so that a slot sees the page as settled and may call load()
        // again without its new request being wiped.
        m_loadRequested = false;
        emit loadFinished(ok);
    };
    m_tab->onRendererGone = [this] {
        failAll(QStringLiteral("the page's renderer stopped"));
        emit rendererStopped();
    };
    m_tab->onConsoleMessage = [this](const QString &message) { consoleMessage(message); };
}

// The order matters: callbacks are cut off first, then the waiting scripts are failed, then the
// tab goes while the other members still exist. The queued results hold their own promises, so
// they arrive even though this page is gone.
WebSessionPage::~WebSessionPage()
{
    *m_alive = false;
    // The engine's teardown may still report.
    m_tab->onLoadStarted = nullptr;
    m_tab->onLoadFinished = nullptr;
    m_tab->onRendererGone = nullptr;
    m_tab->onConsoleMessage = nullptr;
    failAll(QStringLiteral("the page closed"));
    m_tab.reset();
}

WebSignInSurface *WebSessionPage::openSignInWindow(const QString &title, QSize contentSize)
{
    return m_tab->openSignInWindow(title, contentSize);
}

WebSignInWindowFactory WebSessionPage::signInWindows()
{
    return [](WebSessionPage *page, const QString &title, QSize contentSize) { return page->openSignInWindow(title, contentSize); };
}

Async::SharedTask<WebSessionPage::Result> WebSessionPage::evaluate(const QString &body)
{
    const quint64 id = m_nextID++;
    Pending &pending = m_pending[id];
    // Taken before the script starts: should run() call back at once, settle() would erase the
    // entry that `pending` refers to.
    Async::SharedTask<Result> task = pending.promise.task();
    pending.timeLimit = m_clock.schedule(m_timeLimit, [this, id] { settle(id, failed(QStringLiteral("the script took too long"))); });

    const QString prefix = m_tag + QString::number(id) + QLatin1Char(':');
    // The outer function returns "started" at once, while the asynchronous inner one reports later
    // as the tag, the id, a colon and JSON. The body stands on lines of its own, so a closing "//"
    // comment in it cannot swallow the wrapper's brackets. An undefined value becomes null because
    // JSON.stringify would drop the key. Both arguments go into one arg() call, so a "%1" inside
    // the body is left alone.
    const QString wrapper = QStringLiteral(
                                "(function () {\n"
                                "  const report = (outcome) => {\n"
                                "    let text;\n"
                                "    try { text = JSON.stringify(outcome); }\n"
                                "    catch (e) { text = JSON.stringify({ ok: false, error: \"the result cannot be read\" }); }\n"
                                "    console.debug(\"%1\" + text);\n"
                                "  };\n"
                                "  (async function () {\n%2\n  })().then(\n"
                                "    (value) => report({ ok: true, value: value === undefined ? null : value }),\n"
                                "    (error) => report({ ok: false, error: String(error && error.message !== undefined ? error.message : error) }));\n"
                                "  return \"started\";\n"
                                "})();\n")
                                .arg(prefix, body);
    // A script that does not parse never reports; its start says so.
    m_tab->run(wrapper, true, [this, alive = m_alive, id](const QVariant &started) {
        if (*alive && started.toString() != QLatin1String("started"))
            settle(id, failed(QStringLiteral("the script could not run")));
    });
    return task;
}

Async::SharedTask<QVariant> WebSessionPage::evaluateInPageWorld(const QString &expression)
{
    Async::Promise<QVariant> promise;
    // Captures the promise but not this page, so it needs no m_alive check when the engine calls
    // it during teardown.
    m_tab->run(expression, false, [promise](const QVariant &value) {
        Async::postToNextTurn([promise, value] { promise.resolve(value); });
    });
    return promise.task();
}

void WebSessionPage::load(const QUrl &url, std::chrono::milliseconds timeout)
{
    // Set before the engine is asked, so isSettled() is already false in the gap before
    // isLoading() turns true; onLoadFinished clears it.
    m_loadRequested = true;
    m_tab->load(url);
    m_loadTimeLimit = m_clock.schedule(timeout, [this] {
        if (isLoading())
            m_tab->stop();
    });
}

void WebSessionPage::consoleMessage(const QString &message)
{
    if (!message.startsWith(m_tag))
        return;
    const qsizetype colon = message.indexOf(QLatin1Char(':'), m_tag.size());
    bool numeric = false;
    const quint64 id = message.mid(m_tag.size(), colon - m_tag.size()).toULongLong(&numeric);
    if (colon < 0 || !numeric)
        return;
    // Text that is not a JSON object gives an empty one, which has no "ok" and therefore settles
    // as a failure.
    const QJsonObject outcome = QJsonDocument::fromJson(message.mid(colon + 1).toUtf8()).object();
    if (outcome.value(QLatin1String("ok")).toBool()) {
        const QJsonValue value = outcome.value(QLatin1String("value"));
        settle(id, Result{true, value.isUndefined() ? QJsonValue(QJsonValue::Null) : value, {}});
    } else {
        settle(id, failed(outcome.value(QLatin1String("error")).toString(QStringLiteral("the script failed"))));
    }
}

// An unknown id is ignored, so a report arriving after the time limit, or a time limit firing
// after the report, does nothing. The promise is copied out because erasing the entry destroys the
// original.
void WebSessionPage::settle(quint64 id, Result result)
{
    const auto found = m_pending.find(id);
    if (found == m_pending.end())
        return;
    const Async::Promise<Result> promise = found->second.promise;
    m_pending.erase(found);
    // Never inline: the waiting code may drop this page.
    Async::postToNextTurn([promise, result] { promise.resolve(result); });
}

void WebSessionPage::failAll(const QString &why)
{
    // The ids are collected first because settle() erases from m_pending, which would invalidate
    // the iterator of a loop over it.
    std::vector<quint64> ids;
    for (const auto &[id, pending] : m_pending)
        ids.push_back(id);
    for (quint64 id : ids)
        settle(id, failed(why));
}

QString WebSessionPage::callRecorderScript()
{
    // Recording sits in its own try block, so an argument that cannot be turned into text never
    // breaks the page's call, which goes on with the same `this` and arguments. fetch() takes a
    // text or a Request, whose url is used; for open() the address is the second argument, after
    // the method. Relative addresses are kept as written.
    return QStringLiteral(R"JS((function () {
  window.__notchCalls = [];
  const originalFetch = window.fetch;
  if (typeof originalFetch === "function") {
    window.fetch = function (...args) {
      try {
        const first = args[0];
        window.__notchCalls.push(String(first !== undefined && first !== null && first.url !== undefined ? first.url : first));
      } catch (e) {}
      return originalFetch.apply(this, args);
    };
  }
  if (typeof XMLHttpRequest === "function") {
    const originalOpen = XMLHttpRequest.prototype.open;
    XMLHttpRequest.prototype.open = function (...args) {
      try { window.__notchCalls.push(String(args[1])); } catch (e) {}
      return originalOpen.apply(this, args);
    };
  }
})();)JS");
}

#include "moc_WebSessionPage.cpp"
