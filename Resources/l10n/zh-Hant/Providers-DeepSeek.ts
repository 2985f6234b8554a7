<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hant">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek 未回傳此帳戶的錢包。</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>無法讀取 DeepSeek 的回應。</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>未命名的 API 金鑰</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>帳戶用量（%1）</translation>
        </message>
        <message>
            <source>Available tokens (estimate)</source>
            <translation>可用 Token（估算）</translation>
        </message>
        <message>
            <source>%1 available</source>
            <translation>可用 %1</translation>
        </message>
    </context>
</TS>
