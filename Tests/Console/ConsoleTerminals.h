#pragma once

#include "ConsoleKit/Toaster.h"
#include "Platform/UserDefaults.h"
#include "Terminal/Views/ConsoleTerminalView.h"
#include "Terminal/Views/TerminalStore.h"

#include <QTemporaryDir>

#include <memory>

namespace ConsoleTerminals {

// A terminal store over a defaults file of its own whose terminals run real login shells (sh,
// also for a terminal opened without a shell named), and the toaster the views report to.
struct Terminals
{
    QTemporaryDir folder;
    Async::ManualClock clock;
    QByteArray oldShell = qgetenv("SHELL");
    std::unique_ptr<UserDefaults> defaults = std::make_unique<UserDefaults>(folder.filePath("defaults.json"));
    std::unique_ptr<TerminalStore> store;
    Toaster toaster{clock};

    Terminals()
    {
        qputenv("SHELL", "/bin/sh");
        store = std::make_unique<TerminalStore>(*defaults, clock);
    }
    ~Terminals()
    {
        store.reset();
        qputenv("SHELL", oldShell);
    }
    Terminals(const Terminals &) = delete;
    Terminals &operator=(const Terminals &) = delete;

    TerminalSession *open()
    {
        return store->create(TerminalStore::Request{.folder = std::nullopt,
                                                    .name = std::nullopt,
                                                    .aiTool = std::nullopt,
                                                    .command = std::nullopt,
                                                    .shell = QStringLiteral("/bin/sh")});
    }
};

} // namespace ConsoleTerminals
