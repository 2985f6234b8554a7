<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>此文件太大，无法在此编辑</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>大小为 %1。请改用其默认应用打开。</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>这看起来是一个二进制文件</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>无法显示为文本。请改用其默认应用打开。</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>不是 UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8（带 BOM）</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>行号</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展开 (Ctrl+Alt+])</translation>
        </message>
    </context>
</TS>
