#include "Platform/Terminal/TerminalScreen.h"

#include <QByteArrayView>

#include <cstddef>
#include <cstdint>
#include <vector>

// Any bytes a program writes: the emulator never crashes or hangs, whether they come at once
// or split anywhere, and keeps its cursor on its screen through a resize between the halves.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    TerminalScreen screen(6, 20);
    QByteArray answers;
    screen.onOutput = [&](const char *output, std::size_t length) { answers.append(output, qsizetype(length)); };
    const std::size_t half = size / 2;
    screen.write(QByteArrayView(bytes, qsizetype(half)));
    screen.resize(4 + int(size % 5), 8 + int(size % 13));
    // The second half a byte at a time, for sequences split over reads.
    for (std::size_t i = half; i < size; ++i)
        screen.write(QByteArrayView(bytes + i, 1));
    if (screen.cursorRow() < 0 || screen.cursorRow() >= screen.rows() || screen.cursorColumn() < 0
        || screen.cursorColumn() >= screen.columns())
        __builtin_trap();
    std::vector<TerminalCell> cells;
    for (int row = -screen.scrollbackSize(); row < screen.rows(); ++row)
        screen.readLine(row, cells);
    screen.paste(QStringLiteral("x"));
    return 0;
}
