<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai пока не публикует использование GLM Start Plan, поэтому читать нечего. Coding Plan поддерживается.</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>Использование читается по ключу Z.ai GLM Coding Plan, который хранит инструмент для программирования — settings.json Claude Code, ZCode или OpenCode. Настройте ключ там, и вырез его прочитает.</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>Не удалось прочитать ответ GLM о квоте: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP (1 месяц)</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>Использование (%1 ч)</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>Использование (%1 нед.)</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>Использование</translation>
        </message>
    </context>
</TS>
