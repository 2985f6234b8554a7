<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Shell not allowed: %1</source>
            <translation>不允許的 Shell：%1</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>拷貝</translation>
        </message>
        <message>
            <source>Paste</source>
            <translation>貼上</translation>
        </message>
        <message>
            <source>Select All</source>
            <translation>全選</translation>
        </message>
        <message>
            <source>Clear</source>
            <translation>清除</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached for this project</source>
            <translation>此專案的終端機數量已達上限（%1）</translation>
        </message>
        <message>
            <source>Maximum terminal limit (%1) reached</source>
            <translation>終端機數量已達上限（%1）</translation>
        </message>
        <message>
            <source>The terminal could not start: %1</source>
            <translation>無法啟動終端機：%1</translation>
        </message>
    </context>
</TS>
