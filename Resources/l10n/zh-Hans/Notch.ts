<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Right</source>
            <translation>右侧</translation>
        </message>
        <message>
            <source>Left</source>
            <translation>左侧</translation>
        </message>
        <message>
            <source>Top</source>
            <translation>顶部</translation>
        </message>
        <message>
            <source>Bottom</source>
            <translation>底部</translation>
        </message>
        <message>
            <source>Attached to the right-hand screen edge. Alt-drag to move up or down.</source>
            <translation>贴靠屏幕右边缘。按住 Alt 拖动可上下移动。</translation>
        </message>
        <message>
            <source>Attached to the left-hand screen edge. Alt-drag to move up or down.</source>
            <translation>贴靠屏幕左边缘。按住 Alt 拖动可上下移动。</translation>
        </message>
        <message>
            <source>A wide bar across the top, readings side by side. On a screen with a notch of its own it runs up to meet it, so the two read as one shape.</source>
            <translation>顶部的一条宽栏，读数并排显示。在自带刘海的屏幕上，它会向上与刘海相接，两者看起来浑然一体。</translation>
        </message>
        <message>
            <source>Attached to the bottom screen edge. Alt-drag to move left or right.</source>
            <translation>贴靠屏幕底部边缘。按住 Alt 拖动可左右移动。</translation>
        </message>
        <message>
            <source>Keep open</source>
            <translation>保持展开</translation>
        </message>
        <message>
            <source>Refresh now</source>
            <translation>立即刷新</translation>
        </message>
        <message>
            <source>Move to</source>
            <translation>移动到</translation>
        </message>
    </context>
</TS>
