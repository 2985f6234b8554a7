<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Claude 命令</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex 命令</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>需要 Node.js 和 npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok 命令</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini 命令</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>需要 Node.js 20+ 和 npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot 命令</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>需要 Node.js 22+ 和 npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor 命令</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen 命令</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi 命令</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>需要 Node.js 22.19+ 和 npm</translation>
        </message>
    </context>
</TS>
