<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>모델별</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude가 응답했지만 이 계정의 사용 한도를 알려 주지 않았습니다. 일부 Enterprise 및 팀 요금제는 한도를 보고하지 않습니다.</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>`%1`을(를) 한 번 실행하세요 — 로그인되며 이 수치는 거기서 가져옵니다. 계정을 바꾸려면 그곳에서 /login을 사용하세요.</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>Claude 사용량 응답을 읽을 수 없습니다: %1</translation>
        </message>
    </context>
</TS>
