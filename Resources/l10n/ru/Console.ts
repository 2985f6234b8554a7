<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Команды Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Команды Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Требуются Node.js и npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Команды Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Команды Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Требуются Node.js 20+ и npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Команды Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Требуются Node.js 22+ и npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Команды Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Команды Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Команды Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Требуются Node.js 22.19+ и npm</translation>
        </message>
    </context>
</TS>
