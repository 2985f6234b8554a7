<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Shell nicht erlaubt: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Alles auswählen</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Leeren</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>Maximale Anzahl an Terminals (%1) für dieses Projekt erreicht</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>Maximale Anzahl an Terminals (%1) erreicht</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>Das Terminal konnte nicht starten: %1</translation>
        </message>
    </context>
</TS>
