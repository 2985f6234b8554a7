<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>시작하는 중…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>준비됨 · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>릴레이를 시작할 수 없습니다. 포트 11435가 비어 있고 서버가 다른 포트를 쓰는지 확인하세요.</translation>
        </message>
    </context>
</TS>
