#pragma once

#include <QList>
#include <QRect>
#include <QWindow>

#include <optional>

// What a click-through panel needs of X11 beyond Qt: the input shape, which lets every click
// outside the given rectangles through to the windows below while the picture stays whole, and
// whether a compositing manager runs (without one, transparent pixels show black). Without X11
// every call does nothing and no compositor runs. Main thread.
namespace X11Panel {

bool isAvailable();

// Clicks reach `window` only inside `rects` (window coordinates, device pixels); elsewhere they
// go to the window below. An empty list lets every click through.
void setInputShape(WId window, const QList<QRect> &rects);

// A compositing manager owns the screen's _NET_WM_CM_S selection.
bool compositorRuns();

// Whether the left button is held, as the X server sees it now (Qt only learns of a release
// that reaches one of its windows). Absent without X11.
std::optional<bool> primaryButtonDown();

}
