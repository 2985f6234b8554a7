<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>正在启动…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>就绪 · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>无法启动中继。请确认端口 11435 空闲，并且服务器使用其他端口。</translation>
        </message>
    </context>
</TS>
