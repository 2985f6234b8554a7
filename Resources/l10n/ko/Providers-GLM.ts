<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai는 아직 GLM Start Plan의 사용량을 공개하지 않아 읽을 것이 없습니다. Coding Plan은 지원됩니다.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>사용량은 코딩 도구가 보관한 Z.ai GLM Coding Plan 키로 읽습니다 — Claude Code의 settings.json, ZCode 또는 OpenCode. 그곳에서 키를 설정하면 노치가 읽습니다.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>GLM의 할당량 응답을 읽을 수 없습니다: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP(1개월)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>사용량(%1시간)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>사용량(%1주)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>사용량</translation>
        </message>
    </context>
</TS>
