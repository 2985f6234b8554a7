<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>终端</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>桌面版</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>代理</translation>
        </message>
    </context>
</TS>
