/*
 * Keeps a list of projects in a JSON document and mirrors it to a file. read() or load() first
 * turns the file into a Loaded with a usable document, which the constructor takes over. Changes
 * edit the tree, then save() queues a write of its text and publish() derives the typed list from
 * it, signalling when that list differs. The tree stays with the caller's thread; the writing
 * thread gets byte snapshots and the shared m_toKeep.
 */
#include "Console/State/Workspace.h"

#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/FileStore.h"
#include "Platform/JsonRead.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"

#include <QDir>
#include <QFileInfo>

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Workspaces {

namespace {

using Json = StateFile::Json;

// Builds the same shape normalised() guarantees, so the default document needs no repair. The
// members are written in the order they are added here.
Json makeDefault(const QDateTime &now)
{
    Json workspace = Json::object();
    workspace["name"] = "Default Workspace";
    workspace["createdAt"] = StateFile::timeText(now).toStdString();
    workspace["projects"] = Json::array();
    Json document = Json::object();
    document["version"] = "1.1";
    document["activeWorkspace"] = "default";
    document["workspaces"] = Json::object();
    document["workspaces"]["default"] = std::move(workspace);
    return document;
}

// Establishes what every operation relies on: an active workspace object with a projects
// array. `lost` is set when something of the file had to be dropped for it.
Json normalised(Json value, const QDateTime &now, bool &lost)
{
    // Without a workspaces object there is nothing to repair, so the whole document is replaced
    // and the loss reported.
    if (!value.is_object() || !value.contains("workspaces") || !value["workspaces"].is_object()) {
        lost = true;
        return makeDefault(now);
    }
    Json &workspaces = value["workspaces"];
    const auto active = value.find("activeWorkspace");
    std::string key = active != value.end() && active->is_string() ? active->get<std::string>() : std::string();
    const auto chosen = workspaces.find(key);
    // When the active key names no workspace object, the smallest key of those that do is taken,
    // so the choice doesn't depend on the file's order: of "work" and "home" it is "home". Nothing
    // is dropped, so `lost` stays as it was.
    if (chosen == workspaces.end() || !chosen->is_object()) {
        std::vector<std::string> keys;
        for (auto it = workspaces.begin(); it != workspaces.end(); ++it)
            if (it.value().is_object())
                keys.push_back(it.key());
        if (keys.empty()) {
            lost = true;
            return makeDefault(now);
        }
        key = *std::min_element(keys.begin(), keys.end());
    }
    Json &workspace = workspaces[key];
    const auto projects = workspace.find("projects");
    // A missing list is simply added; one of another type is overwritten, which counts as a loss.
    if (projects == workspace.end()) {
        workspace["projects"] = Json::array();
    } else if (!projects->is_array()) {
        lost = true;
        *projects = Json::array();
    }
    // Last: an object's members move when one is added, and `workspaces` points into it.
    value["activeWorkspace"] = key;
    return value;
}

// Null for an entry that is no object or has no text path. The pointer leads into the entry, so it
// must not be used after the entry is moved or changed.
const std::string *pathOf(const Json &entry)
{
    if (!entry.is_object())
        return nullptr;
    const auto path = entry.find("path");
    return path != entry.end() && path->is_string() ? &path->get_ref<const std::string &>() : nullptr;
}

// The active workspace's projects; the document holds them from the end of loading on.
const Json &projectsOf(const Json &document)
{
    // at() throws on a missing key, where [] on a mutable tree would insert it; this relies on the
    // shape normalised() set up.
    return document.at("workspaces").at(document.at("activeWorkspace").get_ref<const std::string &>()).at("projects");
}

}

}

QString Workspace::defaultFile()
{
    return Paths::joined(Paths::home(), QStringLiteral(".quibdeck/workspaces.json"));
}

Workspace::Loaded Workspace::read(const QString &file, const QDateTime &now)
{
    Loaded loaded;
    loaded.file = file;
    StateFile::Contents contents = StateFile::read(file, true);
    loaded.fileExists = contents.found != StateFile::Found::absent;
    bool lost = contents.found == StateFile::Found::notJson;
    // normalised() may set `lost` as well, so this has to run before the test below.
    loaded.document = std::make_shared<StateFile::Json>(contents.found == StateFile::Found::document
                                                            ? Workspaces::normalised(*contents.json, now, lost)
                                                            : Workspaces::makeDefault(now));
    // The parsed tree is no longer needed: keep() works from the outcome and the bytes.
    contents.json.reset();
    if (lost) {
        // Never replaced without a copy: kept now, or before the first write when that fails.
        if (StateFile::keep(file, contents))
            qCCritical(Log::console(), "Unreadable workspace file; kept a .backup");
        else
            loaded.toKeep = std::move(contents);
    } else if (contents.found == StateFile::Found::unreadable) {
        // Nothing is moved yet: the file stays in place until a change really has to be written.
        loaded.toKeep = std::move(contents);
    }
    return loaded;
}

QCoro::Task<Workspace::Loaded> Workspace::load(QString file, QDateTime now)
{
    // The file name and time are captured by value, because the work runs on another thread.
    auto work = [file, now] { return read(file, now); };
    co_return co_await Async::runInBackground(std::move(work));
}

Workspace::Workspace(Loaded loaded, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_file(std::move(loaded.file))
    , m_document(std::move(loaded.document))
    , m_clock(clock)
    , m_toKeep(std::make_shared<std::optional<StateFile::Contents>>(std::move(loaded.toKeep)))
{
    // One writer, so the saves land in the order they were made.
    m_writer.setMaxThreadCount(1);
    // An existing file is not rewritten on loading, even if its document was repaired; the repair
    // reaches the disk with the next save.
    if (loaded.fileExists)
        publish();
    else
        save();
}

Workspace::~Workspace()
{
    waitForSaves();
}

void Workspace::setCurrentProject(std::optional<QString> path)
{
    if (m_currentProject == path)
        return;
    m_currentProject = std::move(path);
    emit currentProjectChanged();
}

StateFile::Json &Workspace::rawProjects()
{
    StateFile::Json &document = *m_document;
    // The reference leads into the tree and holds until the document's members change. As []
    // inserts what is missing, this too needs the normalised shape.
    return document["workspaces"][document["activeWorkspace"].get<std::string>()]["projects"];
}

std::optional<qsizetype> Workspace::index(const QString &path) const
{
    const std::string wanted = path.toStdString();
    const StateFile::Json &projects = Workspaces::projectsOf(*m_document);
    // Paths are compared as exact text: "/a" and "/a/" are two projects. With duplicates the first
    // entry is found.
    for (std::size_t i = 0; i < projects.size(); ++i)
        if (const std::string *entryPath = Workspaces::pathOf(projects[i]); entryPath && *entryPath == wanted)
            return qsizetype(i);
    return std::nullopt;
}

bool Workspace::add(const QString &path, const std::optional<QString> &name)
{
    if (index(path))
        return false;
    StateFile::Json entry = StateFile::Json::object();
    entry["path"] = path.toStdString();
    entry["name"] = (name && !name->isEmpty() ? *name : Paths::lastComponent(path)).toStdString();
    entry["addedAt"] = StateFile::timeText(m_clock.now()).toStdString();
    // Stays null until open() stamps it.
    entry["lastOpenedAt"] = nullptr;
    rawProjects().push_back(std::move(entry));
    save();
    return true;
}

void Workspace::remove(const QString &path)
{
    const std::string wanted = path.toStdString();
    StateFile::Json &projects = rawProjects();
    StateFile::Json kept = StateFile::Json::array();
    for (StateFile::Json &entry : projects) {
        const std::string *entryPath = Workspaces::pathOf(entry);
        // The comparison comes before the move, since entryPath points into the entry. Entries
        // without a path are kept, so unknown content survives.
        if (!entryPath || *entryPath != wanted)
            kept.push_back(std::move(entry));
    }
    projects = std::move(kept);
    // The current project is cleared first, so its signal comes before projectsChanged().
    if (m_currentProject == path)
        setCurrentProject(std::nullopt);
    save();
}

void Workspace::open(const QString &path)
{
    // A path that isn't listed still becomes current; only the stamp and the save need an entry.
    setCurrentProject(path);
    const std::optional<qsizetype> at = index(path);
    if (!at)
        return;
    rawProjects()[std::size_t(*at)]["lastOpenedAt"] = StateFile::timeText(m_clock.now()).toStdString();
    save();
}

QByteArray Workspace::serialised() const
{
    return StateFile::serialise(*m_document);
}

void Workspace::save()
{
    // Serialised on the calling thread, so later edits to the tree can't reach a write already
    // queued. Two quick changes give two writes, the second with both changes.
    const QByteArray bytes = serialised();
    const QString file = m_file;
    m_writer.start([file, bytes, toKeep = m_toKeep] {
        if (*toKeep) {
            // On failure toKeep stays set, so the next save tries again and the file is not
            // overwritten before then. After success it is emptied, and later saves make no
            // further copy.
            if (!StateFile::keep(file, **toKeep)) {
                qCCritical(Log::console(), "Could not save the workspace: %s could not be kept before replacing it",
                           qPrintable(file));
                return;
            }
            toKeep->reset();
        }
        try {
            // A folder that can't be made takes the same logged path as a failed write.
            if (!QDir().mkpath(QFileInfo(file).absolutePath()))
                throw FileStoreError(file);
            FileStore::writeAtomically(bytes, file);
        } catch (const FileStoreError &error) {
            qCCritical(Log::console(), "Could not save the workspace: %s", error.what());
        }
    });
    // Doesn't wait for the write: the list shows the change even if saving fails later.
    publish();
}

void Workspace::publish()
{
    QList<WorkspaceProject> projects;
    for (const StateFile::Json &entry : Workspaces::projectsOf(*m_document)) {
        const std::string *path = Workspaces::pathOf(entry);
        // Entries without a path stay in the document but are not shown.
        if (!path)
            continue;
        WorkspaceProject project;
        project.path = QString::fromStdString(*path);
        project.name = JsonRead::text(entry, "name").value_or(Paths::lastComponent(project.path));
        project.addedAt = JsonRead::text(entry, "addedAt");
        project.lastOpenedAt = JsonRead::text(entry, "lastOpenedAt");
        projects.append(std::move(project));
    }
    // A save that leaves the visible list as it was emits nothing.
    if (projects == m_projects)
        return;
    m_projects = std::move(projects);
    emit projectsChanged();
}

void Workspace::waitForSaves()
{
    m_writer.waitForDone();
}

#include "moc_Workspace.cpp"
