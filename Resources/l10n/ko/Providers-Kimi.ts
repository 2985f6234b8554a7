<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>No Kimi Code plan on this account</source>
            <translation>이 계정에는 Kimi Code 요금제가 없습니다</translation>
        </message>
        <message>
            <source>Run kimi and sign in with /login — it writes and refreshes the token this reads.</source>
            <translation>kimi를 실행하고 /login으로 로그인하세요. 여기서 읽는 토큰을 기록하고 갱신합니다.</translation>
        </message>
        <message>
            <source>5h limit</source>
            <translation>5시간 한도</translation>
        </message>
        <message>
            <source>No Kimi Code usage limits on this account</source>
            <translation>이 계정에는 Kimi Code 사용 한도가 없습니다</translation>
        </message>
    </context>
</TS>
