<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>正在啟動…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>就緒 · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>無法啟動中繼。請確認連接埠 11435 未被占用，且伺服器使用其他連接埠。</translation>
        </message>
    </context>
</TS>
