<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal could not be created</source>
            <translation>Terminal konnte nicht erstellt werden</translation>
        </message>
        <message>
            <source>Select Project Folder</source>
            <translation>Projektordner auswählen</translation>
        </message>
        <message>
            <source>New Project</source>
            <translation>Neues Projekt</translation>
        </message>
        <message>
            <source>Name the project folder.</source>
            <translation>Gib dem Projektordner einen Namen.</translation>
        </message>
        <message>
            <source>Continue</source>
            <translation>Weiter</translation>
        </message>
        <message>
            <source>Project name contains invalid characters</source>
            <translation>Der Projektname enthält ungültige Zeichen</translation>
        </message>
        <message>
            <source>Select Parent Folder for New Project</source>
            <translation>Übergeordneten Ordner für das neue Projekt auswählen</translation>
        </message>
        <message>
            <source>Select Parent Folder</source>
            <translation>Übergeordneten Ordner auswählen</translation>
        </message>
        <message>
            <source>A folder with this name already exists in the selected location</source>
            <translation>Am gewählten Ort gibt es bereits einen Ordner mit diesem Namen</translation>
        </message>
        <message>
            <source>Failed to create project folder: %1</source>
            <translation>Projektordner konnte nicht erstellt werden: %1</translation>
        </message>
        <message>
            <source>The folder and its files stay where they are.</source>
            <translation>Der Ordner und seine Dateien bleiben, wo sie sind.</translation>
        </message>
        <message>
            <source>Its running terminal will be closed.</source>
            <translation>Sein laufendes Terminal wird geschlossen.</translation>
        </message>
        <message>
            <source>Its %1 running terminals will be closed.</source>
            <translation>Seine %1 laufenden Terminals werden geschlossen.</translation>
        </message>
        <message>
            <source>Agents running in them will be stopped.</source>
            <translation>Darin laufende Agenten werden beendet.</translation>
        </message>
        <message>
            <source>Remove %1 from the list?</source>
            <translation>%1 aus der Liste entfernen?</translation>
        </message>
        <message>
            <source>%1 is not running in this project. Start it first.</source>
            <translation>%1 läuft in diesem Projekt nicht. Starte es zuerst.</translation>
        </message>
        <message>
            <source>Close %1?</source>
            <translation>%1 schließen?</translation>
        </message>
        <message>
            <source>An agent is still running in it and will be stopped.</source>
            <translation>Darin läuft noch ein Agent; er wird beendet.</translation>
        </message>
        <message>
            <source>A program is still running in it and will be stopped.</source>
            <translation>Darin läuft noch ein Programm; es wird beendet.</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
        <message>
            <source>Path is outside project directory or targets protected metadata</source>
            <translation>Der Pfad liegt außerhalb des Projektordners oder zielt auf geschützte Metadaten</translation>
        </message>
        <message>
            <source>Starting %1…</source>
            <translation>%1 wird gestartet…</translation>
        </message>
        <message>
            <source>%1 was not found. Install it, then retry.</source>
            <translation>%1 wurde nicht gefunden. Installiere es und versuche es erneut.</translation>
        </message>
        <message>
            <source>%1 started, but readiness could not be confirmed.</source>
            <translation>%1 wurde gestartet, die Bereitschaft ließ sich aber nicht bestätigen.</translation>
        </message>
        <message>
            <source>Context prompt ready. Review it, then press Return.</source>
            <translation>Kontext-Prompt ist bereit. Prüfe ihn und drücke dann die Eingabetaste.</translation>
        </message>
        <message>
            <source>Review</source>
            <translation>Review</translation>
        </message>
        <message>
            <source>Switch Model</source>
            <translation>Modell wechseln</translation>
        </message>
        <message>
            <source>Permissions</source>
            <translation>Berechtigungen</translation>
        </message>
        <message>
            <source>Help</source>
            <translation>Hilfe</translation>
        </message>
        <message>
            <source>Fold</source>
            <translation>Einklappen</translation>
        </message>
        <message>
            <source>Unfold</source>
            <translation>Ausklappen</translation>
        </message>
        <message>
            <source>Fold All</source>
            <translation>Alle einklappen</translation>
        </message>
        <message>
            <source>Unfold All</source>
            <translation>Alle ausklappen</translation>
        </message>
        <message>
            <source>Check for Updates…</source>
            <translation>Nach Updates suchen…</translation>
        </message>
        <message>
            <source>File</source>
            <translation>Datei</translation>
        </message>
        <message>
            <source>New Terminal</source>
            <translation>Neues Terminal</translation>
        </message>
        <message>
            <source>New Project…</source>
            <translation>Neues Projekt…</translation>
        </message>
        <message>
            <source>Add Project Folder…</source>
            <translation>Projektordner hinzufügen…</translation>
        </message>
        <message>
            <source>Close Terminal</source>
            <translation>Terminal schließen</translation>
        </message>
        <message>
            <source>Initialize Project (%1)</source>
            <translation>Projekt initialisieren (%1)</translation>
        </message>
        <message>
            <source>Commit Changes (%1)</source>
            <translation>Änderungen committen (%1)</translation>
        </message>
        <message>
            <source>Start %1</source>
            <translation>%1 starten</translation>
        </message>
        <message>
            <source>%1 Setup Guide…</source>
            <translation>Einrichtungsanleitung für %1…</translation>
        </message>
        <message>
            <source>Switch AI Tool</source>
            <translation>KI-Werkzeug wechseln</translation>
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
            <source>View</source>
            <translation>Ansicht</translation>
        </message>
        <message>
            <source>Toggle Sidebar</source>
            <translation>Seitenleiste ein/aus</translation>
        </message>
        <message>
            <source>Toggle Grid</source>
            <translation>Raster ein/aus</translation>
        </message>
        <message>
            <source>Source Control</source>
            <translation>Versionsverwaltung</translation>
        </message>
        <message>
            <source>Saved Prompts</source>
            <translation>Gespeicherte Prompts</translation>
        </message>
        <message>
            <source>Skills</source>
            <translation>Skills</translation>
        </message>
        <message>
            <source>Previous Project</source>
            <translation>Vorheriges Projekt</translation>
        </message>
        <message>
            <source>Next Project</source>
            <translation>Nächstes Projekt</translation>
        </message>
        <message>
            <source>Next Tab</source>
            <translation>Nächster Tab</translation>
        </message>
        <message>
            <source>Previous Tab</source>
            <translation>Vorheriger Tab</translation>
        </message>
        <message>
            <source>Terminal %1</source>
            <translation>Terminal %1</translation>
        </message>
        <message>
            <source>Editor</source>
            <translation>Editor</translation>
        </message>
        <message>
            <source>Show Editor</source>
            <translation>Editor anzeigen</translation>
        </message>
        <message>
            <source>An agent</source>
            <translation>Ein Agent</translation>
        </message>
        <message>
            <source>%1 in %2</source>
            <translation>%1 in %2</translation>
        </message>
        <message>
            <source>%1 is still running and will be stopped.</source>
            <translation>%1 läuft noch und wird beendet.</translation>
        </message>
        <message>
            <source>These agents are still running and will be stopped: %1.</source>
            <translation>Diese Agenten laufen noch und werden beendet: %1.</translation>
        </message>
        <message>
            <source>Quit Quibcrest while agents are running?</source>
            <translation>Quibcrest beenden, während Agenten laufen?</translation>
        </message>
        <message>
            <source>Quit</source>
            <translation>Beenden</translation>
        </message>
    </context>
</TS>
