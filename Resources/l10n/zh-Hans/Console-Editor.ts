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
        <message>
            <source>Ln %1, Col %2</source>
            <translation>行 %1，列 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>已选择 %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>转到行 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>转到行</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>正在加载</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>无法打开此文件</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在默认应用中打开</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>作为文本编辑</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>没有应用程序可以打开此文件</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>行号</translation>
        </message>
    </context>
</TS>
