/*
 * Opens folders in a file tree model and passes its errors on, cutting that connection on
 * destruction because the handler uses this object.
 */
#include "Console/Model/ProjectFileTree.h"

ProjectFileTree::ProjectFileTree(Async::Clock &clock)
    : m_model(clock)
{
    m_errors = QObject::connect(&m_model, &FileTreeModel::errorChanged, &m_model, [this] {
        if (const std::optional<QString> &error = m_model.error())
            onError(*error);
    });
}

ProjectFileTree::~ProjectFileTree()
{
    QObject::disconnect(m_errors);
}

void ProjectFileTree::open(const std::optional<QString> &folder)
{
    m_model.open(folder);
}
