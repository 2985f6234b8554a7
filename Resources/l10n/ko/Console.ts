<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Close panel</source>
            <translation>패널 닫기</translation>
        </message>
    </context>
</TS>
