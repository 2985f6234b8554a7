<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>Ruxsat etilmagan qobiq: %1</translation>
        </message>
    </context>
</TS>
