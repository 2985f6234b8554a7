#pragma once

#include "Console/Root/ConsoleFileTree.h"
#include "Files/FileTreeModel.h"

#include <QMetaObject>

// The console's file tree: the project's FileTreeModel, opened on each project the console
// model switches to, its new errors handed to the console model's toasts. Main thread.
class ProjectFileTree final : public ConsoleFileTree
{
public:
    explicit ProjectFileTree(Async::Clock &clock = Async::Clock::system());
    ~ProjectFileTree() override;

    void open(const std::optional<QString> &folder) override;

    FileTreeModel &model() { return m_model; }

private:
    FileTreeModel m_model;
    QMetaObject::Connection m_errors;
    QMetaObject::Connection m_renames;
    QMetaObject::Connection m_operations;
};
