/*
 * Keeps one console window alive for the controller's lifetime, hiding it on close and remembering
 * where it stood. The controller builds the window, puts back the kept frame and, in show(),
 * centres a frame that stands at the origin or off every screen before it turns frame saving on.
 * From then on moves and resizes go through saveFrame() into a pending frame, which writeFrame()
 * stores once the timer runs out, the window hides or it is destroyed. The free functions convert
 * and check plain rectangles without touching a window.
 */
#include "Console/Views/ConsoleWindowController.h"

#include "L10n.h"
#include "Platform/Gui/X11Panel.h"
#include "Platform/UserDefaults.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ConsoleWindowFrame {

QVariantMap stored(const QRect &frame)
{
    // The qint64 casts make LongLong fields, one of the three number types restored() accepts on
    // the way back.
    return {{QStringLiteral("x"), qint64(frame.x())},
            {QStringLiteral("y"), qint64(frame.y())},
            {QStringLiteral("width"), qint64(frame.width())},
            {QStringLiteral("height"), qint64(frame.height())}};
}

// Gives up at the first bad field, so no partly filled frame comes back. A missing field is an
// invalid variant and fails the type check.
std::optional<QRect> restored(const QVariant &value)
{
    if (value.typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    const QVariantMap map = value.toMap();
    int numbers[4] = {};
    const char *names[4] = {"x", "y", "width", "height"};
    for (int i = 0; i < 4; ++i) {
        const QVariant field = map.value(QString::fromLatin1(names[i]));
        bool ok = false;
        const double number = field.toDouble(&ok);
        const bool numeric = field.typeId() == QMetaType::LongLong || field.typeId() == QMetaType::Int ||
                             field.typeId() == QMetaType::Double;
        // Far beyond any screen is no frame a window had.
        if (!numeric || !ok || !std::isfinite(number) || std::abs(number) > 1'000'000)
            return std::nullopt;
        numbers[i] = int(std::lround(number));
    }
    // Tested after rounding: a width of 0.4 has become 0 and is refused, while 300 by 200 passes
    // and grows to 720 by 420 below.
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return std::nullopt;
    return QRect(numbers[0], numbers[1], std::max(numbers[2], minimumSize.width()),
                 std::max(numbers[3], minimumSize.height()));
}

bool needsCentring(const QRect &frame, const QList<QRect> &screens)
{
    if (frame.topLeft() == QPoint(0, 0))
        return true;
    // One shared pixel keeps the frame where it is. With no screens listed nothing intersects, so
    // the answer is to centre.
    return std::none_of(screens.begin(), screens.end(), [&](const QRect &screen) { return screen.intersects(frame); });
}

QRect centred(QSize size, const QRect &screen)
{
    // 1400 by 850 on a 1920 by 1040 area at the origin keeps its size and lands at 260, 95. On an
    // area 640 wide the width stays at 720 and x becomes -40, so both sides overhang equally.
    const QSize fitted(std::max(minimumSize.width(), std::min(size.width(), screen.width())),
                       std::max(minimumSize.height(), std::min(size.height(), screen.height())));
    return QRect(QPoint(screen.x() + (screen.width() - fitted.width()) / 2,
                        screen.y() + (screen.height() - fitted.height()) / 2),
                 fitted);
}

}

ConsoleWindow::ConsoleWindow(ConsoleChrome *chrome, UserDefaults &defaults, QWidget *parent)
    : QWidget(parent), m_chrome(chrome), m_defaults(defaults)
{
    m_chrome->setParent(this);
    // A drag moves the window many times a second; the frame is written once it rests.
    m_frameSave.setSingleShot(true);
    m_frameSave.setInterval(300);
    connect(&m_frameSave, &QTimer::timeout, this, &ConsoleWindow::writeFrame);
}

ConsoleWindow::~ConsoleWindow()
{
    writeFrame();
}

void ConsoleWindow::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // Hiding does not wait for the timer: a frame still pending is stored at once.
    writeFrame();
}

void ConsoleWindow::closeEvent(QCloseEvent *event)
{
    // The terminals, the editors and the window itself live on; the window only goes away.
    event->ignore();
    hide();
}

void ConsoleWindow::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    saveFrame();
}

void ConsoleWindow::setMenuBar(QMenuBar *bar)
{
    m_menuBar = bar;
    bar->setParent(this);
    bar->installEventFilter(this);
    // setParent() leaves a widget hidden, so the bar has to be shown again.
    bar->show();
    layOut();
}

bool ConsoleWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menuBar) {
        switch (event->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::LayoutRequest:
            // Once the bar has taken the change in.
            QMetaObject::invokeMethod(this, &ConsoleWindow::layOut, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    // The bar still gets the event; the filter just listens.
    return QWidget::eventFilter(watched, event);
}

void ConsoleWindow::layOut()
{
    const int barHeight = m_menuBar ? m_menuBar->sizeHint().height() : 0;
    if (m_menuBar)
        m_menuBar->setGeometry(0, 0, width(), barHeight);
    // The chrome takes what the bar leaves: with a bar 24 high in a window 850 high it starts at
    // 24 and is 826 high.
    m_chrome->setGeometry(0, barHeight, width(), height() - barHeight);
}

void ConsoleWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
    saveFrame();
}

void ConsoleWindow::saveFrame()
{
    // A maximised or full-screen window keeps the frame it returns to.
    if (!m_savesFrame || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
        return;
    m_pendingFrame = geometry();
    // Starting a running timer begins its 300 ms again, so a steady drag keeps putting the write
    // off.
    m_frameSave.start();
}

void ConsoleWindow::writeFrame()
{
    m_frameSave.stop();
    // The exchange empties the pending frame, so a later call with no move in between writes
    // nothing.
    if (const std::optional<QRect> frame = std::exchange(m_pendingFrame, std::nullopt))
        m_defaults.set(QString::fromLatin1(ConsoleWindowFrame::key), ConsoleWindowFrame::stored(*frame));
}

ConsoleWindowController::ConsoleWindowController(ConsoleTheme &theme, QWidget *content,
                                                 std::function<void()> focusActiveTerminal, UserDefaults &defaults,
                                                 ConsoleChrome::CompositorTest compositorRuns, QObject *parent)
    : QObject(parent), m_focusActiveTerminal(std::move(focusActiveTerminal))
{
    const ConsoleChrome::CompositorTest compositor =
        compositorRuns ? compositorRuns : ConsoleChrome::CompositorTest(&X11Panel::compositorRuns);
    // Glass needs a window with an alpha channel, chosen when the window is made; without a
    // compositor it would show black, so the window is opaque then, and stays so even when a
    // compositor starts later.
    const bool alphaChannel = compositor();
    // The alpha channel is settled once, but the compositor is asked again on each call: glass
    // goes away if the compositor stops.
    auto *chrome = new ConsoleChrome(theme, content, [compositor, alphaChannel] { return alphaChannel && compositor(); });
    m_window = new ConsoleWindow(chrome, defaults);
    // Has to be set before the native window exists, which is why it comes before any show().
    if (alphaChannel)
        m_window->setAttribute(Qt::WA_TranslucentBackground);
    m_window->setWindowTitle(L10n::t("Quib Deck", L10n::locale()));
    m_window->setMinimumSize(ConsoleWindowFrame::minimumSize);
    m_window->setGeometry(QRect(QPoint(0, 0), ConsoleWindowFrame::initialSize));
    // A frame kept by an earlier run replaces the first one.
    if (const std::optional<QRect> frame =
            ConsoleWindowFrame::restored(defaults.object(QString::fromLatin1(ConsoleWindowFrame::key))))
        m_window->setGeometry(*frame);
    chrome->apply();
}

ConsoleWindowController::~ConsoleWindowController()
{
    delete m_window.data();
}

void ConsoleWindowController::show()
{
    if (!m_window)
        return;
    QList<QRect> screens;
    for (QScreen *screen : QGuiApplication::screens())
        screens.append(screen->availableGeometry());
    const QRect frame = m_window->geometry();
    if (ConsoleWindowFrame::needsCentring(frame, screens)) {
        // Falls back to the primary screen; with no screen at all the frame stays as it is.
        QScreen *screen = m_window->screen() ? m_window->screen() : QGuiApplication::primaryScreen();
        if (screen)
            m_window->setGeometry(ConsoleWindowFrame::centred(frame.size(), screen->availableGeometry()));
    }
    m_window->show();
    m_window->setWindowState(m_window->windowState() & ~Qt::WindowMinimized);
    m_window->raise();
    m_window->activateWindow();
    // Comes after the frame is set and the window shown, because saveFrame() ignores moves and
    // resizes until then.
    m_window->setSavesFrame(true);
    if (m_focusActiveTerminal)
        m_focusActiveTerminal();
}

#include "moc_ConsoleWindowController.cpp"
