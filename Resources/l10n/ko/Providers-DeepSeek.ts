<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek이 이 계정의 지갑 정보를 보내지 않았습니다.</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>DeepSeek의 응답을 읽을 수 없습니다.</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>이름 없는 API 키</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>계정 사용량(%1)</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>사용 가능한 토큰(추정)</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 사용 가능</translation>
        </message>
    </context>
</TS>
