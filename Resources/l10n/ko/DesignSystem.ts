<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Working</source>
            <translation>작업 중</translation>
        </message>
        <message>
            <source>Clear search</source>
            <translation>검색 지우기</translation>
        </message>
        <message>
            <source>Unsaved</source>
            <translation>저장되지 않음</translation>
        </message>
        <message>
            <source>Move to Start</source>
            <translation>처음으로 이동</translation>
        </message>
        <message>
            <source>Move to End</source>
            <translation>끝으로 이동</translation>
        </message>
        <message>
            <source>Collapse</source>
            <translation>접기</translation>
        </message>
        <message>
            <source>Expand</source>
            <translation>펼치기</translation>
        </message>
    </context>
</TS>
