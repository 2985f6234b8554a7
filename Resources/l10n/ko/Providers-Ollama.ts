<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Enter an Ollama API key below, or export OLLAMA_API_KEY in your shell.</source>
            <translation>아래에 Ollama API 키를 입력하거나 셸에서 OLLAMA_API_KEY를 export하세요.</translation>
        </message>
        <message>
            <source>Monthly usage</source>
            <translation>월간 사용량</translation>
        </message>
        <message>
            <source>Session usage</source>
            <translation>세션 사용량</translation>
        </message>
        <message>
            <source>Weekly usage</source>
            <translation>주간 사용량</translation>
        </message>
        <message>
            <source>No Ollama usage recorded yet for this period.</source>
            <translation>이 기간에 기록된 Ollama 사용량이 아직 없습니다.</translation>
        </message>
    </context>
</TS>
