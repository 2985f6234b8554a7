<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run grok login — it signs in and refreshes the token this reads.</source>
            <translation>grok login을 실행하세요. 로그인하고 여기서 읽는 토큰을 갱신합니다.</translation>
        </message>
        <message>
            <source>Grok Build</source>
            <translation>Grok Build</translation>
        </message>
        <message>
            <source>Weekly limit</source>
            <translation>주간 한도</translation>
        </message>
        <message>
            <source>Grok has nothing metered on this account yet</source>
            <translation>이 계정에는 아직 Grok에서 측정된 항목이 없습니다</translation>
        </message>
    </context>
</TS>
