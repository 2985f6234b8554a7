#pragma once

#include <QString>
#include <QStringList>

#include <exception>
#include <string>

// The project context package: three files at the top of a project that coding agents read
// and keep current. The console never writes them; it inspects the project and asks the
// active agent to create or audit them. Stateless; the inspection stats a few names in the
// project folder, which may sit on a slow mount: call status() off the main thread.
namespace ProjectContext {

// "STRUCTURE.json", "PROJECT_NOTES.md", "tasks.json".
const QStringList &coreFiles();

// One flag per inspected name: a regular file (links followed) at the top of the project.
struct Files
{
    bool structureJson = false;
    bool projectNotesMd = false;
    bool tasksJson = false;
    bool agentsMd = false;
    bool claudeMd = false;

    bool operator==(const Files &) const = default;
};

enum class Mode
{
    initialize, // a core file is missing
    audit,      // all three are there
};

struct Status
{
    bool success = false;
    QString error; // the failure's sentence when success is false
    Files files;
    QStringList missingCoreFiles;
    Mode mode = Mode::initialize;

    bool operator==(const Status &) const = default;
};

// Why a project folder could not be inspected. description() is the user's sentence.
class Error : public std::exception
{
public:
    enum class Case
    {
        notAbsolute,
        notDirectory,
        system, // errno in code()
    };

    explicit Error(Case which, int code = 0);

    Case which() const noexcept { return m_case; }
    int code() const noexcept { return m_code; }
    QString description() const;
    const char *what() const noexcept override { return m_what.c_str(); }

private:
    Case m_case;
    int m_code;
    std::string m_what;
};

// The canonical folder to inspect (links resolved); throws Error.
QString resolveRoot(const QString &path);

// Never throws: a failure is carried in the result.
Status status(const QString &projectPath);

// The five lines "- <name>: present|missing".
QString formatFileStatus(const Files &files);

// The instruction typed into the agent's terminal. It is written for the agent, in English,
// whatever the application's language.
QString prompt(const Status &status);

}
