<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>关闭面板</translation>
        </message>
    </context>
</TS>
