<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Claude 명령</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex 명령</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Node.js 및 npm 필요</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok 명령</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini 명령</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Node.js 20+ 및 npm 필요</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot 명령</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Node.js 22+ 및 npm 필요</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor 명령</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen 명령</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi 명령</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Node.js 22.19+ 및 npm 필요</translation>
        </message>
    </context>
</TS>
