<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>許可されていないシェル: %1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>コピー</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>ペースト</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>すべてを選択</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>消去</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>このプロジェクトのターミナル数が上限（%1）に達しました</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>ターミナル数が上限（%1）に達しました</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>ターミナルを起動できませんでした: %1</translation>
        </message>
    </context>
</TS>
