#pragma once

#include "Console/Root/ConsoleEditor.h"
#include "Support/Alerts.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class TerminalSessionStore;
class Toaster;
class Workspace;

// The console's editor tabs: opening a project file, activating, moving, following renames,
// closing with the question about unsaved changes. Part of the console model, which publishes
// its values. Main thread.
class ConsoleEditorTabs : public QObject
{
    Q_OBJECT

public:
    using EditorFactory = std::function<std::shared_ptr<ConsoleEditor>(const QString &path, const QString &root,
                                                                      std::optional<int> line)>;

    struct Parts
    {
        Workspace &workspace;
        TerminalSessionStore &terminals;
        Toaster &toaster;
        // Without it no tab opens.
        EditorFactory makeEditor;
        // A question of a tab, answered by the window: the index of the chosen button.
        std::function<qsizetype(const Alerts::Question &)> ask;
        // A tab's question for a short text: the text typed, none when cancelled.
        std::function<std::optional<QString>(const Alerts::TextQuestion &)> askText;
        // A tab wrote its file.
        std::function<void()> saved = [] {};
    };

    explicit ConsoleEditorTabs(Parts parts, QObject *parent = nullptr);

    const QList<std::shared_ptr<ConsoleEditor>> &editors() const { return m_editors; }
    const std::optional<QString> &activeID() const { return m_activeID; }
    void setActiveID(const std::optional<QString> &id);
    // The open tab whose path is the active id.
    std::shared_ptr<ConsoleEditor> active() const;
    bool hidden() const { return m_hidden; }
    void setHidden(bool hidden);

    void open(const QString &path, std::optional<int> line);
    void close(QList<std::shared_ptr<ConsoleEditor>> editors, std::function<void()> then, std::function<void()> orElse);
    void closeUnsaved(std::function<void()> then, std::function<void()> orElse);
    // The names of the files whose tabs hold unsaved edits: the file `path` itself, or those
    // inside the folder `path`.
    QStringList unsavedIn(const QString &path) const;
    Alerts::SaveChoice askSaveChanges(const QString &name);
    void follow(const QString &from, const QString &to);
    void move(const std::shared_ptr<ConsoleEditor> &editor, qsizetype index);
    void activateAdjacent(int offset);
    void activateAdjacentTab(int offset);

signals:
    void editorsChanged();
    void activeIDChanged();
    void hiddenChanged();

private:
    void remove(const std::shared_ptr<ConsoleEditor> &editor);

    Parts m_parts;
    QList<std::shared_ptr<ConsoleEditor>> m_editors;
    std::optional<QString> m_activeID;
    bool m_hidden = false;
};
