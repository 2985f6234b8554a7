<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Run kiro-cli login — it writes and refreshes the session this reads.</source>
            <translation>运行 kiro-cli login — 它会写入并刷新这里读取的会话。</translation>
        </message>
        <message>
            <source>Kiro CLI is not installed</source>
            <translation>未安装 Kiro CLI</translation>
        </message>
        <message>
            <source>Credits</source>
            <translation>额度</translation>
        </message>
        <message>
            <source>Overage</source>
            <translation>超额用量</translation>
        </message>
        <message>
            <source>Kiro CLI reported no usage</source>
            <translation>Kiro CLI 未报告任何用量</translation>
        </message>
        <message>
            <source>Bonus</source>
            <translation>赠送</translation>
        </message>
    </context>
</TS>
