<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Connecting…</source>
            <translation>接続中…</translation>
        </message>
        <message>
            <source>Connected · %1 loaded</source>
            <translation>接続済み · %1 件読み込み済み</translation>
        </message>
        <message>
            <source>Reading LM Studio's server log…</source>
            <translation>LM Studio のサーバーログを読み込み中…</translation>
        </message>
        <message>
            <source>No requests found in LM Studio's server log yet.</source>
            <translation>LM Studio のサーバーログにはまだリクエストがありません。</translation>
        </message>
        <message>
            <source>Today: %1 requests · %2 tokens in · %3 out, across %4 model(s) with history.</source>
            <translation>今日: %1 件のリクエスト · 入力 %2 トークン · 出力 %3、履歴のある %4 モデル。</translation>
        </message>
    </context>
</TS>
