#pragma once

#include <QString>

class ManualAnimationDriver;

// The console terminal view running a real short-lived child that prints coloured text, and
// the missing-tool card over a terminal and alone, dark and light: console-terminal-*.png.
void writeConsoleTerminalSheets(const QString &folder, ManualAnimationDriver &clock);
