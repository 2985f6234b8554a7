#pragma once

#include <QByteArray>
#include <QString>

// The test programs run offscreen. What only happens on X11 (pixels sent to a window, questions
// asked of the X server on Qt's own connection) is tested by running one test of the same
// program again in a child, on Qt's X11 platform and an Xvfb of its own.
namespace Testing {

struct ChildRun
{
    bool ran = false; // Xvfb and the child started, and the child ended
    int exitCode = -1;
    QByteArray output;
    // The child ran the one test and it passed.
    bool passed() const { return ran && exitCode == 0 && output.contains("[  PASSED  ] 1 test"); }
};

// Runs the test named `test` (Suite.Name) of this program on a fresh Xvfb. Needs Xvfb: check
// with QUIB_SKIP_UNLESS_INSTALLED first.
ChildRun runOnX11(const QString &test);

}
