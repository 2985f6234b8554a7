<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>허용되지 않은 셸: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>지우기</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>이 프로젝트의 터미널 수가 최대치(%1)에 도달했습니다</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>터미널 수가 최대치(%1)에 도달했습니다</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>터미널을 시작할 수 없습니다: %1</translation>
        </message>
    </context>
</TS>
