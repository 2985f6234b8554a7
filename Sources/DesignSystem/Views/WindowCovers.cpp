#include "DesignSystem/Views/WindowCovers.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace WindowCoversWatch {
namespace {

bool isWindowContainer(const QObject *object)
{
    return object->isWidgetType() && object->inherits("QWindowContainer");
}

QRect frameInWindow(const QWidget *widget)
{
    return QRect(widget->mapTo(widget->window(), QPoint(0, 0)), widget->size());
}

// Follows the covers as they show, hide and move, and, while one is shown, the window containers
// that appear under it.
class Watch final : public QObject
{
public:
    using QObject::QObject;

    static Watch &shared()
    {
        static QPointer<Watch> watch;
        if (!watch)
            watch = new Watch(qApp);
        return *watch;
    }

    void mark(QWidget *cover)
    {
        if (!cover || m_covers.contains(cover))
            return;
        m_covers.append(cover);
        if (!m_watchingApplication)
            cover->installEventFilter(this);
        connect(cover, &QObject::destroyed, this, &Watch::applyLater);
        apply();
    }

    bool hides(const QWidget *container) const
    {
        return std::any_of(m_hidden.begin(), m_hidden.end(),
                           [container](const QPointer<QWidget> &each) { return each == container; });
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::Show:
            // A container showing is in the middle of mapping its window: hidden after that.
            if (isWindowContainer(watched))
                applyLater();
            else if (isCover(watched))
                apply();
            break;
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (isCover(watched))
                apply();
            break;
        case QEvent::ParentChange:
            // While a cover is shown, a picture may move with its widget into another window.
            if (m_watchingApplication || isCover(watched))
                applyLater();
            break;
        default:
            break;
        }
        return false;
    }

private:
    bool isCover(const QObject *object) const
    {
        return std::any_of(m_covers.begin(), m_covers.end(),
                           [object](const QPointer<QWidget> &each) { return each == object; });
    }

    static bool covered(const QWidget *container, const QList<QWidget *> &shown)
    {
        const QWidget *window = container->window();
        const QRect frame = frameInWindow(container);
        return std::any_of(shown.begin(), shown.end(), [&](const QWidget *cover) {
            return cover->window() == window && !cover->isAncestorOf(container)
                && frameInWindow(cover).intersects(frame);
        });
    }

    void applyLater()
    {
        if (m_pending)
            return;
        m_pending = true;
        QMetaObject::invokeMethod(this, [this] {
            m_pending = false;
            apply();
        }, Qt::QueuedConnection);
    }

    void apply()
    {
        m_covers.removeAll(nullptr);
        m_hidden.removeAll(nullptr);
        QList<QWidget *> shown;
        QList<QWidget *> containers;
        for (const QPointer<QWidget> &cover : std::as_const(m_covers)) {
            if (!cover->isVisible() || cover->size().isEmpty())
                continue;
            shown.append(cover);
            QWidget *window = cover->window();
            // An embedded window is a child of the top level's own window: without one there is
            // nothing to look for among its widgets.
            const QWindow *handle = window->windowHandle();
            if (!handle || !handle->findChild<QWindow *>())
                continue;
            for (QWidget *widget : window->findChildren<QWidget *>())
                if (isWindowContainer(widget) && !containers.contains(widget))
                    containers.append(widget);
        }
        for (const QPointer<QWidget> &container : std::as_const(m_hidden))
            if (!containers.contains(container.data()))
                containers.append(container);

        for (QWidget *container : std::as_const(containers)) {
            const bool over = covered(container, shown);
            const bool ours = hides(container);
            if (over && !ours && !container->isHidden()) {
                m_hidden.append(container);
                container->hide();
            } else if (!over && ours) {
                m_hidden.removeAll(container);
                container->show();
            }
        }

        // While a cover is shown, a container that appears under it is looked at too.
        // The application's filter sees the covers' events too: theirs rest meanwhile.
        const bool watch = !shown.isEmpty();
        if (watch != m_watchingApplication) {
            m_watchingApplication = watch;
            for (const QPointer<QWidget> &cover : std::as_const(m_covers)) {
                if (watch)
                    cover->removeEventFilter(this);
                else
                    cover->installEventFilter(this);
            }
            if (watch)
                qApp->installEventFilter(this);
            else
                qApp->removeEventFilter(this);
        }
    }

    QList<QPointer<QWidget>> m_covers;
    QList<QPointer<QWidget>> m_hidden;
    bool m_watchingApplication = false;
    bool m_pending = false;
};

} // namespace
} // namespace WindowCoversWatch

void WindowCovers::mark(QWidget *cover)
{
    WindowCoversWatch::Watch::shared().mark(cover);
}

bool WindowCovers::hides(const QWidget *container)
{
    return WindowCoversWatch::Watch::shared().hides(container);
}
