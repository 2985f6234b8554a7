#pragma once

#include <QString>

// The folders the application reads and writes. Each comes from the environment on every
// call (XDG rules), so a test that points HOME or XDG_* at a temporary folder is obeyed;
// an explicit override wins over the environment.
class Paths
{
public:
    static QString home();
    // $XDG_CONFIG_HOME, else ~/.config.
    static QString configHome();
    // $XDG_DATA_HOME, else ~/.local/share.
    static QString dataHome();
    // The application's settings folder: <configHome>/quibcrest.
    static QString appConfig();
    // The application's own data: <dataHome>/quibcrest.
    static QString appData();
    // The console's data folder: $QUIB_USER_DATA_DIR exactly as written (a relative value is
    // relative to the current folder), else <dataHome>/Quibdeck.
    static QString consoleData();

    // The agent tools' default folders below `home`, unless the environment names another:
    // $CLAUDE_CONFIG_DIR, else <home>/.claude; $CODEX_HOME, else <home>/.codex.
    static QString claudeConfig(const QString &home);
    static QString codexHome(const QString &home);

    // The user's runtime folder for sockets: $XDG_RUNTIME_DIR, else a folder of our own in the
    // temporary folder. Either is used only when it is a folder of this user that no one else
    // may enter; otherwise empty.
    static QString runtimeDirectory();
    // The folder that rule names for a process of user `uid` with these values of
    // $XDG_RUNTIME_DIR and $TMPDIR, unchecked.
    static QString runtimeDirectoryFor(const QString &xdgRuntimeDir, const QString &tmpDir, uint uid);

    // A folder of this user that no one else may enter, not reached through a link.
    static bool isPrivateFolder(const QString &path);

    // folder + "/" + relative with one "/" between them, whatever their own ends and starts hold.
    static QString joined(const QString &folder, const QString &relative);
    // The last component, as a file manager names the folder: "/a/b/" gives "b", "/" and "//"
    // give "/", "" gives "".
    static QString lastComponent(QString path);

    // Test hooks: an empty string removes the override.
    static void overrideHome(const QString &path);
    static void overrideAppConfig(const QString &path);
    static void overrideAppData(const QString &path);
};
