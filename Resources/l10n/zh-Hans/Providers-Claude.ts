<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_Hans">
    <context>
        <name>Quibcrest</name>
        <message>
            <source>Opus</source>
            <translation>Opus</translation>
        </message>
        <message>
            <source>Sonnet</source>
            <translation>Sonnet</translation>
        </message>
        <message>
            <source>Scoped</source>
            <translation>按模型</translation>
        </message>
        <message>
            <source>Claude answered, but listed no usage limits for this account. Some Enterprise and team plans don't report them.</source>
            <translation>Claude 已响应，但没有列出此账户的用量限制。部分 Enterprise 和团队方案不会报告这些限制。</translation>
        </message>
        <message>
            <source>Run `%1` once — it signs in and is what these readings come from. Use /login there to change account.</source>
            <translation>运行一次 `%1` — 它会登录，这些读数即来源于此。要更换账户，请在其中使用 /login。</translation>
        </message>
        <message>
            <source>Claude's usage answer could not be read: %1</source>
            <translation>无法读取 Claude 的用量回复：%1</translation>
        </message>
    </context>
</TS>
