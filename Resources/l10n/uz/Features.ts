<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Daily pace</source>
            <translation>Kunlik sur’at</translation>
        </message>
        <message>
            <source>%1% deficit</source>
            <translation>%1% kamomad</translation>
        </message>
        <message>
            <source>%1% reserved</source>
            <translation>%1% zaxira</translation>
        </message>
    </context>
</TS>
