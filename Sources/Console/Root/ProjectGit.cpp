#include "Console/Root/ProjectGit.h"

ProjectGit::ProjectGit(Async::Clock &clock, UserDefaults *defaults)
    : m_model(clock, defaults)
{
    // The console model sets its hooks after this is made: look them up on each call.
    m_model.close = [this] { close(); };
    m_model.onCount = [this](int count) { onCount(count); };
    m_model.openInEditor = [this](const QString &path) { openInEditor(path); };
    // The poller reads git only after something in the project changed.
    m_model.setWatchesFiles(true);
}

void ProjectGit::setProject(const std::optional<QString> &folder)
{
    m_model.setProject(folder);
}

void ProjectGit::setVisible(bool visible)
{
    m_model.setVisible(visible);
}
