/*
 * Passes each call on to the editor tabs part, at times under another name there, such as follow
 * for moved files, and keeps no state of its own.
 */
#include "Console/Root/ConsoleModel.h"

// The console model's editor tabs, as its public interface has them: ConsoleEditorTabs keeps them.

void ConsoleModel::openFile(const QString &path, std::optional<int> line)
{
    m_editorTabs->open(path, line);
}

void ConsoleModel::closeEditors(QList<std::shared_ptr<ConsoleEditor>> editors, std::function<void()> then,
                                std::function<void()> orElse)
{
    // The list and both callbacks are moved on, not copied, as nothing here needs them afterwards;
    // which callback runs is decided by the part when the closing ends.
    m_editorTabs->close(std::move(editors), std::move(then), std::move(orElse));
}

void ConsoleModel::closeUnsavedEditors(std::function<void()> then, std::function<void()> orElse)
{
    m_editorTabs->closeUnsaved(std::move(then), std::move(orElse));
}

QStringList ConsoleModel::unsavedEditors(const QString &path) const
{
    return m_editorTabs->unsavedIn(path);
}

Alerts::SaveChoice ConsoleModel::askSaveChanges(const QString &name)
{
    return m_editorTabs->askSaveChanges(name);
}

void ConsoleModel::moveEditors(const QString &from, const QString &to)
{
    m_editorTabs->follow(from, to);
}

void ConsoleModel::moveEditor(const std::shared_ptr<ConsoleEditor> &editor, qsizetype index)
{
    m_editorTabs->move(editor, index);
}

void ConsoleModel::activateAdjacentTab(int offset)
{
    m_editorTabs->activateAdjacentTab(offset);
}
