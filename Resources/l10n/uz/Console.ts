<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uz">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Claude buyruqlari</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Codex buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Node.js va npm kerak</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Grok buyruqlari</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Gemini buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Node.js 20+ va npm kerak</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Copilot buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Node.js 22+ va npm kerak</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Cursor buyruqlari</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Qwen buyruqlari</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Kimi buyruqlari</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Node.js 22.19+ va npm kerak</translation>
        </message>
    </context>
</TS>
