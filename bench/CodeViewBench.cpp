// The code view on large files: a 5 MB C++ source, a 100,000-line Python file and a C++ file
// at the colouring limit; then files of long lines, for the UI thread's longest turn while they
// open and resize and the memory left once they are closed. For each, opened through the editor model as a tab opens it: open to
// first paint, the whole text in place, colours on the visible part and on the whole, the median keystroke-to-paint while
// typing in the middle, and fold-all (the fold command) with its repaint. Runs offscreen unless a display
// platform is given:
//   build/bench/CodeViewBench
#include "Console/Editor/CodeSyntax.h"
#include "Console/Editor/EditorModel.h"
#include "Console/Editor/Views/CodeView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

void pumpUntil(const std::function<bool()> &done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
}

QString cppSource(qsizetype bytes)
{
    const QString unit = QStringLiteral("namespace demo {\n"
                                        "// A small class with a method and a loop.\n"
                                        "class Counter {\n"
                                        "public:\n"
                                        "    int count(const char *text) const {\n"
                                        "        int n = 0;\n"
                                        "        for (int i = 0; text[i] != '\\0'; ++i) {\n"
                                        "            if (text[i] == '\\n') { ++n; }\n"
                                        "        }\n"
                                        "        return n + 42;\n"
                                        "    }\n"
                                        "};\n"
                                        "}\n");
    QString text;
    text.reserve(bytes + unit.size());
    while (text.size() < bytes)
        text += unit;
    return text;
}

QString pythonLines(int lines)
{
    QString text;
    for (int i = 0; i < lines; ++i)
        text += i % 4 == 0 ? QStringLiteral("def f%1(x):\n").arg(i) : QStringLiteral("    return x + %1\n").arg(i);
    return text;
}

// A real file, written once and opened through the editor model as a tab opens it.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QString &text)
{
    const QString path = dir.filePath(name);
    QFile out(path);
    out.open(QIODevice::WriteOnly);
    out.write(text.toUtf8());
    out.close();
    return path;
}

// The same text in a bare plain-text edit: what the text document alone costs.
double bareFirstPaint(const QString &text)
{
    QPlainTextEdit bare;
    bare.resize(1000, 800);
    PaintCounter counter;
    bare.viewport()->installEventFilter(&counter);
    bare.show();
    pumpUntil([&] { return counter.paints > 0; });
    QElapsedTimer timer;
    timer.start();
    const int before = counter.paints;
    bare.setPlainText(text);
    pumpUntil([&] { return counter.paints > before; });
    return timer.nsecsElapsed() / 1e6;
}

void run(const char *label, const QTemporaryDir &dir, const QString &file, const QString &source)
{
    const QString path = writeFile(dir, file, source);
    CodeView view;
    view.resize(1000, 800);
    CodeView::Colors colors;
    for (const CodeSyntax::Token token : CodeSyntax::allTokens)
        colors.tokens.insert(token, QColor(40 * int(token), 90, 160));
    view.setColors(colors);
    view.setGrammar(CodeSyntax::grammar(file));
    PaintCounter counter;
    view.viewport()->installEventFilter(&counter);
    view.show();
    pumpUntil([&] { return counter.paints > 0; });
    QSignalSpy applied(&view, &CodeView::analysisApplied);

    QElapsedTimer timer;
    timer.start();
    const int before = counter.paints;
    EditorModel model(path, dir.path(), std::nullopt);
    // The longest the UI thread was busy between two turns of the event loop while waiting.
    double readStall = 0;
    QElapsedTimer turn;
    while (model.content().kind == EditorModel::Content::Kind::loading) {
        turn.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        readStall = std::max(readStall, turn.nsecsElapsed() / 1e6);
    }
    if (model.content().kind != EditorModel::Content::Kind::text) {
        std::printf("%s: the editor model did not open it as text\n", label);
        return;
    }
    const double read = timer.nsecsElapsed() / 1e6;
    const QString text = model.savedText();
    view.load(text);
    pumpUntil([&] { return counter.paints > before; });
    const double firstPaint = timer.nsecsElapsed() / 1e6;
    double stall = 0;
    while (!view.isLoaded()) {
        turn.restart();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        stall = std::max(stall, turn.nsecsElapsed() / 1e6);
    }
    const double whole = timer.nsecsElapsed() / 1e6;
    // The lines on screen take their colours before the rest: the first line tells when.
    double visible = -1;
    pumpUntil([&] {
        if (visible < 0 && !view.document()->firstBlock().layout()->formats().isEmpty())
            visible = timer.nsecsElapsed() / 1e6;
        for (const auto &args : applied)
            if (args.at(0).value<quint64>() == view.generation())
                return true;
        return false;
    });
    const double pass = timer.nsecsElapsed() / 1e6;
    const bool colouring = text.size() <= CodeSyntax::tokenisingLimit;

    QTextCursor middle(view.document());
    middle.setPosition(int(view.document()->findBlockByNumber(view.document()->blockCount() / 2).position()));
    view.setTextCursor(middle);
    view.ensureCursorVisible();
    QCoreApplication::processEvents();
    QList<double> latencies;
    for (int i = 0; i < 200; ++i) {
        const int seen = counter.paints;
        timer.restart();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
        QCoreApplication::sendEvent(&view, &press);
        pumpUntil([&] { return counter.paints > seen; });
        latencies.append(timer.nsecsElapsed() / 1e6);
    }
    std::sort(latencies.begin(), latencies.end());

    applied.clear();
    view.recolor();
    pumpUntil([&] { return !applied.isEmpty(); });
    timer.restart();
    const int seen = counter.paints;
    view.apply(CodeFold::foldAll);
    pumpUntil([&] { return counter.paints > seen; });
    const double foldAll = timer.nsecsElapsed() / 1e6;

    std::printf("%s: %lld units, %d lines, %d folds\n", label, static_cast<long long>(text.size()),
                view.document()->blockCount(), int(view.folds().size()));
    std::printf("  open to first paint       %8.1f ms (target < 300); the model's read %.1f ms (the UI thread's "
                "longest turn %.1f ms); a bare QPlainTextEdit's set text to paint %.1f ms\n",
                firstPaint, read, readStall, bareFirstPaint(text));
    std::printf("  whole text in the view    %8.1f ms after opening; the UI thread's longest turn meanwhile %.1f ms\n",
                whole, stall);
    if (colouring)
        std::printf("  coloured: visible part    %8.1f ms, the whole %.1f ms after opening\n", visible, pass);
    else
        std::printf("  analysis pass (not coloured, over the limit) %.1f ms after opening\n", pass);
    std::printf("  keystroke to paint median %8.2f ms (target < 16), 90th %.2f ms\n", latencies[latencies.size() / 2],
                latencies[latencies.size() * 9 / 10]);
    std::printf("  fold all with repaint     %8.1f ms (target < 200)\n", foldAll);
}

// Resident memory in MB, from /proc.
double residentMB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * 4096 / 1e6 : -1;
}

// Opens a file as a tab does (the model's read, then the view when it is text), resizes the
// view back and forth with wrapping on, closes it, and reports the UI thread's longest turn in
// each phase and the memory left after closing.
void longLines(const char *label, const QTemporaryDir &dir, const QString &file, const QString &source)
{
    const QString path = writeFile(dir, file, source);
    const double before = residentMB();
    QElapsedTimer turn;
    double openTurn = 0;
    double resizeTurn = 0;
    QString shown;
    {
        EditorModel model(path, dir.path(), std::nullopt);
        while (model.content().kind == EditorModel::Content::Kind::loading) {
            turn.restart();
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            openTurn = std::max(openTurn, turn.nsecsElapsed() / 1e6);
        }
        if (model.content().kind != EditorModel::Content::Kind::text) {
            shown = QStringLiteral("a notice: ") + model.content().title;
        } else {
            shown = QStringLiteral("text");
            auto view = std::make_unique<CodeView>();
            view->resize(1000, 800);
            view->setGrammar(CodeSyntax::grammar(file));
            view->show();
            QCoreApplication::processEvents();
            turn.restart();
            view->load(model.savedText());
            QCoreApplication::processEvents();
            openTurn = std::max(openTurn, turn.nsecsElapsed() / 1e6);
            for (int i = 0; i < 200 && !view->isLoaded(); ++i) {
                turn.restart();
                QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
                openTurn = std::max(openTurn, turn.nsecsElapsed() / 1e6);
            }
            pumpUntil([&] { return view->isLoaded(); });
            for (int i = 0; i < 6; ++i) {
                turn.restart();
                view->resize(i % 2 ? 1000 : 700, 800);
                view->repaint();
                QCoreApplication::processEvents();
                resizeTurn = std::max(resizeTurn, turn.nsecsElapsed() / 1e6);
            }
        }
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    std::printf("%s: %lld units, opens as %s\n", label, static_cast<long long>(source.size()), qPrintable(shown));
    std::printf("  longest UI turn: opening %.1f ms, resizing %.1f ms (target < 50); memory %.0f MB before, "
                "%.0f MB after closing\n",
                openTurn, resizeTurn, before, residentMB());
}

QString oneLineScript(qsizetype units)
{
    QString line;
    line.reserve(units + 64);
    for (int i = 0; line.size() < units; ++i)
        line += QStringLiteral("var a%1=function(b){return b+%1};").arg(i);
    line.truncate(units);
    return line;
}

// Lines as long as the editor lays out, up to `bytes`.
QString longestLines(qsizetype bytes)
{
    const QString line = oneLineScript(EditorModel::longestLineUnits) + QLatin1Char('\n');
    QString text;
    text.reserve(bytes + line.size());
    while (text.size() + line.size() <= bytes)
        text += line;
    return text;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    double load[3] = {};
    getloadavg(load, 3);
    std::printf("%d cores, load average %.2f %.2f %.2f\n", QThread::idealThreadCount(), load[0], load[1], load[2]);
    run("5 MB C++ source", dir, QStringLiteral("big.cpp"), cppSource(5'000'000));
    run("100,000-line Python", dir, QStringLiteral("lines.py"), pythonLines(100'000));
    run("C++ at the colouring limit", dir, QStringLiteral("limit.cpp"), cppSource(CodeSyntax::tokenisingLimit - 400));
    longLines("One 1,000,000-character line", dir, QStringLiteral("long.txt"), oneLineScript(1'000'000));
    longLines("5 MB one-line script", dir, QStringLiteral("bundle.min.js"), oneLineScript(5'000'000));
    longLines("5 MB of the longest lines the editor takes", dir, QStringLiteral("wide.js"), longestLines(5'000'000));
    return 0;
}
