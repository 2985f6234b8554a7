#pragma once

#include "Platform/Locale.h"
#include "Platform/RawEnum.h"
#include "Skills/Skill.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <exception>
#include <optional>
#include <span>
#include <string>

// The catalog of add-ons the console's skills panel offers, the user's saved skill
// repositories, where the console keeps its own files and where each coding agent keeps its
// configuration and skills.
// The folder functions are pure functions of the environment: they touch no file and create
// no folder; callers create the data folder before writing into it. Any thread. The saved
// repositories are read and written on the main thread (one writer at a time).
namespace SkillCatalog {

// The coding agents whose skills the console manages.
enum class Agent { claude, codex };

// "Claude Code", "Codex".
QString displayName(Agent agent);
// Both agents, in the order they are listed.
std::span<const Agent> agents();

// GitHub's web host, which every repository address uses.
inline constexpr const char *gitHubHost = "github.com";

// "https://github.com/" + owner/repository.
QString gitHubPage(const QString &repo);

struct Category
{
    const char *id;
    const char *title; // English source, localised by whoever shows it
};
// In display order; the panel opens on the first, saved repositories are listed in the last.
std::span<const Category> categories();

// The built-in entries in the panel's order. Their titles, descriptions and set-up notes are
// English sources; the panel shows them through the three functions below.
const QList<Skill> &builtIn();

// An entry's own texts in the language of `locale`: the catalog's sentences translated, a saved
// repository's title (the repository as the user wrote it) as it is.
QString shownTitle(const Skill &skill, const Locale &locale);
QString shownDescription(const Skill &skill, const Locale &locale);
std::optional<QString> shownSetupNote(const Skill &skill, const Locale &locale);

// The environment variable `name`, absent when unset or empty; not trimmed.
std::optional<QString> setting(const char *name);

// The user's home folder (from the environment on every call, so a test's home is obeyed).
QString home();

// The console's data folder (Paths::consoleData()).
QString dataDirectory();

// The agent's configuration folder: $CLAUDE_CONFIG_DIR or $CODEX_HOME exactly as written,
// else ~/.claude or ~/.codex.
QString configDirectory(Agent agent);

// The folders the agent looks in for installed skills, in the agent's order: its
// configuration folder's "skills", then for Codex ~/.agents/skills.
QList<QString> skillRoots(Agent agent);

// A saved-repository failure, with its sentence in the application's language.
class RepositoryError : public std::exception
{
public:
    enum class Case { invalid, unreadable, notCustom };

    explicit RepositoryError(Case c);

    Case kind() const noexcept { return m_case; }
    const QString &message() const noexcept { return m_message; }
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Case m_case;
    QString m_message;
    std::string m_what;
};

// What the user typed (owner/repository or its GitHub address, with or without ".git" or a
// final "/") as owner/repository in the letter case given. Only names that are safe in a path
// or on a command line pass: RepositoryError invalid otherwise. Pure; any thread.
QString normalizeRepository(const QString &input);

// Whether a git remote or a recorded install source names the GitHub repository `repo`:
// owner/repository itself, or its https, scp-like or ssh address, ".git" or not, in any
// letter case. False for an empty `repo`. Pure; any thread.
bool isExpectedRemote(const std::optional<QString> &remote, const QString &repo);

// "skill-repositories.json" in the data folder.
QString repositoriesFile();

// The saved repositories, normalised, in file order; empty when the file is missing.
// An unreadable file (not a JSON array of strings) is RepositoryError unreadable and is left
// as it is; an element that no longer normalises is RepositoryError invalid.
QStringList customRepositories();

// Replaces the saved list (the data folder is created when missing). Throws the file
// system's or FileStore's error.
void saveRepositories(const QStringList &repositories);

struct Added
{
    QString id;
    QString category;
    bool alreadyAdded = false;

    bool operator==(const Added &) const = default;
};
// Saves a repository, or finds the entry (built in or saved) that already has it.
Added addRepository(const QString &input);

// Removes the saved repository behind the entry `id`, in every letter case it was saved in.
// Installed files stay. RepositoryError notCustom for anything but a saved repository.
void removeRepository(const QString &id);

// The entry of a saved repository (already normalised).
Skill savedRepositoryEntry(const QString &repo);

// The built-in entries followed by one per saved repository, reading the saved list afresh.
// Errors reading it pass through: never the built-in list alone in their place.
QList<Skill> all();

// The first entry of all() whose id is `id` exactly; absent when there is none.
std::optional<Skill> skill(const QString &id);

}

template <>
struct EnumTable<SkillCatalog::Agent>
{
    static constexpr EnumCase<SkillCatalog::Agent> cases[] = {
        {SkillCatalog::Agent::claude, "claude"},
        {SkillCatalog::Agent::codex, "codex"},
    };
};
