<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>このファイルは大きすぎるためここでは編集できません</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>サイズは %1 です。代わりに既定のアプリで開いてください。</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>バイナリファイルのようです</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>テキストとして表示できません。代わりに既定のアプリで開いてください。</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>UTF-8 ではありません</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8（BOM 付き）</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>行番号</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展開 (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
