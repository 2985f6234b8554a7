/*
 * Stateless helpers that reduce Qt mouse input to button numbers, modifiers and grid cells, and
 * rewrite the button field of an already encoded report.
 */
#include "Platform/Terminal/TerminalMouse.h"

#include <algorithm>
#include <cmath>

int terminalMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton: return 1;
    case Qt::MiddleButton: return 2;
    case Qt::RightButton: return 3;
    default: return 0;
    }
}

Qt::KeyboardModifiers terminalMouseModifiers(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier);
}

bool terminalReportsMouse(TerminalMouseMode mode, Qt::KeyboardModifiers modifiers)
{
    return mode != TerminalMouseMode::none && !(modifiers & Qt::ShiftModifier);
}

QPoint terminalCellAt(QPointF position, QSizeF cellSize, int rows, int columns)
{
    // Both counts must be at least 1, as std::clamp needs ordered bounds. With cells 10 wide and
    // 20 high, the point (25, -3) gives column 2 and row -1, clamped to 0.
    const int row = std::clamp(int(std::floor(position.y() / cellSize.height())), 0, rows - 1);
    const int column = std::clamp(int(std::floor(position.x() / cellSize.width())), 0, columns - 1);
    return {column, row};
}

QByteArray terminalMouseReport(QByteArrayView encoded)
{
    // After CSI (7-bit or 8-bit), a digit starts urxvt's form only: SGR's starts with '<',
    // xterm's and UTF-8's with 'M'.
    const qsizetype start = encoded.startsWith("\x1b[") ? 2 : encoded.startsWith("\x9b") ? 1 : -1;
    if (start < 0 || start >= encoded.size() || encoded.at(start) < '0' || encoded.at(start) > '9')
        return encoded.toByteArray();
    qsizetype end = start;
    int button = 0;
    // Stopping after four digits keeps the number from overflowing; a fifth digit then fails the
    // ';' test and the report is returned unchanged.
    while (end < encoded.size() && encoded.at(end) >= '0' && encoded.at(end) <= '9' && end - start < 4)
        button = button * 10 + (encoded.at(end++) - '0');
    if (end >= encoded.size() || encoded.at(end) != ';')
        return encoded.toByteArray();
    // CSI 0;5;7M becomes CSI 32;5;7M: the introducer and everything from the first ';' are copied.
    return encoded.first(start).toByteArray() + QByteArray::number(button + 32) + encoded.sliced(end).toByteArray();
}
