<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Not a git repository</source>
            <translation>Kein Git-Repository</translation>
        </message>
        <message>
            <source>Refused unsafe git argument: %1</source>
            <translation>Unsicheres Git-Argument abgelehnt: %1</translation>
        </message>
        <message>
            <source>Nothing to commit</source>
            <translation>Nichts zu committen</translation>
        </message>
        <message>
            <source>Git user name/email not configured</source>
            <translation>Git-Benutzername/E-Mail nicht eingerichtet</translation>
        </message>
        <message>
            <source>Pre-commit hook failed: %1</source>
            <translation>Pre-commit-Hook fehlgeschlagen: %1</translation>
        </message>
        <message>
            <source>(No diff available)</source>
            <translation>(Kein Diff verfügbar)</translation>
        </message>
        <message>
            <source>Cannot read file</source>
            <translation>Datei kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>Cannot preview this file: it is a link, a special file or larger than 2 MB</source>
            <translation>Vorschau nicht möglich: Die Datei ist ein Link, eine Spezialdatei oder größer als 2 MB</translation>
        </message>
        <message>
            <source>Image content unavailable</source>
            <translation>Bildinhalt nicht verfügbar</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Ungültiger Commit-Hash</translation>
        </message>
        <message>
            <source>Invalid branch name</source>
            <translation>Ungültiger Branch-Name</translation>
        </message>
        <message>
            <source>Invalid stash reference</source>
            <translation>Ungültige Stash-Referenz</translation>
        </message>
        <message>
            <source>Invalid hunk patch</source>
            <translation>Ungültiger Hunk-Patch</translation>
        </message>
        <message>
            <source>This hunk action is not available here</source>
            <translation>Diese Hunk-Aktion ist hier nicht verfügbar</translation>
        </message>
        <message>
            <source>File is not in conflict state</source>
            <translation>Die Datei hat keinen Konflikt</translation>
        </message>
        <message>
            <source>Resolved content too large</source>
            <translation>Aufgelöster Inhalt ist zu groß</translation>
        </message>
        <message>
            <source>File is no longer in conflict state; reload changes</source>
            <translation>Die Datei hat keinen Konflikt mehr; lade die Änderungen neu</translation>
        </message>
        <message>
            <source>The trash folder %1 cannot be used</source>
            <translation>Der Papierkorb-Ordner %1 kann nicht verwendet werden</translation>
        </message>
        <message>
            <source>Failed to stash changes</source>
            <translation>Änderungen konnten nicht gestasht werden</translation>
        </message>
        <message>
            <source>Could not move to trash: %1</source>
            <translation>Konnte nicht in den Papierkorb verschoben werden: %1</translation>
        </message>
        <message>
            <source>Could not move to trash: %1 and %2 more</source>
            <translation>Konnte nicht in den Papierkorb verschoben werden: %1 und %2 weitere</translation>
        </message>
        <message>
            <source>Cannot undo: detached HEAD</source>
            <translation>Rückgängig nicht möglich: losgelöster HEAD</translation>
        </message>
        <message>
            <source>Cannot undo: invalid branch name</source>
            <translation>Rückgängig nicht möglich: ungültiger Branch-Name</translation>
        </message>
        <message>
            <source>Invalid commit hash</source>
            <translation>Ungültiger Commit-Hash</translation>
        </message>
        <message>
            <source>Failed to revert commit</source>
            <translation>Commit konnte nicht rückgängig gemacht werden</translation>
        </message>
        <message>
            <source>Failed to pop stash</source>
            <translation>Stash konnte nicht übernommen werden</translation>
        </message>
        <message>
            <source>Failed to apply stash</source>
            <translation>Stash konnte nicht angewendet werden</translation>
        </message>
        <message>
            <source>Commit message cannot be empty</source>
            <translation>Die Commit-Nachricht darf nicht leer sein</translation>
        </message>
        <message>
            <source>Commit message too long</source>
            <translation>Commit-Nachricht zu lang</translation>
        </message>
        <message>
            <source>Nothing staged to commit</source>
            <translation>Nichts für den Commit vorgemerkt</translation>
        </message>
        <message>
            <source>Commit failed</source>
            <translation>Commit fehlgeschlagen</translation>
        </message>
        <message>
            <source>Amend failed</source>
            <translation>Amend fehlgeschlagen</translation>
        </message>
        <message>
            <source>No remote configured</source>
            <translation>Kein Remote eingerichtet</translation>
        </message>
        <message>
            <source>Fetch failed</source>
            <translation>Fetch fehlgeschlagen</translation>
        </message>
        <message>
            <source>Pull failed</source>
            <translation>Pull fehlgeschlagen</translation>
        </message>
        <message>
            <source>Push failed</source>
            <translation>Push fehlgeschlagen</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch.</source>
            <translation>Lokale Änderungen verhindern den Branch-Wechsel.</translation>
        </message>
        <message>
            <source>Failed to switch branch</source>
            <translation>Branch konnte nicht gewechselt werden</translation>
        </message>
        <message>
            <source>Failed to delete branch</source>
            <translation>Branch konnte nicht gelöscht werden</translation>
        </message>
        <message>
            <source>Invalid base branch name</source>
            <translation>Ungültiger Name des Basis-Branches</translation>
        </message>
        <message>
            <source>Failed to create branch</source>
            <translation>Branch konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Worktree path must be within home directory</source>
            <translation>Der Worktree-Pfad muss in deinem Benutzerordner liegen</translation>
        </message>
        <message>
            <source>Cannot remove the main worktree</source>
            <translation>Der Haupt-Worktree kann nicht entfernt werden</translation>
        </message>
        <message>
            <source>Failed to remove worktree</source>
            <translation>Worktree konnte nicht entfernt werden</translation>
        </message>
        <message>
            <source>Changes</source>
            <translation>Änderungen</translation>
        </message>
        <message>
            <source>Branches</source>
            <translation>Branches</translation>
        </message>
        <message>
            <source>Worktrees</source>
            <translation>Worktrees</translation>
        </message>
    </context>
</TS>
