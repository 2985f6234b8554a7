// How fast the terminal view takes a flood of output, against libvterm alone, and how soon a
// keystroke's echo comes back through a shell.
//
//   TerminalBench [megabytes, 200] [--runs N, 5] [--flood-only] [--drag-only]
//
// Writes the megabytes of mixed output (plain lines, SGR colours in 16, 256 and 24-bit forms,
// cursor moves and erasures, wide characters) to a scratch file; feeds them to a bare libvterm
// (no callbacks, no view) straight from memory; then has `cat` write the file through a real
// PTY (raw mode, so the bytes are the same) into a shown TerminalView on the offscreen
// platform, while a 1 ms timer measures the longest time the UI thread did not come back to
// its event loop. The libvterm, PTY and view figures are taken N times, side by side in each
// run, and their medians given. Last, bash runs in a view and takes 300 keystrokes, one at a
// time; each echo is timed to its arrival in the screen and to the paint that shows it.
// Goals: the view at 60 % or more of bare libvterm (where the PTY allows it: the view's rate is
// also given against a bare reader of the same PTY, in the same run); the longest stall (the
// median of the runs) under 50 ms; the median echo under 5 ms.
//
// A window drag: a window of four views in a 2x2 grid, each holding 10,000 lines of the output in
// its scrollback and taking more of it at every step, is resized by a few pixels a step, 60 steps
// a second (in both directions, then in height alone, which changes only the rows). Goal: every
// UI turn (the longest time the UI thread did not come back to its event loop) under 50 ms. And
// a screen alone with 10,000 lines of scrollback given a new width: the screen laid out at once
// under 50 ms, the time the rest of the scrollback then takes in slices given beside it.

#include "Platform/Terminal/Views/TerminalView.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QGridLayout>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <cstdio>
#include <thread>
#include <ctime>
#include <vector>

extern "C" {
#include <vterm.h>
}

namespace {

constexpr int benchRows = 40;
constexpr int benchColumns = 120;

// A deterministic mix of what programs print.
QByteArray mixedOutput(qint64 size)
{
    QByteArray pattern;
    quint32 seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    const QByteArray words[] = {"build", "test", "passed", "warning:", "src/main.cpp", "0x7ffd", "->", "{", "}", "return",
                                "value", "error", "42", "=", "std::vector<int>", "// comment"};
    const QByteArray wide[] = {"\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e", "\xe7\x95\x8c", "\xe4\xb8\xad\xe6\x96\x87",
                               "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4", "\xf0\x9f\x98\x80"};
    while (pattern.size() < 4 * 1024 * 1024) {
        const unsigned kind = next() % 8;
        QByteArray line;
        if (kind < 3) { // plain
            while (line.size() < 60 + int(next() % 50))
                line += words[next() % 16] + ' ';
        } else if (kind < 6) { // colours
            for (int i = 0; i < 8; ++i) {
                switch (next() % 4) {
                case 0: line += "\x1b[" + QByteArray::number(30 + next() % 8) + 'm'; break;
                case 1: line += "\x1b[1;38;5;" + QByteArray::number(next() % 256) + 'm'; break;
                case 2:
                    line += "\x1b[38;2;" + QByteArray::number(next() % 256) + ';' + QByteArray::number(next() % 256) + ';'
                            + QByteArray::number(next() % 256) + 'm';
                    break;
                default: line += "\x1b[4;48;5;" + QByteArray::number(next() % 256) + 'm'; break;
                }
                line += words[next() % 16] + "\x1b[0m ";
            }
        } else if (kind == 6) { // cursor moves: a status line drawn in place
            line += "\x1b[s\x1b[" + QByteArray::number(1 + next() % benchRows) + ';' + QByteArray::number(1 + next() % 80)
                    + "H\x1b[7m progress " + QByteArray::number(next() % 100) + "% \x1b[0m\x1b[K\x1b[u";
            line += "\r" + words[next() % 16] + "\x1b[5C" + words[next() % 16] + "\x1b[3D|";
        } else { // wide characters
            for (int i = 0; i < 10; ++i)
                line += wide[next() % 5] + ' ' + words[next() % 16] + ' ';
        }
        pattern += line + "\r\n";
    }
    QByteArray output;
    output.reserve(size);
    while (output.size() + pattern.size() <= size)
        output += pattern;
    output += pattern.left(size - output.size());
    return output;
}

double bareRate(const QByteArray &data)
{
    VTerm *vterm = vterm_new(benchRows, benchColumns);
    vterm_set_utf8(vterm, 1);
    VTermScreen *screen = vterm_obtain_screen(vterm);
    vterm_screen_reset(screen, 1);
    QElapsedTimer timer;
    timer.start();
    constexpr qsizetype chunk = 65536;
    for (qsizetype at = 0; at < data.size(); at += chunk)
        vterm_input_write(vterm, data.constData() + at, size_t(std::min(chunk, data.size() - at)));
    const double seconds = timer.nsecsElapsed() / 1e9;
    vterm_free(vterm);
    return data.size() / 1e6 / seconds;
}

// The screen model alone (libvterm with our callbacks and scrollback), from memory.
double screenRate(const QByteArray &data)
{
    TerminalScreen screen(benchRows, benchColumns);
    QElapsedTimer timer;
    timer.start();
    constexpr qsizetype chunk = 65536;
    for (qsizetype at = 0; at < data.size(); at += chunk)
        screen.write(QByteArrayView(data.constData() + at, std::min(chunk, data.size() - at)));
    return data.size() / 1e6 / (timer.nsecsElapsed() / 1e9);
}

// A change of width with a full scrollback of the output, a few times back and forth (a window
// being resized has one per step): the longest time the screen took to be laid out at once, and
// the longest the rest of the scrollback then took, in slices of 3 ms as a view gives it, in ms.
struct Rewrap
{
    double screen = 0;
    double rest = 0;
    double slice = 0;
};

Rewrap longestRewrap(const QByteArray &data)
{
    TerminalScreen screen(benchRows, benchColumns);
    screen.setOlderLines(TerminalScreen::OlderLines::later);
    constexpr qsizetype chunk = 65536;
    for (qsizetype at = 0; at < data.size() && (screen.scrollbackSize() < 10000 || at < 8 * chunk); at += chunk)
        screen.write(QByteArrayView(data.constData() + at, std::min(chunk, data.size() - at)));
    Rewrap longest;
    for (int i = 0; i < 6; ++i) {
        QElapsedTimer timer;
        timer.start();
        screen.resize(benchRows, i % 2 ? benchColumns : benchColumns * 2 / 3);
        longest.screen = std::max(longest.screen, timer.nsecsElapsed() / 1e6);
        timer.restart();
        for (bool done = false; !done;) {
            QElapsedTimer slice;
            slice.start();
            done = screen.continueLayout(QDeadlineTimer(3));
            longest.slice = std::max(longest.slice, slice.nsecsElapsed() / 1e6);
        }
        longest.rest = std::max(longest.rest, timer.nsecsElapsed() / 1e6);
    }
    return longest;
}

// Time spent painting.
class PaintMeter : public QObject
{
public:
    explicit PaintMeter(TerminalView &view)
    {
        view.installEventFilter(this);
        connect(&view, &TerminalView::framePainted, this, [this] {
            const double spent = m_clock.nsecsElapsed() / 1e6;
            m_total += spent;
            m_longest = std::max(m_longest, spent);
        });
    }
    double total() const { return m_total; }
    double longest() const { return m_longest; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_clock.restart();
        return false;
    }

private:
    QElapsedTimer m_clock;
    double m_total = 0;
    double m_longest = 0;
};

double threadCpuMilliseconds()
{
    timespec now = {};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The longest time between two ticks of a 1 ms timer, beyond the 1 ms, and how much of it the
// UI thread spent on the CPU (on a loaded machine the rest is waiting for a CPU).
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(1);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const double cpu = threadCpuMilliseconds();
            if (m_clock.isValid()) {
                const double gap = m_clock.nsecsElapsed() / 1e6 - 1.0;
                if (gap > m_longest) {
                    m_longest = gap;
                    m_longestCpu = cpu - m_lastCpu;
                }
                m_longestCpuGap = std::max(m_longestCpuGap, cpu - m_lastCpu);
            }
            m_lastCpu = cpu;
            m_clock.restart();
        });
        m_timer.start();
    }
    double longest() const { return std::max(0.0, m_longest); }
    double longestOnCpu() const { return m_longestCpu; }
    // The most CPU time the UI thread spent between two ticks.
    double longestCpuGap() const { return m_longestCpuGap; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_longest = 0;
    double m_longestCpu = 0;
    double m_longestCpuGap = 0;
    double m_lastCpu = 0;
};

QMap<QString, QString> environment()
{
    return {{QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin")},
            {QStringLiteral("TERM"), QStringLiteral("xterm-256color")},
            {QStringLiteral("LANG"), QStringLiteral("C.UTF-8")},
            {QStringLiteral("HOME"), QDir::tempPath()}};
}

struct ViewFigures
{
    double rate = 0;
    double stall = 0;
    int frames = 0;
    qint64 bytes = 0;
    qint64 chunks = 0;
    double stallOnCpu = 0;
    double longestCpuGap = 0;
    double paintTotal = 0;
    double paintLongest = 0;
    double milliseconds = 0;
};

ViewFigures viewRate(const QString &file, qint64 size)
{
    TerminalView view;
    const QSizeF cell = view.cellSize();
    view.resize(int(benchColumns * cell.width()) + 1, int(benchRows * cell.height()) + 1);
    view.show();
    ViewFigures figures;
    QObject::connect(&view, &TerminalView::framePainted, [&figures] { ++figures.frames; });
    bool ended = false;
    QObject::connect(&view, &TerminalView::processExited, [&ended] { ended = true; });
    qint64 received = 0;
    QObject::connect(&view.process(), &TerminalProcess::received, [&received, &figures](const QByteArray &bytes) {
        received += bytes.size();
        ++figures.chunks;
    });
    // The first paint loads fonts and fills glyph caches; a window has done that before output comes.
    view.feed("warm \x1b[1mbold \x1b[3mitalic\x1b[0m \xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e \xe4\xb8\xad\xe6\x96\x87 "
              "\xed\x95\x9c\xea\xb5\xad\xec\x96\xb4 \xf0\x9f\x98\x80\r\n");
    while (figures.frames == 0)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.frames = 0;

    TerminalProcessSpec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"), QStringLiteral("stty raw -echo; exec cat \"$0\""), file};
    spec.environment = environment();
    PaintMeter paints(view);
    StallMeter stalls;
    QElapsedTimer timer;
    timer.start();
    view.startProcess(spec);
    while (!ended)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    figures.milliseconds = timer.nsecsElapsed() / 1e6;
    figures.rate = received / 1e3 / figures.milliseconds;
    figures.stall = stalls.longest();
    figures.stallOnCpu = stalls.longestOnCpu();
    figures.longestCpuGap = stalls.longestCpuGap();
    figures.paintTotal = paints.total();
    figures.paintLongest = paints.longest();
    figures.bytes = received;
    if (received < size)
        std::fprintf(stderr, "only %lld of %lld bytes arrived\n", qint64(received), qint64(size));
    return figures;
}

// The PTY and its reader alone: what `cat` gets through with nothing drawn or parsed.
double ptyRate(const QString &file)
{
    TerminalProcess process;
    qint64 received = 0;
    bool ended = false;
    QObject::connect(&process, &TerminalProcess::received, [&received](const QByteArray &bytes) { received += bytes.size(); });
    QObject::connect(&process, &TerminalProcess::exited, [&ended] { ended = true; });
    TerminalProcessSpec spec;
    spec.program = QStringLiteral("/bin/sh");
    spec.arguments = {QStringLiteral("-c"), QStringLiteral("stty raw -echo; exec cat \"$0\""), file};
    spec.environment = environment();
    QElapsedTimer timer;
    timer.start();
    process.start(spec);
    while (!ended)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return received / 1e6 / (timer.nsecsElapsed() / 1e9);
}

// Counts what bash echoes and when the view paints it.
class EchoView : public TerminalView
{
public:
    QByteArray received;

protected:
    void dataReceived(const QByteArray &bytes) override { received += bytes; }
};

struct DragFigures
{
    double longestTurn = 0;
    double longestTurnOnCpu = 0;
    double longestStep = 0;
    int steps = 0;
};

// Four views in a grid, each fed the output until it holds 10,000 lines of scrollback, then the
// window resized step by step as a drag resizes it, each view taking a piece of output a step.
// With `heightOnly` only the rows change.
DragFigures gridDrag(const QByteArray &data, bool heightOnly)
{
    QWidget window;
    auto *grid = new QGridLayout(&window);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(2);
    std::vector<TerminalView *> views;
    for (int i = 0; i < 4; ++i) {
        views.push_back(new TerminalView(&window));
        grid->addWidget(views.back(), i / 2, i % 2);
    }
    const QSizeF cell = views.front()->cellSize();
    const QSize start(int(2 * benchColumns * cell.width()), int(2 * benchRows * cell.height()));
    window.resize(start);
    window.show();
    constexpr qsizetype chunk = 65536;
    qsizetype at = 0;
    for (TerminalView *view : views) {
        while (view->screen().scrollbackSize() < 10000) {
            view->feed(QByteArrayView(data.constData() + at, std::min(chunk, data.size() - at)));
            at = (at + chunk) % (data.size() - chunk);
        }
    }
    // Lets the views paint and settle.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 300)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);

    DragFigures figures;
    StallMeter stalls;
    QTimer step;
    step.setTimerType(Qt::PreciseTimer);
    step.setInterval(16);
    constexpr int steps = 120;
    QObject::connect(&step, &QTimer::timeout, [&] {
        QElapsedTimer timer;
        timer.start();
        // Narrower and lower for half the drag, then back; a few pixels a step.
        const int k = figures.steps < steps / 2 ? figures.steps : steps - figures.steps;
        window.resize(heightOnly ? start.width() : start.width() - 7 * k, start.height() - 3 * k);
        for (TerminalView *view : views) {
            view->feed(QByteArrayView(data.constData() + at, 2048));
            at = (at + 2048) % (data.size() - 2048);
        }
        figures.longestStep = std::max(figures.longestStep, timer.nsecsElapsed() / 1e6);
        ++figures.steps;
    });
    step.start();
    while (figures.steps < steps)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    step.stop();
    // What a step left to do is part of the drag.
    settle.restart();
    while (settle.elapsed() < 300)
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    figures.longestTurn = stalls.longest();
    figures.longestTurnOnCpu = stalls.longestOnCpu();
    return figures;
}

void windowDrag(const QByteArray &data)
{
    for (const bool heightOnly : {false, true}) {
        const DragFigures drag = gridDrag(data, heightOnly);
        std::printf("a window drag (%s) over a 2x2 grid of views with 10000 lines each, %d steps: longest UI turn %.1f ms "
                    "(%.1f ms of it on the CPU; goal under 50 ms), longest step %.1f ms\n",
                    heightOnly ? "height alone: rows" : "width and height", drag.steps, drag.longestTurn,
                    drag.longestTurnOnCpu, drag.longestStep);
        std::fflush(stdout);
    }
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double percentile(std::vector<double> values, double share)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[std::min(values.size() - 1, size_t(values.size() * share))];
}

void echoLatency()
{
    EchoView view;
    view.resize(800, 400);
    view.show();
    bool painted = false;
    QObject::connect(&view, &TerminalView::framePainted, [&painted] { painted = true; });
    TerminalProcessSpec spec;
    spec.program = QStringLiteral("bash");
    spec.arguments = {QStringLiteral("--norc"), QStringLiteral("--noprofile"), QStringLiteral("-i")};
    spec.environment = environment();
    spec.environment.insert(QStringLiteral("PS1"), QStringLiteral("ready$ "));
    view.startProcess(spec);
    // Waits for the condition (each change comes with an event) or 5 s.
    const auto waitFor = [&](const std::function<bool()> &condition) {
        bool late = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&late] { late = true; });
        limit.start(5000);
        while (!condition() && !late)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return condition();
    };
    const auto pause = [&](int milliseconds) {
        bool over = false;
        QTimer::singleShot(milliseconds, [&over] { over = true; });
        waitFor([&over] { return over; });
    };
    if (!waitFor([&] { return view.received.contains("ready$ "); })) {
        std::printf("echo: bash did not start\n");
        return;
    }
    pause(200); // let the prompt settle
    std::vector<double> toScreen, toPaint;
    for (int i = 0; i < 300; ++i) {
        const char letter = char('a' + i % 26);
        const int key = i % 60 == 59 ? Qt::Key_Backspace : Qt::Key_A + i % 26;
        pause(30); // typing speed: keys a frame or more apart
        view.received.clear();
        painted = false;
        QElapsedTimer timer;
        timer.start();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Backspace ? QString("\x7f") : QString(QChar(letter)));
        QApplication::sendEvent(&view, &press);
        if (!waitFor([&] { return !view.received.isEmpty(); }))
            break;
        toScreen.push_back(timer.nsecsElapsed() / 1e6);
        if (!waitFor([&] { return painted; }))
            break;
        toPaint.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::printf("echo through bash (%zu keys): to the screen median %.2f ms, p95 %.2f ms; painted median %.2f ms, p95 %.2f ms\n",
                toScreen.size(), median(toScreen), percentile(toScreen, 0.95), median(toPaint), percentile(toPaint, 0.95));
}

}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const qint64 megabytes = argc > 1 && !QByteArray(argv[1]).startsWith("--") ? QByteArray(argv[1]).toLongLong() : 200;
    const qsizetype runsAt = arguments.indexOf(QStringLiteral("--runs"));
    const int runs = runsAt > 0 && runsAt + 1 < arguments.size() ? std::max(1, arguments.at(runsAt + 1).toInt()) : 5;
    const qint64 size = megabytes * 1000 * 1000;

    double load[3] = {0, 0, 0};
    ::getloadavg(load, 3);
    std::printf("%u cores, load %.1f; %lld MB of mixed output, %dx%d cells\n", std::thread::hardware_concurrency(), load[0],
                qint64(megabytes), benchColumns, benchRows);

    QTemporaryDir scratch;
    const QString file = scratch.filePath(QStringLiteral("output"));
    {
        const QByteArray data = mixedOutput(size);
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(data) != data.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
        out.close();
        windowDrag(data);
        if (arguments.contains(QStringLiteral("--drag-only")))
            return 0;
        const Rewrap rewrap = longestRewrap(data);
        std::printf("a new width with 10000 lines of scrollback: the screen laid out at once in %.1f ms at the longest "
                    "(goal under 50 ms), the rest of the scrollback in %.1f ms in slices of at most %.1f ms\n",
                    rewrap.screen, rewrap.rest, rewrap.slice);
        std::vector<double> bares, screens, ptys, views, stalls, stallsOnCpu, cpuGaps, paintsLongest, paintShares;
        for (int run = 1; run <= runs; ++run) {
            const double bare = bareRate(data);
            const double screen = screenRate(data);
            const double pty = ptyRate(file);
            const ViewFigures view = viewRate(file, size);
            // The PTY limits the view on a fast machine: its rate is set against the bare
            // reader's, measured in the same run.
            std::printf("run %d: bare libvterm %.1f MB/s, screen model %.1f MB/s, PTY reader %.1f MB/s, view %.1f MB/s "
                        "(%.0f %% of the reader, %.0f %% of libvterm); longest UI stall %.1f ms (%.1f ms of it on the CPU; "
                        "the most CPU between two turns %.1f ms); %d frames, longest paint %.1f ms, painting %.0f %% of the "
                        "time; %lld chunks of %lld bytes\n",
                        run, bare, screen, pty, view.rate, 100.0 * view.rate / pty, 100.0 * view.rate / bare, view.stall,
                        view.stallOnCpu, view.longestCpuGap, view.frames, view.paintLongest,
                        100.0 * view.paintTotal / std::max(1.0, view.milliseconds), view.chunks,
                        view.bytes / std::max<qint64>(1, view.chunks));
            std::fflush(stdout);
            bares.push_back(bare);
            screens.push_back(screen);
            ptys.push_back(pty);
            views.push_back(view.rate);
            stalls.push_back(view.stall);
            stallsOnCpu.push_back(view.stallOnCpu);
            cpuGaps.push_back(view.longestCpuGap);
            paintsLongest.push_back(view.paintLongest);
            paintShares.push_back(100.0 * view.paintTotal / std::max(1.0, view.milliseconds));
        }
        std::printf("medians of %d runs: bare libvterm %.1f MB/s; screen model without a view %.1f MB/s; PTY and reader alone "
                    "(nothing parsed or drawn) %.1f MB/s; view through a PTY %.1f MB/s (%.0f %% of the PTY reader alone, "
                    "%.0f %% of bare libvterm)\n",
                    runs, median(bares), median(screens), median(ptys), median(views),
                    100.0 * median(views) / median(ptys), 100.0 * median(views) / median(bares));
        std::printf("longest UI stall: median %.1f ms, worst %.1f ms (goal: median under 50 ms); on the CPU %.1f ms; the most "
                    "CPU between two turns %.1f ms; longest paint %.1f ms; painting %.0f %% of the view's time\n",
                    median(stalls), *std::max_element(stalls.begin(), stalls.end()), median(stallsOnCpu), median(cpuGaps),
                    median(paintsLongest), median(paintShares));
    }
    if (!app.arguments().contains(QStringLiteral("--flood-only")))
        echoLatency();
    return 0;
}
