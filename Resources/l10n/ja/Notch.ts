<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>右</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>上</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>下</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>画面の右端に固定されます。Alt キーを押しながらドラッグすると上下に移動できます。</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>画面の左端に固定されます。Alt キーを押しながらドラッグすると上下に移動できます。</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>上端に沿った幅広のバーで、数値が横に並びます。ノッチのある画面ではノッチまで伸びて、ひとつの形に見えます。</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>画面の下端に固定されます。Alt キーを押しながらドラッグすると左右に移動できます。</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>開いたままにする</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>今すぐ更新</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>移動先</translation>
        </message>
    </context>
</TS>
