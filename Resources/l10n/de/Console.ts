<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Claude-Befehle</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Benötigt Node.js und npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok-Befehle</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Benötigt Node.js 20+ und npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Benötigt Node.js 22+ und npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor-Befehle</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen-Befehle</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi-Befehle</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Benötigt Node.js 22.19+ und npm</translation>
        </message>
    </context>
</TS>
