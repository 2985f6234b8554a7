<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>This file is too large to edit here</source>
            <translation>此檔案太大，無法在此編輯</translation>
        </message>
        <message>
            <source>It is %1. Open it in its default app instead.</source>
            <translation>大小為 %1。請改用其預設 App 開啟。</translation>
        </message>
        <message>
            <source>This looks like a binary file</source>
            <translation>這看起來是二進位檔案</translation>
        </message>
        <message>
            <source>It can't be shown as text. Open it in its default app instead.</source>
            <translation>無法顯示為文字。請改用其預設 App 開啟。</translation>
        </message>
        <message>
            <source>Not UTF-8</source>
            <translation>不是 UTF-8</translation>
        </message>
        <message>
            <source>UTF-8 with BOM</source>
            <translation>UTF-8（含 BOM）</translation>
        </message>
        <message>
            <source>Line numbers</source>
            <translation>行號</translation>
        </message>
        <message>
            <source>Unfold (Ctrl+Alt+])</source>
            <translation>展開 (Ctrl+Alt+])</translation>
        </message>
        <message>
            <source>Ln %1, Col %2</source>
            <translation>行 %1，欄 %2</translation>
        </message>
        <message>
            <source>%1 selected</source>
            <translation>已選取 %1</translation>
        </message>
        <message>
            <source>Go to Line (Ctrl+L)</source>
            <translation>前往行 (Ctrl+L)</translation>
        </message>
        <message>
            <source>Go to line</source>
            <translation>前往行</translation>
        </message>
        <message>
            <source>Loading</source>
            <translation>正在載入</translation>
        </message>
        <message>
            <source>This file could not be opened</source>
            <translation>無法開啟此檔案</translation>
        </message>
        <message>
            <source>Open in Default App</source>
            <translation>在預設 App 中開啟</translation>
        </message>
        <message>
            <source>Edit as Text</source>
            <translation>以文字編輯</translation>
        </message>
        <message>
            <source>No application can open this file</source>
            <translation>沒有應用程式可以開啟此檔案</translation>
        </message>
        <message>
            <source>Line</source>
            <translation>行</translation>
        </message>
        <message>
            <source>Line number</source>
            <translation>行號</translation>
        </message>
    </context>
</TS>
