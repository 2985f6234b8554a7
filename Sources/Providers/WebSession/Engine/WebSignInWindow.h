#pragma once

#include "Providers/WebSession/WebSignInSurface.h"

#include <QWidget>

class QWebEnginePage;
class QWebEngineView;

// The window in which the user signs in on a vendor console: a plain, titled, closable and
// resizable window whose whole content is a view of the web-session provider's page. Closing it
// hides the page again without touching the session. Main thread.
class WebSignInWindow : public QWidget, public WebSignInSurface
{
    Q_OBJECT
public:
    WebSignInWindow(QWebEnginePage *page, const QString &title, QSize contentSize, QWidget *parent = nullptr);
    ~WebSignInWindow() override;

    void bringForward() override;
    void close() override;
    void dispose() override;

    QWebEngineView *view() const { return m_view; }

    // Builds, centres and shows one on the screen under the pointer.
    static WebSignInWindow *open(QWebEnginePage *page, const QString &title, QSize contentSize);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWebEngineView *m_view = nullptr; // owned by the window until it closes
};
