<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Claude Commands</source>
            <translation>Commandes Claude</translation>
        </message>
        <message>
            <source>Codex Commands</source>
            <translation>Commandes Codex</translation>
        </message>
        <message>
            <source>Requires Node.js and npm</source>
            <translation>Nécessite Node.js et npm</translation>
        </message>
        <message>
            <source>Grok Commands</source>
            <translation>Commandes Grok</translation>
        </message>
        <message>
            <source>Gemini Commands</source>
            <translation>Commandes Gemini</translation>
        </message>
        <message>
            <source>Requires Node.js 20+ and npm</source>
            <translation>Nécessite Node.js 20+ et npm</translation>
        </message>
        <message>
            <source>Copilot Commands</source>
            <translation>Commandes Copilot</translation>
        </message>
        <message>
            <source>Requires Node.js 22+ and npm</source>
            <translation>Nécessite Node.js 22+ et npm</translation>
        </message>
        <message>
            <source>Cursor Commands</source>
            <translation>Commandes Cursor</translation>
        </message>
        <message>
            <source>Qwen Commands</source>
            <translation>Commandes Qwen</translation>
        </message>
        <message>
            <source>Kimi Commands</source>
            <translation>Commandes Kimi</translation>
        </message>
        <message>
            <source>Requires Node.js 22.19+ and npm</source>
            <translation>Nécessite Node.js 22.19+ et npm</translation>
        </message>
    </context>
</TS>
