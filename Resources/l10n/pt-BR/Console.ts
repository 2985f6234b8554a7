<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Comandos do Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Comandos do Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Requer Node.js e npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Comandos do Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Comandos do Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Requer Node.js 20+ e npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Comandos do Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Requer Node.js 22+ e npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Comandos do Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Comandos do Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Comandos do Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Requer Node.js 22.19+ e npm</translation>
        </message>
    </context>
</TS>
