<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>執行 kiro-cli login — 它會寫入並更新這裡讀取的工作階段。</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>未安裝 Kiro CLI</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>額度</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>超額用量</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI 未回報任何用量</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>贈送</translation>
        </message>
    </context>
</TS>
