<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai поки не публікує використання GLM Start Plan, тож читати нічого. Coding Plan підтримується.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>Використання читається за ключем Z.ai GLM Coding Plan, який зберігає інструмент для програмування — settings.json Claude Code, ZCode або OpenCode. Налаштуйте ключ там, і виріз його прочитає.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>Не вдалося прочитати відповідь GLM щодо квоти: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP (1 місяць)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>Використання (%1 год)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>Використання (%1 тиж.)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>Використання</translation>
        </message>
    </context>
</TS>
