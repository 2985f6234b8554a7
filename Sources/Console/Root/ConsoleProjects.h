#pragma once

#include <QString>

#include <functional>

class ConsoleFileTree;
class ConsoleGit;
class ConsoleQuestions;
class SavedPrompts;
class TerminalSession;
class TerminalSessionStore;
class Toaster;
class UserDefaults;
class Workspace;
struct WorkspaceProject;

// The console's projects: the one open, adding, creating and removing them, moving between
// them, and switching the terminals, the saved prompts, the file tree and git to the open one.
// Part of the console model. Main thread.
class ConsoleProjects
{
public:
    struct Parts
    {
        Workspace &workspace;
        TerminalSessionStore &terminals;
        SavedPrompts &prompts;
        UserDefaults &defaults;
        Toaster &toaster;
        ConsoleFileTree *files = nullptr; // null in a console without them
        ConsoleGit *git = nullptr;
        // The window's questions, or one that declines them all.
        std::function<ConsoleQuestions &()> questions;
        // Reads the open project's context status again.
        std::function<void()> refreshContext;
        // Whether closing a terminal would end or lose something the user started or typed.
        std::function<bool(const TerminalSession &session)> runsSomething;
    };

    // Whether a project folder name is refused: a separator or reserved character, "." or "..".
    static bool isInvalidName(const QString &name);
    // The detail of the question before removing a project with these terminals.
    static QString removalDetail(qsizetype terminals, bool agentsRunning);

    explicit ConsoleProjects(Parts parts);

    void apply();
    void addFolder();
    void create();
    void remove(const WorkspaceProject &project);
    void openAdjacent(int offset);

private:
    void gatherProjectless(TerminalSession *shownBefore);
    void toastFailure(const QString &text);

    Parts m_parts;
};
