<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Tagestempo</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1 % Defizit</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1 % Reserve</translation>
        </message>
    </context>
</TS>
