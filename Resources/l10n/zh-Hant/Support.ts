<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Command not found: %1</source>
            <translation>找不到指令：%1</translation>
        </message>
        <message>
            <source>Could not start %1: %2</source>
            <translation>無法啟動 %1：%2</translation>
        </message>
        <message>
            <source>%1 timed out after %2 seconds.</source>
            <translation>%1 在 %2 秒後逾時。</translation>
        </message>
        <message>
            <source>%1 printed too much output.</source>
            <translation>%1 的輸出過多。</translation>
        </message>
        <message>
            <source>%1 was terminated by signal %2.</source>
            <translation>%1 被訊號 %2 終止。</translation>
        </message>
        <message>
            <source>%1 exited with status %2.</source>
            <translation>%1 以狀態 %2 結束。</translation>
        </message>
        <message>
            <source>Save changes to "%1"?</source>
            <translation>要儲存對「%1」的變更嗎？</translation>
        </message>
        <message>
            <source>Your changes are lost if you don't save them.</source>
            <translation>如果不儲存，你的變更將會遺失。</translation>
        </message>
        <message>
            <source>Don't Save</source>
            <translation>不儲存</translation>
        </message>
    </context>
</TS>
