<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>In Arbeit</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Suche löschen</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>Nicht gesichert</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>An den Anfang</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>An das Ende</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>Einklappen</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>Ausklappen</translation>
        </message>
    </context>
</TS>
