#pragma once

#include <csignal>

// Steps of a forked child before it runs its program: async-signal-safe calls only.
namespace ForkedChild {

// What the application ignores, blocks or handles is the program's own business again.
inline void restoreDefaultSignals()
{
    struct sigaction defaults = {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int number = 1; number < NSIG; ++number)
        ::sigaction(number, &defaults, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

}
