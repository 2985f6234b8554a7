<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>Befehl nicht gefunden: %1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>%1 konnte nicht gestartet werden: %2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 hat nach %2 Sekunden das Zeitlimit überschritten.</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 hat zu viel ausgegeben.</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 wurde durch Signal %2 beendet.</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 wurde mit Status %2 beendet.</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>Änderungen an „%1“ sichern?</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>Deine Änderungen gehen verloren, wenn du sie nicht sicherst.</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>Nicht sichern</translation>
        </message>
    </context>
</TS>
