<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Rythme quotidien</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1 % de déficit</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1 % en réserve</translation>
        </message>
    </context>
</TS>
