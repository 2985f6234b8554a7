#include "Platform/Terminal/TerminalScreen.h"

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QList>

#include <cstddef>
#include <cstdint>
#include <vector>

// Any bytes a program writes: the emulator never crashes or hangs, whether they come at once
// or split anywhere, keeps its cursor on its screen through a resize between the halves (its
// older scrollback laid out at once or among later writes), and reports the rendition its
// cells are written in.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    TerminalScreen screen(6, 20);
    QByteArray answers;
    screen.onOutput = [&](const char *output, std::size_t length) { answers.append(output, qsizetype(length)); };
    const std::size_t half = size / 2;
    screen.write(QByteArrayView(bytes, qsizetype(half)));
    // The scrollback older than the screen laid out then or, a run at a time, among the writes.
    screen.setOlderLines(size % 2 ? TerminalScreen::OlderLines::later : TerminalScreen::OlderLines::now);
    screen.resize(4 + int(size % 5), 8 + int(size % 13));
    // The second half a byte at a time, for sequences split over reads.
    for (std::size_t i = half; i < size; ++i) {
        screen.write(QByteArrayView(bytes + i, 1));
        screen.continueLayout(QDeadlineTimer(0));
    }
    if (screen.cursorRow() < 0 || screen.cursorRow() >= screen.rows() || screen.cursorColumn() < 0
        || screen.cursorColumn() >= screen.columns())
        __builtin_trap();
    std::vector<TerminalCell> cells;
    for (int row = -screen.scrollbackSize(); row < screen.rows(); ++row)
        screen.readLine(row, cells);
    // Dim and concealed text reach the cells apart from the pen that reports them (through
    // libvterm's font): after any bytes, the two agree.
    screen.write(QByteArrayView("\x18"));
    answers.clear();
    screen.write(QByteArrayView("\x1bP$qm\x1b\\"));
    const qsizetype from = answers.indexOf("$r");
    const qsizetype to = answers.lastIndexOf('m');
    if (from < 0 || to < from)
        __builtin_trap();
    const QList<QByteArray> rendition = answers.mid(from + 2, to - from - 2).split(';');
    screen.write(QByteArrayView("\x1b[?6l\x1b[4l\x1b[1;1HX"));
    const TerminalCell written = screen.cell(0, 0);
    if (written.dim != rendition.contains("2") || written.conceal != rendition.contains("8"))
        __builtin_trap();
    screen.paste(QStringLiteral("x"));
    return 0;
}
