<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek はこのアカウントのウォレットを返しませんでした。</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>DeepSeek の応答を読み取れませんでした。</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>名前のない API キー</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>アカウントの利用額（%1）</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>利用可能なトークン（推定）</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>%1 利用可能</translation>
        </message>
    </context>
</TS>
