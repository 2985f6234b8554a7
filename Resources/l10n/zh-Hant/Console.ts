<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Claude 指令</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex 指令</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>需要 Node.js 和 npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok 指令</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini 指令</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>需要 Node.js 20+ 和 npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot 指令</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>需要 Node.js 22+ 和 npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor 指令</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen 指令</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi 指令</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>需要 Node.js 22.19+ 和 npm</translation>
        </message>
    </context>
</TS>
