#pragma once

#include "Notch/Views/NotchDesktop.h"
#include "Notch/Views/NotchScreen.h"

#include <map>
#include <memory>

class QScreen;

// The desktop as Qt and the window manager show it: one NotchScreen per QScreen, made when
// the screen appears and dropped when it goes; the cursor from Qt; windows through EWMH.
// Main thread.
class QtNotchDesktop final : public NotchDesktop
{
    Q_OBJECT
public:
    explicit QtNotchDesktop(QObject *parent = nullptr);
    ~QtNotchDesktop() override;

    QList<ScreenDescribing *> screens() const override;
    ScreenDescribing *activeScreen() const override;
    QString key(const ScreenDescribing *screen) const override;
    QPointF cursor() const override;
    bool isPrimaryButtonDown() const override;
    std::unique_ptr<NotchPanelSurface> makePanel(NotchViewModel &model, const QRectF &frame,
                                                 const NotchCardFactory &cards) override;
    DesktopWindows &windows() override { return *m_windows; }
    QRectF fromDevicePixels(const QRect &bounds) const override;
    qint64 ownProcess() const override;

private:
    void track(QScreen *screen);
    void announce();

    std::map<QScreen *, std::unique_ptr<NotchScreen>> m_screens;
    std::unique_ptr<DesktopWindows> m_windows;
    bool m_announcing = false;
};
