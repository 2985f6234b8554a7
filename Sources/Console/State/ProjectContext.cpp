/*
 * Checks which of five fixed names are files at the top of a project and turns the answer into a
 * text for a coding agent. status() resolves the folder through resolveRoot(), runs isFile() on
 * each row of one table and derives the missing core files and the mode from the flags. Failures
 * travel as Error up to status(), which stores their sentence in the result. prompt() takes a
 * finished Status and embeds the lines from formatFileStatus().
 */
#include "Console/State/ProjectContext.h"

#include "L10n.h"

#include <QFile>

#include <cerrno>
#include <climits>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <sys/stat.h>

namespace ProjectContext {

namespace {

// The member pointer ties a name to its flag, so the loops that stat, collect and print share one
// table and need no branch per name.
struct Inspected
{
    const char *name;
    bool Files::*flag;
};

// A new row needs its own bool in Files. Row order is also the order of the printed lines, and
// coreFiles() takes its names from the front.
constexpr Inspected inspected[] = {
    {"STRUCTURE.json", &Files::structureJson}, {"PROJECT_NOTES.md", &Files::projectNotesMd},
    {"tasks.json", &Files::tasksJson},         {"AGENTS.md", &Files::agentsMd},
    {"CLAUDE.md", &Files::claudeMd},
};
// The core files lead the table.
constexpr std::size_t coreCount = 3;

// The sentence stays untranslated: what() carries it as it is, and description() uses it as the
// key for L10n::t(). Both callers handle the system case themselves, since its text depends on
// errno.
const char *sentenceOf(Error::Case which)
{
    switch (which) {
    case Error::Case::notAbsolute:
        return L10N_NOOP("A valid absolute project path is required");
    case Error::Case::notDirectory:
        return L10N_NOOP("Project path must be a directory");
    case Error::Case::system:
        break;
    }
    return "";
}

// This strerror_r returns a pointer that may lead to a fixed string and not into buffer, so the
// return value is converted; buffer itself may have been left unwritten.
QString systemDescription(int code)
{
    char buffer[256];
    return QString::fromLocal8Bit(::strerror_r(code, buffer, sizeof buffer));
}

// A regular file once links are followed; absent names are simply not there.
bool isFile(const QString &root, const char *name)
{
    // stat follows links, so a link to a regular file counts as present, while a folder called
    // tasks.json does not. A dangling link gives ENOENT and counts as missing.
    struct stat status = {};
    const QByteArray path = QFile::encodeName(root) + '/' + name;
    if (::stat(path.constData(), &status) == 0)
        return S_ISREG(status.st_mode);
    if (errno == ENOENT || errno == ENOTDIR)
        return false;
    // Other failures, such as a denied permission, stop the whole inspection: calling the file
    // missing could lead the agent to create one that exists. EIO fills in when errno is zero.
    throw Error(Error::Case::system, errno ? errno : EIO);
}

}

// The text is built once here, because what() is noexcept and returns a pointer that has to stay
// valid as long as the exception lives.
Error::Error(Case which, int code)
    : m_case(which)
    , m_code(code)
    , m_what(which == Case::system ? systemDescription(code).toStdString() : std::string(sentenceOf(which)))
{
}

QString Error::description() const
{
    if (m_case == Case::system)
        return systemDescription(m_code);
    return L10n::t(sentenceOf(m_case), L10n::locale());
}

const QStringList &coreFiles()
{
    // Built on the first call and kept until the program ends, so callers may hold on to the
    // reference.
    static const QStringList names = [] {
        QStringList core;
        for (std::size_t i = 0; i < coreCount; ++i)
            core.append(QLatin1String(inspected[i].name));
        return core;
    }();
    return names;
}

QString resolveRoot(const QString &path)
{
    // realpath would resolve a relative path against the process's working directory and so
    // inspect an unrelated folder.
    if (!path.startsWith(u'/'))
        throw Error(Error::Case::notAbsolute);
    char resolved[PATH_MAX];
    // realpath fails for a path that does not exist, so a missing folder is reported as a system
    // error and not as notDirectory.
    if (!::realpath(QFile::encodeName(path).constData(), resolved))
        throw Error(Error::Case::system, errno ? errno : ENOENT);
    struct stat status = {};
    if (::stat(resolved, &status) != 0 || !S_ISDIR(status.st_mode))
        throw Error(Error::Case::notDirectory);
    return QFile::decodeName(resolved);
}

// With only tasks.json absent, missingCoreFiles holds that one name and the mode is initialize.
// With only AGENTS.md absent, the list is empty and the mode is audit.
Status status(const QString &projectPath)
{
    Status result;
    // Set before anything can throw, so a failed inspection lists the core files as missing, next
    // to success false and the default initialize mode.
    result.missingCoreFiles = coreFiles();
    try {
        const QString root = resolveRoot(projectPath);
        // Filled apart from result: if isFile() throws on a later name, result.files keeps its
        // all-false default and no half-finished answer gets out.
        Files files;
        for (const Inspected &name : inspected)
            files.*name.flag = isFile(root, name.name);
        result.success = true;
        result.files = files;
        result.missingCoreFiles.clear();
        // Filtering by coreFiles() keeps AGENTS.md and CLAUDE.md from affecting the mode; they
        // show up only as flags.
        for (const Inspected &name : inspected)
            if (coreFiles().contains(QLatin1String(name.name)) && !(files.*name.flag))
                result.missingCoreFiles.append(QLatin1String(name.name));
        result.mode = result.missingCoreFiles.isEmpty() ? Mode::audit : Mode::initialize;
    } catch (const Error &error) {
        result.error = error.description();
    }
    return result;
}

// There is no trailing newline, so prompt() can place the whole block as one entry of its own
// list.
QString formatFileStatus(const Files &files)
{
    QStringList lines;
    for (const Inspected &name : inspected)
        lines.append(QStringLiteral("- %1: %2").arg(QLatin1String(name.name),
                                                    files.*name.flag ? QStringLiteral("present") : QStringLiteral("missing")));
    return lines.join(u'\n');
}

// Reads mode and files but not success, so the caller has to test that first: a failed Status
// carries initialize and five false flags and would read like a project without any of the files.
QString prompt(const Status &status)
{
    const bool initialize = status.mode == Mode::initialize;
    const QString word = initialize ? QStringLiteral("Initialize") : QStringLiteral("Audit");
    const QString task = initialize ? QStringLiteral("initialize the missing Quibdeck project context files")
                                    : QStringLiteral("audit and refresh the existing Quibdeck project context");
    // Entries become lines and an empty QString a blank one; literals standing side by side merge
    // into one long line. The requirements spell out the core names, while the action-plan step
    // takes them from coreFiles(), so a change to the core set touches both.
    QStringList lines{
        QStringLiteral("You are running the Quibdeck Project Context %1 workflow.").arg(word),
        QString(),
        QStringLiteral("Your task is to %1. Work only inside the current project. All analysis, proposed documentation, "
                       "questions, and status messages must be in English.")
            .arg(task),
        QString(),
        QStringLiteral("Quibdeck detected this root-file status:"),
        formatFileStatus(status.files),
        QString(),
        QStringLiteral("The canonical Quibdeck context package is:"),
        QStringLiteral("- STRUCTURE.json: a factual, machine-readable map of the project architecture and important modules."),
        QStringLiteral("- PROJECT_NOTES.md: durable project knowledge, verified technical decisions, and chronological session notes."),
        QStringLiteral("- tasks.json: the agreed project-task tracker."),
        QString(),
        QStringLiteral("Safety and evidence rules:"),
        QStringLiteral("1. Begin with read-only inspection. Do not create, edit, rename, move, or delete any file during the "
                       "analysis phase."),
        QStringLiteral("2. Inspect relevant root documentation, AGENTS.md or CLAUDE.md when present, README files, manifests, "
                       "lockfiles, CI and test configuration, source layout, entry points, and architecture-defining files. "
                       "Do not follow symlinks that resolve outside the project."),
        QStringLiteral("3. Exclude dependency directories, vendor code, generated/build output, binaries, caches, coverage "
                       "output, VCS internals, and secret-bearing files. Never print or copy secret values, credentials, "
                       "private keys, tokens, or .env contents."),
        QStringLiteral("4. Include commands, architecture claims, conventions, decisions, and warnings only when supported by "
                       "repository evidence. Clearly label unresolved facts instead of guessing."),
        QStringLiteral("5. Preserve existing human-authored content and unrelated working-tree changes. Never replace an "
                       "existing context or instruction file wholesale when a focused diff is sufficient."),
        QStringLiteral("6. If AGENTS.md or CLAUDE.md exists, treat it as human-owned input. Propose only the smallest "
                       "integration diff needed to tell future agents to read the three canonical context files at "
                       "session start and keep them current. If CLAUDE.md is a symlink to AGENTS.md, modify only the "
                       "canonical target. If neither instruction file exists, report that fact but do not create one as "
                       "part of this workflow."),
        QString(),
        QStringLiteral("File requirements:"),
        QString(),
        QStringLiteral("STRUCTURE.json"),
        QStringLiteral("- Produce valid JSON with a stable top-level shape containing version, description, lastUpdated, "
                       "architecture, and modules."),
        QStringLiteral("- Describe verified project type, entry points, subsystem boundaries, important relative paths, "
                       "responsibilities, and dependencies at a useful high level."),
        QStringLiteral("- Adapt module details to the project's language and architecture. Do not inventory dependencies, "
                       "generated files, or every trivial source file."),
        QStringLiteral("- Preserve compatible existing fields and update only stale or missing facts."),
        QString(),
        QStringLiteral("PROJECT_NOTES.md"),
        QStringLiteral("- Produce concise English Markdown for durable knowledge, not a transcript."),
        QStringLiteral("- Preserve existing notes and decisions."),
        QStringLiteral("- Add verified project overview or technical decisions only when evidence exists."),
        QStringLiteral("- Keep chronological session entries in the format: \"### [YYYY-MM-DD] Title\"."),
        QStringLiteral("- For a new file, create a minimal baseline and an initialization entry; do not fabricate "
                       "historical decisions."),
        QString(),
        QStringLiteral("tasks.json"),
        QStringLiteral("- Produce a valid JSON array."),
        QStringLiteral("- Preserve every existing task, its identifier, status, timestamps, and user-authored context."),
        QStringLiteral("- Do not turn TODO comments, guesses, or possible improvements into agreed tasks."),
        QStringLiteral("- If no confirmed tasks exist and the file is missing, propose an empty array: []."),
        QString(),
        QStringLiteral("Required approval flow:"),
        QStringLiteral("1. First provide an evidence summary listing important files inspected, detected project type, "
                       "verified commands, architectural findings, existing context quality, conflicts, and unknowns."),
        QStringLiteral("2. Provide a file-by-file action plan for %1 and any existing AGENTS.md/CLAUDE.md integration diff.")
            .arg(coreFiles().join(QStringLiteral(", "))),
        QStringLiteral("3. For every missing file, show its complete proposed content. For every existing file that needs "
                       "changes, show a focused unified diff. Explicitly say when a file needs no change."),
        QStringLiteral("4. End the preview with exactly: \"No files have been changed. Approve this proposal?\""),
        QStringLiteral("5. Stop and wait for an explicit affirmative response from the user."),
        QStringLiteral("6. Only after explicit approval, apply exactly the approved changes. Before writing, re-check that "
                       "every target is unchanged since the preview; if any target changed, stop and show refreshed diffs."),
        QStringLiteral("7. After writing, validate JSON files, report every changed file, and summarize the result. If no "
                       "change is required, report that the project context is current and do not write anything."),
        QString(),
        QStringLiteral("Start with the read-only evidence inspection now."),
    };
    return lines.join(u'\n');
}

}
