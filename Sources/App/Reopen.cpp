/*
 * Runs at most one of two callbacks, testing each before calling it.
 */
#include "App/Reopen.h"

namespace Reopen {

bool handle(const std::function<void()> &showConsole, const std::function<void()> &showSettings)
{
    if (showConsole)
        showConsole();
    else if (showSettings)
        showSettings();
    return true;
}

}
