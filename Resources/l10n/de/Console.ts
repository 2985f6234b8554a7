<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Bereich schließen</translation>
        </message>
        <message>
            <source>Unsupported appearance settings. The saved file was preserved.</source>
            <translation>Nicht unterstützte Darstellungseinstellungen. Die gespeicherte Datei wurde beibehalten.</translation>
        </message>
        <message>
            <source>Invalid appearance mode.</source>
            <translation>Ungültiger Darstellungsmodus.</translation>
        </message>
        <message>
            <source>Invalid saved palette.</source>
            <translation>Ungültige gespeicherte Palette.</translation>
        </message>
        <message>
            <source>Use six-digit HEX colors.</source>
            <translation>Verwende sechsstellige HEX-Farben.</translation>
        </message>
        <message>
            <source>Invalid theme style.</source>
            <translation>Ungültiger Themenstil.</translation>
        </message>
        <message>
            <source>Invalid theme style value.</source>
            <translation>Ungültiger Wert des Themenstils.</translation>
        </message>
        <message>
            <source>Invalid glass setting.</source>
            <translation>Ungültige Glas-Einstellung.</translation>
        </message>
        <message>
            <source>Could not read appearance.json. The original file is preserved.</source>
            <translation>appearance.json konnte nicht gelesen werden. Die ursprüngliche Datei bleibt erhalten.</translation>
        </message>
        <message>
            <source>Unknown appearance change.</source>
            <translation>Unbekannte Änderung der Darstellung.</translation>
        </message>
        <message>
            <source>Unknown theme.</source>
            <translation>Unbekanntes Thema.</translation>
        </message>
        <message>
            <source>Unknown color.</source>
            <translation>Unbekannte Farbe.</translation>
        </message>
        <message>
            <source>%1 colour</source>
            <translation>Farbe %1</translation>
        </message>
        <message>
            <source>Accent</source>
            <translation>Akzent</translation>
        </message>
        <message>
            <source>Folders</source>
            <translation>Ordner</translation>
        </message>
        <message>
            <source>Background</source>
            <translation>Hintergrund</translation>
        </message>
        <message>
            <source>Panels</source>
            <translation>Bereiche</translation>
        </message>
        <message>
            <source>Deep background</source>
            <translation>Tiefer Hintergrund</translation>
        </message>
        <message>
            <source>Cards</source>
            <translation>Karten</translation>
        </message>
        <message>
            <source>Menus</source>
            <translation>Menüs</translation>
        </message>
        <message>
            <source>Hover</source>
            <translation>Hover</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Secondary text</source>
            <translation>Sekundärer Text</translation>
        </message>
        <message>
            <source>Labels</source>
            <translation>Beschriftungen</translation>
        </message>
        <message>
            <source>Muted text</source>
            <translation>Gedämpfter Text</translation>
        </message>
        <message>
            <source>Terminal background</source>
            <translation>Terminal-Hintergrund</translation>
        </message>
        <message>
            <source>Terminal text</source>
            <translation>Terminal-Text</translation>
        </message>
        <message>
            <source>Success</source>
            <translation>Erfolg</translation>
        </message>
        <message>
            <source>Git branches</source>
            <translation>Git-Branches</translation>
        </message>
        <message>
            <source>Added lines</source>
            <translation>Hinzugefügte Zeilen</translation>
        </message>
        <message>
            <source>Removed lines</source>
            <translation>Entfernte Zeilen</translation>
        </message>
        <message>
            <source>JavaScript files</source>
            <translation>JavaScript-Dateien</translation>
        </message>
        <message>
            <source>JSON files</source>
            <translation>JSON-Dateien</translation>
        </message>
        <message>
            <source>Markdown files</source>
            <translation>Markdown-Dateien</translation>
        </message>
        <message>
            <source>black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>red</source>
            <translation>Rot</translation>
        </message>
        <message>
            <source>green</source>
            <translation>Grün</translation>
        </message>
        <message>
            <source>yellow</source>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>blue</source>
            <translation>Blau</translation>
        </message>
        <message>
            <source>magenta</source>
            <translation>Magenta</translation>
        </message>
        <message>
            <source>cyan</source>
            <translation>Cyan</translation>
        </message>
        <message>
            <source>white</source>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Bright Black</source>
            <translation>Hellschwarz</translation>
        </message>
        <message>
            <source>Bright Red</source>
            <translation>Hellrot</translation>
        </message>
        <message>
            <source>Bright Green</source>
            <translation>Hellgrün</translation>
        </message>
        <message>
            <source>Bright Yellow</source>
            <translation>Hellgelb</translation>
        </message>
        <message>
            <source>Bright Blue</source>
            <translation>Hellblau</translation>
        </message>
        <message>
            <source>Bright Magenta</source>
            <translation>Hellmagenta</translation>
        </message>
        <message>
            <source>Bright Cyan</source>
            <translation>Hellcyan</translation>
        </message>
        <message>
            <source>Bright White</source>
            <translation>Hellweiß</translation>
        </message>
        <message>
            <source>Quibdeck</source>
            <translation>Quibdeck</translation>
        </message>
        <message>
            <source>Light</source>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Dark</source>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>System</source>
            <translation>System</translation>
        </message>
        <message>
            <source>Mode</source>
            <translation>Modus</translation>
        </message>
        <message>
            <source>Light themes</source>
            <translation>Helle Themen</translation>
        </message>
        <message>
            <source>Dark themes</source>
            <translation>Dunkle Themen</translation>
        </message>
        <message>
            <source>Glass</source>
            <translation>Glas</translation>
        </message>
        <message>
            <source>Let the desktop show through the window, the terminal included.</source>
            <translation>Lass den Schreibtisch durch das Fenster scheinen, auch durch das Terminal.</translation>
        </message>
        <message>
            <source>Quibdeck colors</source>
            <translation>Quibdeck-Farben</translation>
        </message>
        <message>
            <source>Edit palette</source>
            <translation>Palette bearbeiten</translation>
        </message>
        <message>
            <source>All interface colors</source>
            <translation>Alle Oberflächenfarben</translation>
        </message>
        <message>
            <source>Terminal palette</source>
            <translation>Terminal-Palette</translation>
        </message>
        <message>
            <source>Reset appearance</source>
            <translation>Darstellung zurücksetzen</translation>
        </message>
        <message>
            <source>Reset all appearance settings to the defaults?</source>
            <translation>Alle Darstellungseinstellungen auf die Standardwerte zurücksetzen?</translation>
        </message>
        <message>
            <source>Reset</source>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Saved on this computer. Kept across app updates.</source>
            <translation>Auf diesem Computer gespeichert. Bleibt bei App-Updates erhalten.</translation>
        </message>
        <message>
            <source>A valid absolute project path is required</source>
            <translation>Ein gültiger absoluter Projektpfad ist erforderlich</translation>
        </message>
        <message>
            <source>Project path must be a directory</source>
            <translation>Der Projektpfad muss ein Ordner sein</translation>
        </message>
        <message>
            <source>Claude Commands</source>
            <translation>Claude-Befehle</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Benötigt Node.js und npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok-Befehle</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Benötigt Node.js 20+ und npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Benötigt Node.js 22+ und npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor-Befehle</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen-Befehle</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Benötigt Node.js 22.19+ und npm</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Neues Terminal</translation>
        </message>
        <message>
            <source>No terminals for this project</source>
            <translation>Keine Terminals für dieses Projekt</translation>
        </message>
        <message>
            <source>Press Ctrl+Shift+T to open one.</source>
            <translation>Drücke Ctrl+Shift+T, um eines zu öffnen.</translation>
        </message>
        <message>
            <source>Ctrl+Shift+%1</source>
            <translation>Ctrl+Shift+%1</translation>
        </message>
        <message>
            <source>Close %1 (Ctrl+Shift+W)</source>
            <translation>%1 schließen (Ctrl+Shift+W)</translation>
        </message>
        <message>
            <source>Show Editor (%1 open)</source>
            <translation>Editor zeigen (%1 offen)</translation>
        </message>
        <message>
            <source>%1 running</source>
            <translation>%1 läuft</translation>
        </message>
        <message>
            <source>%1 idle</source>
            <translation>%1 untätig</translation>
        </message>
        <message>
            <source>Running</source>
            <translation>Läuft</translation>
        </message>
        <message>
            <source>Idle</source>
            <translation>Untätig</translation>
        </message>
        <message>
            <source>New Terminal (Ctrl+Shift+T). Hold for a shell.</source>
            <translation>Neues Terminal (Ctrl+Shift+T). Halte gedrückt für eine Shell.</translation>
        </message>
        <message>
            <source>Rename…</source>
            <translation>Umbenennen…</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 starten</translation>
        </message>
        <message>
            <source>Open a project first (Ctrl+Shift+O)</source>
            <translation>Öffne zuerst ein Projekt (Strg+Umschalt+O)</translation>
        </message>
        <message>
            <source>Start %1 (%2)</source>
            <translation>%1 starten (%2)</translation>
        </message>
        <message>
            <source>Usage not tracked</source>
            <translation>Nutzung nicht erfasst</translation>
        </message>
        <message>
            <source>Local models</source>
            <translation>Lokale Modelle</translation>
        </message>
        <message>
            <source>Choose AI coding tool</source>
            <translation>KI-Coding-Tool wählen</translation>
        </message>
        <message>
            <source>Remove from List</source>
            <translation>Aus der Liste entfernen</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Neues Projekt</translation>
        </message>
        <message>
            <source>Add Project Folder</source>
            <translation>Projektordner hinzufügen</translation>
        </message>
        <message>
            <source>Projects</source>
            <translation>Projekte</translation>
        </message>
        <message>
            <source>No projects yet. Add a project to get started.</source>
            <translation>Noch keine Projekte. Füge ein Projekt hinzu, um loszulegen.</translation>
        </message>
        <message>
            <source>Copied.</source>
            <translation>Kopiert.</translation>
        </message>
        <message>
            <source>Copy Path</source>
            <translation>Pfad kopieren</translation>
        </message>
        <message>
            <source>Copy Project Name</source>
            <translation>Projektnamen kopieren</translation>
        </message>
        <message>
            <source>Reveal in File Manager</source>
            <translation>Im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Remove from List…</source>
            <translation>Aus der Liste entfernen…</translation>
        </message>
        <message>
            <source>Title</source>
            <translation>Titel</translation>
        </message>
        <message>
            <source>Category (optional)</source>
            <translation>Kategorie (optional)</translation>
        </message>
        <message>
            <source>Save to</source>
            <translation>Speichern in</translation>
        </message>
        <message>
            <source>This project</source>
            <translation>Dieses Projekt</translation>
        </message>
        <message>
            <source>All projects</source>
            <translation>Alle Projekte</translation>
        </message>
        <message>
            <source>Edit Prompt</source>
            <translation>Prompt bearbeiten</translation>
        </message>
        <message>
            <source>New Prompt</source>
            <translation>Neuer Prompt</translation>
        </message>
        <message>
            <source>All</source>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Global</source>
            <translation>Global</translation>
        </message>
        <message>
            <source>Project</source>
            <translation>Projekt</translation>
        </message>
        <message>
            <source>Add</source>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>Select prompt scope</source>
            <translation>Bereich der Prompts wählen</translation>
        </message>
        <message>
            <source>Search prompts</source>
            <translation>Prompts durchsuchen</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Gespeicherte Prompts</translation>
        </message>
        <message>
            <source>No saved prompts</source>
            <translation>Keine gespeicherten Prompts</translation>
        </message>
        <message>
            <source>Click Add to save your first prompt.</source>
            <translation>Klicke auf „Hinzufügen“, um deinen ersten Prompt zu speichern.</translation>
        </message>
        <message>
            <source>No prompts match</source>
            <translation>Keine passenden Prompts</translation>
        </message>
        <message>
            <source>Copied to clipboard</source>
            <translation>In die Zwischenablage kopiert</translation>
        </message>
        <message>
            <source>Delete "%1"?</source>
            <translation>„%1“ löschen?</translation>
        </message>
        <message>
            <source>This cannot be undone.</source>
            <translation>Das kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Could not save the prompt</source>
            <translation>Der Prompt konnte nicht gespeichert werden</translation>
        </message>
        <message>
            <source>Prompt updated</source>
            <translation>Prompt aktualisiert</translation>
        </message>
        <message>
            <source>Prompt saved</source>
            <translation>Prompt gespeichert</translation>
        </message>
        <message>
            <source>Paste into Terminal</source>
            <translation>In das Terminal einfügen</translation>
        </message>
        <message>
            <source>Favorite</source>
            <translation>Favorit</translation>
        </message>
        <message>
            <source>Double-click to paste into the terminal</source>
            <translation>Doppelklicke, um es in das Terminal einzufügen</translation>
        </message>
        <message>
            <source>Unfavorite</source>
            <translation>Kein Favorit mehr</translation>
        </message>
        <message>
            <source>Edit…</source>
            <translation>Bearbeiten…</translation>
        </message>
        <message>
            <source>Delete…</source>
            <translation>Löschen…</translation>
        </message>
        <message>
            <source>Toggle Sidebar (Ctrl+Shift+B)</source>
            <translation>Seitenleiste ein/aus (Strg+Umschalt+B)</translation>
        </message>
        <message>
            <source>Show Tabs</source>
            <translation>Tabs zeigen</translation>
        </message>
        <message>
            <source>Show Grid</source>
            <translation>Raster zeigen</translation>
        </message>
        <message>
            <source>Grid Layout</source>
            <translation>Rasteraufteilung</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Skills</translation>
        </message>
        <message>
            <source>Source Control (Ctrl+Shift+G)</source>
            <translation>Versionskontrolle (Strg+Umschalt+G)</translation>
        </message>
        <message>
            <source>Saved Prompts (Ctrl+Shift+S)</source>
            <translation>Gespeicherte Prompts (Strg+Umschalt+S)</translation>
        </message>
        <message>
            <source>Settings</source>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Quib Deck</source>
            <translation>Quib Deck</translation>
        </message>
        <message>
            <source>%1, %2 changed</source>
            <translation>%1, %2 geändert</translation>
        </message>
        <message>
            <source>%1 command not found</source>
            <translation>Befehl von %1 nicht gefunden</translation>
        </message>
        <message>
            <source>Install it below, or check PATH if already installed. %1. After installation, open a new terminal and start %2.</source>
            <translation>Installiere es unten oder prüfe PATH, falls es schon installiert ist. %1. Öffne nach der Installation ein neues Terminal und starte %2.</translation>
        </message>
        <message>
            <source>Copy Install Command</source>
            <translation>Installationsbefehl kopieren</translation>
        </message>
        <message>
            <source>Setup Guide</source>
            <translation>Einrichtungsanleitung</translation>
        </message>
        <message>
            <source>Dismiss</source>
            <translation>Ausblenden</translation>
        </message>
        <message>
            <source>%1 installation</source>
            <translation>Installation von %1</translation>
        </message>
        <message>
            <source>Could not delete the prompt</source>
            <translation>Der Prompt konnte nicht gelöscht werden</translation>
        </message>
        <message>
            <source>Files refreshed.</source>
            <translation>Dateien aktualisiert.</translation>
        </message>
        <message>
            <source>OK</source>
            <translation>OK</translation>
        </message>
        <message>
            <source>New File…</source>
            <translation>Neue Datei…</translation>
        </message>
        <message>
            <source>New File</source>
            <translation>Neue Datei</translation>
        </message>
        <message>
            <source>File name</source>
            <translation>Dateiname</translation>
        </message>
        <message>
            <source>New Folder…</source>
            <translation>Neuer Ordner…</translation>
        </message>
        <message>
            <source>New Folder</source>
            <translation>Neuer Ordner</translation>
        </message>
        <message>
            <source>Folder name</source>
            <translation>Ordnername</translation>
        </message>
        <message>
            <source>cd to Directory</source>
            <translation>cd in den Ordner</translation>
        </message>
        <message>
            <source>Open in New Terminal</source>
            <translation>In neuem Terminal öffnen</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Rename "%1"</source>
            <translation>„%1“ umbenennen</translation>
        </message>
        <message>
            <source>New name</source>
            <translation>Neuer Name</translation>
        </message>
        <message>
            <source>Move to Trash…</source>
            <translation>In den Papierkorb legen…</translation>
        </message>
        <message>
            <source>Move "%1" to the Trash?</source>
            <translation>„%1“ in den Papierkorb legen?</translation>
        </message>
        <message>
            <source>You can put it back from the Trash.</source>
            <translation>Du kannst es aus dem Papierkorb zurücklegen.</translation>
        </message>
        <message>
            <source>Move to Trash</source>
            <translation>In den Papierkorb legen</translation>
        </message>
        <message>
            <source>Path copied.</source>
            <translation>Pfad kopiert.</translation>
        </message>
        <message>
            <source>Copy Relative Path</source>
            <translation>Relativen Pfad kopieren</translation>
        </message>
        <message>
            <source>Audit Context</source>
            <translation>Kontext prüfen</translation>
        </message>
        <message>
            <source>Initialize Context</source>
            <translation>Kontext anlegen</translation>
        </message>
        <message>
            <source>Audit this project's Quibdeck context with the selected agent</source>
            <translation>Den Quibdeck-Kontext dieses Projekts mit dem gewählten Agenten prüfen</translation>
        </message>
        <message>
            <source>Set up this project's Quibdeck context with the selected agent</source>
            <translation>Den Quibdeck-Kontext dieses Projekts mit dem gewählten Agenten einrichten</translation>
        </message>
        <message>
            <source>Refresh Files</source>
            <translation>Dateien aktualisieren</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Its unsaved changes stay in the editor, and saving them writes the file again. You can put it back from the Trash.</source>
            <translation>Seine nicht gesicherten Änderungen bleiben im Editor, und Sichern schreibt die Datei neu. Du kannst es aus dem Papierkorb zurücklegen.</translation>
        </message>
        <message>
            <source>Unsaved changes to %1 stay in the editor, and saving them asks where to put them. You can put it back from the Trash.</source>
            <translation>Nicht gesicherte Änderungen an %1 bleiben im Editor, und beim Sichern wirst du gefragt, wohin sie kommen. Du kannst es aus dem Papierkorb zurücklegen.</translation>
        </message>
    </context>
</TS>
