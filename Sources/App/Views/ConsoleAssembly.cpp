#include "App/Views/ConsoleAssembly.h"

#include "Console/AIToolDetector.h"
#include "Console/AITools.h"
#include "Console/ConsoleAppearance.h"
#include "Console/ConsoleTheme.h"
#include "Console/SavedPrompts.h"
#include "Console/Toaster.h"
#include "Console/Model/ConsoleModel.h"
#include "Console/Views/ConsoleThemeColors.h"
#include "Notch/Views/NotchFleet.h"
#include "Settings/Preferences.h"
#include "Terminal/Views/TerminalStore.h"

ConsoleAssembly::ConsoleAssembly(Preferences &preferences, NotchFleet &fleet, AppearanceCenter &center,
                                 Workspace::Loaded workspace, UserDefaults &defaults, Async::Clock &clock,
                                 QObject *parent)
    : QObject(parent)
    , m_theme(ConsoleThemeColors::makeDesktopTheme(center))
    , m_appearance(std::make_unique<ConsoleAppearance>(clock))
{
    // The theme hands its colours to the notch; the notch's own accent choice stays on top.
    m_theme->onChange = [&preferences, fleet = QPointer<NotchFleet>(&fleet)] {
        if (fleet)
            fleet->apply(preferences.accentColor());
    };
    fleet.apply(preferences.accentColor());
    m_appearance->onSaved = [theme = QPointer<ConsoleTheme>(m_theme.get())] {
        if (theme)
            theme->refresh();
    };

    auto terminals = std::make_unique<TerminalStore>(defaults, clock);
    m_terminals = terminals.get();
    ConsoleModel::Setup setup;
    setup.terminals = std::move(terminals);
    setup.workspace = std::make_unique<Workspace>(std::move(workspace), clock);
    setup.defaults = &defaults;
    setup.clock = &clock;
    m_model = std::make_unique<ConsoleModel>(*m_theme, std::move(setup));

    // A local model starts in a new terminal of the current project.
    m_model->tools().startLocal = [model = QPointer<ConsoleModel>(m_model.get())](const QString &command) {
        if (!model)
            return;
        try {
            model->terminals().activate(model->terminals().create({.command = command}));
        } catch (const TerminalError &error) {
            model->toaster().show(error.message(), false);
        }
    };
}

ConsoleAssembly::~ConsoleAssembly()
{
    // The model goes before the theme it was given.
    m_model.reset();
}

bool ConsoleAssembly::focusTerminal(qint64 pid)
{
    return m_model->focusTerminal(pid);
}

void ConsoleAssembly::stop()
{
    if (m_terminals)
        for (TerminalSession *session : m_terminals->sessions())
            m_terminals->close(session);
    m_model->workspace().waitForSaves();
}
