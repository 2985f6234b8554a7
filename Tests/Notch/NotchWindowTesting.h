/*
 * Stands in for the desktop in tests of NotchWindowController: the test sets screens, cursor,
 * button and windows directly, and each panel handed out records what is asked of it. makePanel
 * gives the panel to its caller and keeps a raw pointer, through which the test reads the record.
 * Assigning a field notifies nobody, so a test changes the state first and then calls changed() on
 * the desktop or change() on the window table. Screen coordinates grow upwards while device pixels
 * and panel points grow downwards, hence the flips in fromDevicePixels and pointAt.
 */
#pragma once

#include "Notch/Views/NotchDesktop.h"
#include "Notch/Views/NotchWindowController.h"
#include "NotchTesting.h"

#include <map>
#include <memory>
#include <vector>

namespace NotchTesting {

// A panel that only records what its controller asks of it.
class RecordingPanel final : public NotchPanelSurface
{
public:
    explicit RecordingPanel(QRectF frame) : m_frame(frame) {}

    QRectF frame() const override { return m_frame; }
    void setFrame(const QRectF &frame) override
    {
        m_frame = frame;
        frames.push_back(frame);
    }
    void orderFront() override
    {
        shown = true;
        // Counts every request, even while already shown; orderOut does not set it back.
        ++fronts;
    }
    void orderOut() override { shown = false; }
    bool isShown() const override { return shown; }
    void setInputRegion(const QList<QRectF> &rects) override { region = rects; }
    void setPointing(bool value) override { pointing = value; }
    // The duration is dropped and the target opacity applies at once, so a test sees the end of a
    // fade.
    void setOpacity(double value, std::chrono::milliseconds) override { opacity = value; }
    void popUpMenu(const QList<NotchMenuItem> &items, QPointF) override { menu = items; }
    void showDropZones(const QRectF &, std::optional<NotchEdge> target, double depth, double) override
    {
        zonesTarget = target;
        zonesDepth = depth;
    }

    QRectF m_frame;
    std::vector<QRectF> frames; // every placement after the first
    bool shown = false;
    int fronts = 0;
    QList<QRectF> region;
    bool pointing = false;
    double opacity = 1;
    QList<NotchMenuItem> menu;
    std::optional<NotchEdge> zonesTarget;
    double zonesDepth = 0;
};

// Windows of the desktop as a test lists them.
class TableWindows final : public DesktopWindows
{
public:
    std::optional<DesktopWindow> activeWindow() override { return active; }
    QList<DesktopWindow> shownWindows() override { return shown; }
    void change() { emit changed(); }

    std::optional<DesktopWindow> active;
    QList<DesktopWindow> shown;
};

// A desktop of screens described by the test; frames in screen coordinates, one device pixel
// per point, keys from the test.
class FakeDesktop final : public NotchDesktop
{
public:
    static constexpr qint64 ourPid = 777;

    // The desktop owns the screen; the returned pointer is valid until remove(). No signal is
    // emitted here. The first screen added serves as the primary one in fromDevicePixels.
    ScreenDescribing *add(const QString &key, QRectF frame, std::optional<QString> identifier = std::nullopt)
    {
        auto screen = std::make_unique<FakeScreen>(frame, std::nullopt, std::move(identifier));
        ScreenDescribing *raw = screen.get();
        m_screens.push_back({key, std::move(screen)});
        return raw;
    }
    void remove(ScreenDescribing *screen)
    {
        std::erase_if(m_screens, [&](const auto &entry) { return entry.second.get() == screen; });
        // The screen is already destroyed, so only its address is compared. Clearing it before the
        // signal keeps listeners from being handed a dead active screen.
        if (active == screen)
            active = nullptr;
        emit screensChanged();
    }
    void changed() { emit screensChanged(); }

    QList<ScreenDescribing *> screens() const override
    {
        QList<ScreenDescribing *> list;
        for (const auto &[key, screen] : m_screens)
            list.append(screen.get());
        return list;
    }
    ScreenDescribing *activeScreen() const override { return active; }
    QString key(const ScreenDescribing *screen) const override
    {
        for (const auto &[key, s] : m_screens)
            if (s.get() == screen)
                return key;
        // A null key stands for a screen that is not, or no longer, in the list.
        return {};
    }
    QPointF cursor() const override { return cursorAt; }
    bool isPrimaryButtonDown() const override { return buttonDown; }
    std::unique_ptr<NotchPanelSurface> makePanel(NotchViewModel &, const QRectF &frame, const NotchCardFactory &cards) override
    {
        auto panel = std::make_unique<RecordingPanel>(frame);
        panels.push_back(panel.get());
        // Runs parallel to panels: entry i tells whether panel i came with a non-empty card
        // factory.
        factories.push_back(bool(cards));
        return panel;
    }
    DesktopWindows &windows() override { return table; }
    QRectF fromDevicePixels(const QRect &bounds) const override
    {
        // Device pixels are points; the primary screen's top is the flip line.
        const double flip = m_screens.empty() ? 0 : m_screens.front().second->frame().bottom();
        // With a primary screen 900 high at the origin, bounds at y 20 with height 100 give y =
        // 900 - 20 - 100 = 780, so the upper side lies at 880, 20 below the screen's top.
        return {double(bounds.x()), flip - bounds.y() - bounds.height(), double(bounds.width()), double(bounds.height())};
    }
    qint64 ownProcess() const override { return ourPid; }

    ScreenDescribing *active = nullptr;
    QPointF cursorAt{-10000, -10000};
    bool buttonDown = true;
    TableWindows table;
    std::vector<RecordingPanel *> panels;
    std::vector<bool> factories;

private:
    std::vector<std::pair<QString, std::unique_ptr<ScreenDescribing>>> m_screens;
};

// Puts the cursor on a point of a controller's panel (top-left origin).
inline void pointAt(FakeDesktop &desktop, const NotchWindowController &controller, QPointF panelPoint)
{
    // Needs a controller that has a panel. For a frame with left 100 and bottom() 900, the panel
    // point (5, 10) puts the cursor at (105, 890).
    const QRectF frame = controller.panel()->frame();
    desktop.cursorAt = {frame.left() + panelPoint.x(), frame.bottom() - panelPoint.y()};
}

inline void pointAway(FakeDesktop &desktop)
{
    desktop.cursorAt = {-10000, -10000};
}

}
