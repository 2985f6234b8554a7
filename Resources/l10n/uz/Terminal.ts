<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Ruxsat etilmagan qobiq: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Nusxalash</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>Qo‘yish</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>Hammasini tanlash</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>Tozalash</translation>
        </message>
    </context>
</TS>
