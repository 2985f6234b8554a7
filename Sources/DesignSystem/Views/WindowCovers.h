#pragma once

class QWidget;

// A picture shown in a native window of its own inside a window (a video, embedded through a
// window container) is drawn by the window system above every widget of that window, whatever
// their order: a dialog, toast or card laid over it would be hidden under it. A widget marked as
// a cover hides, while it is shown, the window containers of its window that it overlaps, and
// they come back once no cover lies over them. Main thread.
namespace WindowCovers {

// Marks a widget as a cover for as long as it lives.
void mark(QWidget *cover);

// Whether a cover hides this window container now.
bool hides(const QWidget *container);

} // namespace WindowCovers
