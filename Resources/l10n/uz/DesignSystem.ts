<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>Bajarilmoqda</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>Qidiruvni tozalash</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>Saqlanmagan</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>Boshiga oʻtkazish</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>Oxiriga oʻtkazish</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>Yigʻish</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>Yoyish</translation>
        </message>
    </context>
</TS>
