<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Денний темп</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>дефіцит %1%</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>запас %1%</translation>
        </message>
    </context>
</TS>
