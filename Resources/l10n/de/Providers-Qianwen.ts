<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI hat die Anfrage abgelehnt.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI hat keine Token-Plan-Nutzung gemeldet</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>Wochenlimit</translation>
        </message>
    </context>
</TS>
