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
        <message>
            <source>%1% used</source>
            <translation>%1% sarflangan</translation>
        </message>
        <message>
            <source>Spent</source>
            <translation>Sarflangan</translation>
        </message>
        <message>
            <source>Remaining</source>
            <translation>Qolgan</translation>
        </message>
        <message>
            <source>Funded</source>
            <translation>To‘ldirilgan</translation>
        </message>
    </context>
</TS>
