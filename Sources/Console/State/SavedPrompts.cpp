/*
 * Keeps two lists of prompts in step with two JSON files, one global and one per project. The
 * public operations pack their change into a job and hand it to perform(), which runs it on a pool
 * of one thread and then applies the returned lists to the members. Inside a job the path is
 * placeOf(), loadDocument(), a change to the JSON tree, saveDocument() and listsOf(), which reads
 * the files again. Jobs work on copied values and do not touch the object itself.
 */
#include "Console/State/SavedPrompts.h"

#include "Console/State/StateFile.h"
#include "Platform/Background.h"
#include "Platform/Clock.h"
#include "Platform/FileStore.h"
#include "Platform/JsonRead.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Skills/SkillCatalog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRandomGenerator>

#include <nlohmann/json.hpp>

#include <cerrno>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace SavedPromptFiles {

namespace {

using Json = StateFile::Json;
using Scope = SavedPrompts::Scope;

QString folderOf(const QString &projectPath)
{
    return Paths::joined(projectPath, QStringLiteral(".quibdeck"));
}

// A project's ".quibdeck" is ours only as a real folder (or not yet there): through a link the
// files would be read and written wherever the project's author pointed it.
bool folderIsReal(const QString &projectPath)
{
    // lstat looks at the link itself, where stat would report the folder behind it. Errors other
    // than ENOENT count as not real, so a folder that cannot be examined is refused.
    struct stat status = {};
    if (::lstat(QFile::encodeName(folderOf(projectPath)).constData(), &status) != 0)
        return errno == ENOENT;
    return S_ISDIR(status.st_mode);
}

bool exists(const QString &path)
{
    // lstat again, so a dangling link counts as existing: begin() leaves it alone and
    // projectFile() moves nothing onto it.
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0;
}

Json emptyDocument()
{
    Json document = Json::object();
    document["prompts"] = Json::array();
    return document;
}

struct Place
{
    QString file;
    std::optional<QString> project; // set for a project's file
};

// The project scope needs files.project, which is dereferenced unchecked; callers test for a
// project first. projectFile() may move a file on disk, so this belongs inside a job.
Place placeOf(Scope scope, const SavedPrompts::Files &files)
{
    if (scope == Scope::global)
        return {files.global, std::nullopt};
    return {SavedPrompts::projectFile(*files.project), files.project};
}

// Carries what loading found on to saveDocument(), which decides from it whether to write. json
// holds a prompts array in every state, and find() relies on that.
struct Document
{
    Json json = emptyDocument();
    StateFile::Contents contents;
    bool usable = true;  // false: not to be replaced before it is kept
    bool refused = false; // behind a link: neither read nor written
};

// The file's document, or an empty one when it is missing or unusable; an unusable file that
// could be read is kept as a numbered copy at once.
Document loadDocument(const Place &place)
{
    Document document;
    if (place.project && !folderIsReal(*place.project)) {
        document.refused = true;
        return document;
    }
    document.contents = StateFile::read(place.file, !place.project);
    switch (document.contents.found) {
    case StateFile::Found::absent:
        return document;
    case StateFile::Found::document: {
        Json &json = *document.contents.json;
        // Valid JSON of another shape, such as a bare array, leaves the switch and is kept as a
        // copy like a file that is not JSON.
        if (json.is_object() && json.contains("prompts") && json["prompts"].is_array()) {
            document.json = std::move(json);
            document.contents.json.reset();
            return document;
        }
        break;
    }
    case StateFile::Found::notJson:
        break;
    case StateFile::Found::unreadable:
    case StateFile::Found::folder:
        // No copy is attempted here; saveDocument() has to manage one before it may replace the
        // file.
        document.usable = false;
        return document;
    }
    document.usable = false;
    document.contents.json.reset();
    StateFile::keep(place.file, document.contents);
    return document;
}

// The refusal and the kept copy come before the write, because the old content is gone after it.
// The reason for a false result is logged here, so callers only pass it on.
bool saveDocument(const Json &json, const Place &place, const Document &loaded)
{
    if (loaded.refused) {
        qCCritical(Log::console(), "Could not save prompts: %s is a link, which is not followed",
                   qPrintable(folderOf(*place.project)));
        return false;
    }
    if (!loaded.usable && !StateFile::keep(place.file, loaded.contents)) {
        qCCritical(Log::console(), "Could not save prompts: %s could not be kept before replacing it",
                   qPrintable(place.file));
        return false;
    }
    try {
        // This is the project folder itself when projectFile() stayed with the file at the top.
        // mkdir creates a single level, so it fails once the project is gone.
        const QString folder = QFileInfo(place.file).absolutePath();
        // A project's own folder is never made again when it has gone; the data folder may be.
        const bool made = place.project ? (QFileInfo(folder).isDir() || QDir(*place.project).mkdir(QStringLiteral(".quibdeck")))
                                        : QDir().mkpath(folder);
        if (!made)
            throw FileStoreError(place.file);
        FileStore::writeAtomically(StateFile::serialise(json), place.file);
        return true;
    } catch (const FileStoreError &error) {
        qCCritical(Log::console(), "Could not save prompts: %s", error.what());
        return false;
    }
}

// Only an id is required; other fields fall back to defaults. These go into the returned struct
// alone, so skipped entries and missing fields stay as they are in the JSON tree.
std::optional<SavedPrompt> promptOf(const Json &entry)
{
    if (!entry.is_object())
        return std::nullopt;
    const std::optional<QString> id = JsonRead::text(entry, "id");
    if (!id)
        return std::nullopt;
    SavedPrompt prompt;
    prompt.id = *id;
    prompt.title = JsonRead::text(entry, "title").value_or(QStringLiteral("Untitled Prompt"));
    prompt.content = JsonRead::text(entry, "content").value_or(QString());
    prompt.category = JsonRead::text(entry, "category").value_or(QStringLiteral("general"));
    prompt.favorite = JsonRead::boolean(entry, "favorite").value_or(false);
    prompt.createdAt = JsonRead::text(entry, "createdAt");
    prompt.updatedAt = JsonRead::text(entry, "updatedAt");
    return prompt;
}

QList<SavedPrompt> promptsIn(const Json &document)
{
    QList<SavedPrompt> prompts;
    const auto array = document.find("prompts");
    if (array == document.end() || !array->is_array())
        return prompts;
    for (const Json &entry : *array)
        if (std::optional<SavedPrompt> prompt = promptOf(entry))
            prompts.append(std::move(*prompt));
    return prompts;
}

// Reads from disk and not from the tree just changed, so the lists show what is stored. A missing,
// unusable or refused file yields an empty list.
SavedPrompts::Lists listsOf(const SavedPrompts::Files &files)
{
    SavedPrompts::Lists lists;
    lists.global = promptsIn(loadDocument(placeOf(Scope::global, files)).json);
    if (files.project)
        lists.project = promptsIn(loadDocument(placeOf(Scope::project, files)).json);
    return lists;
}

// The position of the first prompt object with that id.
std::optional<std::size_t> find(const Json &document, const std::string &id)
{
    // The index counts all array elements, also those promptOf() rejects: for the number 5
    // followed by two objects with id a, the answer is 1. promptOf() goes first, so id is not
    // looked up in something that is no object.
    const Json &prompts = document["prompts"];
    for (std::size_t i = 0; i < prompts.size(); ++i)
        if (promptOf(prompts[i]) && prompts[i]["id"].get_ref<const std::string &>() == id)
            return i;
    return std::nullopt;
}

// Writes the changed document and reloads both lists; the prompt stands only when written.
SavedPrompts::Outcome written(const Json &document, const Place &place, const Document &loaded,
                              std::optional<SavedPrompt> prompt, const SavedPrompts::Files &files)
{
    SavedPrompts::Outcome outcome;
    outcome.done = saveDocument(document, place, loaded);
    if (outcome.done)
        outcome.prompt = std::move(prompt);
    outcome.lists = listsOf(files);
    return outcome;
}

QString randomSuffix()
{
    // bounded(36) gives 0 to 35, which covers the 36 characters and stops short of the closing
    // null byte.
    static const char alphabet[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString suffix;
    for (int i = 0; i < 6; ++i)
        suffix.append(QChar::fromLatin1(alphabet[QRandomGenerator::system()->bounded(36)]));
    return suffix;
}

}

}

SavedPrompts::SavedPrompts(std::optional<QString> projectPath, Async::Clock &clock, QObject *parent)
    : QObject(parent)
    , m_clock(clock)
    , m_projectPath(std::move(projectPath))
    , m_files(std::make_unique<QThreadPool>())
{
    // One thread, so each operation's read, change and write ends before the next one reads.
    m_files->setMaxThreadCount(1);
    // Comes last because begin() reaches perform(), which needs the pool.
    m_started = Async::share(begin());
}

SavedPrompts::~SavedPrompts()
{
    // Waits for queued jobs too, so changes already asked for are carried out before the object
    // goes.
    m_files->waitForDone();
}

void SavedPrompts::setProjectPath(std::optional<QString> path)
{
    // An unchanged path must not raise the generation, or a reload already running would have its
    // project list dropped.
    if (m_projectPath == path)
        return;
    m_projectPath = std::move(path);
    // Lists of the project before are dropped when they come in late.
    ++m_generation;
}

QString SavedPrompts::globalFile()
{
    return Paths::joined(SkillCatalog::dataDirectory(), QStringLiteral("saved-prompts.json"));
}

QString SavedPrompts::projectFile(const QString &projectPath)
{
    const QString target = Paths::joined(SavedPromptFiles::folderOf(projectPath), QStringLiteral("saved-prompts.json"));
    const QString legacy = Paths::joined(projectPath, QStringLiteral("saved-prompts.json"));
    // An existing target wins, and a legacy file beside it is left alone. With a linked folder
    // nothing is moved, and loadDocument() then refuses the target.
    if (SavedPromptFiles::exists(target) || !SavedPromptFiles::exists(legacy)
        || !SavedPromptFiles::folderIsReal(projectPath))
        return target;
    const QString folder = SavedPromptFiles::folderOf(projectPath);
    // If the folder cannot be made or the rename fails, the legacy path stays in use for this
    // operation and the next call starts over.
    if (!QFileInfo(folder).isDir() && !QDir(projectPath).mkdir(QStringLiteral(".quibdeck")))
        return legacy;
    // Never onto a file that appeared meanwhile.
    if (::renameat2(AT_FDCWD, QFile::encodeName(legacy).constData(), AT_FDCWD, QFile::encodeName(target).constData(),
                    RENAME_NOREPLACE)
        != 0)
        return legacy;
    return target;
}

QCoro::Task<void> SavedPrompts::begin()
{
    std::function<Outcome(const Files &)> job = [](const Files &files) {
        if (!SavedPromptFiles::exists(files.global)) {
            // A fresh Document is usable and not refused, so saveDocument() goes straight to
            // writing, with nothing to keep first.
            const SavedPromptFiles::Place place{files.global, std::nullopt};
            SavedPromptFiles::saveDocument(SavedPromptFiles::emptyDocument(), place, SavedPromptFiles::Document());
        }
        return Outcome{std::nullopt, true, SavedPromptFiles::listsOf(files)};
    };
    co_await perform(std::move(job));
}

QCoro::Task<void> SavedPrompts::reload()
{
    std::function<Outcome(const Files &)> job = [](const Files &files) {
        return Outcome{std::nullopt, true, SavedPromptFiles::listsOf(files)};
    };
    co_await perform(std::move(job));
}

QCoro::Task<SavedPrompts::Outcome> SavedPrompts::perform(std::function<Outcome(const Files &)> job)
{
    // The object may be destroyed while the job runs, so no member is touched after the wait until
    // self is checked.
    const QPointer<SavedPrompts> self(this);
    const quint64 generation = m_generation;
    // Copied now, so the job works on the project that was current when it was asked for, even if
    // the path changes while it is queued.
    const Files files{globalFile(), m_projectPath};
    auto work = [job = std::move(job), files] { return job(files); };
    Outcome outcome = co_await Async::runInBackground(std::move(work), m_files.get());
    if (!self || !outcome.lists)
        co_return outcome;
    bool changed = false;
    // The global list does not depend on the project, so it is taken whatever the generation.
    if (m_global != outcome.lists->global) {
        m_global = outcome.lists->global;
        changed = true;
    }
    // If the job began at generation 3 and the path changed once since, m_generation is 4 and only
    // the job's project list is dropped.
    if (generation == m_generation && m_project != outcome.lists->project) {
        m_project = outcome.lists->project;
        changed = true;
    }
    if (changed)
        emit listsChanged();
    co_return outcome;
}

QCoro::Task<std::optional<SavedPrompt>> SavedPrompts::add(Scope scope, QString title, QString content, QString category)
{
    if (scope == Scope::project && !m_projectPath)
        co_return std::nullopt;
    // Read before queueing, so the id and both timestamps show when the prompt was asked for and
    // not when its turn came.
    const QDateTime now = m_clock.now();
    std::function<Outcome(const Files &)> job = [scope, title, content, category, now](const Files &files) {
        const SavedPromptFiles::Place place = SavedPromptFiles::placeOf(scope, files);
        const SavedPromptFiles::Document loaded = SavedPromptFiles::loadDocument(place);
        StateFile::Json document = loaded.usable ? loaded.json : SavedPromptFiles::emptyDocument();
        if (!document["prompts"].is_array())
            document["prompts"] = StateFile::Json::array();
        const QString time = StateFile::timeText(now);
        StateFile::Json entry = StateFile::Json::object();
        // Gives ids like prompt-1700000000000-k3x9ab: milliseconds since the epoch, then a suffix
        // to tell apart prompts added within the same millisecond.
        entry["id"] = QStringLiteral("prompt-%1-%2")
                          .arg(now.toMSecsSinceEpoch())
                          .arg(SavedPromptFiles::randomSuffix())
                          .toStdString();
        entry["title"] = (title.isEmpty() ? QStringLiteral("Untitled Prompt") : title).toStdString();
        entry["content"] = content.toStdString();
        entry["category"] = (category.isEmpty() ? QStringLiteral("general") : category).toStdString();
        entry["favorite"] = false;
        entry["createdAt"] = time.toStdString();
        entry["updatedAt"] = time.toStdString();
        const std::optional<SavedPrompt> prompt = SavedPromptFiles::promptOf(entry);
        document["prompts"].push_back(std::move(entry));
        return SavedPromptFiles::written(document, place, loaded, prompt, files);
    };
    Outcome outcome = co_await perform(std::move(job));
    co_return outcome.prompt;
}

QCoro::Task<std::optional<SavedPrompt>> SavedPrompts::update(Scope scope, QString id, std::optional<QString> title,
                                                             std::optional<QString> content,
                                                             std::optional<QString> category, std::optional<bool> favorite)
{
    if (scope == Scope::project && !m_projectPath)
        co_return std::nullopt;
    const QDateTime now = m_clock.now();
    std::function<Outcome(const Files &)> job = [scope, id, title, content, category, favorite, now](const Files &files) {
        const SavedPromptFiles::Place place = SavedPromptFiles::placeOf(scope, files);
        const SavedPromptFiles::Document loaded = SavedPromptFiles::loadDocument(place);
        // An unusable or refused file gives an empty tree, so the search finds nothing and the job
        // ends before any write. The empty outcome has no lists, and perform() then leaves the
        // members as they are.
        StateFile::Json document = loaded.json;
        Outcome outcome;
        const std::optional<std::size_t> at = SavedPromptFiles::find(document, id.toStdString());
        if (!at)
            return outcome;
        StateFile::Json *entry = &document["prompts"][*at];
        // An absent field keeps the stored value. A given empty text is written as it is, without
        // the defaults that add() fills in.
        if (title)
            (*entry)["title"] = title->toStdString();
        if (content)
            (*entry)["content"] = content->toStdString();
        if (category)
            (*entry)["category"] = category->toStdString();
        if (favorite)
            (*entry)["favorite"] = *favorite;
        (*entry)["updatedAt"] = StateFile::timeText(now).toStdString();
        return SavedPromptFiles::written(document, place, loaded, SavedPromptFiles::promptOf(*entry), files);
    };
    Outcome outcome = co_await perform(std::move(job));
    co_return outcome.prompt;
}

QCoro::Task<bool> SavedPrompts::remove(Scope scope, QString id)
{
    if (scope == Scope::project && !m_projectPath)
        co_return false;
    std::function<Outcome(const Files &)> job = [scope, id](const Files &files) {
        const SavedPromptFiles::Place place = SavedPromptFiles::placeOf(scope, files);
        const SavedPromptFiles::Document loaded = SavedPromptFiles::loadDocument(place);
        StateFile::Json document = loaded.json;
        Outcome outcome;
        const std::optional<std::size_t> at = SavedPromptFiles::find(document, id.toStdString());
        if (!at)
            return outcome;
        StateFile::Json &prompts = document["prompts"];
        // Erasing by position takes one entry, so of two with the same id the second remains and
        // appears in the reloaded lists.
        prompts.erase(prompts.begin() + std::ptrdiff_t(*at));
        outcome.done = SavedPromptFiles::saveDocument(document, place, loaded);
        outcome.lists = SavedPromptFiles::listsOf(files);
        return outcome;
    };
    Outcome outcome = co_await perform(std::move(job));
    co_return outcome.done;
}

#include "moc_SavedPrompts.cpp"
