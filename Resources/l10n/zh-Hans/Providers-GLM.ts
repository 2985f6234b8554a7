<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai 尚未公开 GLM Start Plan 的用量，因此没有可读取的内容。支持 Coding Plan。</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>用量来自编程工具保存的 Z.ai GLM Coding Plan 密钥——Claude Code 的 settings.json、ZCode 或 OpenCode。在那里设置一个密钥，刘海就会读取它。</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>无法读取 GLM 的配额应答：%1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP（1 个月）</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>用量（%1 小时）</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>用量（%1 周）</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>用量</translation>
        </message>
    </context>
</TS>
