<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>DeepSeek reported no wallet for this account.</source>
            <translation>DeepSeek 未返回此账户的钱包。</translation>
        </message>
        <message>
            <source>DeepSeek's answer could not be read.</source>
            <translation>无法读取 DeepSeek 的响应。</translation>
        </message>
        <message>
            <source>Unnamed API key</source>
            <translation>未命名的 API 密钥</translation>
        </message>
        <message>
            <source>Account usage (%1)</source>
            <translation>账户用量（%1）</translation>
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
