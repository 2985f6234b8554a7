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
    const int row = std::clamp(int(std::floor(position.y() / cellSize.height())), 0, rows - 1);
    const int column = std::clamp(int(std::floor(position.x() / cellSize.width())), 0, columns - 1);
    return {column, row};
}
