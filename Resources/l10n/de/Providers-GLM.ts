<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai veröffentlicht die Nutzung des GLM Start Plan noch nicht, daher gibt es nichts zu lesen. Der Coding Plan wird unterstützt.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>Die Nutzung hängt an einem Z.ai-GLM-Coding-Plan-Schlüssel, den ein Coding-Tool hält — die settings.json von Claude Code, ZCode oder OpenCode. Richte dort einen ein, dann liest die Notch ihn.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>Die Kontingent-Antwort von GLM konnte nicht gelesen werden: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP (1 Monat)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>Nutzung (%1 Std.)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>Nutzung (%1 Wo.)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>Nutzung</translation>
        </message>
    </context>
</TS>
