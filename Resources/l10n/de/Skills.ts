<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Token Saver</source>
            <translation>Token-Sparer</translation>
        </message>
        <message>
            <source>UI</source>
            <translation>UI</translation>
        </message>
        <message>
            <source>Brain</source>
            <translation>Wissen</translation>
        </message>
        <message>
            <source>Security</source>
            <translation>Sicherheit</translation>
        </message>
        <message>
            <source>Development</source>
            <translation>Entwicklung</translation>
        </message>
        <message>
            <source>My Skills</source>
            <translation>Meine Skills</translation>
        </message>
        <message>
            <source>Use https://%1/owner/repository or owner/repository.</source>
            <translation>Verwende https://%1/owner/repository oder owner/repository.</translation>
        </message>
        <message>
            <source>Could not read saved skill repositories. The original file has been preserved.</source>
            <translation>Die gespeicherten Skill-Repositorys konnten nicht gelesen werden. Die ursprüngliche Datei wurde beibehalten.</translation>
        </message>
        <message>
            <source>Only your added repositories can be removed from this list.</source>
            <translation>Nur von dir hinzugefügte Repositorys können aus dieser Liste entfernt werden.</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2</source>
            <translation>Der Ordner %1 konnte nicht erstellt werden: %2</translation>
        </message>
        <message>
            <source>Could not read the saved TypeSafe key. Check disk permissions, or replace or remove the key.</source>
            <translation>Der gespeicherte TypeSafe-Schlüssel konnte nicht gelesen werden. Prüfe die Zugriffsrechte oder ersetze bzw. entferne den Schlüssel.</translation>
        </message>
        <message>
            <source>Enter a TypeSafe API key beginning with %1 (up to 512 characters).</source>
            <translation>Gib einen TypeSafe-API-Schlüssel ein, der mit %1 beginnt (höchstens 512 Zeichen).</translation>
        </message>
        <message>
            <source>Could not save the TypeSafe key. Check disk permissions, then retry.</source>
            <translation>Der TypeSafe-Schlüssel konnte nicht gespeichert werden. Prüfe die Zugriffsrechte und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not remove the TypeSafe key. Check disk permissions and retry.</source>
            <translation>Der TypeSafe-Schlüssel konnte nicht entfernt werden. Prüfe die Zugriffsrechte und versuche es erneut.</translation>
        </message>
        <message>
            <source>"%1" cannot be passed to %2.</source>
            <translation>„%1“ kann nicht an %2 übergeben werden.</translation>
        </message>
        <message>
            <source>Peekaboo, the desktop-control tool, has no Linux version, so it cannot be installed here.</source>
            <translation>Peekaboo, das Werkzeug zur Desktop-Steuerung, gibt es nicht für Linux, darum lässt es sich hier nicht installieren.</translation>
        </message>
        <message>
            <source>Could not read %1.</source>
            <translation>%1 konnte nicht gelesen werden.</translation>
        </message>
        <message>
            <source>%1 is not valid JSON.</source>
            <translation>%1 ist kein gültiges JSON.</translation>
        </message>
        <message>
            <source>Update Codex to read plugin status.</source>
            <translation>Aktualisiere Codex, um den Plugin-Status zu lesen.</translation>
        </message>
        <message>
            <source>An existing %1 skill could not be matched to %2. Its files have been preserved.</source>
            <translation>Ein vorhandener Skill %1 konnte %2 nicht zugeordnet werden. Seine Dateien wurden beibehalten.</translation>
        </message>
        <message>
            <source>Install Codex CLI first, then refresh.</source>
            <translation>Installiere zuerst die Codex CLI und aktualisiere dann.</translation>
        </message>
        <message>
            <source>Another skill operation is running. Wait for it to finish.</source>
            <translation>Ein anderer Skill-Vorgang läuft gerade. Warte, bis er fertig ist.</translation>
        </message>
        <message>
            <source>Install %1 first, then retry %2.</source>
            <translation>Installiere zuerst %1 und versuche %2 dann erneut.</translation>
        </message>
        <message>
            <source>Install Homebrew first (it runs on Linux too, see brew.sh), then retry RTK.</source>
            <translation>Installiere zuerst Homebrew (es läuft auch unter Linux, siehe brew.sh) und versuche RTK dann erneut.</translation>
        </message>
        <message>
            <source>Install uv first, then retry Headroom.</source>
            <translation>Installiere zuerst uv und versuche Headroom dann erneut.</translation>
        </message>
        <message>
            <source>Invalid skill or provider</source>
            <translation>Ungültiger Skill oder Anbieter</translation>
        </message>
        <message>
            <source>Use this tool’s setup action.</source>
            <translation>Verwende die Einrichtungsaktion dieses Tools.</translation>
        </message>
        <message>
            <source>Unknown skill.</source>
            <translation>Unbekannter Skill.</translation>
        </message>
        <message>
            <source>Could not link %1 to %2: %3</source>
            <translation>%1 konnte nicht mit %2 verknüpft werden: %3</translation>
        </message>
        <message>
            <source>The install changed since it was shown. Check it and confirm again.</source>
            <translation>Die Installation hat sich geändert, seit sie angezeigt wurde. Prüfe sie und bestätige erneut.</translation>
        </message>
        <message>
            <source>The installer finished, but installation could not be verified. Refresh to check again.</source>
            <translation>Das Installationsprogramm ist fertig, aber die Installation konnte nicht bestätigt werden. Aktualisiere, um es erneut zu prüfen.</translation>
        </message>
        <message>
            <source>Unsupported skill action</source>
            <translation>Diese Skill-Aktion wird nicht unterstützt</translation>
        </message>
        <message>
            <source>Update your CLI and retry: unexpected marketplace list format.</source>
            <translation>Aktualisiere dein Kommandozeilenwerkzeug und versuche es erneut: unerwartetes Format der Marketplace-Liste.</translation>
        </message>
        <message>
            <source>The %1 marketplace has a different source. Remove it in your CLI and retry.</source>
            <translation>Der Marketplace %1 hat eine andere Quelle. Entferne ihn in deinem Kommandozeilenwerkzeug und versuche es erneut.</translation>
        </message>
        <message>
            <source>Unsupported skill toggle</source>
            <translation>Dieser Skill lässt sich nicht umschalten</translation>
        </message>
        <message>
            <source>This build does not know where %1 comes from, so it cannot install it.</source>
            <translation>Dieser Build weiß nicht, woher %1 stammt, und kann es deshalb nicht installieren.</translation>
        </message>
        <message>
            <source>GitHub repository</source>
            <translation>GitHub-Repository</translation>
        </message>
        <message>
            <source>Add a skill repository, then choose what to install. Saved repositories stay here across app updates.</source>
            <translation>Füge ein Skill-Repository hinzu und wähle dann, was du installierst. Gespeicherte Repositorys bleiben auch nach App-Updates hier.</translation>
        </message>
        <message>
            <source>Adding…</source>
            <translation>Wird hinzugefügt…</translation>
        </message>
        <message>
            <source>Add repository</source>
            <translation>Repository hinzufügen</translation>
        </message>
        <message>
            <source>Already installed: nothing runs.</source>
            <translation>Bereits installiert: Es wird nichts ausgeführt.</translation>
        </message>
        <message>
            <source>Links %1 to the copy in %2; nothing runs.</source>
            <translation>Verlinkt %1 mit der Kopie in %2; es wird nichts ausgeführt.</translation>
        </message>
        <message>
            <source>The marketplace is added only when the agent does not know it yet.</source>
            <translation>Der Marketplace wird nur hinzugefügt, wenn der Agent ihn noch nicht kennt.</translation>
        </message>
        <message>
            <source>Install %1</source>
            <translation>%1 installieren</translation>
        </message>
        <message>
            <source>Install %1?</source>
            <translation>%1 installieren?</translation>
        </message>
        <message>
            <source>Nothing runs until you choose Install.</source>
            <translation>Nichts wird ausgeführt, bevor du Installieren wählst.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Granted</source>
            <translation>Erteilt</translation>
        </message>
        <message>
            <source>Not granted</source>
            <translation>Nicht erteilt</translation>
        </message>
        <message>
            <source>Allow</source>
            <translation>Erlauben</translation>
        </message>
        <message>
            <source>Install for %1</source>
            <translation>Installieren für %1</translation>
        </message>
        <message>
            <source>Copy command</source>
            <translation>Befehl kopieren</translation>
        </message>
        <message>
            <source>Set up connection</source>
            <translation>Verbindung einrichten</translation>
        </message>
        <message>
            <source>Configure</source>
            <translation>Konfigurieren</translation>
        </message>
        <message>
            <source>Remove integration</source>
            <translation>Integration entfernen</translation>
        </message>
        <message>
            <source>Start session</source>
            <translation>Sitzung starten</translation>
        </message>
        <message>
            <source>Unwrap</source>
            <translation>Entpacken</translation>
        </message>
        <message>
            <source>Enable %1 for %2</source>
            <translation>%1 für %2 aktivieren</translation>
        </message>
        <message>
            <source>Lite</source>
            <translation>Lite</translation>
        </message>
        <message>
            <source>Full</source>
            <translation>Full</translation>
        </message>
        <message>
            <source>Ultra</source>
            <translation>Ultra</translation>
        </message>
        <message>
            <source>Working…</source>
            <translation>Läuft…</translation>
        </message>
        <message>
            <source>Status unavailable</source>
            <translation>Status nicht verfügbar</translation>
        </message>
        <message>
            <source>External setup</source>
            <translation>Externe Einrichtung</translation>
        </message>
        <message>
            <source>%1 skills installed</source>
            <translation>%1 Skills installiert</translation>
        </message>
        <message>
            <source>Not detected</source>
            <translation>Nicht erkannt</translation>
        </message>
        <message>
            <source>Not available on Linux</source>
            <translation>Unter Linux nicht verfügbar</translation>
        </message>
        <message>
            <source>Not installed</source>
            <translation>Nicht installiert</translation>
        </message>
        <message>
            <source>%1 only</source>
            <translation>Nur %1</translation>
        </message>
        <message>
            <source>CLI installed</source>
            <translation>CLI installiert</translation>
        </message>
        <message>
            <source>Installed</source>
            <translation>Installiert</translation>
        </message>
        <message>
            <source>Enabled</source>
            <translation>Aktiviert</translation>
        </message>
        <message>
            <source>Disabled</source>
            <translation>Deaktiviert</translation>
        </message>
        <message>
            <source>Opens the skills CLI, which asks which skills and which of your agents to install for. Review existing files there, then refresh this panel.</source>
            <translation>Öffnet die Skills-CLI, die fragt, welche Skills du für welche deiner Agenten installieren willst. Prüfe dort vorhandene Dateien und aktualisiere dann dieses Panel.</translation>
        </message>
        <message>
            <source>Ready. Ask your agent in any terminal to use your computer: open apps, browse, click, type and verify.</source>
            <translation>Bereit. Bitte deinen Agenten in einem beliebigen Terminal, deinen Computer zu bedienen: Apps öffnen, surfen, klicken, tippen und prüfen.</translation>
        </message>
        <message>
            <source>Grant these to Quibdeck once. Linux may ask to quit and reopen the app. Then any agent in any terminal can use your computer.</source>
            <translation>Erteile Quibdeck diese Rechte einmal. Linux fragt eventuell, ob die App beendet und neu geöffnet werden soll. Danach kann jeder Agent in jedem Terminal deinen Computer bedienen.</translation>
        </message>
        <message>
            <source>Open a new terminal, start your agent, then paste the command with your task. For example: “Use TypeSafe to classify these customer comments.”</source>
            <translation>Öffne ein neues Terminal, starte deinen Agenten und füge dann den Befehl mit deiner Aufgabe ein. Zum Beispiel: „Verwende TypeSafe, um diese Kundenkommentare zu klassifizieren.“</translation>
        </message>
        <message>
            <source>RTK is installed. Configure adds or updates the %1 integration; it does not reinstall RTK.</source>
            <translation>RTK ist installiert. Konfigurieren fügt die %1-Integration hinzu oder aktualisiert sie; RTK wird dabei nicht neu installiert.</translation>
        </message>
        <message>
            <source>Starts a new agent session through a local proxy. Stop that session with Ctrl+C; Unwrap restores the tool configuration.</source>
            <translation>Startet eine neue Agentensitzung über einen lokalen Proxy. Beende diese Sitzung mit Strg+C; Entpacken stellt die Konfiguration des Werkzeugs wieder her.</translation>
        </message>
        <message>
            <source>Start a new session after installation. Lite / Full / Ultra / Off copy a mode command to send in your agent conversation.</source>
            <translation>Starte nach der Installation eine neue Sitzung. Lite / Full / Ultra / Aus kopieren einen Modusbefehl, den du in deinem Agentengespräch sendest.</translation>
        </message>
        <message>
            <source>Start a new agent session, then paste the command with your task or reference.</source>
            <translation>Starte eine neue Agentensitzung und füge dann den Befehl mit deiner Aufgabe oder Referenz ein.</translation>
        </message>
        <message>
            <source>In Codex, start commands with $ instead of /.</source>
            <translation>Beginne Befehle in Codex mit $ statt mit /.</translation>
        </message>
        <message>
            <source>Codex project hooks are optional and require separate setup and trust in Codex.</source>
            <translation>Codex-Projekt-Hooks sind optional und erfordern eine eigene Einrichtung und Vertrauensfreigabe in Codex.</translation>
        </message>
        <message>
            <source>In Codex, manage it with /plugins and review it in /hooks.</source>
            <translation>Verwalte es in Codex mit /plugins und prüfe es in /hooks.</translation>
        </message>
        <message>
            <source>Choose skills</source>
            <translation>Skills auswählen</translation>
        </message>
        <message>
            <source>Remove from list</source>
            <translation>Aus der Liste entfernen</translation>
        </message>
        <message>
            <source>Set up</source>
            <translation>Einrichten</translation>
        </message>
        <message>
            <source>Installing…</source>
            <translation>Wird installiert…</translation>
        </message>
        <message>
            <source>Install</source>
            <translation>Installieren</translation>
        </message>
        <message>
            <source>Refresh installed skills</source>
            <translation>Installierte Skills aktualisieren</translation>
        </message>
        <message>
            <source>Installed skills refreshed.</source>
            <translation>Installierte Skills aktualisiert.</translation>
        </message>
        <message>
            <source>Search skills</source>
            <translation>Skills durchsuchen</translation>
        </message>
        <message>
            <source>Checking installed skills…</source>
            <translation>Installierte Skills werden geprüft…</translation>
        </message>
        <message>
            <source>Installs go to every supported agent on this computer (Claude Code, Codex); repositories can go to any agent the skills CLI knows. Your tools and settings stay in your user profile across Quibdeck updates.</source>
            <translation>Installationen gehen an jeden unterstützten Agenten auf diesem Computer (Claude Code, Codex); Repositorys können an jeden Agenten gehen, den das skills-CLI kennt. Deine Tools und Einstellungen bleiben auch nach Quibdeck-Updates in deinem Benutzerprofil.</translation>
        </message>
        <message>
            <source>Checking all tools…</source>
            <translation>Alle Tools werden geprüft…</translation>
        </message>
        <message>
            <source>Check all updates</source>
            <translation>Alle Updates prüfen</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>Die Konfiguration des Werkzeugs wird wiederhergestellt.</translation>
        </message>
        <message>
            <source>API key saved on this device.</source>
            <translation>API-Schlüssel auf diesem Gerät gespeichert.</translation>
        </message>
        <message>
            <source>No API key saved. Add your own to enable API access.</source>
            <translation>Kein API-Schlüssel gespeichert. Füge deinen eigenen hinzu, um den API-Zugriff zu aktivieren.</translation>
        </message>
        <message>
            <source>Save replacement</source>
            <translation>Ersatz speichern</translation>
        </message>
        <message>
            <source>Save key</source>
            <translation>Schlüssel speichern</translation>
        </message>
        <message>
            <source>TypeSafe API key</source>
            <translation>TypeSafe-API-Schlüssel</translation>
        </message>
        <message>
            <source>Replace key</source>
            <translation>Schlüssel ersetzen</translation>
        </message>
        <message>
            <source>Remove key</source>
            <translation>Schlüssel entfernen</translation>
        </message>
        <message>
            <source>Get API key</source>
            <translation>API-Schlüssel holen</translation>
        </message>
        <message>
            <source>Stored on this device in a file only your user account can read, and shared across projects and agents in new Quibdeck terminals. Open a new terminal after changes; existing terminals keep their previous key until closed. API requests use your TypeSafe account.</source>
            <translation>Auf diesem Gerät in einer Datei gespeichert, die nur dein Benutzerkonto lesen kann, und in neuen Quibdeck-Terminals für alle Projekte und Agenten verfügbar. Öffne nach Änderungen ein neues Terminal; bestehende Terminals behalten ihren bisherigen Schlüssel, bis sie geschlossen werden. API-Anfragen laufen über dein TypeSafe-Konto.</translation>
        </message>
        <message>
            <source>Remove the TypeSafe API key?</source>
            <translation>TypeSafe-API-Schlüssel entfernen?</translation>
        </message>
        <message>
            <source>New terminals stop using it. Existing terminals keep their previous key until closed.</source>
            <translation>Neue Terminals verwenden ihn nicht mehr. Bestehende Terminals behalten ihren bisherigen Schlüssel, bis sie geschlossen werden.</translation>
        </message>
        <message>
            <source>Recovery needed</source>
            <translation>Wiederherstellung nötig</translation>
        </message>
        <message>
            <source>Source differs — review changes</source>
            <translation>Quelle weicht ab — Änderungen prüfen</translation>
        </message>
        <message>
            <source>Update available</source>
            <translation>Update verfügbar</translation>
        </message>
        <message>
            <source>Release information</source>
            <translation>Release-Informationen</translation>
        </message>
        <message>
            <source>Up to date</source>
            <translation>Aktuell</translation>
        </message>
        <message>
            <source>Updates</source>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Update completed. Previous files are available in the backup.</source>
            <translation>Update abgeschlossen. Die vorherigen Dateien liegen im Backup.</translation>
        </message>
        <message>
            <source>Previous files restored.</source>
            <translation>Vorherige Dateien wiederhergestellt.</translation>
        </message>
        <message>
            <source>Checking…</source>
            <translation>Wird geprüft…</translation>
        </message>
        <message>
            <source>Check updates</source>
            <translation>Nach Updates suchen</translation>
        </message>
        <message>
            <source>Back up &amp; update</source>
            <translation>Sichern &amp; aktualisieren</translation>
        </message>
        <message>
            <source>Open full review</source>
            <translation>Vollständige Prüfung öffnen</translation>
        </message>
        <message>
            <source>Roll back</source>
            <translation>Zurückrollen</translation>
        </message>
        <message>
            <source>Open backup</source>
            <translation>Backup öffnen</translation>
        </message>
        <message>
            <source>Roll back %1 for %2?</source>
            <translation>%1 für %2 zurückrollen?</translation>
        </message>
        <message>
            <source>The files from before the last update are restored.</source>
            <translation>Die Dateien von vor dem letzten Update werden wiederhergestellt.</translation>
        </message>
        <message>
            <source>Roll Back</source>
            <translation>Zurückrollen</translation>
        </message>
        <message>
            <source>Release / source changes</source>
            <translation>Release- / Quelländerungen</translation>
        </message>
        <message>
            <source>Review file changes</source>
            <translation>Dateiänderungen prüfen</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Die %1-Integration entfernen?</translation>
        </message>
        <message>
            <source>RTK stays installed.</source>
            <translation>RTK bleibt installiert.</translation>
        </message>
        <message>
            <source>Unwrap %1?</source>
            <translation>%1 entpacken?</translation>
        </message>
        <message>
            <source>The tool configuration is restored.</source>
            <translation>Die Konfiguration des Werkzeugs wird wiederhergestellt.</translation>
        </message>
        <message>
            <source>%1:</source>
            <translation>%1:</translation>
        </message>
        <message>
            <source>Remove the %1 integration?</source>
            <translation>Die %1-Integration entfernen?</translation>
        </message>
        <message>
            <source>First reads, changing nothing:</source>
            <translation>Liest zuerst, ohne etwas zu ändern:</translation>
        </message>
        <message>
            <source>(in the folder of each marketplace the agent lists)</source>
            <translation>(im Ordner jedes Marktplatzes, den der Agent auflistet)</translation>
        </message>
        <message>
            <source>Then runs:</source>
            <translation>Führt dann aus:</translation>
        </message>
        <message>
            <source>Run the set-up of %1 in a new terminal?</source>
            <translation>Die Einrichtung von %1 in einem neuen Terminal ausführen?</translation>
        </message>
        <message>
            <source>Run</source>
            <translation>Ausführen</translation>
        </message>
        <message>
            <source>The files as they were after the interruption were kept. Copies are in the backup.</source>
            <translation>Die Dateien wurden so behalten, wie sie nach der Unterbrechung waren. Kopien liegen in der Sicherung.</translation>
        </message>
        <message>
            <source>Repair</source>
            <translation>Reparieren</translation>
        </message>
        <message>
            <source>Repair the interrupted update of %1 for %2?</source>
            <translation>Das unterbrochene Update von %1 für %2 reparieren?</translation>
        </message>
        <message>
            <source>The files from before the update are restored from the backup. If the backup cannot be used, the files as they are now are kept. Copies of both stay in the backup folder.</source>
            <translation>Die Dateien von vor dem Update werden aus der Sicherung wiederhergestellt. Ist die Sicherung nicht verwendbar, bleiben die Dateien, wie sie jetzt sind. Kopien von beidem bleiben im Sicherungsordner.</translation>
        </message>
        <message>
            <source>A tool or file gave an answer in a form Quibdeck cannot read. Update the tool, then try again.</source>
            <translation>Ein Tool oder eine Datei hat in einer Form geantwortet, die Quibdeck nicht lesen kann. Aktualisiere das Tool und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Install skills from this repository for the selected agent. Your saved repository and installed files survive app updates.</source>
            <translation>Installiere Skills aus diesem Repository für den gewählten Agenten. Dein gespeichertes Repository und die installierten Dateien bleiben bei App-Updates erhalten.</translation>
        </message>
        <message>
            <source>there is no space left on the disk</source>
            <translation>auf dem Datenträger ist kein Platz mehr frei</translation>
        </message>
        <message>
            <source>your disk quota is used up</source>
            <translation>dein Speicherkontingent ist aufgebraucht</translation>
        </message>
        <message>
            <source>permission denied</source>
            <translation>Zugriff verweigert</translation>
        </message>
        <message>
            <source>the disk is read-only</source>
            <translation>der Datenträger ist schreibgeschützt</translation>
        </message>
        <message>
            <source>an item of that name already exists</source>
            <translation>ein Objekt mit diesem Namen ist bereits vorhanden</translation>
        </message>
        <message>
            <source>it does not exist</source>
            <translation>es ist nicht vorhanden</translation>
        </message>
        <message>
            <source>a part of the path is not a folder</source>
            <translation>ein Teil des Pfads ist kein Ordner</translation>
        </message>
        <message>
            <source>the folder is not empty</source>
            <translation>der Ordner ist nicht leer</translation>
        </message>
        <message>
            <source>the disk could not be read or written</source>
            <translation>der Datenträger konnte nicht gelesen oder beschrieben werden</translation>
        </message>
        <message>
            <source>this kind of item is not supported</source>
            <translation>diese Art von Objekt wird nicht unterstützt</translation>
        </message>
        <message>
            <source>system error %1</source>
            <translation>Systemfehler %1</translation>
        </message>
        <message>
            <source>Could not create the folder %1: %2. Check that item, then try again.</source>
            <translation>Der Ordner %1 konnte nicht erstellt werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not list the folder %1: %2. Check that item, then try again.</source>
            <translation>Der Inhalt des Ordners %1 konnte nicht gelesen werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not copy the file %1: %2. Check that item, then try again.</source>
            <translation>Die Datei %1 konnte nicht kopiert werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not copy %1: %2. Check that item, then try again.</source>
            <translation>%1 konnte nicht kopiert werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not create the link %1: %2. Check that item, then try again.</source>
            <translation>Der Link %1 konnte nicht erstellt werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not set the permissions of the folder %1: %2. Check that item, then try again.</source>
            <translation>Die Zugriffsrechte des Ordners %1 konnten nicht gesetzt werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not read the link %1: %2. Check that item, then try again.</source>
            <translation>Der Link %1 konnte nicht gelesen werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not read the file %1: %2. Check that item, then try again.</source>
            <translation>Die Datei %1 konnte nicht gelesen werden: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>A file step failed on %1: %2. Check that item, then try again.</source>
            <translation>Ein Dateischritt ist bei %1 fehlgeschlagen: %2. Prüfe dieses Objekt und versuche es dann erneut.</translation>
        </message>
        <message>
            <source>Could not move %1: %2.</source>
            <translation>%1 konnte nicht verschoben werden: %2.</translation>
        </message>
        <message>
            <source>Compress tool output</source>
            <translation>Tool-Ausgaben verdichten</translation>
        </message>
        <message>
            <source>Trim noisy git, search, file listings and build logs before they reach the model.</source>
            <translation>Kürzt ausschweifende Ausgaben von git, Suchen, Dateilisten und Build-Logs, bevor sie beim Modell ankommen.</translation>
        </message>
        <message>
            <source>Compress context</source>
            <translation>Kontext verdichten</translation>
        </message>
        <message>
            <source>Run your coding agent through a local context-compression proxy.</source>
            <translation>Lässt deinen Coding-Agenten über einen lokalen Proxy laufen, der den Kontext verdichtet.</translation>
        </message>
        <message>
            <source>Compress replies</source>
            <translation>Antworten verdichten</translation>
        </message>
        <message>
            <source>Shorter replies while keeping code and commands intact.</source>
            <translation>Kürzere Antworten, Code und Befehle bleiben unverändert.</translation>
        </message>
        <message>
            <source>Write less code</source>
            <translation>Weniger Code schreiben</translation>
        </message>
        <message>
            <source>Reuse existing solutions and avoid over-engineering.</source>
            <translation>Vorhandene Lösungen wiederverwenden und Überkonstruktion vermeiden.</translation>
        </message>
        <message>
            <source>Give your UI a clear direction</source>
            <translation>Deiner Oberfläche eine klare Richtung geben</translation>
        </message>
        <message>
            <source>Design distinctive landing pages and portfolios with intentional typography, layout, motion and visual style.</source>
            <translation>Gestalte unverwechselbare Landingpages und Portfolios mit bewusst gewählter Typografie, Gestaltung, Bewegung und Bildsprache.</translation>
        </message>
        <message>
            <source>Polish your interface</source>
            <translation>Deine Oberfläche verfeinern</translation>
        </message>
        <message>
            <source>Shape, critique, audit and refine interfaces with typography, color, layout and accessibility guidance.</source>
            <translation>Oberflächen entwerfen, kritisieren, prüfen und verfeinern, mit Hinweisen zu Typografie, Farbe, Gestaltung und Barrierefreiheit.</translation>
        </message>
        <message>
            <source>Build scroll-driven websites</source>
            <translation>Scroll-gesteuerte Websites bauen</translation>
        </message>
        <message>
            <source>Plan and build interactive landing pages with scroll-driven video, layered scenes and responsive motion.</source>
            <translation>Plane und baue interaktive Landingpages mit scroll-gesteuertem Video, geschichteten Szenen und responsiver Bewegung.</translation>
        </message>
        <message>
            <source>Extract a design language</source>
            <translation>Eine Designsprache ableiten</translation>
        </message>
        <message>
            <source>Turn screenshots and reference sites into design tokens, style and visual effects, then build from that profile.</source>
            <translation>Macht aus Screenshots und Referenz-Websites Design-Tokens, Stil und visuelle Effekte und baut dann nach diesem Profil.</translation>
        </message>
        <message>
            <source>Skills for design engineers</source>
            <translation>Skills für Design Engineers</translation>
        </message>
        <message>
            <source>Choose skills for baseline UI quality, accessibility, motion performance, metadata and DESIGN.md generation.</source>
            <translation>Wähle Skills für grundlegende UI-Qualität, Barrierefreiheit, flüssige Animationen, Metadaten und das Erzeugen von DESIGN.md.</translation>
        </message>
        <message>
            <source>Review application security</source>
            <translation>Die Sicherheit der Anwendung prüfen</translation>
        </message>
        <message>
            <source>Review authentication, API endpoints, input validation, secrets and sensitive data handling. Installs only the Security Review skill from ECC.</source>
            <translation>Prüft Authentifizierung, API-Endpunkte, Eingabeprüfung, Geheimnisse und den Umgang mit sensiblen Daten. Installiert nur den Skill Security Review aus ECC.</translation>
        </message>
        <message>
            <source>Control your Mac</source>
            <translation>Deinen Mac steuern</translation>
        </message>
        <message>
            <source>Ask your agent to use your Mac: it sees the screen, opens apps and browsers, clicks, types and verifies. Install adds the Peekaboo CLI and its skill.</source>
            <translation>Lass deinen Agenten deinen Mac bedienen: Er sieht den Bildschirm, öffnet Apps und Browser, klickt, tippt und prüft. Die Installation fügt die Peekaboo-CLI und ihren Skill hinzu.</translation>
        </message>
        <message>
            <source>Plan, test and review your work</source>
            <translation>Deine Arbeit planen, testen und prüfen</translation>
        </message>
        <message>
            <source>Choose skills for planning, test-driven development, systematic debugging and code review.</source>
            <translation>Wähle Skills für Planung, testgetriebene Entwicklung, systematisches Debuggen und Code-Reviews.</translation>
        </message>
        <message>
            <source>Build AI features with typed decisions</source>
            <translation>KI-Funktionen mit typisierten Entscheidungen bauen</translation>
        </message>
        <message>
            <source>Give your agent TypeSafe guidance for classification, ranking, extraction and verification. Optional: use your own TypeSafe API key.</source>
            <translation>Gib deinem Agenten TypeSafe-Anleitungen für Klassifizieren, Ranking, Extraktion und Prüfung. Optional: Nutze deinen eigenen TypeSafe-API-Schlüssel.</translation>
        </message>
        <message>
            <source>Work with your Obsidian vault</source>
            <translation>Mit deinem Obsidian-Vault arbeiten</translation>
        </message>
        <message>
            <source>A complete skill pack for Obsidian Markdown, Bases, Canvas, the Obsidian CLI and clean web-page extraction.</source>
            <translation>Ein vollständiges Skill-Paket für Obsidian-Markdown, Bases, Canvas, die Obsidian-CLI und das saubere Übernehmen von Webseiten.</translation>
        </message>
        <message>
            <source>Search your local knowledge</source>
            <translation>Dein lokales Wissen durchsuchen</translation>
        </message>
        <message>
            <source>Search notes and documents with keywords, semantic search and local model reranking.</source>
            <translation>Durchsucht Notizen und Dokumente mit Stichwörtern, semantischer Suche und Neusortierung durch ein lokales Modell.</translation>
        </message>
        <message>
            <source>Keep memory across sessions</source>
            <translation>Erinnerungen über Sitzungen hinweg behalten</translation>
        </message>
        <message>
            <source>Store reusable knowledge in local Markdown files that your agents and Obsidian can share.</source>
            <translation>Legt wiederverwendbares Wissen in lokalen Markdown-Dateien ab, die deine Agenten und Obsidian gemeinsam nutzen können.</translation>
        </message>
        <message>
            <source>Build a linked digital brain</source>
            <translation>Ein vernetztes digitales Gehirn aufbauen</translation>
        </message>
        <message>
            <source>Turn documents, research and agent conversations into a maintained, cross-linked Obsidian wiki.</source>
            <translation>Macht aus Dokumenten, Recherchen und Gesprächen mit Agenten ein gepflegtes, querverlinktes Obsidian-Wiki.</translation>
        </message>
        <message>
            <source>Connect facts over time</source>
            <translation>Fakten über die Zeit verknüpfen</translation>
        </message>
        <message>
            <source>Build a searchable knowledge graph of facts, relationships and how they change over time.</source>
            <translation>Baut einen durchsuchbaren Wissensgraphen aus Fakten, Beziehungen und ihrer Veränderung über die Zeit.</translation>
        </message>
        <message>
            <source>Give agents long-term memory</source>
            <translation>Agenten ein Langzeitgedächtnis geben</translation>
        </message>
        <message>
            <source>Extract connected knowledge from your data and recall it across coding-agent sessions.</source>
            <translation>Gewinnt vernetztes Wissen aus deinen Daten und ruft es über Sitzungen von Coding-Agenten hinweg wieder ab.</translation>
        </message>
        <message>
            <source>Choose the skills you want to install. Start a new agent session and invoke using-superpowers to begin the workflow. This installs skill files; automatic session-start hooks are not included.</source>
            <translation>Wähle die Skills, die du installieren willst. Starte eine neue Agenten-Sitzung und rufe using-superpowers auf, um den Ablauf zu beginnen. Installiert werden Skill-Dateien; automatische Hooks beim Sitzungsstart gehören nicht dazu.</translation>
        </message>
        <message>
            <source>Add your own document collections, then connect the MCP server or use the CLI from your agent.</source>
            <translation>Füge deine eigenen Dokumentsammlungen hinzu und verbinde dann den MCP-Server oder nutze die CLI aus deinem Agenten.</translation>
        </message>
        <message>
            <source>Connect Basic Memory to Claude or Codex through MCP and choose which note project to use.</source>
            <translation>Verbinde Basic Memory über MCP mit Claude oder Codex und wähle, welches Notizprojekt genutzt wird.</translation>
        </message>
        <message>
            <source>Choose a vault and agent targets in the setup guide. Installing the CLI does not import conversations or change agent configuration.</source>
            <translation>Wähle in der Einrichtungsanleitung einen Vault und die Ziel-Agenten. Das Installieren der CLI importiert keine Gespräche und ändert keine Agenten-Einstellungen.</translation>
        </message>
        <message>
            <source>Requires a graph database, an LLM provider and MCP connection setup. Follow the project’s setup guide.</source>
            <translation>Braucht eine Graphdatenbank, einen LLM-Anbieter und eine eingerichtete MCP-Verbindung. Folge der Einrichtungsanleitung des Projekts.</translation>
        </message>
        <message>
            <source>Set up the memory service and its Claude or Codex integration. The project’s guide covers local and hosted configurations.</source>
            <translation>Richte den Gedächtnisdienst und seine Anbindung an Claude oder Codex ein. Die Anleitung des Projekts beschreibt lokale und gehostete Varianten.</translation>
        </message>
    </context>
</TS>
