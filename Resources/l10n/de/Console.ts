<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>Bereich schließen</translation>
        </message>
    </context>
</TS>
