/*
 * Shows a page it does not own inside a top-level window. open() builds, places and shows the
 * window without a parent, so it lives until dispose() is called. A close, by the user or through
 * close(), arrives in closeEvent(), which drops the view before it reports through onWillClose.
 */
#include "Providers/WebSession/Engine/WebSignInWindow.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWebEngineView>

WebSignInWindow::WebSignInWindow(QWebEnginePage *page, const QString &title, QSize contentSize, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_view(new QWebEngineView(this))
{
    setWindowTitle(title);
    // Closing only hides the window; the object stays valid for its holder afterwards.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);
    m_view->setPage(page);
    resize(contentSize);
}

WebSignInWindow::~WebSignInWindow() = default;

void WebSignInWindow::bringForward()
{
    show();
    raise();
    activateWindow();
}

void WebSignInWindow::close()
{
    QWidget::close();
}

void WebSignInWindow::dispose()
{
    // Deferred, so that onWillClose may call dispose() while closeEvent() is still running on this
    // object.
    deleteLater();
}

void WebSignInWindow::closeEvent(QCloseEvent *event)
{
    // The page belongs to the provider and outlives the window: let go of it first.
    delete m_view;
    m_view = nullptr;
    if (onWillClose)
        onWillClose();
    event->accept();
}

WebSignInWindow *WebSignInWindow::open(QWebEnginePage *page, const QString &title, QSize contentSize)
{
    auto *window = new WebSignInWindow(page, title, contentSize);
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame(QPoint(), contentSize);
        // With 1920x1040 available at (0, 0) and a content of 800x600, the centre is (959, 519)
        // and the window goes to (560, 220).
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    window->bringForward();
    return window;
}

#include "moc_WebSignInWindow.cpp"
