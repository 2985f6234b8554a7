<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>不允许的 Shell：%1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全选</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>此项目的终端数量已达上限（%1）</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>终端数量已达上限（%1）</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>无法启动终端：%1</translation>
        </message>
    </context>
</TS>
