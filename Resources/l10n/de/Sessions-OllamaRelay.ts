<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>Wird gestartet…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>Bereit · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>Relay kann nicht gestartet werden. Prüfe, ob Port 11435 frei ist und der Server einen anderen Port verwendet.</translation>
        </message>
    </context>
</TS>
