#pragma once

#include <functional>

// What opening the application again does while it runs: the console comes forward when
// there is one, otherwise the settings window opens. An absent action stands for a window
// that does not exist (demo mode has neither). The answer is always true.
namespace Reopen {
bool handle(const std::function<void()> &showConsole, const std::function<void()> &showSettings);
}
