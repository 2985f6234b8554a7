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
    </context>
</TS>
