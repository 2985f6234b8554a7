#pragma once

#include "Platform/Terminal/TerminalScreen.h"

#include <QStringList>

namespace TerminalRows {

// The text of every row, the scrollback's oldest first.
inline QStringList all(const TerminalScreen &screen)
{
    QStringList rows;
    for (int row = -screen.scrollbackSize(); row < screen.rows(); ++row)
        rows.append(screen.lineText(row));
    return rows;
}

}
