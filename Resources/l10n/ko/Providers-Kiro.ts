<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>kiro-cli login을 실행하세요 — 여기서 읽는 세션을 기록하고 갱신합니다.</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>Kiro CLI가 설치되어 있지 않습니다</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>크레딧</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>초과 사용</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI가 사용량을 보고하지 않았습니다</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>보너스</translation>
        </message>
    </context>
</TS>
