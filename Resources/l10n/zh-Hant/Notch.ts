<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>右側</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左側</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>頂部</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>底部</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>貼靠螢幕右側邊緣。按住 Alt 拖移可上下移動。</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>貼靠螢幕左側邊緣。按住 Alt 拖移可上下移動。</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>頂部的一條寬列，讀數並排顯示。在自帶瀏海的螢幕上，它會向上與瀏海相接，兩者看起來渾然一體。</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>貼靠螢幕底部邊緣。按住 Alt 拖移可左右移動。</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>保持展開</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>立即重新整理</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>移動到</translation>
        </message>
    </context>
</TS>
