<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>關閉面板</translation>
        </message>
    </context>
</TS>
