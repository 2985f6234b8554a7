<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal is not ready</source>
            <translation>Das Terminal ist noch nicht bereit</translation>
        </message>
        <message>
            <source>%1 is busy. Wait for it to finish.</source>
            <translation>%1 ist gerade beschäftigt. Warte, bis es fertig ist.</translation>
        </message>
        <message>
            <source>Nothing was installed for %1.</source>
            <translation>Für %1 wurde nichts installiert.</translation>
        </message>
        <message>
            <source>%1 installed. Setup options are now available.</source>
            <translation>%1 ist installiert. Die Einrichtungsoptionen stehen jetzt bereit.</translation>
        </message>
        <message>
            <source>%1 updated. Restart %2 to apply.</source>
            <translation>%1 wurde geändert. Starte %2 neu, damit es wirkt.</translation>
        </message>
        <message>
            <source>Command copied. Paste it into your agent conversation.</source>
            <translation>Befehl kopiert. Füge ihn in die Unterhaltung mit deinem Agenten ein.</translation>
        </message>
        <message>
            <source>Could not copy the command.</source>
            <translation>Der Befehl konnte nicht kopiert werden.</translation>
        </message>
        <message>
            <source>Repository is already in your list.</source>
            <translation>Das Repository ist schon in deiner Liste.</translation>
        </message>
        <message>
            <source>Repository saved. Choose skills to install.</source>
            <translation>Repository gespeichert. Wähle die Skills, die du installieren möchtest.</translation>
        </message>
        <message>
            <source>Removed from list. Installed skills are kept.</source>
            <translation>Aus der Liste entfernt. Installierte Skills bleiben erhalten.</translation>
        </message>
        <message>
            <source>Key saved. Open a new terminal to use it.</source>
            <translation>Schlüssel gespeichert. Öffne ein neues Terminal, um ihn zu verwenden.</translation>
        </message>
        <message>
            <source>Key removed. Close existing terminals to stop using their previous key.</source>
            <translation>Schlüssel entfernt. Schließe offene Terminals, damit sie den alten Schlüssel nicht mehr verwenden.</translation>
        </message>
        <message>
            <source>Updated. Restart your agent to use the new version.</source>
            <translation>Aktualisiert. Starte deinen Agenten neu, um die neue Version zu verwenden.</translation>
        </message>
        <message>
            <source>Previous files restored. Restart your agent.</source>
            <translation>Die vorherigen Dateien sind wiederhergestellt. Starte deinen Agenten neu.</translation>
        </message>
        <message>
            <source>An interrupted update of %1 was undone. The previous files are back.</source>
            <translation>Ein unterbrochenes Update von %1 wurde rückgängig gemacht. Die vorherigen Dateien sind wieder da.</translation>
        </message>
        <message>
            <source>The interrupted update could not be undone. Use Repair to settle it.</source>
            <translation>Das unterbrochene Update konnte nicht rückgängig gemacht werden. Nutze „Reparieren“, um es abzuschließen.</translation>
        </message>
        <message>
            <source>The files as they are now were kept. Copies are in the backup folder.</source>
            <translation>Die Dateien wurden so behalten, wie sie jetzt sind. Kopien liegen im Sicherungsordner.</translation>
        </message>
    </context>
</TS>
