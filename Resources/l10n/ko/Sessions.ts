<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Terminal</source>
            <translation>터미널</translation>
        </message>
        <message>
            <source>Desktop</source>
            <translation>데스크톱</translation>
        </message>
        <message>
            <source>VS Code</source>
            <translation>VS Code</translation>
        </message>
        <message>
            <source>Agent</source>
            <translation>에이전트</translation>
        </message>
    </context>
</TS>
