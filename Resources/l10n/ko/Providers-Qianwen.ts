<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>QianwenAI refused the request.</source>
            <translation>QianwenAI가 요청을 거부했습니다.</translation>
        </message>
        <message>
            <source>QianwenAI reported no Token Plan usage</source>
            <translation>QianwenAI가 Token Plan 사용량을 보고하지 않았습니다</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>주간 한도</translation>
        </message>
    </context>
</TS>
