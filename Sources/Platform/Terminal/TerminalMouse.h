#pragma once

#include "Platform/Terminal/TerminalScreen.h"

#include <QPoint>
#include <QPointF>
#include <QSizeF>
#include <Qt>

// What a view tells the program of the mouse; TerminalScreen encodes it in the mode and the
// encoding the program asked for.

// The number a program knows a button by (1–3 left, middle, right); 0 for one it is not told
// of. The wheel is 4 (up) and 5 (down).
int terminalMouseButton(Qt::MouseButton button);

// The modifiers a report carries: Shift, Alt and Ctrl.
Qt::KeyboardModifiers terminalMouseModifiers(Qt::KeyboardModifiers modifiers);

// Whether the mouse goes to the program: it asked for reports, and Shift does not keep them
// for a selection of one's own.
bool terminalReportsMouse(TerminalMouseMode mode, Qt::KeyboardModifiers modifiers);

// The cell under a point of a grid of `rows` × `columns` cells of `cellSize`, kept inside the
// grid: its column as x, its row as y.
QPoint terminalCellAt(QPointF position, QSizeF cellSize, int rows, int columns);

// A report as libvterm encoded it, made what programs read. libvterm gives urxvt's form
// (CSI button;column;row M) the button's bare number, where urxvt and xterm add 32 to it as in
// the other encodings; the other forms pass unchanged.
QByteArray terminalMouseReport(QByteArrayView encoded);
