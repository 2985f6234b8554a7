<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Z.ai does not publish usage for the GLM Start Plan yet, so there is nothing to read. The Coding Plan is supported.</source>
            <translation>Z.ai は GLM Start Plan の使用量をまだ公開していないため、読み取れるものがありません。Coding Plan には対応しています。</translation>
        </message>
        <message>
            <source>Usage rides on a Z.ai GLM Coding Plan key held by a coding tool — Claude Code's settings.json, ZCode or OpenCode. Set one up there and the notch reads it.</source>
            <translation>使用量は、コーディングツールが保持する Z.ai GLM Coding Plan のキーで読み取ります（Claude Code の settings.json、ZCode、OpenCode）。そこでキーを設定すると、ノッチが読み取ります。</translation>
        </message>
        <message>
            <source>GLM's quota answer could not be read: %1</source>
            <translation>GLM のクォータ応答を読み取れませんでした: %1</translation>
        </message>
        <message>
            <source>MCP (1 month)</source>
            <translation>MCP（1か月）</translation>
        </message>
        <message>
            <source>Usage (%1 h)</source>
            <translation>使用量（%1時間）</translation>
        </message>
        <message>
            <source>Usage (%1 wk)</source>
            <translation>使用量（%1週間）</translation>
        </message>
        <message>
            <source>Usage</source>
            <translation>使用量</translation>
        </message>
    </context>
</TS>
