#include "Console/Root/ConsoleModel.h"

// The console model's projects, as its public interface has them: ConsoleProjects handles them.

void ConsoleModel::applyProject()
{
    m_projects->apply();
}

void ConsoleModel::addProjectFolder()
{
    m_projects->addFolder();
}

void ConsoleModel::createProject()
{
    m_projects->create();
}

QString ConsoleModel::removalDetail(qsizetype terminals, bool agentsRunning)
{
    return ConsoleProjects::removalDetail(terminals, agentsRunning);
}

void ConsoleModel::removeProject(const WorkspaceProject &project)
{
    m_projects->remove(project);
}

void ConsoleModel::openAdjacentProject(int offset)
{
    m_projects->openAdjacent(offset);
}
