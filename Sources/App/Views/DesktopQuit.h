#pragma once

class QGuiApplication;
class QuitSequence;

// The quit paths of a program with windows.
namespace DesktopQuit {

// Routes every quit path of `application` to `quit`: those of QuitSequence::attach and the
// session manager's commit request; closing the last window never quits. Does nothing when
// `quit` is attached already.
void attach(QuitSequence &quit, QGuiApplication &application);

}
