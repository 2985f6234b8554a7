#pragma once

#include "Console/State/StateFile.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

namespace Async {
class Clock;
}

// One project of the console's list, as the document holds it.
struct WorkspaceProject
{
    QString path; // exactly as stored: the entry's identity
    QString name;
    std::optional<QString> addedAt;      // stored text, not parsed
    std::optional<QString> lastOpenedAt; // absent until first opened

    bool operator==(const WorkspaceProject &) const = default;
};

// The console's list of projects: the active workspace of "~/.quibdeck/workspaces.json".
// The document is held whole as a JSON tree, so whatever else the file holds (other
// workspaces, keys added by hand) survives every save. Main thread; the file is read and
// written on a thread of its own, in order.
class Workspace : public QObject
{
    Q_OBJECT

public:
    // What was found in the file, ready for the constructor.
    struct Loaded
    {
        QString file;
        std::shared_ptr<StateFile::Json> document;
        bool fileExists = false;
        // Contents that were not used and could not be kept yet: kept before the first write.
        std::optional<StateFile::Contents> toKeep;
    };

    // "~/.quibdeck/workspaces.json".
    static QString defaultFile();

    // Reads and repairs the document; blocks on the disk (call it off the main thread). An
    // unusable file is kept as a numbered copy at once; an unreadable one is moved aside before
    // it would be replaced.
    // `now` stamps a default document.
    static Loaded read(const QString &file, const QDateTime &now);

    // read() off the main thread.
    static QCoro::Task<Loaded> load(QString file, QDateTime now);

    // Writes the default document at once when there was no file. The clock outlives the list.
    explicit Workspace(Loaded loaded, Async::Clock &clock, QObject *parent = nullptr);
    ~Workspace() override;

    const QList<WorkspaceProject> &projects() const { return m_projects; }
    const std::optional<QString> &currentProject() const { return m_currentProject; }
    // Not stored in the document.
    void setCurrentProject(std::optional<QString> path);

    // Appends a project; false (nothing changes) when the path is listed already. Without a
    // name (or with an empty one) the folder's last path component is shown.
    bool add(const QString &path, const std::optional<QString> &name = std::nullopt);
    // Removes every entry of the path and saves (also when none was listed).
    void remove(const QString &path);
    // Makes the path current and stamps its entry's last-opened time.
    void open(const QString &path);

    // Blocks until every save asked for so far has ended: for tests and quitting.
    void waitForSaves();

    // The JSON document as it would be written; for tests.
    QByteArray serialised() const;

signals:
    void projectsChanged();
    void currentProjectChanged();

private:
    StateFile::Json &rawProjects();
    std::optional<qsizetype> index(const QString &path) const;
    void save();
    void publish();

    QString m_file;
    std::shared_ptr<StateFile::Json> m_document;
    Async::Clock &m_clock; // Not owned.
    QList<WorkspaceProject> m_projects;
    std::optional<QString> m_currentProject;
    // Touched by the writing thread only once the first save is queued.
    std::shared_ptr<std::optional<StateFile::Contents>> m_toKeep;
    QThreadPool m_writer;
};
