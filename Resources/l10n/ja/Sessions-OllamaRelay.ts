<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Starting…</source>
            <translation>起動中…</translation>
        </message>
        <message>
            <source>Ready · %1</source>
            <translation>準備完了 · %1</translation>
        </message>
        <message>
            <source>Cannot start relay. Check that port 11435 is free and the server uses a different port.</source>
            <translation>リレーを起動できません。ポート 11435 が空いていて、サーバーが別のポートを使っていることを確認してください。</translation>
        </message>
    </context>
</TS>
