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
        <message>
            <source>Changes refreshed</source>
            <translation>Änderungen aktualisiert</translation>
        </message>
        <message>
            <source>Branches refreshed</source>
            <translation>Branches aktualisiert</translation>
        </message>
        <message>
            <source>Worktrees refreshed</source>
            <translation>Worktrees aktualisiert</translation>
        </message>
        <message>
            <source>No project selected</source>
            <translation>Kein Projekt ausgewählt</translation>
        </message>
        <message>
            <source>Fetched from remote</source>
            <translation>Vom Remote abgerufen</translation>
        </message>
        <message>
            <source>File staged</source>
            <translation>Datei vorgemerkt</translation>
        </message>
        <message>
            <source>Failed to stage file</source>
            <translation>Datei konnte nicht vorgemerkt werden</translation>
        </message>
        <message>
            <source>File unstaged</source>
            <translation>Datei aus der Vormerkung genommen</translation>
        </message>
        <message>
            <source>Failed to unstage file</source>
            <translation>Datei konnte nicht aus der Vormerkung genommen werden</translation>
        </message>
        <message>
            <source>Discard changes to "%1"?</source>
            <translation>Änderungen an „%1“ verwerfen?</translation>
        </message>
        <message>
            <source>Discard</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Changes discarded</source>
            <translation>Änderungen verworfen</translation>
        </message>
        <message>
            <source>Failed to discard changes</source>
            <translation>Änderungen konnten nicht verworfen werden</translation>
        </message>
        <message>
            <source>Stash %1</source>
            <translation>%1 stashen</translation>
        </message>
        <message>
            <source>Stash all changes</source>
            <translation>Alle Änderungen stashen</translation>
        </message>
        <message>
            <source>Message (optional)</source>
            <translation>Nachricht (optional)</translation>
        </message>
        <message>
            <source>File stashed</source>
            <translation>Datei gestasht</translation>
        </message>
        <message>
            <source>Changes stashed</source>
            <translation>Änderungen gestasht</translation>
        </message>
        <message>
            <source>Failed to stash</source>
            <translation>Stashen fehlgeschlagen</translation>
        </message>
        <message>
            <source>All files staged</source>
            <translation>Alle Dateien vorgemerkt</translation>
        </message>
        <message>
            <source>Failed to stage all</source>
            <translation>Konnte nicht alles vormerken</translation>
        </message>
        <message>
            <source>All files unstaged</source>
            <translation>Alle Dateien aus der Vormerkung genommen</translation>
        </message>
        <message>
            <source>Failed to unstage all</source>
            <translation>Konnte nicht alles aus der Vormerkung nehmen</translation>
        </message>
        <message>
            <source>Discard all unstaged changes?</source>
            <translation>Alle nicht vorgemerkten Änderungen verwerfen?</translation>
        </message>
        <message>
            <source>Tracked files go back to their last committed state (not undoable). Untracked files are moved to the Trash.</source>
            <translation>Verfolgte Dateien kehren zu ihrem letzten committeten Stand zurück (nicht umkehrbar). Nicht verfolgte Dateien kommen in den Papierkorb.</translation>
        </message>
        <message>
            <source>Discard All</source>
            <translation>Alle verwerfen</translation>
        </message>
        <message>
            <source>All unstaged changes discarded</source>
            <translation>Alle nicht vorgemerkten Änderungen verworfen</translation>
        </message>
        <message>
            <source>Undo the last commit?</source>
            <translation>Letzten Commit rückgängig machen?</translation>
        </message>
        <message>
            <source>Its changes stay staged.</source>
            <translation>Seine Änderungen bleiben vorgemerkt.</translation>
        </message>
        <message>
            <source>Undo</source>
            <translation>Rückgängig</translation>
        </message>
        <message>
            <source>Commit undone, changes kept staged</source>
            <translation>Commit rückgängig gemacht, Änderungen bleiben vorgemerkt</translation>
        </message>
        <message>
            <source>Failed to undo commit</source>
            <translation>Commit konnte nicht rückgängig gemacht werden</translation>
        </message>
        <message>
            <source>Revert commit %1?</source>
            <translation>Commit %1 zurücknehmen?</translation>
        </message>
        <message>
            <source>A new commit will undo its changes.</source>
            <translation>Ein neuer Commit macht seine Änderungen rückgängig.</translation>
        </message>
        <message>
            <source>Revert</source>
            <translation>Zurücknehmen</translation>
        </message>
        <message>
            <source>Commit %1 reverted</source>
            <translation>Commit %1 zurückgenommen</translation>
        </message>
        <message>
            <source>Drop %1?</source>
            <translation>%1 verwerfen?</translation>
        </message>
        <message>
            <source>Drop</source>
            <translation>Verwerfen</translation>
        </message>
        <message>
            <source>Stash dropped</source>
            <translation>Stash verworfen</translation>
        </message>
        <message>
            <source>Failed to drop stash</source>
            <translation>Stash konnte nicht verworfen werden</translation>
        </message>
        <message>
            <source>Popped with conflicts - stash kept</source>
            <translation>Mit Konflikten übernommen – Stash bleibt erhalten</translation>
        </message>
        <message>
            <source>Applied with conflicts - resolve manually</source>
            <translation>Mit Konflikten angewendet – löse sie von Hand</translation>
        </message>
        <message>
            <source>Stash popped</source>
            <translation>Stash übernommen</translation>
        </message>
        <message>
            <source>Stash applied</source>
            <translation>Stash angewendet</translation>
        </message>
        <message>
            <source>Enter a commit message</source>
            <translation>Gib eine Commit-Nachricht ein</translation>
        </message>
        <message>
            <source>Auto-staged all changes</source>
            <translation>Alle Änderungen automatisch vorgemerkt</translation>
        </message>
        <message>
            <source>No staged changes after auto-stage</source>
            <translation>Nach dem automatischen Vormerken keine vorgemerkten Änderungen</translation>
        </message>
        <message>
            <source>No staged changes</source>
            <translation>Keine vorgemerkten Änderungen</translation>
        </message>
        <message>
            <source>Changes committed</source>
            <translation>Änderungen committet</translation>
        </message>
        <message>
            <source>Amend the last commit?</source>
            <translation>Letzten Commit ändern?</translation>
        </message>
        <message>
            <source>If you entered a message, it replaces the previous commit message.</source>
            <translation>Wenn du eine Nachricht eingegeben hast, ersetzt sie die bisherige Commit-Nachricht.</translation>
        </message>
        <message>
            <source>Amend</source>
            <translation>Ändern</translation>
        </message>
        <message>
            <source>Commit amended</source>
            <translation>Commit geändert</translation>
        </message>
        <message>
            <source>Pushed to remote</source>
            <translation>Zum Remote gepusht</translation>
        </message>
        <message>
            <source>Pulled from remote</source>
            <translation>Vom Remote gepullt</translation>
        </message>
        <message>
            <source>Stash them (untracked files included) and switch to "%1"?</source>
            <translation>Änderungen stashen (inklusive nicht verfolgter Dateien) und zu „%1“ wechseln?</translation>
        </message>
        <message>
            <source>Stash and Switch</source>
            <translation>Stashen und wechseln</translation>
        </message>
        <message>
            <source>Auto-stash before switching to %1</source>
            <translation>Automatischer Stash vor dem Wechsel zu %1</translation>
        </message>
        <message>
            <source>Switched to %1</source>
            <translation>Zu %1 gewechselt</translation>
        </message>
        <message>
            <source>Delete branch "%1"?</source>
            <translation>Branch „%1“ löschen?</translation>
        </message>
        <message>
            <source>Deleted %1</source>
            <translation>%1 gelöscht</translation>
        </message>
        <message>
            <source>"%1" is not fully merged.</source>
            <translation>„%1“ ist nicht vollständig gemergt.</translation>
        </message>
        <message>
            <source>Delete it anyway?</source>
            <translation>Trotzdem löschen?</translation>
        </message>
        <message>
            <source>Force Delete</source>
            <translation>Löschen erzwingen</translation>
        </message>
        <message>
            <source>Remove the worktree at "%1"?</source>
            <translation>Worktree unter „%1“ entfernen?</translation>
        </message>
        <message>
            <source>Worktree removed</source>
            <translation>Worktree entfernt</translation>
        </message>
        <message>
            <source>The worktree has local changes.</source>
            <translation>Der Worktree hat lokale Änderungen.</translation>
        </message>
        <message>
            <source>Remove it anyway?</source>
            <translation>Trotzdem entfernen?</translation>
        </message>
        <message>
            <source>Force Remove</source>
            <translation>Entfernen erzwingen</translation>
        </message>
        <message>
            <source>Enter a branch name</source>
            <translation>Gib einen Branch-Namen ein</translation>
        </message>
        <message>
            <source>Created and switched to %1</source>
            <translation>%1 erstellt und dorthin gewechselt</translation>
        </message>
        <message>
            <source>Created %1</source>
            <translation>%1 erstellt</translation>
        </message>
        <message>
            <source>Failed to resolve conflict</source>
            <translation>Konflikt konnte nicht gelöst werden</translation>
        </message>
        <message>
            <source>Conflict resolved and staged</source>
            <translation>Konflikt gelöst und gestagt</translation>
        </message>
        <message>
            <source>Hunk staged</source>
            <translation>Hunk gestagt</translation>
        </message>
        <message>
            <source>Failed to stage hunk</source>
            <translation>Hunk konnte nicht gestagt werden</translation>
        </message>
        <message>
            <source>Hunk unstaged</source>
            <translation>Hunk aus dem Stage entfernt</translation>
        </message>
        <message>
            <source>Failed to unstage hunk</source>
            <translation>Hunk konnte nicht aus dem Stage entfernt werden</translation>
        </message>
        <message>
            <source>Hunk discarded</source>
            <translation>Hunk verworfen</translation>
        </message>
        <message>
            <source>Failed to discard hunk</source>
            <translation>Hunk konnte nicht verworfen werden</translation>
        </message>
        <message>
            <source>Failed to apply hunk</source>
            <translation>Hunk konnte nicht angewendet werden</translation>
        </message>
        <message>
            <source>Commit %1</source>
            <translation>Commit %1</translation>
        </message>
        <message>
            <source>Folder entry - no line diff available</source>
            <translation>Ordnereintrag – kein zeilenweiser Diff verfügbar</translation>
        </message>
        <message>
            <source>Binary file - cannot display diff</source>
            <translation>Binärdatei – Diff kann nicht angezeigt werden</translation>
        </message>
        <message>
            <source>Discard this hunk?</source>
            <translation>Diesen Hunk verwerfen?</translation>
        </message>
    </context>
</TS>
