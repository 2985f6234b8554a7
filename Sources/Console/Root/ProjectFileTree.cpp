/*
 * Passes a file tree model's errors, renames and file operations on to the console's hooks, and
 * each folder to open down to the model.
 */
#include "Console/Root/ProjectFileTree.h"

ProjectFileTree::ProjectFileTree(Async::Clock &clock)
    : m_model(clock)
{
    m_errors = QObject::connect(&m_model, &FileTreeModel::errorChanged, &m_model, [this] {
        if (const std::optional<QString> &error = m_model.error())
            onError(*error);
    });
    m_renames = QObject::connect(&m_model, &FileTreeModel::renamed, &m_model,
                                 [this](const QString &from, const QString &to) { onRenamed(from, to); });
    m_operations = QObject::connect(&m_model, &FileTreeModel::operated, &m_model, [this] { onFilesChanged(); });
}

ProjectFileTree::~ProjectFileTree()
{
    // Cut before the members go, so a signal from the model during its destruction cannot run a
    // lambda on this half-destroyed object.
    QObject::disconnect(m_errors);
    QObject::disconnect(m_renames);
    QObject::disconnect(m_operations);
}

void ProjectFileTree::open(const std::optional<QString> &folder)
{
    m_model.open(folder);
}
