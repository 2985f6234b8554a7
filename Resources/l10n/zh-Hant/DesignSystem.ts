<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>正在處理</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>清除搜尋</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>未儲存</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>移到開頭</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>移到結尾</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>收合</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>展開</translation>
        </message>
    </context>
</TS>
