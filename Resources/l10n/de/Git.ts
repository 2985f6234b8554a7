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
        <message>
            <source>%1 commit last year</source>
            <translation>%1 Commit im letzten Jahr</translation>
        </message>
        <message>
            <source>%1 commits last year</source>
            <translation>%1 Commits im letzten Jahr</translation>
        </message>
        <message>
            <source>%1 commit on %2</source>
            <translation>%1 Commit am %2</translation>
        </message>
        <message>
            <source>%1 commits on %2</source>
            <translation>%1 Commits am %2</translation>
        </message>
        <message>
            <source>%1 commits in the last year</source>
            <translation>%1 Commits im letzten Jahr</translation>
        </message>
        <message>
            <source>Activity</source>
            <translation>Aktivität</translation>
        </message>
        <message>
            <source>Committing…</source>
            <translation>Wird committet…</translation>
        </message>
        <message>
            <source>No upstream</source>
            <translation>Kein Upstream</translation>
        </message>
        <message>
            <source>%1 (current)</source>
            <translation>%1 (aktuell)</translation>
        </message>
        <message>
            <source>New Branch</source>
            <translation>Neuer Branch</translation>
        </message>
        <message>
            <source>Branch name</source>
            <translation>Branch-Name</translation>
        </message>
        <message>
            <source>From</source>
            <translation>Von</translation>
        </message>
        <message>
            <source>Switch to the new branch</source>
            <translation>Zum neuen Branch wechseln</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Creating…</source>
            <translation>Wird erstellt…</translation>
        </message>
        <message>
            <source>Current branch</source>
            <translation>Aktueller Branch</translation>
        </message>
        <message>
            <source>Switch to %1</source>
            <translation>Zu %1 wechseln</translation>
        </message>
        <message>
            <source>detached</source>
            <translation>losgelöst</translation>
        </message>
        <message>
            <source>Loading branches…</source>
            <translation>Branches werden geladen…</translation>
        </message>
        <message>
            <source>No branches found</source>
            <translation>Keine Branches gefunden</translation>
        </message>
        <message>
            <source>Not a git repository?</source>
            <translation>Kein Git-Repository?</translation>
        </message>
        <message>
            <source>Local Branches</source>
            <translation>Lokale Branches</translation>
        </message>
        <message>
            <source>Remote Branches</source>
            <translation>Remote-Branches</translation>
        </message>
        <message>
            <source>Delete branch</source>
            <translation>Branch löschen</translation>
        </message>
        <message>
            <source>No worktrees</source>
            <translation>Keine Worktrees</translation>
        </message>
        <message>
            <source>Add a worktree to work on multiple branches</source>
            <translation>Füge einen Worktree hinzu, um an mehreren Branches zu arbeiten</translation>
        </message>
        <message>
            <source>Loading worktrees…</source>
            <translation>Worktrees werden geladen…</translation>
        </message>
        <message>
            <source>main</source>
            <translation>main</translation>
        </message>
        <message>
            <source>Remove worktree</source>
            <translation>Worktree entfernen</translation>
        </message>
        <message>
            <source>+%1</source>
            <translation>+%1</translation>
        </message>
        <message>
            <source>−%1</source>
            <translation>−%1</translation>
        </message>
        <message>
            <source>%1 lines added, %2 removed</source>
            <translation>%1 Zeilen hinzugefügt, %2 entfernt</translation>
        </message>
        <message>
            <source>Loading conflict…</source>
            <translation>Konflikt wird geladen…</translation>
        </message>
        <message>
            <source>Base</source>
            <translation>Basis</translation>
        </message>
        <message>
            <source>Ours</source>
            <translation>Unsere</translation>
        </message>
        <message>
            <source>Theirs</source>
            <translation>Deren</translation>
        </message>
        <message>
            <source>Resolved</source>
            <translation>Gelöst</translation>
        </message>
        <message>
            <source>Resolved content</source>
            <translation>Gelöster Inhalt</translation>
        </message>
        <message>
            <source>Use Base</source>
            <translation>Basis übernehmen</translation>
        </message>
        <message>
            <source>Use Ours</source>
            <translation>Unsere übernehmen</translation>
        </message>
        <message>
            <source>Use Theirs</source>
            <translation>Deren übernehmen</translation>
        </message>
        <message>
            <source>Mark Resolved</source>
            <translation>Als gelöst markieren</translation>
        </message>
        <message>
            <source>staged</source>
            <translation>gestagt</translation>
        </message>
        <message>
            <source>unstaged</source>
            <translation>nicht gestagt</translation>
        </message>
        <message>
            <source>untracked</source>
            <translation>nicht verfolgt</translation>
        </message>
        <message>
            <source>conflict</source>
            <translation>Konflikt</translation>
        </message>
        <message>
            <source>commit</source>
            <translation>Commit</translation>
        </message>
        <message>
            <source>stash</source>
            <translation>Stash</translation>
        </message>
        <message>
            <source>Hunk %1 (L%2→%3)</source>
            <translation>Hunk %1 (Z. %2→%3)</translation>
        </message>
        <message>
            <source>Hunk %1</source>
            <translation>Hunk %1</translation>
        </message>
        <message>
            <source>New file</source>
            <translation>Neue Datei</translation>
        </message>
        <message>
            <source>Before</source>
            <translation>Vorher</translation>
        </message>
        <message>
            <source>After</source>
            <translation>Nachher</translation>
        </message>
        <message>
            <source>Close diff</source>
            <translation>Diff schließen</translation>
        </message>
        <message>
            <source>Search in diff</source>
            <translation>Im Diff suchen</translation>
        </message>
        <message>
            <source>Hide context</source>
            <translation>Kontext ausblenden</translation>
        </message>
        <message>
            <source>No hunks</source>
            <translation>Keine Hunks</translation>
        </message>
        <message>
            <source>Hunk</source>
            <translation>Hunk</translation>
        </message>
        <message>
            <source>Stage Hunk</source>
            <translation>Hunk stagen</translation>
        </message>
        <message>
            <source>Unstage Hunk</source>
            <translation>Hunk aus Stage nehmen</translation>
        </message>
        <message>
            <source>Discard Hunk</source>
            <translation>Hunk verwerfen</translation>
        </message>
        <message>
            <source>Loading diff…</source>
            <translation>Diff wird geladen…</translation>
        </message>
        <message>
            <source>(no file)</source>
            <translation>(keine Datei)</translation>
        </message>
        <message>
            <source>Tracking %1</source>
            <translation>Verfolgt %1</translation>
        </message>
        <message>
            <source>No upstream configured (showing local commits)</source>
            <translation>Kein Upstream (lokale Commits gezeigt)</translation>
        </message>
        <message>
            <source>No tracking branch configured</source>
            <translation>Kein Tracking-Branch eingerichtet</translation>
        </message>
        <message>
            <source>Merge</source>
            <translation>Merge</translation>
        </message>
        <message>
            <source>Staged</source>
            <translation>Vorgemerkt</translation>
        </message>
        <message>
            <source>Outgoing</source>
            <translation>Ausgehend</translation>
        </message>
        <message>
            <source>Local</source>
            <translation>Lokal</translation>
        </message>
        <message>
            <source>Incoming</source>
            <translation>Eingehend</translation>
        </message>
        <message>
            <source>Working tree is clean and up to date</source>
            <translation>Die Arbeitskopie ist sauber und aktuell</translation>
        </message>
        <message>
            <source>Working tree is clean</source>
            <translation>Die Arbeitskopie ist sauber</translation>
        </message>
        <message>
            <source>Merge Changes</source>
            <translation>Merge-Änderungen</translation>
        </message>
        <message>
            <source>Working Tree</source>
            <translation>Arbeitskopie</translation>
        </message>
        <message>
            <source>Staged Changes</source>
            <translation>Vorgemerkte Änderungen</translation>
        </message>
        <message>
            <source>Outgoing Commits</source>
            <translation>Ausgehende Commits</translation>
        </message>
        <message>
            <source>Local Commits</source>
            <translation>Lokale Commits</translation>
        </message>
        <message>
            <source>Ahead of %1</source>
            <translation>Vor %1</translation>
        </message>
        <message>
            <source>No upstream configured</source>
            <translation>Kein Upstream eingerichtet</translation>
        </message>
        <message>
            <source>Incoming Commits</source>
            <translation>Eingehende Commits</translation>
        </message>
        <message>
            <source>Behind %1</source>
            <translation>Hinter %1</translation>
        </message>
        <message>
            <source>Stashes</source>
            <translation>Stashes</translation>
        </message>
        <message>
            <source>Discard all unstaged changes</source>
            <translation>Alle nicht vorgemerkten Änderungen verwerfen</translation>
        </message>
        <message>
            <source>Stage all</source>
            <translation>Alle vormerken</translation>
        </message>
        <message>
            <source>Unstage all</source>
            <translation>Alle Vormerkungen aufheben</translation>
        </message>
        <message>
            <source>Undo last commit (keep changes staged)</source>
            <translation>Letzten Commit rückgängig machen (Änderungen bleiben vorgemerkt)</translation>
        </message>
        <message>
            <source>Loading changes…</source>
            <translation>Änderungen werden geladen …</translation>
        </message>
        <message>
            <source>No changes</source>
            <translation>Keine Änderungen</translation>
        </message>
        <message>
            <source>Hide description</source>
            <translation>Beschreibung ausblenden</translation>
        </message>
        <message>
            <source>Add description</source>
            <translation>Beschreibung hinzufügen</translation>
        </message>
        <message>
            <source>Stage all local changes before committing</source>
            <translation>Vor dem Commit alle lokalen Änderungen vormerken</translation>
        </message>
        <message>
            <source>Commit only what is already staged</source>
            <translation>Nur bereits Vorgemerktes committen</translation>
        </message>
        <message>
            <source>Pull from remote</source>
            <translation>Vom Remote pullen</translation>
        </message>
        <message>
            <source>Pull from origin (no upstream configured)</source>
            <translation>Von origin pullen (kein Upstream eingerichtet)</translation>
        </message>
        <message>
            <source>Commit</source>
            <translation>Commit</translation>
        </message>
        <message>
            <source>Commit message</source>
            <translation>Commit-Nachricht</translation>
        </message>
        <message>
            <source>Description</source>
            <translation>Beschreibung</translation>
        </message>
        <message>
            <source>Auto-stage</source>
            <translation>Auto-Vormerken</translation>
        </message>
        <message>
            <source>Fetch from remote</source>
            <translation>Vom Remote abrufen</translation>
        </message>
        <message>
            <source>Clear commit message</source>
            <translation>Commit-Nachricht leeren</translation>
        </message>
        <message>
            <source>Commit (Ctrl+Return)</source>
            <translation>Commit (Strg+Eingabe)</translation>
        </message>
        <message>
            <source>More commit options</source>
            <translation>Weitere Commit-Optionen</translation>
        </message>
        <message>
            <source>Commit &amp; Push</source>
            <translation>Commit &amp; Push</translation>
        </message>
        <message>
            <source>Amend Last Commit</source>
            <translation>Letzten Commit ändern</translation>
        </message>
        <message>
            <source>Select source control view</source>
            <translation>Ansicht der Versionsverwaltung wählen</translation>
        </message>
        <message>
            <source>Refresh</source>
            <translation>Aktualisieren</translation>
        </message>
        <message>
            <source>Expanded</source>
            <translation>Ausgeklappt</translation>
        </message>
        <message>
            <source>Collapsed</source>
            <translation>Eingeklappt</translation>
        </message>
        <message>
            <source>renamed from %1</source>
            <translation>umbenannt von %1</translation>
        </message>
        <message>
            <source>Discard changes</source>
            <translation>Änderungen verwerfen</translation>
        </message>
        <message>
            <source>Stash file</source>
            <translation>Datei stashen</translation>
        </message>
        <message>
            <source>Unstage file</source>
            <translation>Vormerkung der Datei aufheben</translation>
        </message>
        <message>
            <source>Stage file</source>
            <translation>Datei vormerken</translation>
        </message>
        <message>
            <source>Open File</source>
            <translation>Datei öffnen</translation>
        </message>
        <message>
            <source>Revert this commit</source>
            <translation>Diesen Commit zurücknehmen</translation>
        </message>
        <message>
            <source>Pop</source>
            <translation>Pop</translation>
        </message>
        <message>
            <source>Binary file (%1 bytes)</source>
            <translation>Binärdatei (%1 Bytes)</translation>
        </message>
        <message>
            <source>(Does not exist in this version)</source>
            <translation>(In dieser Version nicht vorhanden)</translation>
        </message>
        <message>
            <source>Cannot write the resolved file</source>
            <translation>Die aufgelöste Datei kann nicht geschrieben werden</translation>
        </message>
        <message>
            <source>%1 · automatic fetch off (%2)</source>
            <translation>%1 · automatisches Abrufen aus (%2)</translation>
        </message>
        <message>
            <source>Cannot read this conflict</source>
            <translation>Dieser Konflikt kann nicht gelesen werden</translation>
        </message>
        <message>
            <source>Its unstaged changes in the working tree are thrown away too: the file goes back to the last commit. This cannot be undone.</source>
            <translation>Auch seine nicht bereitgestellten Änderungen im Arbeitsverzeichnis gehen verloren: Die Datei kehrt zum letzten Commit zurück. Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>merge commit: changes against its first parent %1</source>
            <translation>Merge-Commit: Änderungen gegenüber dem ersten Elternteil %1</translation>
        </message>
        <message>
            <source>This folder is not a git repository</source>
            <translation>Dieser Ordner ist kein Git-Repository</translation>
        </message>
        <message>
            <source>Bisect in progress</source>
            <translation>Bisect läuft</translation>
        </message>
        <message>
            <source>Rebasing %1</source>
            <translation>Rebase von %1 läuft</translation>
        </message>
        <message>
            <source>Rebase in progress</source>
            <translation>Rebase läuft</translation>
        </message>
        <message>
            <source>Nothing to stage in the submodule %1: its changes are inside it. Commit them in the submodule first.</source>
            <translation>Im Submodul %1 gibt es nichts vorzumerken: Seine Änderungen liegen in ihm. Committe sie zuerst im Submodul.</translation>
        </message>
        <message>
            <source>%1 is a submodule: discard its changes inside the submodule itself.</source>
            <translation>%1 ist ein Submodul: Verwirf seine Änderungen im Submodul selbst.</translation>
        </message>
        <message>
            <source>%1 is a link to a file outside the project: it is not opened</source>
            <translation>%1 ist ein Link auf eine Datei außerhalb des Projekts und wird nicht geöffnet</translation>
        </message>
        <message>
            <source>1 commit on the detached HEAD is on no branch: after switching to "%1" only git's reflog still finds it. Create a branch first to keep it.</source>
            <translation>1 Commit auf dem losgelösten HEAD liegt auf keinem Branch: Nach dem Wechsel zu „%1“ findet ihn nur noch Gits Reflog. Erstelle zuerst einen Branch, um ihn zu behalten.</translation>
        </message>
        <message>
            <source>%1 commits on the detached HEAD are on no branch: after switching to "%2" only git's reflog still finds them. Create a branch first to keep them.</source>
            <translation>%1 Commits auf dem losgelösten HEAD liegen auf keinem Branch: Nach dem Wechsel zu „%2“ findet sie nur noch Gits Reflog. Erstelle zuerst einen Branch, um sie zu behalten.</translation>
        </message>
        <message>
            <source>Leave commits behind?</source>
            <translation>Commits zurücklassen?</translation>
        </message>
        <message>
            <source>Switch Anyway</source>
            <translation>Trotzdem wechseln</translation>
        </message>
        <message>
            <source>Local changes are blocking the branch switch: a stash cannot take those of the submodule %1. Commit or discard them inside it first.</source>
            <translation>Lokale Änderungen verhindern den Branch-Wechsel: Ein Stash kann die des Submoduls %1 nicht aufnehmen. Committe oder verwirf sie zuerst darin.</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be opened here</source>
            <translation>Der Name von %1 ist kein gültiges UTF-8: Die Datei kann hier nicht geöffnet werden</translation>
        </message>
        <message>
            <source>The name of %1 is not valid UTF-8: it cannot be moved to the trash from here</source>
            <translation>Der Name von %1 ist kein gültiges UTF-8: Die Datei kann nicht von hier in den Papierkorb verschoben werden</translation>
        </message>
        <message>
            <source>Working</source>
            <comment>git: the working tree's changed files</comment>
            <translation>Geändert</translation>
        </message>
        <message>
            <source>The rename is undone: "%1" comes back as the last commit has it, and "%2" is unstaged and moved to the Trash, where you can put it back.</source>
            <translation>Die Umbenennung wird rückgängig gemacht: „%1“ kehrt so zurück, wie es im letzten Commit steht, und „%2“ wird aus der Vormerkung genommen und in den Papierkorb verschoben, aus dem du es zurücklegen kannst.</translation>
        </message>
        <message>
            <source>It is new since the last commit: it is unstaged and the file is moved to the Trash, where you can put it back.</source>
            <translation>Die Datei ist seit dem letzten Commit neu: Die Vormerkung wird aufgehoben und die Datei in den Papierkorb verschoben, aus dem du sie zurücklegen kannst.</translation>
        </message>
        <message>
            <source>Resolve the conflicts first: %1 still in conflict. Auto-stage never takes a conflicted file as resolved: open each one and mark it resolved.</source>
            <translation>Löse zuerst die Konflikte: %1 noch im Konflikt. Auto-Vormerken nimmt eine Datei im Konflikt nie als gelöst: Öffne jede einzeln und markiere sie als gelöst.</translation>
        </message>
        <message>
            <source>Mark "%1" resolved with conflict markers in it?</source>
            <translation>„%1“ mit Konfliktmarkierungen darin als gelöst markieren?</translation>
        </message>
        <message>
            <source>From line %1 the text still holds git's conflict markers (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= and &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Marked resolved, they are staged as they stand and go into the next commit.</source>
            <translation>Ab Zeile %1 enthält der Text noch die Konfliktmarkierungen von git (&lt;&lt;&lt;&lt;&lt;&lt;&lt;, ======= und &gt;&gt;&gt;&gt;&gt;&gt;&gt;). Als gelöst markiert, werden sie so vorgemerkt, wie sie sind, und kommen in den nächsten Commit.</translation>
        </message>
        <message>
            <source>Merging %1</source>
            <translation>Merge von %1 läuft</translation>
        </message>
        <message>
            <source>Merge in progress</source>
            <translation>Merge läuft</translation>
        </message>
        <message>
            <source>A rebase is under way: Commit makes no commit of its own now. Continue it (git rebase --continue) or abort it (git rebase --abort) in a terminal.</source>
            <translation>Ein Rebase läuft: Commit macht jetzt keinen eigenen Commit. Setze ihn in einem Terminal fort (git rebase --continue) oder brich ihn ab (git rebase --abort).</translation>
        </message>
        <message>
            <source>What is staged now goes into the last commit too. If you entered a message, it replaces the previous commit message.</source>
            <translation>Was jetzt vorgemerkt ist, kommt ebenfalls in den letzten Commit. Wenn du eine Nachricht eingegeben hast, ersetzt sie die bisherige Commit-Nachricht.</translation>
        </message>
        <message>
            <source>%1 and %2 more</source>
            <translation>%1 und %2 weitere</translation>
        </message>
        <message>
            <source>Removing it anyway deletes the changes and untracked files in it for good; they do not go to the Trash: %1</source>
            <translation>Wenn du ihn trotzdem entfernst, werden seine Änderungen und nicht verfolgten Dateien endgültig gelöscht; sie kommen nicht in den Papierkorb: %1</translation>
        </message>
        <message>
            <source>Not available locally: this partial clone has not downloaded it yet. Run git in a terminal to download it, for example git show.</source>
            <translation>Lokal nicht verfügbar: Dieser partielle Klon hat es noch nicht heruntergeladen. Führe git in einem Terminal aus, um es herunterzuladen, zum Beispiel git show.</translation>
        </message>
        <message>
            <source>Your changes to %1 would be overwritten: commit or stash them first, then try again.</source>
            <translation>Deine Änderungen an %1 würden überschrieben: Committe oder stashe sie zuerst und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>The untracked files %1 would be overwritten: move or delete them first, then try again.</source>
            <translation>Die nicht verfolgten Dateien %1 würden überschrieben: Verschiebe oder lösche sie zuerst und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>The remote closed the connection before it answered. Check its address and that its server is reachable, then try again.</source>
            <translation>Das Remote hat die Verbindung beendet, bevor es geantwortet hat. Prüfe seine Adresse und ob sein Server erreichbar ist, und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>The remote could not be read. Check its address and that you may read it, then try again.</source>
            <translation>Das Remote konnte nicht gelesen werden. Prüfe seine Adresse und ob du es lesen darfst, und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Git printed more than the panel reads, so it was stopped before it finished. Run the same command in a terminal to see all of it.</source>
            <translation>Git hat mehr ausgegeben, als das Panel liest, und wurde daher vor dem Ende angehalten. Führe denselben Befehl in einem Terminal aus, um alles zu sehen.</translation>
        </message>
        <message>
            <source>Could not fetch from %1: %2</source>
            <translation>Abrufen von %1 nicht möglich: %2</translation>
        </message>
        <message>
            <source>"%1"</source>
            <translation>„%1“</translation>
        </message>
        <message>
            <source>"%1" at %2</source>
            <translation>„%1“ unter %2</translation>
        </message>
        <message>
            <source>Could not pull from %1: %2</source>
            <translation>Pull von %1 nicht möglich: %2</translation>
        </message>
        <message>
            <source>Could not push to %1: %2</source>
            <translation>Push nach %1 nicht möglich: %2</translation>
        </message>
        <message>
            <source>The list did not show %1 yet. Look the changes over, then commit again.</source>
            <translation>Die Liste hat %1 noch nicht gezeigt. Sieh dir die Änderungen an und committe dann erneut.</translation>
        </message>
    </context>
</TS>
