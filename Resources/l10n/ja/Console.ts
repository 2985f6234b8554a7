<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Claude のコマンド</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Node.js と npm が必要です</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok のコマンド</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Node.js 20+ と npm が必要です</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Node.js 22+ と npm が必要です</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor のコマンド</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen のコマンド</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi のコマンド</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Node.js 22.19+ と npm が必要です</translation>
        </message>
    </context>
</TS>
