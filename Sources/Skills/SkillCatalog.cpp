/*
 * Builds the catalog from two sources, a table compiled into the program and a JSON file of saved
 * repositories, and edits that file. The built-in half is made once and shared; the saved half is
 * read from disk again on each lookup, so all(), skill(), addRepository() and removeRepository()
 * can throw when the file is bad. User input and file content both pass through
 * normalizeRepository() before they become entries. Adding and removing read the whole list,
 * change it in memory and replace the file, which is why two writers must not overlap.
 */
#include "Skills/SkillCatalog.h"

#include "L10n.h"
#include "Platform/FileStore.h"
#include "Platform/ForeignFile.h"
#include "Platform/Paths.h"
#include "Skills/SkillFailure.h"

#include <QDir>
#include <QRegularExpression>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <system_error>

namespace SkillCatalog {

namespace {

// agents() hands out a span over this array, so its order is the listing order and a new Agent
// value stays unlisted until it is added here.
constexpr Agent agentOrder[] = {Agent::claude, Agent::codex};

// The ids are the strings the built-in rows carry in their category column, and
// savedRepositoryEntry() and addRepository() use "custom" literally: renaming one here means
// renaming it there. Titles stay English here and are only marked for translation.
constexpr Category categoryTable[] = {
    {"token-saver", L10N_NOOP("Token Saver")}, {"ui", L10N_NOOP("UI")},
    {"brain", L10N_NOOP("Brain")},             {"security", L10N_NOOP("Security")},
    {"development", L10N_NOOP("Development")}, {"custom", L10N_NOOP("My Skills")},
};

// The saved list is a handful of names; anything far larger is not ours.
constexpr qint64 repositoriesFileLimit = 1 << 20;

// Owners and addresses of the built-in entries' projects.
constexpr const char *typeSafeDocs = "https://docs.typesafe.ai";
constexpr const char *qmdPackage = "@tobilu/qmd";

// No owner: this build does not know whose project it is, so the entry has no repository and
// nothing of it is fetched or run.
QString repoPath(const char *owner, const char *name)
{
    if (!owner)
        return {};
    return QString::fromUtf8(owner) + u'/' + QString::fromUtf8(name);
}

// Works in two passes: the table supplies the fields every entry has, then single entries are
// looked up by id and given their optional ones. Texts stay in English, so the finished list does
// not depend on the language in use when it is built.
QList<Skill> makeBuiltIn()
{
    using Kind = Skill::Kind;
    // Rows are initialised by position, and most columns are plain strings, so two swapped values
    // would still compile. Keep the column order and the rows in step.
    struct Row
    {
        const char *id, *category;
        Kind kind;
        const char *name, *title, *owner /* null: not known */, *repository, *logo, *description;
    };
    static constexpr Row rows[] = {
        {"rtk", "token-saver", Kind::cli, "RTK", L10N_NOOP("Compress tool output"), "rtk-ai", "rtk", "rtk.png",
         L10N_NOOP("Trim noisy git, search, file listings and build logs before they reach the model.")},
        {"headroom", "token-saver", Kind::cli, "Headroom", L10N_NOOP("Compress context"),
         "headroomlabs-ai", "headroom", "headroom.svg",
         L10N_NOOP("Run your coding agent through a local context-compression proxy.")},
        {"caveman", "token-saver", Kind::skill, "Caveman", L10N_NOOP("Compress replies"),
         "JuliusBrussee", "caveman", "caveman.svg",
         L10N_NOOP("Shorter replies while keeping code and commands intact.")},
        {"ponytail", "token-saver", Kind::skill, "Ponytail", L10N_NOOP("Write less code"),
         nullptr, "ponytail", "ponytail.svg",
         L10N_NOOP("Reuse existing solutions and avoid over-engineering.")},
        {"design-taste-frontend", "ui", Kind::skill, "Taste Skill", L10N_NOOP("Give your UI a clear direction"),
         "Leonxlnx", "taste-skill", "taste-skill.webp",
         L10N_NOOP("Design distinctive landing pages and portfolios with intentional typography, layout, motion and "
                   "visual style.")},
        {"impeccable", "ui", Kind::skill, "Impeccable", L10N_NOOP("Polish your interface"),
         "pbakaus", "impeccable", "impeccable.svg",
         L10N_NOOP("Shape, critique, audit and refine interfaces with typography, color, layout and accessibility "
                   "guidance.")},
        {"scroll-craft", "ui", Kind::skill, "Scrollcraft", L10N_NOOP("Build scroll-driven websites"),
         nullptr, "scroll-craft", "scrollcraft.png",
         L10N_NOOP("Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive "
                   "motion.")},
        {"design-dna", "ui", Kind::skill, "Design DNA", L10N_NOOP("Extract a design language"),
         nullptr, "design-dna", "design-dna.jpg",
         L10N_NOOP("Turn screenshots and reference sites into design tokens, style and visual effects, then build "
                   "from that profile.")},
        {"ui-skills", "ui", Kind::repository, "UI Skills", L10N_NOOP("Skills for design engineers"),
         "ibelick", "ui-skills", "ui-skills.svg",
         L10N_NOOP("Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md "
                   "generation.")},
        {"security-review", "security", Kind::skill, "ECC Security Review", L10N_NOOP("Review application security"),
         "affaan-m", "ECC", "ecc-security-review.svg",
         L10N_NOOP("Review authentication, API endpoints, input validation, secrets and sensitive data handling. "
                   "Installs only the Security Review skill from ECC.")},
        {"peekaboo", "development", Kind::skill, "Peekaboo", L10N_NOOP("Control your Mac"),
         "steipete", "Peekaboo", "peekaboo.png",
         L10N_NOOP("Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and "
                   "verifies. Install adds the Peekaboo CLI and its skill.")},
        {"superpowers", "development", Kind::repository, "Superpowers", L10N_NOOP("Plan, test and review your work"),
         "obra", "superpowers", "superpowers.png",
         L10N_NOOP("Choose skills for planning, test-driven development, systematic debugging and code review.")},
        {"typesafe-ai", "development", Kind::skill, "TypeSafe", L10N_NOOP("Build AI features with typed decisions"),
         "typesafe-ai", "skills", "typesafe-ai.png",
         L10N_NOOP("Give your agent TypeSafe guidance for classification, ranking, extraction and verification. "
                   "Optional: use your own TypeSafe API key.")},
        {"obsidian-skills", "brain", Kind::repository, "Obsidian Skills", L10N_NOOP("Work with your Obsidian vault"),
         "kepano", "obsidian-skills", "obsidian-skills.png",
         L10N_NOOP("A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page "
                   "extraction.")},
        {"qmd", "brain", Kind::cli, "QMD", L10N_NOOP("Search your local knowledge"), "tobi", "qmd", "qmd.png",
         L10N_NOOP("Search notes and documents with keywords, semantic search and local model reranking.")},
        {"basic-memory", "brain", Kind::cli, "Basic Memory", L10N_NOOP("Keep memory across sessions"),
         "basicmachines-co", "basic-memory", "basic-memory.png",
         L10N_NOOP("Store reusable knowledge in local Markdown files that your agents and Obsidian can share.")},
        {"obsidian-wiki", "brain", Kind::cli, "Obsidian Wiki", L10N_NOOP("Build a linked digital brain"),
         nullptr, "obsidian-wiki", "obsidian-wiki.png",
         L10N_NOOP("Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.")},
        {"graphiti", "brain", Kind::service, "Graphiti", L10N_NOOP("Connect facts over time"),
         "getzep", "graphiti", "graphiti.png",
         L10N_NOOP("Build a searchable knowledge graph of facts, relationships and how they change over time.")},
        {"cognee", "brain", Kind::service, "Cognee", L10N_NOOP("Give agents long-term memory"),
         "topoteretes", "cognee", "cognee.png",
         L10N_NOOP("Extract connected knowledge from your data and recall it across coding-agent sessions.")},
    };

    QList<Skill> skills;
    // Appending in row order makes the table order the order of builtIn(). Optional fields other
    // than the logo stay absent here, and the flags keep their false defaults.
    for (const Row &row : rows) {
        Skill skill;
        skill.id = QString::fromUtf8(row.id);
        skill.category = QString::fromUtf8(row.category);
        skill.name = QString::fromUtf8(row.name);
        skill.title = QString::fromUtf8(row.title);
        // The repository column is filled in even where the owner is null; repoPath() then drops
        // it and the entry's repo is empty, not half a path.
        skill.repo = repoPath(row.owner, row.repository);
        skill.description = QString::fromUtf8(row.description);
        skill.kind = row.kind;
        skill.logo = QString::fromUtf8(row.logo);
        skills.append(skill);
    }

    // Returns a reference into the list so the lines below can edit entries in place. Those
    // references hold only while the list does not grow, so no entry may be appended after this
    // point. The id must match a row exactly: a misspelt one runs into Q_UNREACHABLE, which is
    // undefined behaviour, not an error.
    const auto entry = [&skills](const char *id) -> Skill & {
        for (Skill &skill : skills)
            if (skill.id == QLatin1String(id))
                return skill;
        Q_UNREACHABLE();
    };
    const QString skillFolder = QStringLiteral("skill");
    entry("caveman").modes = true;
    entry("ponytail").modes = true;
    entry("design-taste-frontend").installation = skillFolder;
    entry("scroll-craft").installation = skillFolder;
    entry("scroll-craft").aliases = {QStringLiteral("scrollcraft")};
    entry("design-dna").installation = skillFolder;
    entry("security-review").installation = skillFolder;
    // The entry's repository holds more than this one skill, so the path picks out its folder. The
    // same goes for the other sourcePath values below.
    entry("security-review").sourcePath = QStringLiteral("skills/security-review");
    entry("peekaboo").installation = skillFolder;
    entry("peekaboo").sourcePath = QStringLiteral("skills/peekaboo");
    entry("superpowers").setupNote = QString::fromUtf8(L10N_NOOP(
        "Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the "
        "workflow. This installs skill files; automatic session-start hooks are not included."));
    entry("typesafe-ai").installation = skillFolder;
    entry("typesafe-ai").sourcePath = QStringLiteral("skills/typesafe-ai");
    entry("typesafe-ai").setupURL = QString::fromUtf8(typeSafeDocs) + QStringLiteral("/introduction/quickstart");

    Skill &qmd = entry("qmd");
    qmd.installCommand = QStringList{QStringLiteral("npm"), QStringLiteral("install"), QStringLiteral("--global"),
                                     QString::fromUtf8(qmdPackage)};
    // Built from the repo the first pass filled in, so page and entry cannot drift apart. This
    // works only for rows with an owner; with an empty repo the result would be the bare host
    // followed by the fragment.
    qmd.setupURL = gitHubPage(qmd.repo) + QStringLiteral("#quick-start");
    qmd.setupNote = QString::fromUtf8(L10N_NOOP(
        "Add your own document collections, then connect the MCP server or use the CLI from your agent."));

    Skill &memory = entry("basic-memory");
    memory.installCommand =
        QStringList{QStringLiteral("uv"), QStringLiteral("tool"), QStringLiteral("install"), QStringLiteral("basic-memory")};
    memory.setupURL = gitHubPage(memory.repo) + QStringLiteral("#connect-your-ai-client");
    memory.setupNote = QString::fromUtf8(
        L10N_NOOP("Connect Basic Memory to Claude or Codex through MCP and choose which note project to use."));

    // This row has no owner and so an empty repo, which leaves no project page to build a setupURL
    // from; the field stays absent.
    Skill &wiki = entry("obsidian-wiki");
    wiki.installCommand = QStringList{QStringLiteral("uv"), QStringLiteral("tool"), QStringLiteral("install"),
                                      QStringLiteral("obsidian-wiki")};
    wiki.setupNote = QString::fromUtf8(L10N_NOOP("Choose a vault and agent targets in the setup guide. Installing the "
                                                 "CLI does not import conversations or change agent configuration."));

    Skill &graphiti = entry("graphiti");
    graphiti.setupURL = gitHubPage(graphiti.repo) + QStringLiteral("/tree/main/mcp_server");
    graphiti.setupNote = QString::fromUtf8(L10N_NOOP("Requires a graph database, an LLM provider and MCP connection "
                                                     "setup. Follow the project\u2019s setup guide."));

    Skill &cognee = entry("cognee");
    // The setup guide lives in a different repository from the entry's own, so the path is spelt
    // out instead of taken from cognee.repo.
    cognee.setupURL = gitHubPage(QStringLiteral("topoteretes/cognee-integrations"));
    cognee.setupNote = QString::fromUtf8(L10N_NOOP("Set up the memory service and its Claude or Codex integration. "
                                                   "The project\u2019s guide covers local and hosted configurations."));
    return skills;
}

// Translates into the application's current language at the moment of the call. The switch has no
// default, so a compiler can warn when a new case lacks a sentence; the empty string is reached
// only by a value outside the enum.
QString repositoryErrorMessage(RepositoryError::Case c)
{
    switch (c) {
    case RepositoryError::Case::invalid:
        return L10n::t("Use https://%1/owner/repository or owner/repository.", L10n::locale(), {gitHubHost});
    case RepositoryError::Case::unreadable:
        return L10n::t("Could not read saved skill repositories. The original file has been preserved.",
                       L10n::locale());
    case RepositoryError::Case::notCustom:
        return L10n::t("Only your added repositories can be removed from this list.", L10n::locale());
    }
    return {};
}

// Callers chop exactly four characters after a true result, the length of the suffix in any letter
// case.
bool endsWithGitSuffix(const QString &text)
{
    return text.endsWith(QLatin1String(".git"), Qt::CaseInsensitive);
}

}

QString displayName(Agent agent)
{
    switch (agent) {
    case Agent::claude:
        return QStringLiteral("Claude Code");
    case Agent::codex:
        return QStringLiteral("Codex");
    }
    return {};
}

std::span<const Agent> agents() { return agentOrder; }

// Plain concatenation: repo is neither checked nor escaped, so pass a normalised owner/repository.
// Callers append a path or fragment to the result, which therefore has no final slash.
QString gitHubPage(const QString &repo)
{
    return QStringLiteral("https://") + QLatin1String(gitHubHost) + u'/' + repo;
}

std::span<const Category> categories() { return categoryTable; }

const QList<Skill> &builtIn()
{
    // A function-local static is built on the first call, with initialisation that is safe across
    // threads, and lives until the program ends, so the returned reference stays valid.
    static const QList<Skill> skills = makeBuiltIn();
    return skills;
}

QString shownTitle(const Skill &skill, const Locale &locale)
{
    // A saved repository's title is a name such as Owner/Tool, not a sentence with a translation.
    // The temporary UTF-8 buffer lives until the call to L10n::t returns.
    return skill.custom ? skill.title : L10n::t(skill.title.toUtf8().constData(), locale);
}

QString shownDescription(const Skill &skill, const Locale &locale)
{
    // No test for custom here: a saved repository's description is one of the catalog's own
    // sentences, set in savedRepositoryEntry(), so it is translated like the others.
    return L10n::t(skill.description.toUtf8().constData(), locale);
}

std::optional<QString> shownSetupNote(const Skill &skill, const Locale &locale)
{
    // Keeps "no note" distinct from an empty note for the caller.
    if (!skill.setupNote)
        return std::nullopt;
    return L10n::t(skill.setupNote->toUtf8().constData(), locale);
}

std::optional<QString> setting(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

QString home() { return Paths::home(); }

QString dataDirectory() { return Paths::consoleData(); }

QString configDirectory(Agent agent)
{
    switch (agent) {
    case Agent::claude:
        return Paths::claudeConfig(Paths::home());
    case Agent::codex:
        return Paths::codexHome(Paths::home());
    }
    return {};
}

QList<QString> skillRoots(Agent agent)
{
    QList<QString> roots{Paths::joined(configDirectory(agent), QStringLiteral("skills"))};
    if (agent == Agent::codex)
        roots.append(Paths::joined(Paths::home(), QStringLiteral(".agents/skills")));
    return roots;
}

// m_what is converted from m_message, so m_message must be declared before it in the class:
// members are initialised in declaration order, whatever the order written here. The sentence is
// fixed on construction and does not follow a later change of language.
RepositoryError::RepositoryError(Case c)
    : m_case(c)
    , m_message(repositoryErrorMessage(c))
    , m_what(m_message.toStdString())
{
}

// Strips in a fixed order: outer spaces, address prefix, one final slash, then ".git". For an
// address ending in Owner/Tool.git/ the slash has to go first, or the suffix would not be at the
// end; the result is Owner/Tool. What remains must match the pattern as a whole, so a second slash
// or any further path is refused.
QString normalizeRepository(const QString &input)
{
    // Measured before trimming, so surrounding spaces count: 300 UTF-16 units pass, 301 are
    // refused.
    if (input.size() > 300)
        throw RepositoryError(RepositoryError::Case::invalid);
    QString text = input.trimmed();
    const QString prefix = QStringLiteral("https://") + QLatin1String(gitHubHost) + u'/';
    if (text.startsWith(prefix, Qt::CaseInsensitive))
        text.remove(0, prefix.size());
    if (text.endsWith(u'/'))
        text.chop(1);
    if (endsWithGitSuffix(text))
        text.chop(4);
    // Anchored whole: "$" alone would also match before a final line feed.
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z0-9][a-zA-Z0-9-]*/[a-zA-Z0-9][a-zA-Z0-9._-]*")));
    // Both halves must start with an ASCII letter or digit, so neither can be read as a
    // command-line option or a hidden folder. The name may contain dots, so the pattern alone
    // would accept owner/a..b; the second test refuses it.
    if (!shape.match(text).hasMatch() || text.contains(QLatin1String("..")))
        throw RepositoryError(RepositoryError::Case::invalid);
    return text;
}

bool isExpectedRemote(const std::optional<QString> &remote, const QString &repo)
{
    // An entry without a repository matches nothing, an absent remote least of all.
    if (repo.isEmpty())
        return false;
    // An absent remote becomes an empty text, which equals none of the forms below because repo is
    // not empty at this point.
    QString text = remote.value_or(QString()).trimmed();
    if (endsWithGitSuffix(text))
        text.chop(4);
    text = text.toLower();
    const QString host = QLatin1String(gitHubHost);
    // Compares whole strings, so only outer spaces, letter case and one ".git" may differ. A
    // search for repo inside the remote would also accept Owner/Tool-extra for Owner/Tool.
    for (const QString &form : {repo, QStringLiteral("https://") + host + u'/' + repo,
                                QStringLiteral("git@") + host + u':' + repo,
                                QStringLiteral("ssh://git@") + host + u'/' + repo})
        if (text == form.toLower())
            return true;
    return false;
}

QString repositoriesFile() { return Paths::joined(dataDirectory(), QStringLiteral("skill-repositories.json")); }

// Either the whole list is returned or an exception is thrown; bad elements are not skipped.
// Adding and removing write back what they read here, so a shortened list would erase the user's
// other entries. Duplicates in the file are kept.
QStringList customRepositories()
{
    const QString path = repositoriesFile();
    const ForeignFile::Contents contents = ForeignFile::read(path, repositoriesFileLimit, ForeignFile::Links::follow);
    // A missing file is the normal state before the first save. Every other failure to read must
    // throw, since an empty list would let the next save replace a file that does exist.
    if (contents.status == ForeignFile::Status::absent)
        return {};
    if (!contents)
        throw RepositoryError(RepositoryError::Case::unreadable);
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an array,
    // so the next test covers syntax errors as well as a wrong top-level type.
    const nlohmann::json document = nlohmann::json::parse(contents.bytes.begin(), contents.bytes.end(), nullptr, false);
    if (!document.is_array())
        throw RepositoryError(RepositoryError::Case::unreadable);
    QStringList saved;
    // All elements are type-checked before any is normalised, so a list holding a bad name and
    // then a number reports unreadable, not invalid.
    for (const nlohmann::json &element : document) {
        if (!element.is_string())
            throw RepositoryError(RepositoryError::Case::unreadable);
        saved.append(QString::fromStdString(element.get<std::string>()));
    }
    // The file can be edited outside the program, so its names go through the same check as typed
    // input.
    QStringList normalised;
    for (const QString &repo : saved)
        normalised.append(normalizeRepository(repo));
    return normalised;
}

// Writes the list as given, without checking names or merging duplicates; callers pass the
// complete list, since whatever is left out is gone from the file.
void saveRepositories(const QStringList &repositories)
{
    const QString folder = dataDirectory();
    std::error_code failure;
    // Has to come before the write, which puts the file in this folder. A folder that already
    // exists is not an error.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), failure);
    if (failure)
        throw SkillFailure::folderNotCreated(folder, failure);
    nlohmann::json list = nlohmann::json::array();
    for (const QString &repo : repositories)
        list.push_back(repo.toStdString());
    // An empty list is written as an empty array, so removing the last repository leaves the file
    // in place.
    FileStore::writeAtomically(QByteArray::fromStdString(list.dump(2) + '\n'), repositoriesFile());
}

// Owner/Tool gives the id "repo:owner/tool", the name Tool and the title Owner/Tool. The
// lower-cased id makes spellings that differ only in case share one identity, while title and repo
// keep the user's letters.
Skill savedRepositoryEntry(const QString &repo)
{
    Skill skill;
    skill.id = QStringLiteral("repo:") + repo.toLower();
    skill.category = QStringLiteral("custom");
    skill.name = repo.section(u'/', 1);
    skill.title = repo;
    skill.repo = repo;
    skill.description = QString::fromUtf8(L10N_NOOP("Install skills from this repository for the selected agent. "
                                                    "Your saved repository and installed files survive app updates."));
    skill.kind = Skill::Kind::repository;
    skill.custom = true;
    return skill;
}

QList<Skill> all()
{
    // The copy shares its data with the static list until the first append detaches it, so the
    // built-in list itself is not changed.
    QList<Skill> skills = builtIn();
    for (const QString &repo : customRepositories())
        skills.append(savedRepositoryEntry(repo));
    return skills;
}

std::optional<Skill> skill(const QString &id)
{
    // all() reads the saved list before any id is compared, so a bad file makes even a built-in id
    // throw. The match is returned as a copy because the list ends with the loop.
    for (const Skill &entry : all())
        if (entry.id == id)
            return entry;
    return std::nullopt;
}

Added addRepository(const QString &input)
{
    const QString repo = normalizeRepository(input);
    // Case is ignored because GitHub does not tell names apart by it. Built-in entries come first
    // in all() and so win over a saved one, and a match returns without writing. Entries with an
    // empty repo cannot match, as a normalised name is never empty.
    for (const Skill &entry : all())
        if (entry.repo.compare(repo, Qt::CaseInsensitive) == 0)
            return {entry.id, entry.category, true};
    QStringList saved = customRepositories();
    saved.append(repo);
    saveRepositories(saved);
    // Must be the same id and category that savedRepositoryEntry() will give this repository, or
    // the caller could not find the new entry.
    return {QStringLiteral("repo:") + repo.toLower(), QStringLiteral("custom"), false};
}

void removeRepository(const QString &id)
{
    const std::optional<Skill> entry = skill(id);
    // An unknown id and a built-in one end in the same error, before anything is written.
    if (!entry || !entry->custom)
        throw RepositoryError(RepositoryError::Case::notCustom);
    QStringList saved = customRepositories();
    // If the file holds both Owner/Tool and owner/tool, the two entries share one id and skill()
    // finds only the first. Removing just that spelling would leave the other behind under the
    // same id, so all spellings go at once.
    saved.removeIf([&](const QString &repo) { return repo.compare(entry->repo, Qt::CaseInsensitive) == 0; });
    saveRepositories(saved);
}

}
