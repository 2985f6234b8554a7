/*
 * Ties the built assemblies to one another and to the quit. Both functions look only at what
 * exists when they are called: a member still null is passed over, so an assembly built later gets
 * no quit step and no menu callback. What is handed out to act on an assembly holds a weak pointer
 * to it and does nothing once it is gone.
 */
#include "App/Views/Assemblies.h"

#include "App/QuitSequence.h"
#include "App/Views/TrayController.h"
#include "Notch/Views/NotchFleet.h"
#include "Skills/SkillInstaller.h"

#include <QPointer>

namespace {
// A step that stops one assembly's service, when the assembly was built; nothing once it is gone.
template <typename Assembly>
void addStep(QuitSequence &quit, const char *name, const std::unique_ptr<Assembly> &assembly, void (Assembly::*stop)())
{
    if (!assembly)
        return;
    quit.addStep(QString::fromLatin1(name), [weak = QPointer<Assembly>(assembly.get()), stop] {
        if (weak)
            (weak.data()->*stop)();
    });
}
}

void Assemblies::connectWindows()
{
    if (!console)
        return;
    // Members are destroyed in reverse order, the console before the tray and the notch, so their
    // menus can still hold this callback when the console is gone.
    const auto showConsole = [weak = QPointer<ConsoleAssembly>(console.get())] {
        if (weak)
            weak->show();
    };
    if (tray)
        tray->trayItem().onOpenConsole = showConsole;
    if (notch)
        notch->fleet().onOpenConsole = showConsole;
}

void Assemblies::registerQuitSteps(QuitSequence &quit)
{
    addStep(quit, "ollama relay", localEngines, &LocalEnginesAssembly::stopRelay);
    addStep(quit, "LM Studio metrics", localEngines, &LocalEnginesAssembly::stopLMStudio);
    addStep(quit, "login renewer", agents, &AgentsAssembly::stopRenewer);
    // A skill update or rollback ends at a safe point before the console goes.
    if (console)
        quit.addStep(QStringLiteral("skill operations"), [] { SkillWork::finishBeforeQuit(std::chrono::seconds(20), std::chrono::seconds(15)); });
    addStep(quit, "console", console, &ConsoleAssembly::stop);
    if (console) {
        quit.addQuestion(console->agentsQuestion());
        quit.setSaveQuestion(console->saveQuestion());
    }
    addStep(quit, "store", store, &StoreAssembly::stop);
    // The agents give two steps: the renewer stops early, the monitors only after the console and
    // the store.
    addStep(quit, "activity monitors", agents, &AgentsAssembly::stopMonitors);
    addStep(quit, "notch windows", notch, &NotchAssembly::stop);
}
