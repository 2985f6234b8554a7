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
        <message>
            <source>Ln %1, Col %2</source>
            <translation>行 %1、列 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>%1 選択</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>行へ移動 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>行へ移動</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>読み込み中</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>このファイルを開けませんでした</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>デフォルトのアプリで開く</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>テキストとして編集</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>このファイルを開けるアプリケーションがありません</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>行番号</translation>
        </message>
    </context>
</TS>
