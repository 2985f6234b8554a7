<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The file “%1” could not be saved.</source>
            <translation>Die Datei „%1“ konnte nicht gespeichert werden.</translation>
        </message>
    </context>
</TS>
