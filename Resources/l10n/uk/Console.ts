<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Команди Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Команди Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Потрібні Node.js і npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Команди Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Команди Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Потрібні Node.js 20+ і npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Команди Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Потрібні Node.js 22+ і npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Команди Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Команди Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Команди Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Потрібні Node.js 22.19+ і npm</translation>
        </message>
    </context>
</TS>
