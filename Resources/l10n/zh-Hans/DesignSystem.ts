<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>正在处理</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>清除搜索</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>未保存</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>移到开头</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>移到末尾</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>折叠</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>展开</translation>
        </message>
    </context>
</TS>
