/*
 * Implements the desktop side of the notch on top of Qt and X11: which screens exist, which one is
 * active, where the cursor is, and what a panel is made of. A map holds one owned wrapper per Qt
 * screen, and the queries hand out raw pointers into it. Screen signals update that map at once,
 * while listeners hear of it through one deferred signal. Points and rectangles pass through the
 * shared coordinate conversion before they leave.
 */
#include "Notch/Views/QtNotchDesktop.h"

#include "Notch/Views/NotchPanel.h"
#include "Platform/Gui/X11Panel.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

QtNotchDesktop::QtNotchDesktop(QObject *parent) : NotchDesktop(parent), m_windows(DesktopWindows::x11(this))
{
    for (QScreen *screen : QGuiApplication::screens())
        track(screen);
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
        track(screen);
        announce();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this](QScreen *screen) {
        // Destroys the wrapper before the deferred announcement goes out, so pointers obtained
        // from screens() or activeScreen() must not be used after their screen is removed.
        m_screens.erase(screen);
        announce();
    });
    connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this, &QtNotchDesktop::announce);
}

QtNotchDesktop::~QtNotchDesktop() = default;

void QtNotchDesktop::track(QScreen *screen)
{
    m_screens[screen] = std::make_unique<NotchScreen>(screen);
    connect(screen, &QScreen::geometryChanged, this, &QtNotchDesktop::announce);
}

void QtNotchDesktop::announce()
{
    // A burst of changes (a monitor added and the others rearranged) is announced once.
    if (m_announcing)
        return;
    m_announcing = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before emitting, so a change made while listeners run queues another
        // announcement instead of being lost.
        m_announcing = false;
        emit screensChanged();
    });
}

QList<ScreenDescribing *> QtNotchDesktop::screens() const
{
    QList<ScreenDescribing *> list;
    QList<QScreen *> ordered = QGuiApplication::screens();
    // The primary screen goes first; the others keep Qt's order.
    if (QScreen *primary = QGuiApplication::primaryScreen(); primary && ordered.removeOne(primary))
        ordered.prepend(primary);
    for (QScreen *screen : ordered)
        if (auto found = m_screens.find(screen); found != m_screens.end())
            list.append(found->second.get());
    return list;
}

ScreenDescribing *QtNotchDesktop::activeScreen() const
{
    QScreen *screen = nullptr;
    // A window of this process doesn't count as active; the cursor's screen then decides, and
    // after it the primary one.
    if (const auto active = m_windows->activeWindow(); active && active->pid != ownProcess())
        screen = QGuiApplication::screenAt(NotchScreen::coordinates().toQt(fromDevicePixels(active->bounds)).center().toPoint());
    if (!screen)
        screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const auto found = m_screens.find(screen);
    return found == m_screens.end() ? nullptr : found->second.get();
}

QString QtNotchDesktop::key(const ScreenDescribing *screen) const
{
    const auto *notchScreen = dynamic_cast<const NotchScreen *>(screen);
    QScreen *qscreen = notchScreen ? notchScreen->screen() : nullptr;
    if (qscreen && !qscreen->name().isEmpty())
        return qscreen->name();
    // An unnamed screen is keyed by its origin, so its key changes when it is moved: (1920, 0)
    // gives "59520".
    const QPointF origin = screen->frame().topLeft();
    return QString::number(qint64(origin.x()) * 31 + qint64(origin.y()));
}

QPointF QtNotchDesktop::cursor() const
{
    return NotchScreen::coordinates().fromQt(QPointF(QCursor::pos()));
}

bool QtNotchDesktop::isPrimaryButtonDown() const
{
    if (const std::optional<bool> down = X11Panel::primaryButtonDown())
        return *down;
    return QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
}

std::unique_ptr<NotchPanelSurface> QtNotchDesktop::makePanel(NotchViewModel &model, const QRectF &frame,
                                                             const NotchCardFactory &cards)
{
    return std::make_unique<NotchPanel>(model, frame, cards);
}

QRectF QtNotchDesktop::fromDevicePixels(const QRect &bounds) const
{
    // X11 reports device pixels; Qt's geometry keeps each screen's origin and divides the rest.
    QRectF logical(bounds);
    for (QScreen *screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const double dpr = screen->devicePixelRatio();
        const QRectF native(g.topLeft(), QSizeF(g.size()) * dpr);
        // The window's centre picks the screen. With a screen at (1920, 0) and ratio 2, a window
        // at (2120, 100) sized 800x600 becomes (2020, 50) sized 400x300. If no screen contains the
        // centre, the bounds stay undivided.
        if (native.contains(QRectF(bounds).center())) {
            logical = QRectF(g.topLeft() + (QPointF(bounds.topLeft()) - g.topLeft()) / dpr, QSizeF(bounds.size()) / dpr);
            break;
        }
    }
    return NotchScreen::coordinates().fromQt(logical);
}

qint64 QtNotchDesktop::ownProcess() const
{
    return QCoreApplication::applicationPid();
}

#include "moc_QtNotchDesktop.cpp"
