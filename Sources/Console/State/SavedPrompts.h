#pragma once

#include "Platform/SharedTask.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace Async {
class Clock;
}

struct SavedPrompt
{
    QString id;
    QString title;
    QString content;
    QString category;
    bool favorite = false;
    std::optional<QString> createdAt; // stored text, not parsed
    std::optional<QString> updatedAt;

    bool operator==(const SavedPrompt &) const = default;
};

// The prompts the user keeps for reuse: global ones in the console's data folder
// ("saved-prompts.json") and the current project's (".quibdeck/saved-prompts.json" in it).
// The files are the truth: every change reads its file afresh, changes the JSON tree (keys this
// program does not read survive), writes it whole and reloads both lists. A file that cannot
// be used is never replaced before a copy of it is kept.
//
// Main thread. The files are read and written on a thread of this object's own, one operation
// after the other, in the order they were asked for; a project's file is another person's
// input and is never read or written through a link.
class SavedPrompts : public QObject
{
    Q_OBJECT

public:
    enum class Scope
    {
        global,
        project,
    };

    // Starts with both lists empty, creates the global file when it is missing, then reloads.
    explicit SavedPrompts(std::optional<QString> projectPath, Async::Clock &clock, QObject *parent = nullptr);
    ~SavedPrompts() override;

    const QList<SavedPrompt> &global() const { return m_global; }
    const QList<SavedPrompt> &project() const { return m_project; }

    const std::optional<QString> &projectPath() const { return m_projectPath; }
    // The console model reloads after it.
    void setProjectPath(std::optional<QString> path);

    // Ends when the global file exists and the first lists are in.
    Async::SharedTask<void> started() const { return m_started; }

    QCoro::Task<void> reload();
    // The new prompt as read back from what was written; absent without a project for the
    // project scope or when the file was not written.
    QCoro::Task<std::optional<SavedPrompt>> add(Scope scope, QString title, QString content, QString category);
    // Changes the fields given; absent when there is no project, no prompt of that id, or the
    // file was not written.
    QCoro::Task<std::optional<SavedPrompt>> update(Scope scope, QString id, std::optional<QString> title,
                                                   std::optional<QString> content, std::optional<QString> category,
                                                   std::optional<bool> favorite);
    // Deletes the first prompt of that id; true only when it was removed and the file written.
    QCoro::Task<bool> remove(Scope scope, QString id);

    // "saved-prompts.json" in the console's data folder.
    static QString globalFile();
    // The project's file, after moving one left at the top of the project into ".quibdeck".
    // Blocks on the disk.
    static QString projectFile(const QString &projectPath);

    struct Lists
    {
        QList<SavedPrompt> global;
        QList<SavedPrompt> project;
    };
    struct Outcome
    {
        std::optional<SavedPrompt> prompt;
        bool done = false;
        std::optional<Lists> lists; // absent when the operation reloaded nothing
    };
    struct Files
    {
        QString global;
        std::optional<QString> project;
    };

signals:
    void listsChanged();

private:
    QCoro::Task<void> begin();
    QCoro::Task<Outcome> perform(std::function<Outcome(const Files &)> job);

    Async::Clock &m_clock; // Not owned.
    std::optional<QString> m_projectPath;
    quint64 m_generation = 0;
    QList<SavedPrompt> m_global;
    QList<SavedPrompt> m_project;
    std::unique_ptr<QThreadPool> m_files;
    Async::SharedTask<void> m_started;
};
