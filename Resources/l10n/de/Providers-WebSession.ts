<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>The %1 sign-in window cannot open: Quibcrest could not load its browser engine. Reinstalling Quibcrest brings it back.</source>
            <translation>Das Anmeldefenster für %1 kann sich nicht öffnen: Quibcrest konnte seine Browser-Engine nicht laden. Eine Neuinstallation von Quibcrest bringt sie zurück.</translation>
        </message>
    </context>
</TS>
