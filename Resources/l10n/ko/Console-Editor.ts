<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Line numbers</source>
            <translation>줄 번호</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>펼치기 (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
