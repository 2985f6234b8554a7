<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>연결 중…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>연결됨 · %1개 로드됨</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>LM Studio 서버 로그를 읽는 중…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>LM Studio 서버 로그에 아직 요청이 없습니다.</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>오늘: 요청 %1건 · 입력 토큰 %2 · 출력 %3, 기록이 있는 모델 %4개.</translation>
        </message>
    </context>
</TS>
