/*
 * Builds the terminal commands for local models and keeps the active agent and the order of the
 * agent menu. The constructor loads the stored choice; after attach(), a change of the accounts or
 * of their order leads to update(), which rebuilds the menu through tracked(). m_picksFirstTracked
 * links these steps: it is set only when no choice was stored, and the first automatic pick or a
 * select() clears it for good. select() changes the active agent at once and hands the file to a
 * one-thread pool, which waitForSaves() and the destructor drain.
 */
#include "Console/State/AITools.h"

#include "Console/State/StateFile.h"
#include "Support/ShellEscape.h"
#include "Model/ProviderSnapshot.h"
#include "Platform/FileStore.h"
#include "Platform/Log.h"
#include "Platform/Paths.h"
#include "Settings/Preferences.h"
#include "Skills/SkillCatalog.h"
#include "Support/Executables.h"

#include <QDir>

#include <nlohmann/json.hpp>

QList<LocalModelLaunch> LocalModelLaunch::launches(const QList<ProviderSnapshot> &snapshots, const QString &ollamaEndpoint,
                                                   const std::optional<QString> &lms)
{
    QList<LocalModelLaunch> launches;
    for (const ProviderSnapshot &snapshot : snapshots) {
        if (!snapshot.localModel)
            continue;
        const LocalRuntimeReading::Model &model = *snapshot.localModel;
        ShellEscape::Command command;
        // The id's prefix decides the runtime, and an id with neither prefix gives no launch.
        // "ollama-local:model:x" becomes `ollama run <name>`, with OLLAMA_HOST pointing the tool
        // at the given endpoint instead of its default.
        if (snapshot.id.startsWith(QLatin1String("ollama-local:model:"))) {
            command.environment = {{QStringLiteral("OLLAMA_HOST"), ollamaEndpoint}};
            command.words = {QStringLiteral("ollama"), QStringLiteral("run"), model.name};
        } else if (snapshot.id.startsWith(QLatin1String("lmstudio:model:"))) {
            // Without the tool or the model's key there is no command to build, so this model is
            // left out and the loop goes on.
            if (!lms || !model.modelKey)
                continue;
            command.words = {*lms, QStringLiteral("chat"), *model.modelKey};
        } else {
            continue;
        }
        launches.append({snapshot.id, model.name, command, snapshot.glyph});
    }
    return launches;
}

std::optional<QString> LocalModelLaunch::lmsExecutable()
{
    if (std::optional<QString> found = Executables::find(QStringLiteral("lms")))
        return found;
    return Executables::find(Paths::home() + QStringLiteral("/.lmstudio/bin/lms"));
}

AITools::~AITools()
{
    // A queued save holds copies of the folder, path and id, so it never touches this object; the
    // wait lets the last choices be written before it goes.
    waitForSaves();
}

AITools::AITools(const QString &dataFolder, QObject *parent)
    : QObject(parent)
    , active(AITool::builtIn().first())
    , ordered(AITool::builtIn())
    , m_folder(dataFolder.isEmpty() ? SkillCatalog::dataDirectory() : dataFolder)
    , m_path(m_folder + QLatin1Char('/') + fileName)
{
    // With one thread the saves run one after another, so each read, merge and write sees the
    // result of the one before and the latest choice ends up in the file.
    m_writer.setMaxThreadCount(1);
    // Our own small file, read on the spot; a pipe or a link put in its place is not read.
    std::optional<QString> stored;
    const StateFile::Contents contents = StateFile::read(m_path, false);
    if (contents.found == StateFile::Found::document && contents.json->is_object()) {
        const auto value = contents.json->find("activeTool");
        if (value != contents.json->end() && value->is_string())
            stored = QString::fromStdString(value->get<std::string>());
    }
    // A stored id the catalog no longer knows leaves the first catalog agent active, yet still
    // turns the automatic pick off.
    if (stored) {
        // Any stored choice, even of an agent no longer in the catalog, is the user's.
        if (const std::optional<AITool> tool = AITool::find(*stored))
            active.reset(*tool);
    } else {
        m_picksFirstTracked = true;
    }
}

std::optional<int> AITools::untrackedStart() const
{
    // With 3 of 8 agents tracked the untracked ones begin at index 3; with 0 or 8 there is no
    // boundary to show.
    const int count = trackedCount.value();
    if (count > 0 && count < ordered.value().size())
        return count;
    return std::nullopt;
}

QList<AITool> AITools::tracked(const QSet<QString> &connected, const QStringList &order)
{
    QList<AITool> candidates;
    for (const AITool &tool : AITool::builtIn()) {
        if (std::any_of(connected.begin(), connected.end(), [&tool](const QString &id) { return tool.accountMatches(id); }))
            candidates.append(tool);
    }
    QStringList noted;
    // An agent is noted once per connected account, so it can appear twice: accounts of Z, X and Z
    // again give Z, X, Z. An account goes to the first candidate that matches it.
    for (const QString &id : order) {
        if (!connected.contains(id))
            continue;
        for (const AITool &candidate : std::as_const(candidates)) {
            if (candidate.accountMatches(id)) {
                noted.append(candidate.id);
                break;
            }
        }
    }
    QList<AITool> result;
    for (const QString &id : std::as_const(noted)) {
        const auto found = std::find_if(candidates.begin(), candidates.end(), [&id](const AITool &t) { return t.id == id; });
        if (found != candidates.end()) {
            result.append(*found);
            // Taking the agent out makes its later mentions find nothing, so Z, X, Z yields Z, X.
            // What remains, say Y, had no account in `order` and is appended below in catalog
            // order.
            candidates.erase(found);
        }
    }
    result.append(candidates);
    return result;
}

void AITools::attach(Preferences &preferences)
{
    m_preferences = &preferences;
    m_connected = preferences.connectedProviders.subscribe(
        this,
        [this](const QSet<QString> &) {
            // Delivery is queued, so the preferences may be gone by now; the QPointer is null
            // then.
            if (m_preferences)
                update(m_preferences->providerOrder());
        },
        Delivery::queued);
    m_order = preferences.providerOrder.subscribe(this, [this](const QStringList &order) { update(order); }, Delivery::queued);
}

void AITools::update(const QStringList &order)
{
    if (!m_preferences)
        return;
    QSet<QString> connected;
    // The two sets may overlap, which the result set absorbs; isConnected() has the last word on
    // each id.
    for (const QSet<QString> *ids : {&m_preferences->seenProviders(), &m_preferences->connectedProviders()}) {
        for (const QString &id : *ids) {
            if (m_preferences->isConnected(id))
                connected.insert(id);
        }
    }
    const QList<AITool> trackedTools = tracked(connected, order);
    // The tracked agents form the front of the menu, which is what lets trackedCount serve as an
    // index in untrackedStart().
    QList<AITool> menu = trackedTools;
    for (const AITool &tool : AITool::builtIn()) {
        if (!menu.contains(tool))
            menu.append(tool);
    }
    if (menu != ordered.value())
        ordered.set(menu);
    if (trackedCount.value() != trackedTools.size())
        trackedCount.set(int(trackedTools.size()));
    // Waits through updates without a tracked agent and then acts once. The pick is not written to
    // the file, so a later start without a stored choice picks again.
    if (m_picksFirstTracked && !trackedTools.isEmpty()) {
        m_picksFirstTracked = false;
        if (!(active.value() == trackedTools.first()))
            active.set(trackedTools.first());
    }
}

bool AITools::select(const QString &id)
{
    const std::optional<AITool> tool = AITool::find(id);
    if (!tool)
        return false;
    if (!(active.value() == *tool))
        active.set(*tool);
    // Cleared even when the agent was already active: choosing it is still a choice, and a later
    // update() must not replace it.
    m_picksFirstTracked = false;

    // Read, merged and written off the UI thread; one writer keeps the choices in order.
    m_writer.start([folder = m_folder, path = m_path, id] {
        // Keys we do not read stay; a file that is not a JSON object is kept aside, never lost.
        StateFile::Json object = StateFile::Json::object();
        const StateFile::Contents contents = StateFile::read(path, false);
        if (contents.found == StateFile::Found::document && contents.json->is_object()) {
            // Starting from the stored object means that only "activeTool" is replaced below.
            object = std::move(*contents.json);
        } else if (!StateFile::keep(path, contents)) {
            qCCritical(Log::console()).noquote() << "Could not save the AI tool: the unreadable file could not be kept aside";
            return;
        }
        object["activeTool"] = id.toStdString();
        try {
            // A folder that cannot be made is thrown as a file error so that it ends in the same
            // log line as a failed write.
            if (!QDir().mkpath(folder))
                throw FileStoreError(path);
            FileStore::writeAtomically(StateFile::serialise(object), path);
        } catch (const FileStoreError &error) {
            qCCritical(Log::console()).noquote()
                << "Could not save the AI tool:" << QString::fromUtf8(FileStoreError::sentence()).arg(error.fileName());
        }
    });
    return true;
}

void AITools::waitForSaves()
{
    m_writer.waitForDone();
}

#include "moc_AITools.cpp"
